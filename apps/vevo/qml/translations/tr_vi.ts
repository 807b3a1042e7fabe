<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="ja">
<context>
    <name>Tavrin::Selvo::Vevo::Qml::OptionContext</name>
    <message>
        <source>パラメータが見つかりません。</source>
        <translation>Không tìm thấy tham số.</translation>
    </message>
    <message>
        <source>作成に失敗しました。</source>
        <translation>Tạo thất bại.</translation>
    </message>
    <message>
        <source>送信に失敗しました。</source>
        <translation>Gửi thất bại.</translation>
    </message>
    <message>
        <source>送信に成功しました。ご協力ありがとうございます。</source>
        <translation>Đã gửi thành công. Cảm ơn sự hợp tác của bạn.</translation>
    </message>
    <message>
        <source>選択なし</source>
        <translation>Không chọn</translation>
    </message>
</context>
<context>
    <name>AppOption</name>
    <message>
        <source>10秒</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>300 (印刷用推奨)</source>
        <translation>300 (khuyên dùng để in)</translation>
    </message>
    <message>
        <source>3秒</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>72 (Web表示用推奨)</source>
        <translation>72 (khuyên dùng cho web)</translation>
    </message>
    <message>
        <source>A4・横 (297 x 210mm)</source>
        <translation>A4 / ngang (297 x 210mm)</translation>
    </message>
    <message>
        <source>A4・縦 (210 x 297mm)</source>
        <translation>A4 / dọc (210 x 297mm)</translation>
    </message>
    <message>
        <source>A5・横 (210 x 148mm)</source>
        <translation>A5 / ngang (210 x 148mm)</translation>
    </message>
    <message>
        <source>A5・縦 (148 x 210mm)</source>
        <translation>A5 / dọc (148 x 210mm)</translation>
    </message>
    <message>
        <source>A6・横 (148 x 105mm)</source>
        <translation>A6 / ngang (148 x 105mm)</translation>
    </message>
    <message>
        <source>A6・縦 (105 x 148mm)</source>
        <translation>A6 / dọc (105 x 148mm)</translation>
    </message>
    <message>
        <source>B5・横 (257 x 182mm)</source>
        <translation>B5 / ngang (257 x 182mm)</translation>
    </message>
    <message>
        <source>B5・縦 (182 x 257mm)</source>
        <translation>B5 / dọc (182 x 257mm)</translation>
    </message>
    <message>
        <source>B6・横 (182 x 128mm)</source>
        <translation>B6 / ngang (182 x 128mm)</translation>
    </message>
    <message>
        <source>B6・縦 (128 x 182mm)</source>
        <translation>B6 / dọc (128 x 182mm)</translation>
    </message>
    <message>
        <source>OBSやスクリーンショットに出力する画像の解像度を設定します。</source>
        <translation>Đặt độ phân giải của hình ảnh gửi tới OBS và ảnh chụp màn hình.</translation>
    </message>
    <message>
        <source>OBSプラグインを有効にする</source>
        <translation>Bật plugin OBS</translation>
    </message>
    <message>
        <source>Spout2 を有効にする</source>
        <translation>Bật Spout2</translation>
    </message>
    <message>
        <source>Syphon を有効にする</source>
        <translation>Bật Syphon</translation>
    </message>
    <message>
        <source>vdi3.json との整合性をチェックする</source>
        <translation>Kiểm tra tính nhất quán với vdi3.json</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* Tên người dùng tối đa 16 ký tự</translation>
    </message>
    <message>
        <source>アイテムの場所</source>
        <translation>Vị trí vật phẩm</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Vừa với cửa sổ</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる（推奨）</source>
        <translation>Vừa với cửa sổ (khuyên dùng)</translation>
    </message>
    <message>
        <source>ウィンドウを最前面で固定する</source>
        <translation>Cửa sổ luôn ở trên cùng</translation>
    </message>
    <message>
        <source>ウィンドウサイズを固定する</source>
        <translation>Khóa kích thước cửa sổ</translation>
    </message>
    <message>
        <source>エフェクトの場所</source>
        <translation>Vị trí hiệu ứng</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>カスタム</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>カスタム解像度</source>
        <translation>Độ phân giải tùy chỉnh</translation>
    </message>
    <message>
        <source>サポート</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Chụp màn hình</translation>
    </message>
    <message>
        <source>スクリーンショットの保存場所</source>
        <translation>Vị trí lưu ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>タイマー設定</source>
        <translation>Hẹn giờ</translation>
    </message>
    <message>
        <source>ドラッグ時に物理演算を適用</source>
        <translation>Áp dụng vật lý khi kéo</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>Vị trí tệp</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>プロフィール</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>マスクが綺麗に描画される代わりに、GPU への負荷が高まります。</source>
        <translation>Mặt nạ được vẽ sắc nét hơn, nhưng tải GPU cao hơn.</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさ</source>
        <translation>Kích thước texture mặt nạ</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさを変更します。</source>
        <translation>Thay đổi kích thước texture mặt nạ.</translation>
    </message>
    <message>
        <source>モデルの場所</source>
        <translation>Vị trí mô hình</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>レンダリング解像度</source>
        <translation>Độ phân giải kết xuất</translation>
    </message>
    <message>
        <source>ログ情報には使用環境の情報が含まれます。サポートへの提出に同意しますか？</source>
        <translation>Thông tin nhật ký bao gồm chi tiết môi trường của bạn. Bạn có đồng ý gửi cho bộ phận hỗ trợ không?</translation>
    </message>
    <message>
        <source>印刷用解像度</source>
        <translation>Độ phân giải in</translation>
    </message>
    <message>
        <source>印刷用設定</source>
        <translation>Cài đặt in</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <source>向き</source>
        <translation>Hướng</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Cường độ</translation>
    </message>
    <message>
        <source>描画FPS</source>
        <translation>FPS vẽ</translation>
    </message>
    <message>
        <source>提出用のログ情報を作成</source>
        <translation>Tạo tệp zip nhật ký để gửi</translation>
    </message>
    <message>
        <source>物理演算FPS</source>
        <translation>FPS vật lý</translation>
    </message>
    <message>
        <source>物理演算に重力を適用</source>
        <translation>Áp dụng trọng lực cho vật lý</translation>
    </message>
    <message>
        <source>物理演算に風を適用</source>
        <translation>Áp dụng gió cho vật lý</translation>
    </message>
    <message>
        <source>移動ディレイ</source>
        <translation>Độ trễ di chuyển</translation>
    </message>
    <message>
        <source>背景画像の場所</source>
        <translation>Vị trí ảnh nền</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最大値を上回っています。</source>
        <translation>Không thể đặt độ phân giải.
Vượt quá giá trị lớn nhất có thể.</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最小値を下回っています。</source>
        <translation>Không thể đặt độ phân giải.
Thấp hơn giá trị nhỏ nhất có thể.</translation>
    </message>
    <message>
        <source>詳細設定</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Vantor ウィンドウを開く</source>
        <translation>Mở cửa sổ Vantor</translation>
    </message>
    <message>
        <source>selvo VEVOが非アクティブ時でもショートカットが反応するようになります。</source>
        <translation>Phím tắt vẫn hoạt động khi selvo VEVO không được kích hoạt.</translation>
    </message>
    <message>
        <source>selvo アカウント設定を開く</source>
        <translation>Mở cửa sổ tài khoản selvo</translation>
    </message>
    <message>
        <source>※ OSの設定から許可が必要です</source>
        <translation>*Cần cấp quyền trong cài đặt hệ điều hành</translation>
    </message>
    <message>
        <source>※ アクセシビリティの許可有効</source>
        <translation>*Quyền trợ năng hợp lệ</translation>
    </message>
    <message>
        <source>アイテム一覧ウィンドウを開く</source>
        <translation>Mở cửa sổ danh sách vật phẩm</translation>
    </message>
    <message>
        <source>アイテム操作ウィンドウを開く</source>
        <translation>Mở cửa sổ quản lý vật phẩm</translation>
    </message>
    <message>
        <source>ウィンドウ</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>エフェクトウィンドウを開く</source>
        <translation>Mở cửa sổ hiệu ứng</translation>
    </message>
    <message>
        <source>オプションウィンドウを開く</source>
        <translation>Mở cửa sổ tùy chọn</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>カメラウィンドウを開く</source>
        <translation>Mở cửa sổ camera</translation>
    </message>
    <message>
        <source>カメラリセット（両手）</source>
        <translation>Đặt lại hai tay</translation>
    </message>
    <message>
        <source>カメラリセット（右手）</source>
        <translation>Đặt lại tay phải</translation>
    </message>
    <message>
        <source>カメラリセット（左手）</source>
        <translation>Đặt lại tay trái</translation>
    </message>
    <message>
        <source>カメラリセット（顔）</source>
        <translation>Đặt lại khuôn mặt</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>コラボウィンドウを開く</source>
        <translation>Mở cửa sổ cộng tác</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>ショートカット (アプリ)</source>
        <translation>Phím tắt (ứng dụng)</translation>
    </message>
    <message>
        <source>ショートカット (シーン)</source>
        <translation>Phím tắt (cảnh)</translation>
    </message>
    <message>
        <source>ショートカット (モデル)</source>
        <translation>Phím tắt (mô hình)</translation>
    </message>
    <message>
        <source>シーンウィンドウを開く</source>
        <translation>Mở cửa sổ cảnh</translation>
    </message>
    <message>
        <source>スクリプトウィンドウを開く</source>
        <translation>Mở cửa sổ script</translation>
    </message>
    <message>
        <source>パラメータ設定ウィンドウを開く</source>
        <translation>Mở cửa sổ cài đặt tham số</translation>
    </message>
    <message>
        <source>プラグインウィンドウを開く</source>
        <translation>Mở cửa sổ plugin</translation>
    </message>
    <message>
        <source>モデルウィンドウを開く</source>
        <translation>Mở cửa sổ mô hình</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Chuyển động</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Xóa chuyển động</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Dừng chuyển động</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>一部のショートカットはアクティブ時のみ反応します。</source>
        <translation>Một số phím tắt chỉ hoạt động khi ứng dụng đang được kích hoạt.</translation>
    </message>
    <message>
        <source>個別に設定することもできます。</source>
        <translation>Cũng có thể đặt riêng cho từng phím tắt.</translation>
    </message>
    <message>
        <source>全体リセット</source>
        <translation>Đặt lại tất cả</translation>
    </message>
    <message>
        <source>同意する</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>同意事項</source>
        <translation>Điều khoản đồng ý</translation>
    </message>
    <message>
        <source>次のアイテムを選択</source>
        <translation>Chọn vật phẩm tiếp theo</translation>
    </message>
    <message>
        <source>次のモデルを選択</source>
        <translation>Chọn mô hình tiếp theo</translation>
    </message>
    <message>
        <source>画面最大化</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Bật phím tắt ở chế độ nền</translation>
    </message>
    <message>
        <source>背景ウィンドウを開く</source>
        <translation>Mở cửa sổ nền</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Biểu cảm</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Xóa biểu cảm</translation>
    </message>
    <message>
        <source>表情・モーションウィンドウを開く</source>
        <translation>Mở cửa sổ biểu cảm/chuyển động</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Quay video</translation>
    </message>
</context>
<context>
    <name>AppOptionWindow</name>
    <message>
        <source>オプション</source>
        <translation>Tùy chọn</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>https://vevo.selvo.example/terms</source>
        <translation>https://vevo.selvo.example/en/terms</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>利用規約</source>
        <translation>Điều khoản sử dụng</translation>
    </message>
    <message>
        <source>ライブラリ一覧</source>
        <translation>Thư viện</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::AboutContext</name>
    <message>
        <source>https://vevo.selvo.example/support</source>
        <translation>https://vevo.selvo.example/en/support</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>前回は正常に終了しませんでした。エラーログを送信して改善にご協力ください。</source>
        <translation>Lần trước ứng dụng không kết thúc bình thường. Hãy giúp chúng tôi bằng cách gửi nhật ký lỗi.</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Mẹo: con lăn chuột thay đổi kích thước của mô hình</translation>
    </message>
    <message>
        <source>モデルが編集されました。
閉じる前に"%1"の変更を保存しますか？</source>
        <translation>Mô hình đã được chỉnh sửa. 
Lưu thay đổi của "%1" trước khi đóng?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に"%1"を保存しますか？</source>
        <translation>Tệp đã được chỉnh sửa. 
Lưu "%1" trước khi đóng?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に以下のファイルを保存しますか？</source>
        <translation>Các tệp đã được chỉnh sửa. 
Lưu các tệp sau trước khi đóng?</translation>
    </message>
    <message>
        <source>モデルが編集されました。
シーンを切り替える前に"%1"の変更を保存しますか？</source>
        <translation>Mô hình đã được chỉnh sửa. 
Lưu thay đổi của "%1" trước khi chuyển cảnh?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に"%1"を保存しますか？</source>
        <translation>Tệp đã được chỉnh sửa. 
Lưu "%1" trước khi chuyển cảnh?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に以下のファイルを保存しますか？</source>
        <translation>Các tệp đã được chỉnh sửa. 
Lưu các tệp sau trước khi chuyển cảnh?</translation>
    </message>
    <message>
        <source>保存確認</source>
        <translation>Xác nhận lưu</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Không lưu</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>次回ログイン時の自動入力設定</source>
        <translation>Tự động điền cho lần đăng nhập sau</translation>
    </message>
    <message>
        <source>次回ログイン時にログイン情報を自動入力しますか？</source>
        <translation>Tự động điền thông tin đăng nhập vào lần đăng nhập sau?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>ログ送信のお願い</source>
        <translation>Yêu cầu gửi nhật ký</translation>
    </message>
    <message>
        <source>[N000] 前回のセッションでアプリが異常終了しました。</source>
        <translation>[N000] Ứng dụng đã dừng bất thường ở phiên trước.</translation>
    </message>
    <message>
        <source>同意して送信する</source>
        <translation>Đồng ý và gửi</translation>
    </message>
    <message>
        <source>※ログにはシステム情報、デバイス情報、エラー内容のみが含まれます。</source>
        <translation>*Nhật ký chỉ chứa thông tin hệ thống, thông tin thiết bị và chi tiết lỗi.</translation>
    </message>
    <message>
        <source>調査のため、&lt;font color="%1"&gt;&lt;b&gt;エラーログ送信にご協力をお願いします。&lt;/b&gt;&lt;/font&gt;</source>
        <translation>Để điều tra, &lt;font color="%1"&gt;&lt;b&gt;hãy giúp chúng tôi bằng cách gửi nhật ký lỗi.&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>モデルが編集されました。
モデルを変更する前に"%1"の変更を保存しますか？</source>
        <translation>Mô hình đã được chỉnh sửa. 
Lưu thay đổi của "%1" trước khi đổi mô hình?</translation>
    </message>
</context>
<context>
    <name>AccountReauthDialog</name>
    <message>
        <source>サインイン</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>サインインの有効期限が切れました。もう一度サインインしてください。</source>
        <translation>Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.</translation>
    </message>
</context>
<context>
    <name>AdjusterItemForm.ui</name>
    <message>
        <source>セット</source>
        <translation>Đặt</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm.ui</name>
    <message>
        <source>トラッキング項目</source>
        <translation>Mục theo dõi</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Tối thiểu</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>Phạm vi đầu vào theo dõi</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Tối đa</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::MainContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>Lưu thất bại. %1</translation>
    </message>
    <message>
        <source>カメラの取得に失敗しました</source>
        <translation>Không thể lấy camera</translation>
    </message>
    <message>
        <source>動画ファイル %1 を再生できませんでした</source>
        <translation>Không thể phát tệp video %1</translation>
    </message>
    <message>
        <source>リップシンクはマイクを待っています。マイクが使えるようになると自動で始まります</source>
        <translation>Đồng bộ môi đang chờ micrô và sẽ tự bắt đầu khi có micrô</translation>
    </message>
    <message>
        <source>キーチェーンに接続できなくなりました。実行はそのまま続き、サインイン情報は次回の起動まで保たれます</source>
        <translation>Không thể kết nối với chuỗi khóa nữa. Chương trình vẫn tiếp tục chạy, và thông tin đăng nhập được giữ cho lần khởi động sau</translation>
    </message>
    <message>
        <source>コラボルームとの接続が切れ、ルームから退出しました</source>
        <translation>Mất kết nối với phòng, bạn đã rời khỏi phòng</translation>
    </message>
    <message>
        <source>設定を保存できませんでした（%1）</source>
        <translation>Không thể lưu cài đặt (%1)</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めませんでした。%2 元のファイルは %1 に残し、設定は新しく保存します</source>
        <translation>Không thể đọc tệp cài đặt. %2 Tệp bị hỏng đã được giữ lại với tên %1 và cài đặt được lưu mới.</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読み込めず、別の名前で残すこともできません。%2 既定の設定で起動し、変更は保存されません</source>
        <translation>Không thể đọc hoặc di chuyển tệp cài đặt %1. %2 Lần khởi động này dùng cài đặt mặc định và các thay đổi sẽ không được lưu.</translation>
    </message>
    <message>
        <source>設定ファイルがないため、既定の設定で起動しました。エラーで終了した実行の設定は %1 に残っています</source>
        <translation>Không có tệp cài đặt nên lần khởi động này dùng cài đặt mặc định. Cài đặt của lần chạy kết thúc do lỗi được giữ lại với tên %1.</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message>
        <source>モデル設定を保存しました</source>
        <translation>Đã lưu cài đặt mô hình</translation>
    </message>
    <message>
        <source>[L000]読み込みに失敗しました</source>
        <translation>[L000] Tải thất bại</translation>
    </message>
    <message>
        <source>[L001]model.jsonの読み込みに失敗しました
</source>
        <translation>[L001]Không thể đọc model.json
</translation>
    </message>
    <message>
        <source>[L002]mocの読み込みに失敗しました
</source>
        <translation>[L002]Không thể tải moc
</translation>
    </message>
    <message>
        <source>[L003]テクスチャの読み込みに失敗しました
</source>
        <translation>[L003]Không thể tải texture
</translation>
    </message>
    <message>
        <source>[L004]未対応のmocバージョンです
</source>
        <translation>[L004]Phiên bản moc chưa được hỗ trợ
</translation>
    </message>
    <message>
        <source>物理演算ファイル %1 を読み込めなかったため、物理演算なしで読み込みました</source>
        <translation>Không đọc được tệp vật lý %1 nên mô hình đã được tải mà không có vật lý</translation>
    </message>
    <message>
        <source>モデルの変更に失敗したため元のモデルに戻しました</source>
        <translation>Không thể đổi mô hình nên đã trở lại mô hình ban đầu</translation>
    </message>
    <message>
        <source>[S000] 画像の保存に失敗しました。</source>
        <translation>[S000] Không thể lưu hình ảnh.</translation>
    </message>
    <message>
        <source>[S001] 保存場所作成に失敗しました。</source>
        <translation>[S001] Không thể tạo vị trí lưu.</translation>
    </message>
    <message>
        <source>[S002] 保存場所を作成する権限がありません。
アクセス権をご確認ください。</source>
        <translation>[S002] Bạn không có quyền tạo vị trí lưu.
Vui lòng kiểm tra quyền truy cập.</translation>
    </message>
    <message>
        <source>[S003] 画像の保存に失敗しました。
アクセス権をご確認ください。</source>
        <translation>[S003] Không thể lưu hình ảnh.
Vui lòng kiểm tra quyền truy cập.</translation>
    </message>
    <message>
        <source>画像が保存されました</source>
        <translation>Đã lưu hình ảnh</translation>
    </message>
    <message>
        <source>"%1" は置き換えられ、保存していない変更は失われました</source>
        <translation>"%1" đã bị thay thế; các thay đổi chưa lưu không được giữ lại</translation>
    </message>
    <message>
        <source>"%1" は削除され、保存していない変更は失われました</source>
        <translation>"%1" đã bị xóa; các thay đổi chưa lưu không được giữ lại</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::Recorder</name>
    <message>
        <source>マイクが接続されていません</source>
        <translation>Micrô chưa được kết nối</translation>
    </message>
    <message>
        <source>マイク「%1」を開けなかったため、録画を開始しませんでした</source>
        <translation>Không thể mở micrô &quot;%1&quot; nên chưa bắt đầu ghi hình</translation>
    </message>
    <message>
        <source>マイク「%1」が停止しました。録画は音声なしで続きます</source>
        <translation>Micrô &quot;%1&quot; đã dừng. Quá trình ghi hình tiếp tục không có âm thanh</translation>
    </message>
    <message>
        <source>録画中にエラーが発生しました</source>
        <translation>Đã xảy ra lỗi khi quay video</translation>
    </message>
    <message>
        <source>保存場所の作成に失敗しました</source>
        <translation>Không thể tạo vị trí lưu</translation>
    </message>
    <message>
        <source>フォーマット設定がサポートされていません</source>
        <translation>Cài đặt định dạng không được hỗ trợ</translation>
    </message>
    <message>
        <source>録画の準備に失敗しました</source>
        <translation>Chuẩn bị ghi hình thất bại</translation>
    </message>
    <message>
        <source>録画開始しました</source>
        <translation>Đã bắt đầu ghi hình</translation>
    </message>
    <message>
        <source>録画が保存されました</source>
        <translation>Đã lưu bản ghi hình</translation>
    </message>
</context>
<context>
    <name>MocopiWindow</name>
    <message>
        <source>mocopi 設定 【%1】</source>
        <translation>Cài đặt mocopi 【%1】</translation>
    </message>
</context>
<context>
    <name>MocopiWindowForm.ui</name>
    <message>
        <source>ポート</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Địa chỉ IP của PC</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Đã ngắt kết nối</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Đang chờ kết nối</translation>
    </message>
    <message>
        <source>● 接続中</source>
        <translation>● Đã kết nối</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>接続開始</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>使用するデバイス</source>
        <translation>Chọn thiết bị</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>Tỷ lệ pha trộn</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>camera</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>cân bằng</translation>
    </message>
    <message>
        <source>mocopi優先</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>入力倍率</source>
        <translation>Tỷ lệ đầu vào</translation>
    </message>
    <message>
        <source>手の位置</source>
        <translation>Vị trí tay</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::VevoGui</name>
    <message>
        <source>[E401]ダウンロードした %1 をインストールできませんでした。
%2</source>
        <translation>[E401] Không thể cài đặt tệp đã tải xuống %1.
%2</translation>
    </message>
    <message>
        <source>[C500]モデルのアップロードに失敗しました。</source>
        <translation>[C500] Không thể tải lên mô hình.</translation>
    </message>
    <message>
        <source>[C400]モデルのダウンロードに失敗しました。</source>
        <translation>[C400] Không thể tải xuống mô hình.</translation>
    </message>
    <message>
        <source>通信状況等ご確認の上もう一度お試しください。</source>
        <translation>Vui lòng kiểm tra kết nối Internet và thử lại.</translation>
    </message>
    <message>
        <source>[C401]モデルの受信に失敗しました</source>
        <translation>[C401] Không thể nhận mô hình</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>読み込めませんでした</source>
        <translation>Không thể tải</translation>
    </message>
    <message>
        <source>このバージョンはご利用いただけなくなりました。最新版をダウンロードしてください。</source>
        <translation>Không thể dùng phiên bản này nữa. Vui lòng tải xuống phiên bản mới nhất.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemContext</name>
    <message>
        <source>配置に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>Đặt thất bại. Hãy chỉ định thư mục ảnh đánh số liên tiếp ở định dạng được hỗ trợ.</translation>
    </message>
    <message>
        <source>[E200]アイテムの追加に失敗しました。 %1</source>
        <translation>[E200] Không thể thêm vật phẩm. %1</translation>
    </message>
    <message>
        <source>[E002]アイテムの登録に失敗しました。 %1</source>
        <translation>[E002] Không thể đăng ký vật phẩm. %1</translation>
    </message>
    <message>
        <source>登録に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>Đăng ký thất bại. Hãy chỉ định thư mục ảnh đánh số liên tiếp ở định dạng được hỗ trợ.</translation>
    </message>
    <message>
        <source>[E102]アイテムの登録解除に失敗しました。 %1</source>
        <translation>[E102] Không thể hủy đăng ký vật phẩm. %1</translation>
    </message>
    <message>
        <source>[E400]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E400] Không thể tải xuống vật phẩm. %1</translation>
    </message>
    <message>
        <source>[E401]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E401] Không thể tải xuống vật phẩm. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。 %1</source>
        <translation>[L010] Tải thất bại. %1</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100] Lưu thất bại. %1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemList</name>
    <message>
        <source>[E302]アイテムアイコンの登録に失敗しました。</source>
        <translation>[E302] Không thể đăng ký biểu tượng vật phẩm.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CurveEditor</name>
    <message>
        <source>[E300] Failed to add.</source>
        <translation>[E300] Không thể thêm.</translation>
    </message>
    <message>
        <source>[E300] Failed to remove.</source>
        <translation>[E300] Không thể gỡ bỏ.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ParameterSettingsContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>Lưu thất bại. %1</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message>
        <source>エクスポートに失敗しました。 %1</source>
        <translation>Xuất thất bại. %1</translation>
    </message>
</context>
<context>
    <name>LipSyncFirstUseHelp</name>
    <message>
        <source>リップシンク</source>
        <translation>Đồng bộ môi</translation>
    </message>
    <message>
        <source>リップシンク機能は、マイクから入力した音声に合わせてTavrinモデルの口を動かすことのできる機能です。</source>
        <translation>Đồng bộ môi làm miệng của mô hình Tavrin chuyển động theo giọng nói từ micro của bạn.</translation>
    </message>
    <message>
        <source>macOS版では現在、Tavrin Vantor Editorでモーションシンク設定を行っているモデルのみリップシンクで動かすことができます。</source>
        <translation>Trên macOS, hiện đồng bộ môi chỉ hoạt động với mô hình đã thiết lập đồng bộ chuyển động trong Tavrin Vantor Editor.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Không hiển thị lại</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>MovementPanel</name>
    <message>
        <source>検索</source>
        <translation>Tìm kiếm</translation>
    </message>
</context>
<context>
    <name>OtherSettingsPanel</name>
    <message>
        <source>マイクを待っています</source>
        <translation>Đang chờ micrô</translation>
    </message>
    <message>
        <source>目のパーツ</source>
        <translation>Bộ phận mắt</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える</source>
        <translation>Đồng bộ chớp mắt và lông mày trái phải</translation>
    </message>
    <message>
        <source>同期率</source>
        <translation>Tỷ lệ đồng bộ</translation>
    </message>
    <message>
        <source>自動目パチ</source>
        <translation>Tự động chớp mắt</translation>
    </message>
    <message>
        <source>自動目パチの頻度</source>
        <translation>Tần suất tự động chớp mắt</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>トラッキング中は自動目パチをオフにする（ウェブカメラのみ）</source>
        <translation>Tắt tự động chớp mắt khi đang theo dõi (chỉ webcam)</translation>
    </message>
    <message>
        <source>デバイスが見つかりません</source>
        <translation>Không tìm thấy thiết bị</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Đồng bộ môi</translation>
    </message>
    <message>
        <source>リップシンクを有効にする</source>
        <translation>Bật đồng bộ môi</translation>
    </message>
    <message>
        <source>入力しきい値</source>
        <translation>Ngưỡng đầu vào</translation>
    </message>
    <message>
        <source>入力ブースト</source>
        <translation>Khuếch đại đầu vào</translation>
    </message>
    <message>
        <source>入力値倍率</source>
        <translation>Tỷ lệ đầu vào</translation>
    </message>
    <message>
        <source>このモデルのリップシンクを無効化する</source>
        <translation>Tắt đồng bộ môi cho mô hình này</translation>
    </message>
    <message>
        <source>カメラトラッキングをリップシンクパラメータに合成する</source>
        <translation>Trộn theo dõi camera vào tham số đồng bộ môi</translation>
    </message>
    <message>
        <source>入力デバイス</source>
        <translation>Thiết bị đầu vào</translation>
    </message>
    <message>
        <source>口を閉じるまでの時間</source>
        <translation>Thời gian đến khi miệng khép</translation>
    </message>
    <message>
        <source>リップシンク出力確認</source>
        <translation>Đầu ra đồng bộ môi</translation>
    </message>
    <message>
        <source>( 縦 / Mouth Open )</source>
        <translation>( Mở miệng )</translation>
    </message>
    <message>
        <source>( 横 / Mouth Width )</source>
        <translation>( Độ rộng miệng )</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>マウスの位置をウィンドウからディスプレイ基準に変更する</source>
        <translation>Đo vị trí chuột theo màn hình thay vì cửa sổ</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>Màn hình</translation>
    </message>
</context>
<context>
    <name>ParameterAddSelector</name>
    <message>
        <source>(表示されているアートメッシュを選択してください)</source>
        <translation>(Chọn một ArtMesh của mô hình đang hiển thị)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>フィルター</source>
        <translation>Bộ lọc</translation>
    </message>
    <message>
        <source>メインウィンドウに表示されているモデルからアートメッシュを選択すると、関連するパラメータのみ表示させます。</source>
        <translation>Chọn một ArtMesh của mô hình trong cửa sổ chính sẽ chỉ hiển thị các tham số liên quan.</translation>
    </message>
    <message>
        <source>上書き</source>
        <translation>Ghi đè</translation>
    </message>
    <message>
        <source>紐付け済みのパラメータ</source>
        <translation>Tham số đã liên kết</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>選択パラメータの自動変化</source>
        <translation>Tạo hoạt ảnh cho tham số đã chọn</translation>
    </message>
    <message>
        <source>選択中のアートメッシュ</source>
        <translation>ArtMesh đang chọn</translation>
    </message>
</context>
<context>
    <name>ParameterSettingWindow</name>
    <message>
        <source>再生確認</source>
        <translation>Phát hướng dẫn</translation>
    </message>
    <message>
        <source>パラメータ設定についてのチュートリアル動画があります。再生しますか？
再生時間は%1:%2です。</source>
        <translation>Có video hướng dẫn về cài đặt tham số. Phát video?
Thời lượng %1:%2.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Không hiển thị lại</translation>
    </message>
    <message>
        <source>チュートリアル動画を見る</source>
        <translation>Xem video hướng dẫn</translation>
    </message>
    <message>
        <source>【リップシンク対応中】</source>
        <translation>[Điều khiển bởi đồng bộ môi]</translation>
    </message>
    <message>
        <source>その他設定</source>
        <translation>Cài đặt khác</translation>
    </message>
    <message>
        <source>アイテム パラメータ設定 【%1】</source>
        <translation>Cài đặt tham số vật phẩm [%1]</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Theo dõi tay</translation>
    </message>
    <message>
        <source>パラメータ設定 【%1】</source>
        <translation>Cài đặt tham số [%1]</translation>
    </message>
    <message>
        <source>パラメータ設定の読込</source>
        <translation>Tải cài đặt tham số</translation>
    </message>
    <message>
        <source>パーフェクトシンク</source>
        <translation>Perfect Sync</translation>
    </message>
    <message>
        <source>ユーザー定義</source>
        <translation>Do người dùng định nghĩa</translation>
    </message>
    <message>
        <source>ユーザー定義には、プラグインやスクリプトで追加したパラメータが表示されます。</source>
        <translation>Mục do người dùng định nghĩa hiển thị các tham số do plugin và script thêm vào.</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Đồng bộ môi</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>上書保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>両手</source>
        <translation>Hai tay</translation>
    </message>
    <message>
        <source>体</source>
        <translation>Cơ thể</translation>
    </message>
    <message>
        <source>入力値を表示</source>
        <translation>Hiện giá trị đầu vào</translation>
    </message>
    <message>
        <source>入力値を非表示</source>
        <translation>Ẩn giá trị đầu vào</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Mở rộng tất cả</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Thu gọn tất cả</translation>
    </message>
    <message>
        <source>別名で保存</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>動きの設定</source>
        <translation>Cài đặt chuyển động</translation>
    </message>
    <message>
        <source>口</source>
        <translation>Miệng</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Tay phải</translation>
    </message>
    <message>
        <source>右脚</source>
        <translation>Chân phải</translation>
    </message>
    <message>
        <source>右腕</source>
        <translation>Cánh tay phải</translation>
    </message>
    <message>
        <source>右足</source>
        <translation>Bàn chân phải</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Tay trái</translation>
    </message>
    <message>
        <source>左脚</source>
        <translation>Chân trái</translation>
    </message>
    <message>
        <source>左腕</source>
        <translation>Cánh tay trái</translation>
    </message>
    <message>
        <source>左足</source>
        <translation>Bàn chân trái</translation>
    </message>
    <message>
        <source>手の左右を入れ替える</source>
        <translation>Đổi tay trái và phải</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>物理演算</source>
        <translation>Vật lý</translation>
    </message>
    <message>
        <source>目</source>
        <translation>Mắt</translation>
    </message>
    <message>
        <source>眉</source>
        <translation>Lông mày</translation>
    </message>
    <message>
        <source>自動再生</source>
        <translation>Tự động phát</translation>
    </message>
    <message>
        <source>舌</source>
        <translation>Lưỡi</translation>
    </message>
    <message>
        <source>設定全体をコピー</source>
        <translation>Sao chép toàn bộ cài đặt</translation>
    </message>
    <message>
        <source>設定全体を貼り付け</source>
        <translation>Dán toàn bộ cài đặt</translation>
    </message>
    <message>
        <source>頬</source>
        <translation>Má</translation>
    </message>
    <message>
        <source>顎</source>
        <translation>Hàm</translation>
    </message>
    <message>
        <source>顔</source>
        <translation>Khuôn mặt</translation>
    </message>
    <message>
        <source>鼻</source>
        <translation>Mũi</translation>
    </message>
    <message>
        <source>全体倍率</source>
        <translation>Tỷ lệ tổng thể</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm.ui</name>
    <message>
        <source>全体倍率</source>
        <translation>Tỷ lệ tổng thể</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm.ui</name>
    <message>
        <source>動きの倍率</source>
        <translation>Tỷ lệ chuyển động</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>Càng gần 0%, mô hình Tavrin càng ít chuyển động theo cơ thể bạn;</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>càng gần 200%, mô hình càng chuyển động nhiều.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Làm mượt</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>Càng gần 0%, chuyển động cơ thể càng được truyền trực tiếp sang mô hình.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>Càng gần 100%, phản ứng càng chậm,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>nhưng các rung nhỏ của cơ thể được bù trừ và mô hình chuyển động mượt mà.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>Kiểu lặp</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Vòng lặp</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>Lặp lại</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* Đặt tốc độ phát từ %1 ms trở lên</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>Đảo ngược</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>Trình chỉnh sửa đường cong</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>Sao chép toàn bộ đường cong</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>Ẩn giá trị mặc định</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>Hiện giá trị mặc định</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>Tắt bám dính</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>Bật bám dính</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Tuyến tính</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Bậc thang</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bezier</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>Bậc thang đảo ngược</translation>
    </message>
</context>
<context>
    <name>DrawableColorPicker</name>
    <message>
        <source>乗算</source>
        <translation>Nhân</translation>
    </message>
    <message>
        <source>スクリーン</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Thay đổi</translation>
    </message>
</context>
<context>
    <name>DrawableEditor</name>
    <message>
        <source>パーツ</source>
        <translation>Bộ phận</translation>
    </message>
    <message>
        <source>アートメッシュ</source>
        <translation>ArtMesh</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>非表示のアートメッシュを検索</source>
        <translation>Tìm ArtMesh bị ẩn</translation>
    </message>
    <message>
        <source>アイテムの接着可能を変更</source>
        <translation>Thay đổi khả năng gắn vật phẩm</translation>
    </message>
    <message>
        <source>乗算/スクリーン色を変更</source>
        <translation>Đổi màu nhân/screen</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>アートメッシュを選択して検索</source>
        <translation>Chọn ArtMesh và tìm kiếm</translation>
    </message>
    <message>
        <source>検索解除</source>
        <translation>Xóa tìm kiếm</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>SceneObjectListWindow</name>
    <message>
        <source>アイテム操作</source>
        <translation>Quản lý vật phẩm</translation>
    </message>
    <message>
        <source>全てのアイテムを削除</source>
        <translation>Xóa tất cả vật phẩm</translation>
    </message>
</context>
<context>
    <name>SceneObjectRow</name>
    <message>
        <source>パラメータ設定</source>
        <translation>Cài đặt tham số</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Biểu cảm/Chuyển động</translation>
    </message>
    <message>
        <source>静止画</source>
        <translation>Ảnh tĩnh</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Hoạt ảnh</translation>
    </message>
    <message>
        <source>アートメッシュ編集</source>
        <translation>Chỉnh sửa ArtMesh</translation>
    </message>
    <message>
        <source>このモデルの全アイテムを選択</source>
        <translation>Chọn tất cả vật phẩm của mô hình này</translation>
    </message>
    <message>
        <source>モデルに追従</source>
        <translation>Gắn vào mô hình</translation>
    </message>
    <message>
        <source>反転機能</source>
        <translation>Lật</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>FPS hoạt ảnh</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Làm mượt</translation>
    </message>
    <message>
        <source>挟み込み機能</source>
        <translation>Chèn</translation>
    </message>
    <message>
        <source>下のモデルに挟む</source>
        <translation>Chèn vào mô hình bên dưới</translation>
    </message>
    <message>
        <source>下のモデルを挟む</source>
        <translation>Kẹp mô hình bên dưới</translation>
    </message>
    <message>
        <source>挟む位置 (奥)</source>
        <translation>Vị trí chèn (phía sau)</translation>
    </message>
    <message>
        <source>(手前)</source>
        <translation>(phía trước)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>MainForm.ui</name>
    <message>
        <source>モデル一覧</source>
        <translation>Danh sách mô hình</translation>
    </message>
    <message>
        <source>カメラ設定</source>
        <translation>Cài đặt camera</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>Cài đặt nền</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>Cài đặt hiệu ứng</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>Chức năng cộng tác</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Danh sách vật phẩm</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>Quản lý vật phẩm</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Biểu cảm/Chuyển động</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>Cài đặt tham số</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>Cài đặt/Khác</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>Cài đặt cảnh</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Chụp màn hình</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>Lưu cài đặt mô hình</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>Khóa mô hình</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>位置、拡縮、回転のリセット</source>
        <translation>Đặt lại vị trí, tỷ lệ và xoay</translation>
    </message>
    <message>
        <source>選択されたモデル/アイテムの位置をリセットします。</source>
        <translation>Đặt lại vị trí của mô hình/vật phẩm đã chọn.</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>Bạn có chắc không?</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Không hiển thị lần sau</translation>
    </message>
    <message>
        <source>モデルに追従しているアイテムを除く、すべてのモデル/アイテムの位置をリセットします。
よろしいですか？</source>
        <translation>Đặt lại vị trí của mọi mô hình/vật phẩm, trừ vật phẩm gắn theo mô hình.
Bạn có chắc không?</translation>
    </message>
    <message>
        <source>設定を保存できていません: %1（%2）</source>
        <translation>Cài đặt không được lưu: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainWindowTips.ui</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← Cài đặt mô hình, camera, nền, hiệu ứng và khác ở đây</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>Mô hình đã khóa sẽ không di chuyển bằng chuột →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Mẹo: con lăn chuột thay đổi kích thước của mô hình</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Không hiển thị lần sau</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm.ui</name>
    <message>
        <source>アップデート</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>Tài khoản selvo</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Tạo dữ liệu hoạt ảnh</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Vantor 連携</source>
        <translation>Plugin Vantor</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>HelpMenuPopup</name>
    <message>
        <source>selvo VEVOについて</source>
        <translation>Giới thiệu selvo VEVO</translation>
    </message>
    <message>
        <source>簡易機能説明を表示する</source>
        <translation>Hiện hướng dẫn nhanh</translation>
    </message>
    <message>
        <source>チュートリアル</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>画面説明</source>
        <translation>Giải thích màn hình</translation>
    </message>
    <message>
        <source>お問い合わせ</source>
        <translation>Liên hệ</translation>
    </message>
</context>
<context>
    <name>ModelCopyrightHelp</name>
    <message>
        <source>モデル改変時の注意事項！</source>
        <translation>Lưu ý khi chỉnh sửa mô hình!</translation>
    </message>
    <message>
        <source>他の人が作ったモデルを改変するときは、必ずモデルの利用規約を確認してください。</source>
        <translation>Trước khi chỉnh sửa mô hình do người khác tạo, hãy luôn kiểm tra điều khoản sử dụng của mô hình.</translation>
    </message>
    <message>
        <source>利用規約で改変が許されていないモデルは、改変して配信や公開に使わないでください。</source>
        <translation>Không chỉnh sửa mô hình có điều khoản cấm, cũng không dùng bản chỉnh sửa đó để phát trực tiếp hay công bố.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Không hiển thị lần sau</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>SLTitleBarContents</name>
    <message>
        <source>●録画中</source>
        <translation>● Đang quay</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>コピーしました</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>コピーに失敗しました</source>
        <translation>Sao chép thất bại</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Chụp màn hình</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm.ui</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Sao chép vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Không lưu</translation>
    </message>
</context>
<context>
    <name>ScreenshotWindow</name>
    <message>
        <source>スクリーンショットプレビュー</source>
        <translation>Xem trước ảnh chụp màn hình</translation>
    </message>
</context>
<context>
    <name>AdjusterItemForm</name>
    <message>
        <source>セット</source>
        <translation>Đặt</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm</name>
    <message>
        <source>トラッキング項目</source>
        <translation>Mục theo dõi</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Tối thiểu</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>Phạm vi đầu vào theo dõi</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Tối đa</translation>
    </message>
</context>
<context>
    <name>MocopiWindowForm</name>
    <message>
        <source>ポート</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Địa chỉ IP của PC</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Đã ngắt kết nối</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Đang chờ kết nối</translation>
    </message>
    <message>
        <source>● 接続中</source>
        <translation>● Đã kết nối</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>接続開始</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>使用するデバイス</source>
        <translation>Chọn thiết bị</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>Tỷ lệ pha trộn</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>camera</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>cân bằng</translation>
    </message>
    <message>
        <source>mocopi優先</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>入力倍率</source>
        <translation>Tỷ lệ đầu vào</translation>
    </message>
    <message>
        <source>手の位置</source>
        <translation>Vị trí tay</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm.ui</name>
    <message>
        <source>使用するデバイス</source>
        <translation>Chọn thiết bị</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>Theo dõi khuôn mặt</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Theo dõi tay</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Đồng bộ môi</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Đặt lại camera khuôn mặt</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>Cài đặt camera</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Kết nối di động</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>Cài đặt mocopi</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>Cài đặt đồng bộ môi</translation>
    </message>
</context>
<context>
    <name>CameraSettings</name>
    <message>
        <source>マイク待ち</source>
        <translation>đang chờ</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>Đã đặt lại camera khuôn mặt</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm.ui</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>Nhấp để xem điểm mốc</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>Xem điểm mốc</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Điều chỉnh tự động</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>Tự động điều chỉnh theo dõi theo khuôn mặt người dùng.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Sau khi thiết lập, mô hình sẽ chuyển động rõ nét hơn.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Đặt lại khuôn mặt</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>Đặt lại giá trị chuẩn của từng tham số theo dõi.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>Dùng khi sử dụng mô hình lần đầu hoặc khi mô hình không chuyển động tốt.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>Đặt lại tay phải</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>Đặt lại hai tay</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>Đặt lại tay trái</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>Camera theo dõi khuôn mặt</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>Camera theo dõi tay</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>Hiệu chỉnh theo dõi</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>Bạn có thể đặt cường độ hiệu chỉnh theo dõi.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>Giá trị lớn hơn làm hiệu chỉnh mạnh hơn và giảm rung.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>Giá trị nhỏ hơn làm hiệu chỉnh yếu hơn và giảm độ trễ đầu vào.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>Bật camera khi khởi động</translation>
    </message>
    <message>
        <source>No Display</source>
        <translation>Không có hình</translation>
    </message>
</context>
<context>
    <name>CameraWindow</name>
    <message>
        <source>カメラ 【%1】</source>
        <translation>Camera {%1}</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>Đã đặt lại camera khuôn mặt</translation>
    </message>
    <message>
        <source>自動設定を開始する</source>
        <translation>Bắt đầu điều chỉnh tự động</translation>
    </message>
    <message>
        <source>フェイストラッキングの入力範囲について、自動設定を開始しますか？</source>
        <translation>Bạn có muốn bắt đầu tự động điều chỉnh phạm vi đầu vào cho theo dõi khuôn mặt không?</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Sau khi thiết lập, mô hình sẽ chuyển động rõ nét hơn.</translation>
    </message>
    <message>
        <source>あとから再設定することも可能です。</source>
        <translation>Có thể điều chỉnh lại sau.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Không hiển thị lần sau</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>AdjustmentWindow</name>
    <message>
        <source>トラッキングの自動調整を開始します。
調整にはカメラを使用します。</source>
        <translation>Bắt đầu tự động điều chỉnh theo dõi.
Camera sẽ được dùng để điều chỉnh.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右に振ってください。</source>
        <translation>Hãy từ từ lắc đầu sang trái và phải
ít nhất ba lần hướng về camera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を上下に振ってください。</source>
        <translation>Hãy từ từ gật đầu lên và xuống
ít nhất ba lần hướng về camera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右にかしげてください。</source>
        <translation>Hãy từ từ nghiêng đầu sang trái hoặc phải
ít nhất ba lần hướng về camera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
眉毛を上下に動かしてください。</source>
        <translation>Hãy từ từ nhướng lông mày lên xuống
ít nhất ba lần hướng về camera.</translation>
    </message>
    <message>
        <source>モニターの端に沿ってゆっくり1周以上
目線を動かしてください。</source>
        <translation>Hãy từ từ đưa mắt nhìn dọc theo mép màn hình
ít nhất một vòng.</translation>
    </message>
    <message>
        <source>調整が完了しました。</source>
        <translation>Đã hoàn tất điều chỉnh.</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Điều chỉnh tự động</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Tiếp</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm</name>
    <message>
        <source>使用するデバイス</source>
        <translation>Chọn thiết bị</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>Theo dõi khuôn mặt</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Theo dõi tay</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Đồng bộ môi</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Đặt lại camera khuôn mặt</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>Cài đặt camera</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Kết nối di động</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>Cài đặt mocopi</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>Cài đặt đồng bộ môi</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>Nhấp để xem điểm mốc</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>Xem điểm mốc</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Điều chỉnh tự động</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>Tự động điều chỉnh theo dõi theo khuôn mặt người dùng.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Sau khi thiết lập, mô hình sẽ chuyển động rõ nét hơn.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Đặt lại khuôn mặt</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>Đặt lại giá trị chuẩn của từng tham số theo dõi.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>Dùng khi sử dụng mô hình lần đầu hoặc khi mô hình không chuyển động tốt.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>Đặt lại tay phải</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>Đặt lại hai tay</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>Đặt lại tay trái</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>Camera theo dõi khuôn mặt</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>Camera theo dõi tay</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>Hiệu chỉnh theo dõi</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>Bạn có thể đặt cường độ hiệu chỉnh theo dõi.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>Giá trị lớn hơn làm hiệu chỉnh mạnh hơn và giảm rung.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>Giá trị nhỏ hơn làm hiệu chỉnh yếu hơn và giảm độ trễ đầu vào.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>Bật camera khi khởi động</translation>
    </message>
    <message>
        <source>No Display</source>
        <translation>Không có hình</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm</name>
    <message>
        <source>アップデート</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>Tài khoản selvo</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Tạo dữ liệu hoạt ảnh</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Vantor 連携</source>
        <translation>Plugin Vantor</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>モデル一覧</source>
        <translation>Danh sách mô hình</translation>
    </message>
    <message>
        <source>カメラ設定</source>
        <translation>Cài đặt camera</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>Cài đặt nền</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>Cài đặt hiệu ứng</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>Chức năng cộng tác</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Danh sách vật phẩm</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>Quản lý vật phẩm</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Biểu cảm/Chuyển động</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>Cài đặt tham số</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>Cài đặt/Khác</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>Cài đặt cảnh</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Chụp màn hình</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>Lưu cài đặt mô hình</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>Khóa mô hình</translation>
    </message>
</context>
<context>
    <name>MainWindowTips</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← Cài đặt mô hình, camera, nền, hiệu ứng và khác ở đây</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>Mô hình đã khóa sẽ không di chuyển bằng chuột →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Mẹo: con lăn chuột thay đổi kích thước của mô hình</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Không hiển thị lần sau</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm</name>
    <message>
        <source>動きの倍率</source>
        <translation>Tỷ lệ chuyển động</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>Càng gần 0%, mô hình Tavrin càng ít chuyển động theo cơ thể bạn;</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>càng gần 200%, mô hình càng chuyển động nhiều.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Làm mượt</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>Càng gần 0%, chuyển động cơ thể càng được truyền trực tiếp sang mô hình.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>Càng gần 100%, phản ứng càng chậm,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>nhưng các rung nhỏ của cơ thể được bù trừ và mô hình chuyển động mượt mà.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>Kiểu lặp</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Vòng lặp</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>Lặp lại</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* Đặt tốc độ phát từ %1 ms trở lên</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>Đảo ngược</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>Trình chỉnh sửa đường cong</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>Sao chép toàn bộ đường cong</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>Ẩn giá trị mặc định</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>Hiện giá trị mặc định</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>Tắt bám dính</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>Bật bám dính</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Tuyến tính</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Bậc thang</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bezier</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>Bậc thang đảo ngược</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm</name>
    <message>
        <source>全体倍率</source>
        <translation>Tỷ lệ tổng thể</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Sao chép vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Không lưu</translation>
    </message>
</context>
<context>
    <name>SceneModelStrip</name>
    <message>
        <source>削除</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Đã có tệp cùng tên</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Mờ dần</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Hiện dần</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>Thư mục lưu</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Nơi lưu</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>Tạo biểu cảm mới</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>Hiện tham số vật lý</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Chỉnh sửa biểu cảm</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm.ui</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Đã có tệp cùng tên</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Mờ dần</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Hiện dần</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>Thư mục lưu</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Nơi lưu</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>Tạo biểu cảm mới</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>Hiện tham số vật lý</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Chỉnh sửa biểu cảm</translation>
    </message>
</context>
<context>
    <name>EditorPanelDelegateForm</name>
    <message>
        <source>(*) 乗算</source>
        <translation>(*) Nhân</translation>
    </message>
    <message>
        <source>(+) 加算</source>
        <translation>(+) Cộng</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) Ghi đè</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>chế độ</translation>
    </message>
</context>
<context>
    <name>EditorPanelDelegateForm.ui</name>
    <message>
        <source>(*) 乗算</source>
        <translation>(*) Nhân</translation>
    </message>
    <message>
        <source>(+) 加算</source>
        <translation>(+) Cộng</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) Ghi đè</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>chế độ</translation>
    </message>
</context>
<context>
    <name>MotionListForm</name>
    <message>
        <source>モーション</source>
        <translation>Chuyển động</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>Tải tệp chuyển động</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>Tạo biểu cảm mới / Chỉnh sửa mô hình tùy chỉnh mới</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Biểu cảm</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Xóa biểu cảm</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>Tải tệp biểu cảm</translation>
    </message>
</context>
<context>
    <name>MotionListForm.ui</name>
    <message>
        <source>モーション</source>
        <translation>Chuyển động</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>Tải tệp chuyển động</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>Tạo biểu cảm mới / Chỉnh sửa mô hình tùy chỉnh mới</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Biểu cảm</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Xóa biểu cảm</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>Tải tệp biểu cảm</translation>
    </message>
</context>
<context>
    <name>MotionListWindow</name>
    <message>
        <source>アイテム 表情・モーション 【%1】</source>
        <translation>Biểu cảm/Chuyển động vật phẩm {%1}</translation>
    </message>
    <message>
        <source>表情・モーション 【%1】</source>
        <translation>Biểu cảm/Chuyển động {%1}</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm</name>
    <message>
        <source>%1の削除</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1 sẽ bị xóa khỏi selvo VEVO. 
Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>Chỉ hiện mục có phím tắt</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Chuyển động</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>Chưa lưu, bạn có muốn đóng cửa sổ?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Mở rộng tất cả</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Thu gọn tất cả</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Bật phím tắt ở chế độ nền</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Biểu cảm</translation>
    </message>
    <message>
        <source>表情編集中</source>
        <translation>Đang chỉnh sửa</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm.ui</name>
    <message>
        <source>%1の削除</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1 sẽ bị xóa khỏi selvo VEVO. 
Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>Chỉ hiện mục có phím tắt</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Chuyển động</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>Chưa lưu, bạn có muốn đóng cửa sổ?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Mở rộng tất cả</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Thu gọn tất cả</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Bật phím tắt ở chế độ nền</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Biểu cảm</translation>
    </message>
    <message>
        <source>表情編集中</source>
        <translation>Đang chỉnh sửa</translation>
    </message>
</context>
<context>
    <name>MotionPanelForm</name>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>キーが重複しています</source>
        <translation>Phím bị trùng</translation>
    </message>
    <message>
        <source>キーを離すとオフ</source>
        <translation>Tắt khi nhả phím</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>Dừng khi nhả phím</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Mờ dần</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Hiện dần</translation>
    </message>
    <message>
        <source>フェード設定</source>
        <translation>Cài đặt chuyển mờ</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Chuyển động</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>Chế độ chuyển động</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Vòng lặp</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>Ghi đè vật lý</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Bật phím tắt ở chế độ nền</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Biểu cảm</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Chỉnh sửa biểu cảm</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>Tên hiển thị</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Bình thường</translation>
    </message>
</context>
<context>
    <name>MotionPanelForm.ui</name>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>キーが重複しています</source>
        <translation>Phím bị trùng</translation>
    </message>
    <message>
        <source>キーを離すとオフ</source>
        <translation>Tắt khi nhả phím</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>Dừng khi nhả phím</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Mờ dần</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Hiện dần</translation>
    </message>
    <message>
        <source>フェード設定</source>
        <translation>Cài đặt chuyển mờ</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Chuyển động</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>Chế độ chuyển động</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Vòng lặp</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>Ghi đè vật lý</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Bật phím tắt ở chế độ nền</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Biểu cảm</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Chỉnh sửa biểu cảm</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>Tên hiển thị</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Bình thường</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::SceneContext</name>
    <message>
        <source>読み込めるシーンファイルではありません: 開けません (%1)
%2</source>
        <translation>Tệp này không phải là cảnh đọc được: không mở được (%1)
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: %1 MiB より大きいファイルです
%2</source>
        <translation>Tệp này không phải là cảnh đọc được: lớn hơn %1 MiB
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: ファイルが空です
%1</source>
        <translation>Tệp này không phải là cảnh đọc được: tệp trống
%1</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: JSON ではありません
%1</source>
        <translation>Tệp này không phải là cảnh đọc được: không phải JSON
%1</translation>
    </message>
    <message>
        <source>シーンの設定を保存できませんでした。 %1</source>
        <translation>Không thể lưu cài đặt cảnh. %1</translation>
    </message>
    <message>
        <source>シーンを上書きできませんでした。 %1</source>
        <translation>Không thể ghi đè cảnh. %1</translation>
    </message>
    <message>
        <source>シーンを上書きしました</source>
        <translation>Đã ghi đè cảnh</translation>
    </message>
    <message>
        <source>コラボユーザー %1 が見つかりません</source>
        <translation>Không tìm thấy người dùng cộng tác %1</translation>
    </message>
    <message>
        <source>コラボユーザー %1 をロックします</source>
        <translation>Khóa người dùng cộng tác %1</translation>
    </message>
</context>
<context>
    <name>ScenePanel</name>
    <message>
        <source>表示名</source>
        <translation>Tên hiển thị</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>キーが重複しています</source>
        <translation>Phím bị trùng</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Bật phím tắt ở chế độ nền</translation>
    </message>
    <message>
        <source>シーン</source>
        <translation>Cảnh</translation>
    </message>
    <message>
        <source>シーンの上書き</source>
        <translation>Ghi đè cảnh</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>SceneWindow</name>
    <message>
        <source>シーン設定</source>
        <translation>Cài đặt cảnh</translation>
    </message>
    <message>
        <source>シーンの作成</source>
        <translation>Tạo cảnh</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>シーンの上書き保存</source>
        <translation>Ghi đè và lưu cảnh</translation>
    </message>
    <message>
        <source>同名のシーンが存在します。
上書きしてよろしいですか？</source>
        <translation>Đã có cảnh cùng tên. 
Bạn có chắc muốn ghi đè không?</translation>
    </message>
</context>
<context>
    <name>BlendModeComboBox</name>
    <message>
        <source>オーバーレイ</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>スクリーン</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>ソフトライト</source>
        <translation>Soft Light</translation>
    </message>
    <message>
        <source>乗算</source>
        <translation>Nhân</translation>
    </message>
    <message>
        <source>加算</source>
        <translation>Cộng</translation>
    </message>
    <message>
        <source>合成モード</source>
        <translation>Chế độ hòa trộn</translation>
    </message>
    <message>
        <source>焼き込みカラー</source>
        <translation>Color Burn</translation>
    </message>
    <message>
        <source>焼き込みリニア</source>
        <translation>Linear Burn</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Bình thường</translation>
    </message>
</context>
<context>
    <name>Aberration</name>
    <message>
        <source>色収差（イラスト）</source>
        <translation>Quang sai màu (minh họa)</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Khoảng cách</translation>
    </message>
</context>
<context>
    <name>AberrationCamera</name>
    <message>
        <source>曲率</source>
        <translation>Độ cong</translation>
    </message>
    <message>
        <source>色収差（カメラ）</source>
        <translation>Quang sai màu (camera)</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Khoảng cách</translation>
    </message>
</context>
<context>
    <name>Binary</name>
    <message>
        <source>しきい値</source>
        <translation>Ngưỡng</translation>
    </message>
    <message>
        <source>二値化</source>
        <translation>Nhị phân</translation>
    </message>
</context>
<context>
    <name>BlendColor</name>
    <message>
        <source>ブレンドカラー（モデル）</source>
        <translation>Màu hòa trộn (mô hình)</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
</context>
<context>
    <name>Blur</name>
    <message>
        <source>ぼかし</source>
        <translation>Làm mờ</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>Phạm vi</translation>
    </message>
</context>
<context>
    <name>Brightness</name>
    <message>
        <source>コントラスト</source>
        <translation>Độ tương phản</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>明るさ・コントラスト</source>
        <translation>Độ sáng &amp; tương phản</translation>
    </message>
</context>
<context>
    <name>Colorize</name>
    <message>
        <source>色相</source>
        <translation>Sắc độ</translation>
    </message>
</context>
<context>
    <name>Fisheye</name>
    <message>
        <source>中心位置</source>
        <translation>Vị trí tâm</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Cường độ</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Độ phóng đại</translation>
    </message>
    <message>
        <source>魚眼レンズ</source>
        <translation>Ống kính mắt cá</translation>
    </message>
</context>
<context>
    <name>Gradation</name>
    <message>
        <source>グラデーション</source>
        <translation>Chuyển màu</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>Vị trí kết thúc</translation>
    </message>
    <message>
        <source>終了色</source>
        <translation>Màu kết thúc</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Vị trí bắt đầu</translation>
    </message>
    <message>
        <source>開始色</source>
        <translation>Màu bắt đầu</translation>
    </message>
</context>
<context>
    <name>LensBlur</name>
    <message>
        <source>ぼかし</source>
        <translation>Làm mờ</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>テクスチャサイズを縮小</source>
        <translation>Giảm kích thước texture</translation>
    </message>
    <message>
        <source>レンズぼかし</source>
        <translation>Làm mờ ống kính</translation>
    </message>
    <message>
        <source>六角形</source>
        <translation>Lục giác</translation>
    </message>
    <message>
        <source>円形</source>
        <translation>Hình tròn</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Hình dạng</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Góc</translation>
    </message>
</context>
<context>
    <name>Negation</name>
    <message>
        <source>ネガポジ反転</source>
        <translation>Âm bản</translation>
    </message>
</context>
<context>
    <name>AreaScaling</name>
    <message>
        <source>縁取り</source>
        <translation>Viền</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>Phạm vi</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Làm mờ</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
</context>
<context>
    <name>Dither</name>
    <message>
        <source>ディザ</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>粗さ</source>
        <translation>độ nhám</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
</context>
<context>
    <name>Grain</name>
    <message>
        <source>フィルムグレイン</source>
        <translation>Hạt phim</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>ノイズの大きさ</source>
        <translation>Độ lớn nhiễu</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>Hiệu chỉnh độ sáng</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Hoạt ảnh</translation>
    </message>
</context>
<context>
    <name>Halftone</name>
    <message>
        <source>ハーフトーン</source>
        <translation>Bán sắc</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>シアンの量</source>
        <translation>Lượng cyan</translation>
    </message>
    <message>
        <source>マゼンタの量</source>
        <translation>Lượng magenta</translation>
    </message>
    <message>
        <source>イエローの量</source>
        <translation>Lượng vàng</translation>
    </message>
    <message>
        <source>ブラックの量</source>
        <translation>Lượng đen</translation>
    </message>
    <message>
        <source>明るい範囲</source>
        <translation>Vùng sáng</translation>
    </message>
    <message>
        <source>暗い範囲</source>
        <translation>Vùng tối</translation>
    </message>
</context>
<context>
    <name>Mosaic</name>
    <message>
        <source>モザイク</source>
        <translation>Khảm</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Kích thước</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>線画抽出</source>
        <translation>Trích xuất nét vẽ</translation>
    </message>
    <message>
        <source>線の太さ</source>
        <translation>Độ dày nét</translation>
    </message>
    <message>
        <source>元画像を表示</source>
        <translation>Hiện ảnh gốc</translation>
    </message>
    <message>
        <source>線の濃さ</source>
        <translation>Độ đậm nét</translation>
    </message>
</context>
<context>
    <name>Shadow</name>
    <message>
        <source>影</source>
        <translation>Bóng</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Khoảng cách</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
</context>
<context>
    <name>TextureSynthesis</name>
    <message>
        <source>テクスチャ合成</source>
        <translation>Tổng hợp texture</translation>
    </message>
    <message>
        <source>画像の表示方法</source>
        <translation>Cách hiển thị ảnh</translation>
    </message>
    <message>
        <source>引き伸ばし</source>
        <translation>Kéo giãn</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Phóng to tối đa</translation>
    </message>
    <message>
        <source>タイル</source>
        <translation>Lát gạch</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Ảnh</translation>
    </message>
</context>
<context>
    <name>Vignette</name>
    <message>
        <source>ビネット</source>
        <translation>Làm tối viền</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Cường độ</translation>
    </message>
    <message>
        <source>最大ぼかし</source>
        <translation>Độ mờ tối đa</translation>
    </message>
    <message>
        <source>最大色収差</source>
        <translation>Quang sai màu tối đa</translation>
    </message>
</context>
<context>
    <name>NestedBlurSlider</name>
    <message>
        <source>範囲</source>
        <translation>Phạm vi</translation>
    </message>
</context>
<context>
    <name>Glow</name>
    <message>
        <source>グロー</source>
        <translation>Phát sáng</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
</context>
<context>
    <name>Diffusion</name>
    <message>
        <source>ディフュージョン</source>
        <translation>Khuếch tán</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
</context>
<context>
    <name>Bloom</name>
    <message>
        <source>ブルーム</source>
        <translation>Bloom</translation>
    </message>
    <message>
        <source>しきい値</source>
        <translation>Ngưỡng</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Độ trong suốt</translation>
    </message>
</context>
<context>
    <name>Flare</name>
    <message>
        <source>フレア</source>
        <translation>Lóa sáng</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Cường độ</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Độ trong suốt</translation>
    </message>
</context>
<context>
    <name>Backlight</name>
    <message>
        <source>バックライト</source>
        <translation>Ngược sáng</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Cường độ</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
</context>
<context>
    <name>Gaming</name>
    <message>
        <source>ゲーミング</source>
        <translation>Gaming</translation>
    </message>
    <message>
        <source>周期</source>
        <translation>chu kỳ</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Độ bão hòa</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>発光</source>
        <translation>phát quang</translation>
    </message>
</context>
<context>
    <name>LensFlare</name>
    <message>
        <source>レンズフレア</source>
        <translation>Lóa ống kính</translation>
    </message>
    <message>
        <source>光源の位置 X</source>
        <translation>Vị trí X nguồn sáng</translation>
    </message>
    <message>
        <source>光源の位置 Y</source>
        <translation>Vị trí Y nguồn sáng</translation>
    </message>
    <message>
        <source>光度</source>
        <translation>Cường độ sáng</translation>
    </message>
    <message>
        <source>揺れ</source>
        <translation>Rung lắc</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>光条を表示</source>
        <translation>Hiện tia nhiễu xạ</translation>
    </message>
    <message>
        <source>光条の数</source>
        <translation>Số tia sáng</translation>
    </message>
    <message>
        <source>光条の長さ</source>
        <translation>Độ dài tia sáng</translation>
    </message>
    <message>
        <source>レンズフレア（ベール）を表示</source>
        <translation>Hiện lóa ống kính (màn)</translation>
    </message>
    <message>
        <source>ゴーストを表示</source>
        <translation>Hiện bóng ma</translation>
    </message>
    <message>
        <source>ゴーストの形</source>
        <translation>Hình dạng bóng ma</translation>
    </message>
    <message>
        <source>ゴーストの大きさ</source>
        <translation>Kích thước bóng ma</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）を表示</source>
        <translation>Hiện lóa ống kính (viền)</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の大きさ</source>
        <translation>Kích thước lóa ống kính (viền)</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の強さ</source>
        <translation>Cường độ lóa ống kính (viền)</translation>
    </message>
</context>
<context>
    <name>CameraMap</name>
    <message>
        <source>簡易カメラマップ</source>
        <translation>Bản đồ camera đơn giản</translation>
    </message>
    <message>
        <source>消失点を表示</source>
        <translation>Hiện điểm tụ</translation>
    </message>
    <message>
        <source>消失点 X</source>
        <translation>Điểm tụ X</translation>
    </message>
    <message>
        <source>消失点 Y</source>
        <translation>Điểm tụ Y</translation>
    </message>
    <message>
        <source>移動 X</source>
        <translation>Di chuyển X</translation>
    </message>
    <message>
        <source>移動 Y</source>
        <translation>Di chuyển Y</translation>
    </message>
</context>
<context>
    <name>CameraShake</name>
    <message>
        <source>手ぶれ</source>
        <translation>Rung máy</translation>
    </message>
    <message>
        <source>ズーム</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>揺れの速さ X</source>
        <translation>Tốc độ rung X</translation>
    </message>
    <message>
        <source>揺れの速さ Y</source>
        <translation>Tốc độ rung Y</translation>
    </message>
    <message>
        <source>揺れの大きさ X</source>
        <translation>Độ lớn rung X</translation>
    </message>
    <message>
        <source>揺れの大きさ Y</source>
        <translation>Độ lớn rung Y</translation>
    </message>
</context>
<context>
    <name>Glitch</name>
    <message>
        <source>グリッチ</source>
        <translation>Glitch</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Cường độ</translation>
    </message>
    <message>
        <source>色収差</source>
        <translation>quang sai màu</translation>
    </message>
    <message>
        <source>ずれ X</source>
        <translation>Độ lệch X</translation>
    </message>
    <message>
        <source>ずれ Y</source>
        <translation>Độ lệch Y</translation>
    </message>
</context>
<context>
    <name>EditableParticleItem</name>
    <message>
        <source>パーティクル</source>
        <translation>Hạt</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>速度 X</source>
        <translation>Vận tốc X</translation>
    </message>
    <message>
        <source>速度 X のばらつき</source>
        <translation>Biến thiên vận tốc X</translation>
    </message>
    <message>
        <source>速度 Y</source>
        <translation>Vận tốc Y</translation>
    </message>
    <message>
        <source>速度 Y のばらつき</source>
        <translation>Biến thiên vận tốc Y</translation>
    </message>
    <message>
        <source>加速度 X</source>
        <translation>Gia tốc X</translation>
    </message>
    <message>
        <source>加速度 X のばらつき</source>
        <translation>Biến thiên gia tốc X</translation>
    </message>
    <message>
        <source>加速度 Y</source>
        <translation>Gia tốc Y</translation>
    </message>
    <message>
        <source>加速度 Y のばらつき</source>
        <translation>Biến thiên gia tốc Y</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>寿命</source>
        <translation>Tuổi thọ</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>大きさのばらつき</source>
        <translation>Biến thiên kích thước</translation>
    </message>
    <message>
        <source>自動回転</source>
        <translation>Tự động xoay</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>回転のばらつき</source>
        <translation>Biến thiên xoay</translation>
    </message>
    <message>
        <source>エミッター X</source>
        <translation>Bộ phát X</translation>
    </message>
    <message>
        <source>エミッター Y</source>
        <translation>Bộ phát Y</translation>
    </message>
    <message>
        <source>エミッター W</source>
        <translation>Bộ phát W</translation>
    </message>
    <message>
        <source>エミッター H</source>
        <translation>Bộ phát H</translation>
    </message>
    <message>
        <source>乱流</source>
        <translation>Nhiễu loạn</translation>
    </message>
</context>
<context>
    <name>EditableParticle</name>
    <message>
        <source>編集可能パーティクル</source>
        <translation>Hạt có thể chỉnh sửa</translation>
    </message>
    <message>
        <source>パーティクルを追加</source>
        <translation>Thêm hạt</translation>
    </message>
</context>
<context>
    <name>Smoke</name>
    <message>
        <source>煙</source>
        <translation>Khói</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Góc</translation>
    </message>
</context>
<context>
    <name>RainWindow</name>
    <message>
        <source>雨の窓</source>
        <translation>Cửa sổ mưa</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Làm mờ</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>雪</source>
        <translation>Tuyết</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>Hiển thị: Nhỏ</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>Hiển thị: Vừa</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>Hiển thị: Lớn</translation>
    </message>
</context>
<context>
    <name>Dust</name>
    <message>
        <source>ほこり</source>
        <translation>Bụi</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>Hiển thị: Nhỏ</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>Hiển thị: Vừa</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>Hiển thị: Lớn</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>強度</source>
        <translation>Cường độ</translation>
    </message>
</context>
<context>
    <name>Confetti</name>
    <message>
        <source>紙吹雪</source>
        <translation>Hoa giấy</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <source>回転の速さ</source>
        <translation>Tốc độ xoay</translation>
    </message>
</context>
<context>
    <name>Comet</name>
    <message>
        <source>流れ星</source>
        <translation>Sao băng</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Độ bão hòa</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Độ sáng</translation>
    </message>
</context>
<context>
    <name>AfterImage</name>
    <message>
        <source>残像</source>
        <translation>Bóng mờ</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Làm mờ</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>độ mờ đục</translation>
    </message>
</context>
<context>
    <name>CRT</name>
    <message>
        <source>ブラウン管</source>
        <translation>CRT</translation>
    </message>
    <message>
        <source>色収差</source>
        <translation>Quang sai màu</translation>
    </message>
    <message>
        <source>色収差の強さ</source>
        <translation>Cường độ quang sai màu</translation>
    </message>
    <message>
        <source>画面の歪み</source>
        <translation>Méo màn hình</translation>
    </message>
    <message>
        <source>歪みの強さ</source>
        <translation>Cường độ méo</translation>
    </message>
    <message>
        <source>モニター風</source>
        <translation>Kiểu màn hình</translation>
    </message>
    <message>
        <source>走査線</source>
        <translation>Đường quét</translation>
    </message>
    <message>
        <source>走査線の速さ</source>
        <translation>Tốc độ đường quét</translation>
    </message>
    <message>
        <source>走査線の合成量</source>
        <translation>Lượng trộn đường quét</translation>
    </message>
    <message>
        <source>走査線の太さ</source>
        <translation>Kích thước đường quét</translation>
    </message>
    <message>
        <source>ノイズ (ちらつき)</source>
        <translation>Nhiễu (nhấp nháy)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ)</source>
        <translation>Nhiễu (lệch)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ) の移動時間</source>
        <translation>Thời gian di chuyển nhiễu (lệch)</translation>
    </message>
</context>
<context>
    <name>Posterize</name>
    <message>
        <source>ポスタリゼーション</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>Hiệu chỉnh độ sáng</translation>
    </message>
    <message>
        <source>階調</source>
        <translation>phân cấp tông màu</translation>
    </message>
</context>
<context>
    <name>RadialBlur</name>
    <message>
        <source>ぼかしの強さ</source>
        <translation>Cường độ làm mờ</translation>
    </message>
    <message>
        <source>ぼかし（放射）</source>
        <translation>Làm mờ (xuyên tâm)</translation>
    </message>
</context>
<context>
    <name>Saturation</name>
    <message>
        <source>彩度</source>
        <translation>Độ bão hòa</translation>
    </message>
</context>
<context>
    <name>Sharpen</name>
    <message>
        <source>シャープネス</source>
        <translation>Độ sắc nét</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Cường độ</translation>
    </message>
</context>
<context>
    <name>SwapColor</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>スポイト</source>
        <translation>Ống hút màu</translation>
    </message>
    <message>
        <source>彩度の許容範囲</source>
        <translation>Dung sai độ bão hòa</translation>
    </message>
    <message>
        <source>明度の許容範囲</source>
        <translation>Dung sai độ sáng</translation>
    </message>
    <message>
        <source>置換前</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>置換後</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>色相の許容範囲</source>
        <translation>Dung sai sắc độ</translation>
    </message>
    <message>
        <source>色置換</source>
        <translation>Đổi màu</translation>
    </message>
</context>
<context>
    <name>TintTritone</name>
    <message>
        <source>カラートーン</source>
        <translation>Tông màu</translation>
    </message>
    <message>
        <source>シャドウ</source>
        <translation>Vùng tối</translation>
    </message>
    <message>
        <source>トーン数</source>
        <translation>Số tông</translation>
    </message>
    <message>
        <source>ハイライト</source>
        <translation>Vùng sáng</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>中間色</source>
        <translation>Tông trung</translation>
    </message>
</context>
<context>
    <name>Woble</name>
    <message>
        <source>ゆらぎ</source>
        <translation>Dao động</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Cường độ</translation>
    </message>
    <message>
        <source>複雑さ</source>
        <translation>Độ phức tạp</translation>
    </message>
</context>
<context>
    <name>ColorCorrectionController</name>
    <message>
        <source>ブレンドカラー</source>
        <translation>Màu hòa trộn</translation>
    </message>
    <message>
        <source>色調補正（%1）</source>
        <translation>Chỉnh màu (%1)</translation>
    </message>
</context>
<context>
    <name>EffectWindow</name>
    <message>
        <source>エフェクト設定</source>
        <translation>Cài đặt hiệu ứng</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Tổng thể</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Nền</translation>
    </message>
    <message>
        <source>全てリセット</source>
        <translation>Đặt lại tất cả</translation>
    </message>
    <message>
        <source>背景をリセット</source>
        <translation>Đặt lại nền</translation>
    </message>
    <message>
        <source>モデルをリセット</source>
        <translation>Đặt lại mô hình</translation>
    </message>
    <message>
        <source>全体をリセット</source>
        <translation>Đặt lại tổng thể</translation>
    </message>
</context>
<context>
    <name>LayerController</name>
    <message>
        <source>リセット</source>
        <translation>Đặt lại</translation>
    </message>
</context>
<context>
    <name>ShaderController</name>
    <message>
        <source>βマークのついたエフェクトは開発中です。</source>
        <translation>Hiệu ứng có dấu beta đang được phát triển.</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>エフェクトを追加</source>
        <translation>Thêm hiệu ứng</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>パーティクル</source>
        <translation>Hạt</translation>
    </message>
    <message>
        <source>新着</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>特殊効果（%1）</source>
        <translation>Hiệu ứng đặc biệt (%1)</translation>
    </message>
    <message>
        <source>現在設定しているプラグインは将来 &lt;br&gt;使えなくなる可能性があります。</source>
        <translation>Plugin đang được thiết lập &lt;br&gt;có thể không dùng được trong tương lai.</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>AmbientLight</name>
    <message>
        <source>ウィンドウ</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>グラデーションを適用</source>
        <translation>Áp dụng chuyển màu</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Độ mờ đục</translation>
    </message>
    <message>
        <source>参照する画面を選択</source>
        <translation>Chọn màn hình tham chiếu</translation>
    </message>
    <message>
        <source>環境光</source>
        <translation>Ánh sáng môi trường</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>Vị trí kết thúc</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Vị trí bắt đầu</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::MotionRecorderContext</name>
    <message>
        <source>モーションを書き出せませんでした。 %1</source>
        <translation>Không thể xuất chuyển động. %1</translation>
    </message>
    <message>
        <source>動画ファイルを選択</source>
        <translation>Chọn tệp video</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>音声のみ</source>
        <translation>Chỉ âm thanh</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>実験的機能のため非常に重い可能性があります</source>
        <translation>Đây là tính năng thử nghiệm và có thể chạy rất chậm.</translation>
    </message>
    <message>
        <source>録画中...</source>
        <translation>Đang quay...</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Dừng</translation>
    </message>
</context>
<context>
    <name>MotionRecorderWindow</name>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Tạo dữ liệu hoạt ảnh</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示</source>
        <translation>Hiện tham số vật lý</translation>
    </message>
    <message>
        <source>物理演算パラメータを非表示</source>
        <translation>Ẩn tham số vật lý</translation>
    </message>
    <message>
        <source>対象モデル:</source>
        <translation>Mô hình đích:</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Quay video</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>録画中</source>
        <translation>Đang quay</translation>
    </message>
    <message>
        <source>ファイル読み込み</source>
        <translation>Nhập tệp</translation>
    </message>
    <message>
        <source>スムージング:</source>
        <translation>Làm mượt:</translation>
    </message>
    <message>
        <source>すべてのパラメータを書き出し対象に選択/解除</source>
        <translation>Chọn/bỏ chọn tất cả tham số cần xuất</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Tham số</translation>
    </message>
    <message>
        <source>録画したモーションを再生/停止</source>
        <translation>Phát/dừng chuyển động đã quay</translation>
    </message>
    <message>
        <source>タイムライン</source>
        <translation>Dòng thời gian</translation>
    </message>
    <message>
        <source>先頭に戻る</source>
        <translation>Về khung hình đầu</translation>
    </message>
    <message>
        <source>1フレーム前に戻る</source>
        <translation>Khung hình trước</translation>
    </message>
    <message>
        <source>再生/一時停止</source>
        <translation>Phát/tạm dừng</translation>
    </message>
    <message>
        <source>1フレーム進む</source>
        <translation>Khung hình sau</translation>
    </message>
    <message>
        <source>末尾に移動</source>
        <translation>Đến khung hình cuối</translation>
    </message>
    <message>
        <source>速度:</source>
        <translation>Vận tốc:</translation>
    </message>
    <message>
        <source>ループ再生</source>
        <translation>Phát lặp</translation>
    </message>
    <message>
        <source>パラメータを選択してください</source>
        <translation>Vui lòng chọn một tham số</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm.ui</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>Thu nhỏ (dòng thời gian)</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>Phóng to (dòng thời gian)</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>Thu nhỏ (dòng thời gian)</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>Phóng to (dòng thời gian)</translation>
    </message>
</context>
<context>
    <name>CollaborationJoin</name>
    <message>
        <source>アジア</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>オーストラリア</source>
        <translation>Úc</translation>
    </message>
    <message>
        <source>カナダ（東）</source>
        <translation>Canada (Đông)</translation>
    </message>
    <message>
        <source>中国本土</source>
        <translation>Trung Quốc đại lục</translation>
    </message>
    <message>
        <source>ヨーロッパ</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>香港</source>
        <translation>Hồng Kông</translation>
    </message>
    <message>
        <source>インド</source>
        <translation>Ấn Độ</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Nhật Bản</translation>
    </message>
    <message>
        <source>南アフリカ</source>
        <translation>Nam Phi</translation>
    </message>
    <message>
        <source>南米</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>韓国</source>
        <translation>Hàn Quốc</translation>
    </message>
    <message>
        <source>トルコ</source>
        <translation>Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>アラブ首長国連邦</source>
        <translation>Các Tiểu vương quốc Ả Rập Thống nhất</translation>
    </message>
    <message>
        <source>アメリカ（東）</source>
        <translation>Mỹ (Đông)</translation>
    </message>
    <message>
        <source>アメリカ（西）</source>
        <translation>Mỹ (Tây)</translation>
    </message>
    <message>
        <source>アメリカ（南中部）</source>
        <translation>Mỹ (Trung Nam)</translation>
    </message>
    <message>
        <source>ロシア</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>ロシア（東）</source>
        <translation>Nga (Đông)</translation>
    </message>
    <message>
        <source>入室に失敗しました。一度切断しますので、再度お試しください。</source>
        <translation>Không thể vào phòng. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>入室に失敗しました。部屋の人数が上限を超えています。</source>
        <translation>Không thể vào phòng. Số người trong phòng đã vượt giới hạn.</translation>
    </message>
    <message>
        <source>存在しないルームIDが一定回数連続して入力されたため、コラボ機能の使用が3分間ロックされます。&lt;br/&gt;時間を空けて再度お試しください。</source>
        <translation>Chức năng cộng tác bị khóa 3 phút do kết nối quá nhiều lần tới ID phòng không tồn tại. &lt;br/&gt;Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>入室に失敗しました。ID等確認の上、再度お試しください。</source>
        <translation>Không thể vào phòng. Vui lòng kiểm tra ID v.v. và thử lại.</translation>
    </message>
    <message>
        <source>ルームIDが存在しません。</source>
        <translation>ID phòng không tồn tại.</translation>
    </message>
    <message>
        <source>入室に失敗しました。再度お試しください。</source>
        <translation>Không thể vào phòng. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>接続に失敗しました。ネットワーク接続を確認して再度お試しください。</source>
        <translation>Kết nối thất bại. Vui lòng kiểm tra kết nối mạng và thử lại.</translation>
    </message>
    <message>
        <source>接続エラー</source>
        <translation>Lỗi kết nối</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm.ui</name>
    <message>
        <source>ルームを作る</source>
        <translation>Tạo phòng</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>Tham gia phòng</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>ID phòng</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* ID phòng không hợp lệ</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* Tên người dùng tối đa 16 ký tự</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* Chưa đặt tên người dùng</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>Gửi dữ liệu mô hình</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>Mô hình và dữ liệu tham số sẽ được gửi cho đối tác cộng tác&lt;br&gt;(Dữ liệu mô hình bị xóa khi bạn rời phòng)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>Gửi dữ liệu theo dõi</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>Dữ liệu theo dõi camera sẽ được gửi cho đối tác cộng tác&lt;br&gt;(Không gửi dữ liệu mô hình; đối tác cộng tác sẽ tự đặt mô hình.)</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>Chọn theo dõi</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* Chưa chọn theo dõi</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>Tạo phòng</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>Tham gia</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm</name>
    <message>
        <source>ルームを作る</source>
        <translation>Tạo phòng</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>Tham gia phòng</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>ID phòng</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* ID phòng không hợp lệ</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* Tên người dùng tối đa 16 ký tự</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* Chưa đặt tên người dùng</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>Gửi dữ liệu mô hình</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>Mô hình và dữ liệu tham số sẽ được gửi cho đối tác cộng tác&lt;br&gt;(Dữ liệu mô hình bị xóa khi bạn rời phòng)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>Gửi dữ liệu theo dõi</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>Dữ liệu theo dõi camera sẽ được gửi cho đối tác cộng tác&lt;br&gt;(Không gửi dữ liệu mô hình; đối tác cộng tác sẽ tự đặt mô hình.)</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>Chọn theo dõi</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* Chưa chọn theo dõi</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>Tạo phòng</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>Tham gia</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinWindow</name>
    <message>
        <source>ルームに入る</source>
        <translation>Vào phòng</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm.ui</name>
    <message>
        <source>ルームID</source>
        <translation>ID phòng</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>Đồng bộ di chuyển mô hình</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(toàn bộ)</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>オン</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>Rời phòng cộng tác</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm</name>
    <message>
        <source>ルームID</source>
        <translation>ID phòng</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>Đồng bộ di chuyển mô hình</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(toàn bộ)</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>オン</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>Rời phòng cộng tác</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomWindow</name>
    <message>
        <source>コラボルーム</source>
        <translation>Phòng</translation>
    </message>
    <message>
        <source>退出確認</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>コラボルームから退出しますか？
ルーム内に参加者がいる場合は、
再入室できます。</source>
        <translation>Rời phòng cộng tác?
Nếu trong phòng còn người tham gia,
bạn có thể vào lại.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Rời phòng</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm.ui</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>Đồng bộ di chuyển mô hình</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>オン</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>同じウィンドウ</source>
        <translation>Cùng cửa sổ</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>Cửa sổ mới</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>Đồng bộ di chuyển mô hình</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>オン</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>同じウィンドウ</source>
        <translation>Cùng cửa sổ</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>Cửa sổ mới</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CollaborationContext</name>
    <message>
        <source>[C901] カメラが選択されていません</source>
        <translation>[C901] Chưa chọn camera</translation>
    </message>
    <message>
        <source>[C902] ユーザー名が不正です</source>
        <translation>[C902] Tên người dùng không hợp lệ</translation>
    </message>
    <message>
        <source>[C903] ルームIDが不正です</source>
        <translation>[C903] ID phòng không hợp lệ</translation>
    </message>
    <message>
        <source>[C900] 入室に失敗しました</source>
        <translation>[C900] Không thể vào phòng</translation>
    </message>
    <message>
        <source>[C300] ネットワークが不安定のため切断されました。続けるには再接続してください。</source>
        <translation>[C300] Đã ngắt kết nối do mạng không ổn định. Vui lòng kết nối lại để tiếp tục.</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption.ui</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>Chọn mẫu</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Đã có tệp cùng tên</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Tạo</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>Chọn mẫu</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Đã có tệp cùng tên</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Tạo</translation>
    </message>
</context>
<context>
    <name>ScriptDownloadOption.ui</name>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Tải xuống</translation>
    </message>
</context>
<context>
    <name>ScriptDownloadOption</name>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Tải xuống</translation>
    </message>
</context>
<context>
    <name>ScriptForm.ui</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>Bật script</translation>
    </message>
</context>
<context>
    <name>ScriptForm</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>Bật script</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer.ui</name>
    <message>
        <source>自動スクロール</source>
        <translation>Tự động cuộn</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>Ngắt dòng</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer</name>
    <message>
        <source>自動スクロール</source>
        <translation>Tự động cuộn</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>Ngắt dòng</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>ScriptWindow</name>
    <message>
        <source>スクリプトマネージャー</source>
        <translation>Trình quản lý script</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Tải lại</translation>
    </message>
    <message>
        <source>テンプレートフォルダを開く</source>
        <translation>Mở thư mục mẫu</translation>
    </message>
    <message>
        <source>すべて展開</source>
        <translation>Mở rộng tất cả</translation>
    </message>
    <message>
        <source>すべて閉じる</source>
        <translation>Thu gọn tất cả</translation>
    </message>
    <message>
        <source>APIリファレンス</source>
        <translation>Tài liệu tham khảo API</translation>
    </message>
    <message>
        <source>テンプレートを選択</source>
        <translation>Chọn mẫu</translation>
    </message>
    <message>
        <source>アプリケーション</source>
        <translation>Ứng dụng</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ScriptTemplateList</name>
    <message>
        <source>空のテンプレート</source>
        <translation>Mẫu trống</translation>
    </message>
</context>
<context>
    <name>AccountManagementWindow</name>
    <message>
        <source>selvo アカウント</source>
        <translation>Tài khoản selvo</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm.ui</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>Tên người dùng selvo:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>Lưu thông tin đăng nhập</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>Đăng xuất</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>Tên người dùng selvo:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>Lưu thông tin đăng nhập</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>Đăng xuất</translation>
    </message>
</context>
<context>
    <name>Account::JsInterface</name>
    <message>
        <source>インターネットに接続してください。&lt;br&gt;現在オフラインです。接続を確認しselvo VEVOを再起動してください。</source>
        <translation>Vui lòng kết nối Internet.&lt;br&gt;Bạn đang ngoại tuyến. Hãy kiểm tra kết nối và khởi động lại selvo VEVO.</translation>
    </message>
    <message>
        <source>認証サーバとの通信に失敗しました。&lt;br&gt;ネットワーク接続を確認しselvo VEVOを再起動してください。</source>
        <translation>Không thể giao tiếp với máy chủ xác thực.&lt;br&gt;Hãy kiểm tra kết nối mạng và khởi động lại selvo VEVO.</translation>
    </message>
    <message>
        <source>処理中です。もしこの画面から変化がない場合、&lt;br/&gt;時間をおいてからselvo VEVOを再起動してください。&lt;br&gt;また、PCの日付・時刻が正しいかご確認ください。</source>
        <translation>Đang xử lý.&lt;br&gt;Nếu màn hình này không thay đổi, hãy khởi động lại selvo VEVO sau một lúc.&lt;br&gt;Đồng thời hãy kiểm tra ngày giờ trên PC có đúng không.</translation>
    </message>
</context>
<context>
    <name>ItemListWindow</name>
    <message>
        <source>マーケット</source>
        <translation>Cửa hàng</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Danh sách vật phẩm</translation>
    </message>
    <message>
        <source>Tavrinアイテム</source>
        <translation>Vật phẩm Tavrin</translation>
    </message>
    <message>
        <source>アニメーションアイテム</source>
        <translation>Vật phẩm hoạt ảnh</translation>
    </message>
    <message>
        <source>静止画アイテム</source>
        <translation>Vật phẩm ảnh tĩnh</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>FPS hoạt ảnh</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Làm mượt</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>アイテムを置く</source>
        <translation>Thêm vật phẩm</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>アイテム設定の読込</source>
        <translation>Tải cài đặt vật phẩm</translation>
    </message>
    <message>
        <source>アイテムを全てダウンロード</source>
        <translation>Tải xuống tất cả vật phẩm</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを非表示</source>
        <translation>Ẩn vật phẩm chưa tải xuống</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを表示</source>
        <translation>Hiện vật phẩm chưa tải xuống</translation>
    </message>
    <message>
        <source>アイテムの削除</source>
        <translation>Xóa vật phẩm</translation>
    </message>
    <message>
        <source>selvo VEVOからアイテムを削除します。
よろしいですか？</source>
        <translation>Vật phẩm sẽ bị xóa khỏi selvo VEVO.
Bạn có chắc không?</translation>
    </message>
    <message>
        <source>アイテムの更新</source>
        <translation>Cập nhật vật phẩm</translation>
    </message>
    <message>
        <source>アイテムを更新します。上書きされますがよろしいですか？</source>
        <translation>Vật phẩm sẽ được cập nhật và ghi đè. Bạn có chắc không?</translation>
    </message>
    <message>
        <source>※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>*Nếu nó hiện đè lên vật phẩm gốc của bạn, hãy đổi tên thư mục của vật phẩm đó.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Không hiển thị lại</translation>
    </message>
    <message>
        <source>アイテム設定の保存</source>
        <translation>Lưu cài đặt vật phẩm</translation>
    </message>
    <message>
        <source>読み込んだ設定を保存しますか？</source>
        <translation>Lưu cài đặt đã tải?</translation>
    </message>
</context>
<context>
    <name>ModelListWindow</name>
    <message>
        <source>モデル一覧</source>
        <translation>Danh sách mô hình</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>新規ウィンドウで開く</source>
        <translation>Mở trong cửa sổ mới</translation>
    </message>
    <message>
        <source>同じウィンドウに追加</source>
        <translation>Thêm vào cùng cửa sổ</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Thay đổi</translation>
    </message>
    <message>
        <source>モデルを全てダウンロード</source>
        <translation>Tải xuống tất cả mô hình</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを非表示</source>
        <translation>Ẩn mô hình chưa tải xuống</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを表示</source>
        <translation>Hiện mô hình chưa tải xuống</translation>
    </message>
    <message>
        <source>モデルの上書き保存</source>
        <translation>Ghi đè mô hình</translation>
    </message>
    <message>
        <source>同名のモデルフォルダが存在します。
上書きしてよろしいですか？</source>
        <translation>Đã có thư mục mô hình cùng tên.
Bạn có muốn ghi đè không?</translation>
    </message>
    <message>
        <source>モデルの削除</source>
        <translation>Xóa mô hình</translation>
    </message>
    <message>
        <source>selvo VEVOからモデルを削除します。
よろしいですか？</source>
        <translation>Mô hình sẽ bị xóa khỏi selvo VEVO.
Bạn có chắc không?</translation>
    </message>
    <message>
        <source>モデルの更新</source>
        <translation>Cập nhật mô hình</translation>
    </message>
    <message>
        <source>モデルを更新します。上書きされますがよろしいですか？</source>
        <translation>Mô hình sẽ được cập nhật và ghi đè. Bạn có chắc không?</translation>
    </message>
    <message>
        <source>※オリジナルのモデルに表示される場合は、フォルダ名を変更してください。</source>
        <translation>* Nếu đây là mô hình gốc của bạn, hãy đổi tên thư mục trước.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Không hiển thị lại</translation>
    </message>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Gửi mô hình tới iPhone</translation>
    </message>
    <message>
        <source>マーケット</source>
        <translation>Cửa hàng</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Mở thư mục</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelContext</name>
    <message>
        <source>[E000]登録に失敗しました。 %1</source>
        <translation>[E000] Đăng ký thất bại. %1</translation>
    </message>
    <message>
        <source>[E100]モデルの登録解除に失敗しました。 %1</source>
        <translation>[E100] Không thể hủy đăng ký mô hình. %1</translation>
    </message>
    <message>
        <source>[E400]モデルのダウンロードに失敗しました。 %1</source>
        <translation>[E400] Không thể tải xuống mô hình. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。</source>
        <translation>[L010] Tải thất bại.</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100] Lưu thất bại. %1</translation>
    </message>
    <message>
        <source>モデル "%1" を登録しましたが、%2 を読み込めないため開けません</source>
        <translation>Đã đăng ký mô hình "%1" nhưng không thể mở: không đọc được %2</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelList</name>
    <message>
        <source>[E302]モデルアイコンの登録に失敗しました。</source>
        <translation>[E302] Không thể đăng ký biểu tượng mô hình.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::BackgroundContext</name>
    <message>
        <source>不明な画像ファイル形式です</source>
        <translation>Định dạng tệp ảnh không xác định</translation>
    </message>
    <message>
        <source>画像ファイルではありません</source>
        <translation>Không phải tệp ảnh</translation>
    </message>
    <message>
        <source>不明な動画ファイル形式です</source>
        <translation>Định dạng tệp video không xác định</translation>
    </message>
    <message>
        <source>動画ファイルではありません</source>
        <translation>Không phải tệp video</translation>
    </message>
    <message>
        <source>[E001] Failed to register item. %1</source>
        <translation>[E001] Không thể đăng ký vật phẩm. %1</translation>
    </message>
    <message>
        <source>[E101] アイテムの削除に失敗しました。 %1</source>
        <translation>[E101] Không thể xóa vật phẩm. %1</translation>
    </message>
    <message>
        <source>[E400] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E400] Không thể tải xuống nền. %1</translation>
    </message>
    <message>
        <source>[E401] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E401] Không thể tải xuống nền. %1</translation>
    </message>
</context>
<context>
    <name>BackgroundWindow</name>
    <message>
        <source>背景設定</source>
        <translation>Cài đặt nền</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>単色</source>
        <translation>Đơn sắc</translation>
    </message>
    <message>
        <source>透過</source>
        <translation>Trong suốt</translation>
    </message>
    <message>
        <source>動画</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>透過背景</source>
        <translation>Nền trong suốt</translation>
    </message>
    <message>
        <source>キャプチャ透過</source>
        <translation>Chụp trong suốt</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>背景に設定</source>
        <translation>Đặt làm nền</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>背景を全てダウンロード</source>
        <translation>Tải xuống tất cả nền</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を非表示</source>
        <translation>Ẩn nền chưa tải xuống</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を表示</source>
        <translation>Hiện nền chưa tải xuống</translation>
    </message>
    <message>
        <source>ファイル確認</source>
        <translation>Xác nhận tệp</translation>
    </message>
    <message>
        <source>ファイルサイズが100MBを超えています。
このファイルを追加しますか？</source>
        <translation>Kích thước tệp vượt quá 100MB. 
Bạn có muốn thêm tệp này không?</translation>
    </message>
    <message>
        <source>画像の削除</source>
        <translation>Xóa ảnh</translation>
    </message>
    <message>
        <source>selvo VEVOから画像を削除します。
よろしいですか？</source>
        <translation>Ảnh này sẽ bị xóa khỏi selvo VEVO.
Bạn có chắc muốn tiếp tục không?</translation>
    </message>
    <message>
        <source>背景の更新</source>
        <translation>Cập nhật nền</translation>
    </message>
    <message>
        <source>背景を更新します。上書きされますがよろしいですか？

※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>Nền sẽ được cập nhật. Bạn có chắc muốn ghi đè không? 

*Hãy đổi tên thư mục nếu nó hiện trong vật phẩm gốc.</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>Không xác nhận lần sau</translation>
    </message>
</context>
<context>
    <name>ModelStructureTreeWindow</name>
    <message>
        <source>Model Structure Tree</source>
        <translation>Model Structure Tree</translation>
    </message>
</context>
<context>
    <name>ConsentText</name>
    <message>
        <source>1. ログ情報は、ご報告いただいた問題の調査のみに使用し、機密情報として取り扱います。</source>
        <translation>1. Thông tin nhật ký chỉ được dùng để điều tra sự cố bạn báo cáo và được xử lý như thông tin bảo mật.</translation>
    </message>
    <message>
        <source>2. 調査のため、同等の守秘義務を負う委託先に開示することがあります。</source>
        <translation>2. Để điều tra, thông tin có thể được tiết lộ cho nhà thầu chịu nghĩa vụ bảo mật tương đương.</translation>
    </message>
    <message>
        <source>3. 調査結果は、個人を特定できない形で他のユーザーに共有することがあります。</source>
        <translation>3. Kết quả có thể được chia sẻ với người dùng khác dưới hình thức không xác định được cá nhân.</translation>
    </message>
</context>
<context>
    <name>ConsistencyWindow</name>
    <message>
        <source>vdi3.json との不整合が検出されました。</source>
        <translation>Đã phát hiện điểm không nhất quán với vdi3.json.</translation>
    </message>
    <message>
        <source>vdi3.json との不整合は検出されませんでした。</source>
        <translation>Không phát hiện điểm không nhất quán với vdi3.json.</translation>
    </message>
    <message>
        <source>ここには vdi3.json との不整合について表示されます。</source>
        <translation>Các điểm không nhất quán với vdi3.json sẽ hiển thị ở đây.</translation>
    </message>
    <message>
        <source>整合性チェック</source>
        <translation>Kiểm tra tính nhất quán</translation>
    </message>
</context>
<context>
    <name>ShortcutRow</name>
    <message>
        <source>キーが重複しています</source>
        <translation>Phím bị trùng</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Bật phím tắt ở chế độ nền</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>ポート・IPアドレスとは（Wi-Fi接続）</source>
        <translation>Cổng và địa chỉ IP (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続方法について（Wi-Fi接続）</source>
        <translation>Cách kết nối (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続方法について（USB接続）</source>
        <translation>Cách kết nối (USB)</translation>
    </message>
    <message>
        <source>テザリングについて（USB接続）</source>
        <translation>Về chia sẻ kết nối (USB)</translation>
    </message>
    <message>
        <source>接続できない時について（Wi-Fi接続）</source>
        <translation>Khi không thể kết nối (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続できない時について（USB接続）</source>
        <translation>Khi không thể kết nối (USB)</translation>
    </message>
    <message>
        <source>保存先について</source>
        <translation>Nơi lưu ảnh</translation>
    </message>
    <message>
        <source>保存形式について</source>
        <translation>Về định dạng tệp</translation>
    </message>
    <message>
        <source>背景透過について</source>
        <translation>Về nền trong suốt</translation>
    </message>
    <message>
        <source>簡易撮影機能について</source>
        <translation>Về chụp nhanh</translation>
    </message>
    <message>
        <source>バージョン間における互換性について</source>
        <translation>Khả năng tương thích giữa các phiên bản</translation>
    </message>
    <message>
        <source>同時接続可能人数について</source>
        <translation>Số người có thể tham gia</translation>
    </message>
    <message>
        <source>コラボ時のモデル送信可能容量について</source>
        <translation>Kích thước mô hình khi cộng tác</translation>
    </message>
    <message>
        <source>コラボ時のアイテム送信可能最大数について</source>
        <translation>Vật phẩm khi cộng tác</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える機能とは</source>
        <translation>Đồng bộ hai mắt và lông mày</translation>
    </message>
    <message>
        <source>同期率とは</source>
        <translation>Tỷ lệ đồng bộ là gì</translation>
    </message>
    <message>
        <source>リップシンク機能とは</source>
        <translation>Đồng bộ môi là gì</translation>
    </message>
    <message>
        <source>機能説明</source>
        <translation>Cách hoạt động</translation>
    </message>
    <message>
        <source>使い方（簡単）</source>
        <translation>Cách dùng (cơ bản)</translation>
    </message>
    <message>
        <source>使い方（応用）</source>
        <translation>Cách dùng (nâng cao)</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>Cách dùng</translation>
    </message>
    <message>
        <source>エフェクト機能とは</source>
        <translation>Hiệu ứng là gì</translation>
    </message>
    <message>
        <source>プリセットの使い方</source>
        <translation>Dùng cài sẵn</translation>
    </message>
    <message>
        <source>特殊効果の最大数</source>
        <translation>Số hiệu ứng đặc biệt tối đa</translation>
    </message>
    <message>
        <source>Vantor連携とは</source>
        <translation>Liên kết Vantor là gì</translation>
    </message>
    <message>
        <source>Vantor連携機能の使い方</source>
        <translation>Dùng liên kết Vantor</translation>
    </message>
    <message>
        <source>各オプションについて</source>
        <translation>Về từng tùy chọn</translation>
    </message>
    <message>
        <source>シーン機能とは</source>
        <translation>Cảnh là gì</translation>
    </message>
    <message>
        <source>シーン機能の使い方</source>
        <translation>Dùng cảnh</translation>
    </message>
    <message>
        <source>プラグイン機能とは</source>
        <translation>Plugin là gì</translation>
    </message>
    <message>
        <source>プラグインダウンロード</source>
        <translation>Tải xuống plugin</translation>
    </message>
    <message>
        <source>プラグインの使い方</source>
        <translation>Dùng plugin</translation>
    </message>
    <message>
        <source>送信方法について</source>
        <translation>Cách gửi</translation>
    </message>
    <message>
        <source>送信失敗するときについて</source>
        <translation>Khi gửi thất bại</translation>
    </message>
    <message>
        <source>IPアドレスはネットワーク上のこのPCの住所、ポートはその中の受付番号です。スマートフォンのアプリに両方を入力すると、同じWi-Fiの中でこのPCに接続できます。</source>
        <translation>Địa chỉ IP là địa chỉ của PC này trên mạng, còn cổng là số mà PC phản hồi. Nhập cả hai vào ứng dụng điện thoại để kết nối tới PC này trong cùng mạng Wi-Fi.</translation>
    </message>
    <message>
        <source>PCとスマートフォンを同じWi-Fiにつなぎ、この画面に表示されたIPアドレスとポートをアプリに入力して接続してください。</source>
        <translation>Kết nối PC và điện thoại vào cùng mạng Wi-Fi, rồi nhập địa chỉ IP và cổng hiển thị ở đây vào ứng dụng để kết nối.</translation>
    </message>
    <message>
        <source>スマートフォンをUSBケーブルでPCにつなぎ、端末の信頼を許可してからアプリで接続してください。</source>
        <translation>Nối điện thoại với PC bằng cáp USB, cho phép thiết bị tin cậy PC này, rồi kết nối từ ứng dụng.</translation>
    </message>
    <message>
        <source>USB接続ではスマートフォンのテザリングを使うことがあります。通信量が発生する場合があるため、契約内容をご確認ください。</source>
        <translation>Kết nối USB có thể dùng chia sẻ kết nối của điện thoại. Việc này có thể tốn dữ liệu di động, hãy kiểm tra gói cước của bạn.</translation>
    </message>
    <message>
        <source>PCとスマートフォンが同じネットワークにあるか、ファイアウォールがポートを遮断していないかを確認してください。</source>
        <translation>Kiểm tra xem PC và điện thoại có cùng mạng không và tường lửa có chặn cổng không.</translation>
    </message>
    <message>
        <source>ケーブルを抜き差しし、端末のロックを解除した状態で再度お試しください。</source>
        <translation>Rút và cắm lại cáp, rồi thử lại khi điện thoại đã mở khóa.</translation>
    </message>
    <message>
        <source>スクリーンショットはオプションの「スクリーンショットの保存場所」に保存されます。保存場所はいつでも変更できます。</source>
        <translation>Ảnh chụp màn hình được lưu ở vị trí lưu ảnh chụp màn hình trong tùy chọn. Bạn có thể thay đổi bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>画像はPNG形式で保存されます。</source>
        <translation>Ảnh được lưu dưới dạng tệp PNG.</translation>
    </message>
    <message>
        <source>背景を透過に設定していると、背景のない画像として保存されます。</source>
        <translation>Khi nền trong suốt, ảnh được lưu không có nền.</translation>
    </message>
    <message>
        <source>ショートカットキーを設定すると、プレビューを開かずにすぐ撮影できます。</source>
        <translation>Khi đã đặt phím tắt, ảnh được chụp ngay mà không mở bản xem trước.</translation>
    </message>
    <message>
        <source>コラボはできるだけ同じバージョンのアプリ同士で行ってください。バージョンが異なると一部の機能が使えないことがあります。</source>
        <translation>Hãy cộng tác bằng cùng phiên bản ứng dụng khi có thể. Khác phiên bản, một số chức năng có thể không hoạt động.</translation>
    </message>
    <message>
        <source>1つのルームには最大8人まで参加できます。</source>
        <translation>Tối đa 8 người có thể tham gia một phòng.</translation>
    </message>
    <message>
        <source>コラボで送信できるモデルの容量には上限があります。大きすぎるモデルは送信できません。</source>
        <translation>Mô hình gửi khi cộng tác có giới hạn kích thước. Mô hình quá lớn sẽ không gửi được.</translation>
    </message>
    <message>
        <source>コラボで送信できるアイテムの数には上限があります。</source>
        <translation>Số vật phẩm có thể gửi khi cộng tác bị giới hạn.</translation>
    </message>
    <message>
        <source>左右の目の開閉と眉の動きを揃えて、自然なまばたきにする機能です。</source>
        <translation>Làm hai mắt và lông mày chuyển động cùng nhau để chớp mắt tự nhiên.</translation>
    </message>
    <message>
        <source>左右をどれだけ揃えるかの割合です。値が大きいほど左右が同じ動きになります。</source>
        <translation>Mức độ hai bên bám theo nhau. Giá trị càng cao, hai bên chuyển động càng giống nhau.</translation>
    </message>
    <message>
        <source>マイクの音声に合わせてモデルの口を動かす機能です。</source>
        <translation>Làm miệng mô hình chuyển động theo âm thanh của micro.</translation>
    </message>
    <message>
        <source>音声の大きさから口の開き具合を求めます。感度を調整すると反応が変わります。</source>
        <translation>Miệng mở theo độ lớn của giọng nói. Độ nhạy thay đổi cách phản ứng.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。</source>
        <translation>Chọn micro và bật đồng bộ môi.</translation>
    </message>
    <message>
        <source>パラメータごとに反応の強さを調整できます。</source>
        <translation>Có thể đặt cường độ cho từng tham số.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。パラメータごとに反応の強さを調整できます。</source>
        <translation>Chọn micro và bật đồng bộ môi. Có thể đặt cường độ cho từng tham số.</translation>
    </message>
    <message>
        <source>背景やモデルに色調補正や特殊効果をかける機能です。</source>
        <translation>Áp dụng chỉnh màu và hiệu ứng đặc biệt cho nền và mô hình.</translation>
    </message>
    <message>
        <source>よく使う組み合わせをプリセットとして保存し、いつでも呼び出せます。</source>
        <translation>Lưu các tổ hợp hay dùng thành cài sẵn và gọi lại bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>特殊効果は1つの対象につき10個まで追加できます。</source>
        <translation>Có thể thêm tối đa 10 hiệu ứng đặc biệt cho một đối tượng.</translation>
    </message>
    <message>
        <source>モデル編集ソフトとつないで、編集中のモデルをそのまま動かせる機能です。</source>
        <translation>Kết nối với trình chỉnh sửa mô hình để mô hình đang chỉnh sửa chuyển động ngay tại đây.</translation>
    </message>
    <message>
        <source>編集ソフト側で連携を開始し、この画面から接続してください。</source>
        <translation>Bắt đầu liên kết trong trình chỉnh sửa, rồi kết nối từ cửa sổ này.</translation>
    </message>
    <message>
        <source>各オプションで、受け取る情報と送り返す情報を選べます。</source>
        <translation>Các tùy chọn chọn dữ liệu nhận vào và dữ liệu gửi lại.</translation>
    </message>
    <message>
        <source>モデル、アイテム、背景の配置をまとめて保存し、切り替えられる機能です。</source>
        <translation>Lưu bố cục mô hình, vật phẩm và nền cùng nhau để bạn có thể chuyển đổi giữa chúng.</translation>
    </message>
    <message>
        <source>シーンを保存し、一覧から選ぶかショートカットキーで呼び出してください。</source>
        <translation>Lưu một cảnh, rồi chọn từ danh sách hoặc gọi bằng phím tắt của cảnh.</translation>
    </message>
    <message>
        <source>外部のアプリからselvo VEVOを操作できるようにする機能です。</source>
        <translation>Cho phép ứng dụng khác điều khiển selvo VEVO.</translation>
    </message>
    <message>
        <source>プラグインは配布元のページからダウンロードしてください。</source>
        <translation>Tải xuống plugin từ trang của bên phát hành.</translation>
    </message>
    <message>
        <source>プラグインを起動し、接続の許可を求められたら内容を確認して許可してください。</source>
        <translation>Khởi động plugin và khi được yêu cầu kết nối, hãy kiểm tra yêu cầu rồi cho phép.</translation>
    </message>
    <message>
        <source>スマートフォンのアプリと接続した状態で、送信するモデルを選んでください。</source>
        <translation>Khi ứng dụng điện thoại đã kết nối, hãy chọn mô hình cần gửi.</translation>
    </message>
    <message>
        <source>接続を確認し、スマートフォンの空き容量が足りているかをご確認ください。</source>
        <translation>Kiểm tra kết nối và dung lượng trống của điện thoại có đủ không.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsWindow</name>
    <message>
        <source>モバイル接続 【%1】</source>
        <translation>Kết nối di động [%1]</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Kết nối di động</translation>
    </message>
</context>
<context>
    <name>MobileSettings</name>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Chưa kết nối</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Đang chờ kết nối</translation>
    </message>
    <message>
        <source>● 接続済み</source>
        <translation>● Đã kết nối</translation>
    </message>
    <message>
        <source>● 接続エラー</source>
        <translation>● Lỗi kết nối</translation>
    </message>
    <message>
        <source>● 接続エラー(未検出)</source>
        <translation>● Lỗi kết nối (không phát hiện)</translation>
    </message>
    <message>
        <source>● エラー</source>
        <translation>● Lỗi</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Kết nối di động</translation>
    </message>
    <message>
        <source>USB接続エラー</source>
        <translation>Lỗi kết nối USB</translation>
    </message>
    <message>
        <source>USB接続を開始できませんでした。
iTunesがインストールされていることをご確認ください。</source>
        <translation>Không thể bắt đầu kết nối USB.
Vui lòng đảm bảo đã cài đặt iTunes.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm.ui</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>Không có địa chỉ mạng (chỉ loopback)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>USB (β版)</source>
        <translation>USB (beta)</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Địa chỉ IP của PC</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>Nhập cổng và địa chỉ IP vào selvo VEVO TRACKER.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>Gửi địa chỉ IP tới TRACKER</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Wi-Fiで接続</source>
        <translation>Kết nối qua Wi-Fi</translation>
    </message>
    <message>
        <source>接続中のiPhone</source>
        <translation>iPhone đã kết nối</translation>
    </message>
    <message>
        <source>接続を開始してください</source>
        <translation>Vui lòng bắt đầu kết nối</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>Kết nối USB là tính năng beta.
Có thể hoạt động không ổn định.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>Nối PC và iPhone bằng cáp USB, chạm Kết nối PC &gt; thẻ USB (beta) &gt; Kết nối qua USB trong ứng dụng iPhone selvo VEVO TRACKER, rồi nhấp Kết nối qua USB trên PC.</translation>
    </message>
    <message>
        <source>USBで接続</source>
        <translation>Kết nối qua USB</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>Không có địa chỉ mạng (chỉ loopback)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>USB (β版)</source>
        <translation>USB (beta)</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Địa chỉ IP của PC</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>Nhập cổng và địa chỉ IP vào selvo VEVO TRACKER.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>Gửi địa chỉ IP tới TRACKER</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Wi-Fiで接続</source>
        <translation>Kết nối qua Wi-Fi</translation>
    </message>
    <message>
        <source>接続中のiPhone</source>
        <translation>iPhone đã kết nối</translation>
    </message>
    <message>
        <source>接続を開始してください</source>
        <translation>Vui lòng bắt đầu kết nối</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>Kết nối USB là tính năng beta.
Có thể hoạt động không ổn định.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>Nối PC và iPhone bằng cáp USB, chạm Kết nối PC &gt; thẻ USB (beta) &gt; Kết nối qua USB trong ứng dụng iPhone selvo VEVO TRACKER, rồi nhấp Kết nối qua USB trên PC.</translation>
    </message>
    <message>
        <source>USBで接続</source>
        <translation>Kết nối qua USB</translation>
    </message>
</context>
<context>
    <name>SendModelToMobile</name>
    <message>
        <source>モデル送信機能</source>
        <translation>Chuyển mô hình</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm.ui</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Gửi mô hình tới iPhone</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>Tên mô hình</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>Đường dẫn tệp</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>Nơi gửi</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>Không tìm thấy thiết bị đã kết nối</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Gửi mô hình tới iPhone</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>Tên mô hình</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>Đường dẫn tệp</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>Nơi gửi</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>Không tìm thấy thiết bị đã kết nối</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>MarketplacePage</name>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>ブラウザで次のページを開きます。</source>
        <translation>Trang sau sẽ mở trong trình duyệt.</translation>
    </message>
    <message>
        <source>マーケットで探す</source>
        <translation>Tìm trong cửa hàng</translation>
    </message>
    <message>
        <source>マーケットで見る</source>
        <translation>Xem trong cửa hàng</translation>
    </message>
    <message>
        <source>マーケットに接続できません。ネットワークを確認してください。</source>
        <translation>Không thể kết nối tới cửa hàng. Vui lòng kiểm tra mạng.</translation>
    </message>
    <message>
        <source>マーケットの応答がありません。しばらくしてからもう一度お試しください。</source>
        <translation>Cửa hàng không phản hồi. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>マーケットの情報が見つかりませんでした。</source>
        <translation>Không tìm thấy thông tin cửa hàng.</translation>
    </message>
    <message>
        <source>マーケットの情報を取得できませんでした。</source>
        <translation>Không thể lấy thông tin cửa hàng.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Không hiển thị lại</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Tải lại</translation>
    </message>
    <message>
        <source>残り %1 / %2</source>
        <translation>Còn %1 / %2</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Mở</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>アップデート情報</source>
        <translation>Thông tin cập nhật</translation>
    </message>
    <message>
        <source>バージョン %1 への更新があります。</source>
        <translation>Có bản cập nhật lên phiên bản %1.</translation>
    </message>
    <message>
        <source>バージョンの更新はありません。</source>
        <translation>Không có bản cập nhật.</translation>
    </message>
    <message>
        <source>ここにはアップデート情報が表示されます。</source>
        <translation>Thông tin cập nhật sẽ hiển thị ở đây.</translation>
    </message>
    <message>
        <source>バージョンをスキップする</source>
        <translation>Bỏ qua phiên bản</translation>
    </message>
    <message>
        <source>今すぐ更新</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <source>最新バージョンです</source>
        <translation>Phiên bản mới nhất</translation>
    </message>
    <message>
        <source>ダウンロードページを開く</source>
        <translation>Mở trang tải xuống</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopup</name>
    <message>
        <source>アップデート</source>
        <translation>Cập nhật</translation>
    </message>
</context>
<context>
    <name>EffectPresetArea</name>
    <message>
        <source>selvo VEVOからエフェクトプリセットを削除します。 
よろしいですか？</source>
        <translation>Cài sẵn hiệu ứng này sẽ bị xóa khỏi selvo VEVO. 
Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>エフェクトのサムネイル</source>
        <translation>Ảnh thu nhỏ hiệu ứng</translation>
    </message>
    <message>
        <source>エフェクトの上書き保存</source>
        <translation>Ghi đè hiệu ứng</translation>
    </message>
    <message>
        <source>エフェクトの削除</source>
        <translation>Xóa hiệu ứng</translation>
    </message>
    <message>
        <source>エフェクトプリセットの更新</source>
        <translation>Cập nhật cài sẵn hiệu ứng</translation>
    </message>
    <message>
        <source>エフェクトプリセットを更新します。上書きしてよろしいですか？ 

※オリジナルのエフェクトプリセットに表示される場合は、フォルダ名を変更してください。</source>
        <translation>Cài sẵn hiệu ứng này sẽ được cập nhật. Bạn có chắc muốn ghi đè không? 

*Hãy đổi tên thư mục nếu nó hiện trong cài sẵn hiệu ứng gốc.</translation>
    </message>
    <message>
        <source>エフェクト名</source>
        <translation>Tên hiệu ứng</translation>
    </message>
    <message>
        <source>エフェクト名を入力</source>
        <translation>Tên hiệu ứng</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>フォルダから読み込む</source>
        <translation>Tải từ thư mục</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>プリセット</source>
        <translation>Cài sẵn</translation>
    </message>
    <message>
        <source>プリセットの保存</source>
        <translation>Lưu cài sẵn</translation>
    </message>
    <message>
        <source>プリセットを保存</source>
        <translation>Lưu các cài sẵn</translation>
    </message>
    <message>
        <source>プリセットを全てダウンロード</source>
        <translation>Tải xuống tất cả cài sẵn</translation>
    </message>
    <message>
        <source>プリセットを読み込む</source>
        <translation>Tải cài sẵn</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>同名のエフェクトプリセットが存在します。
上書きしてよろしいですか？</source>
        <translation>Đã có cài sẵn hiệu ứng cùng tên. 
Bạn có chắc muốn ghi đè không?</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを表示</source>
        <translation>Hiện cài sẵn chưa tải xuống</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを非表示</source>
        <translation>Ẩn cài sẵn chưa tải xuống</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>Không xác nhận lần sau</translation>
    </message>
</context>
<context>
    <name>EffectPresetCard</name>
    <message>
        <source>ダウンロード</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Cập nhật</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::EffectContext</name>
    <message>
        <source>[E003] Failed to register effect. %1</source>
        <translation>[E003] Không thể đăng ký hiệu ứng. %1</translation>
    </message>
    <message>
        <source>[E003] Failed to create effect. %1</source>
        <translation>[E003] Không thể tạo hiệu ứng. %1</translation>
    </message>
    <message>
        <source>[E103] Failed to unregister effect. %1</source>
        <translation>[E103] Không thể hủy đăng ký hiệu ứng. %1</translation>
    </message>
    <message>
        <source>[E400] Failed to download effect. %1</source>
        <translation>[E400] Không thể tải xuống hiệu ứng. %1</translation>
    </message>
</context>
<context>
    <name>VantorWindow</name>
    <message>
        <source>Vantor 連携</source>
        <translation>Plugin Vantor</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>警告なしでモデルを上書き・新規追加</source>
        <translation>Ghi đè hoặc thêm mô hình mà không cảnh báo</translation>
    </message>
    <message>
        <source>パラメータ送信</source>
        <translation>Truyền tham số</translation>
    </message>
    <message>
        <source>物理演算パラメータの送信</source>
        <translation>Truyền tham số vật lý</translation>
    </message>
    <message>
        <source>物理演算設定時のみ送信</source>
        <translation>Chỉ gửi khi đã thiết lập vật lý</translation>
    </message>
    <message>
        <source>Vantor Editor 送信時に遅延をかける</source>
        <translation>Trễ khi gửi tới Vantor Editor</translation>
    </message>
    <message>
        <source>Vantor Editor 書き出し時にモデルを自動読み込み</source>
        <translation>Tự động nhập mô hình khi xuất trong Vantor Editor</translation>
    </message>
</context>
<context>
    <name>CopyDialog</name>
    <message>
        <source>Vantor Editor 書き出し通知</source>
        <translation>Thông báo xuất của Vantor Editor</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO に登録してウィンドウに追加しますか？</source>
        <translation>Tavrin Vantor Editor đã xuất %1. Bạn có muốn đăng ký vào selvo VEVO và thêm vào cửa sổ không?</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO のモデルを上書きして再読み込みしますか？</source>
        <translation>Tavrin Vantor Editor đã xuất %1. Ghi đè mô hình trong selvo VEVO và tải lại?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Có</translation>
    </message>
</context>
<context>
    <name>ApiPluginWindow</name>
    <message>
        <source>プラグイン</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>起動</source>
        <translation>Khởi chạy</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>自動起動</source>
        <translation>Tự khởi chạy</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>プログラムが変更されたため起動できません。</source>
        <translation>Chương trình đã bị thay đổi nên không thể khởi chạy.</translation>
    </message>
    <message>
        <source>公式プラグイン</source>
        <translation>Plugin chính thức</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>アップデート</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>すべてのプラグインを削除</source>
        <translation>Gỡ bỏ tất cả plugin</translation>
    </message>
    <message>
        <source>このプラグインに selvo VEVO の操作を許可しますか？</source>
        <translation>Cho phép plugin này điều khiển selvo VEVO?</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>許可する</source>
        <translation>Cho phép</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::FileWriting</name>
    <message>
        <source>ディスクの空き容量がありません</source>
        <translation>ổ đĩa không còn dung lượng trống</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています</source>
        <translation>hạn mức ổ đĩa đã dùng hết</translation>
    </message>
    <message>
        <source>ファイルがシステムで許される大きさを超えています</source>
        <translation>tệp lớn hơn mức hệ thống cho phép</translation>
    </message>
    <message>
        <source>ディスクが読み取り専用です</source>
        <translation>ổ đĩa chỉ cho phép đọc</translation>
    </message>
    <message>
        <source>その場所に書き込む権限がありません</source>
        <translation>không có quyền ghi vào đó</translation>
    </message>
    <message>
        <source>ディスクがエラーを返しました</source>
        <translation>ổ đĩa đã báo lỗi</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした</source>
        <translation>không thể ghi tệp</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした</source>
        <translation>không thể đọc tệp</translation>
    </message>
    <message>
        <source>ファイルを読み込む権限がありません</source>
        <translation>không có quyền đọc tệp</translation>
    </message>
    <message>
        <source>ファイルの場所にフォルダーがあります</source>
        <translation>có một thư mục ở vị trí của tệp</translation>
    </message>
    <message>
        <source>ファイルが壊れています</source>
        <translation>tệp bị hỏng</translation>
    </message>
    <message>
        <source>ファイルは存在しない場所へのリンクです</source>
        <translation>tệp là liên kết đến một vị trí không tồn tại</translation>
    </message>
    <message>
        <source>設定を書き込めませんでした</source>
        <translation>không thể ghi cài đặt</translation>
    </message>
    <message>
        <source>設定の一部しかディスクに書き込めませんでした（空き容量が足りない可能性があります）</source>
        <translation>chỉ một phần cài đặt được ghi vào ổ đĩa (ổ đĩa có thể đã đầy)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>tệp trống</translation>
    </message>
    <message>
        <source>ファイルにシーンがありません</source>
        <translation>tệp không chứa cảnh nào</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Startup</name>
    <message>
        <source>selvo VEVO はすでに起動しています。</source>
        <translation>selvo VEVO đang chạy.</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>OFF</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::ScriptGlobalObject</name>
    <message>
        <source>OS標準のアプリケーションで開きますか? 
%1</source>
        <translation>Mở bằng ứng dụng mặc định của hệ thống?
%1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::TextEdit</name>
    <message>
        <source>This TextEdit provides autocompletions for words that have more than 3 characters. You can trigger autocompletion using </source>
        <translation>Ô văn bản này tự động hoàn thành các từ dài hơn 3 ký tự. Bạn có thể kích hoạt tự động hoàn thành bằng </translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::MessageBoxManager</name>
    <message>
        <source>初期化に失敗しました。</source>
        <translation>Khởi tạo thất bại.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ControlParameterList</name>
    <message>
        <source>[X000] Failed to remove.</source>
        <translation>[X000] Không thể gỡ bỏ.</translation>
    </message>
    <message>
        <source>[E301] Failed to append.</source>
        <translation>[E301] Không thể thêm.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect.</source>
        <translation>[E301] Không thể kết nối.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect. Invalid parameter.</source>
        <translation>[E301] Không thể kết nối. Tham số không hợp lệ.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect.</source>
        <translation>[E301] Không thể kết nối lại.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect. Invalid parameter.</source>
        <translation>[E301] Không thể kết nối lại. Tham số không hợp lệ.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::AutoParameterList</name>
    <message>
        <source>[E301] Failed to append(auto).</source>
        <translation>[E301] Không thể thêm (tự động).</translation>
    </message>
    <message>
        <source>[E301] Failed to append(auto). Invalid parameter.</source>
        <translation>[E301] Không thể thêm (tự động). Tham số không hợp lệ.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto).</source>
        <translation>[E301] Không thể kết nối lại (tự động).</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Invalid parameter.</source>
        <translation>[E301] Không thể kết nối lại (tự động). Tham số không hợp lệ.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Can not remove</source>
        <translation>[E301] Không thể kết nối lại (tự động). Không thể gỡ bỏ kết nối.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::PhysicsParameterList</name>
    <message>
        <source>[E301] Failed to append(physics). Invalid call!</source>
        <translation>[E301] Không thể thêm (vật lý). Lệnh gọi không hợp lệ!</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(physics). Invalid call!</source>
        <translation>[E301] Không thể kết nối lại (vật lý). Lệnh gọi không hợp lệ!</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::FileDialog</name>
    <message>
        <source>Open model3.json</source>
        <translation>Mở model3.json</translation>
    </message>
    <message>
        <source>Open Image file</source>
        <translation>Mở tệp hình ảnh</translation>
    </message>
    <message>
        <source>Open Item File</source>
        <translation>Mở tệp vật phẩm</translation>
    </message>
    <message>
        <source>Load Vevo Settings</source>
        <translation>Tải cài đặt Vevo</translation>
    </message>
    <message>
        <source>Save vevo.json</source>
        <translation>Lưu vevo.json</translation>
    </message>
    <message>
        <source>Open Scene json file</source>
        <translation>Mở tệp JSON cảnh</translation>
    </message>
    <message>
        <source>Export Motion Data</source>
        <translation>Xuất dữ liệu chuyển động</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::SoundServerConnection</name>
    <message>
        <source>サウンドサーバーとの接続が切れました</source>
        <translation>Mất kết nối với máy chủ âm thanh</translation>
    </message>
    <message>
        <source>サウンドサーバーが応答しません</source>
        <translation>Máy chủ âm thanh không phản hồi</translation>
    </message>
    <message>
        <source>サウンドサーバーがこの音声形式を受け付けません</source>
        <translation>Máy chủ âm thanh không nhận định dạng âm thanh này</translation>
    </message>
    <message>
        <source>サウンドサーバーのクライアントライブラリが起動しませんでした</source>
        <translation>Thư viện máy khách của máy chủ âm thanh không khởi động được</translation>
    </message>
    <message>
        <source>マイクが見つかりません</source>
        <translation>Không tìm thấy micrô</translation>
    </message>
    <message>
        <source>マイクは別のプログラムが使用中です</source>
        <translation>Một chương trình khác đang dùng micrô</translation>
    </message>
    <message>
        <source>マイクを使用する権限がありません</source>
        <translation>Không có quyền dùng micrô</translation>
    </message>
    <message>
        <source>サウンドサーバーがマイクを開けませんでした（エラー %1）</source>
        <translation>Máy chủ âm thanh không mở được micrô (lỗi %1)</translation>
    </message>
</context>
<context>
    <name>TutorialVideo</name>
    <message>
        <source>動画のコピーを書き込めませんでした</source>
        <translation>Không thể ghi bản sao của video</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ModelFileQuestion</name>
    <message>
        <source>"%1" はシーンからなくなったため、選んだファイルには何もしませんでした</source>
        <translation>"%1" không còn trong cảnh nên tệp đã chọn không được dùng</translation>
    </message>
</context>
</TS>
