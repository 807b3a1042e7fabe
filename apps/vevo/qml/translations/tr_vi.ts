<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="ja">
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
</TS>
