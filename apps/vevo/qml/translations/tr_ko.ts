<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>Tavrin::Selvo::Vevo::Qml::OptionContext</name>
    <message>
        <source>パラメータが見つかりません。</source>
        <translation>파라미터를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>作成に失敗しました。</source>
        <translation>생성에 실패했습니다.</translation>
    </message>
    <message>
        <source>送信に失敗しました。</source>
        <translation>전송에 실패했습니다.</translation>
    </message>
    <message>
        <source>送信に成功しました。ご協力ありがとうございます。</source>
        <translation>전송에 성공했습니다. 협조해 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>選択なし</source>
        <translation>선택 안 함</translation>
    </message>
</context>
<context>
    <name>AppOption</name>
    <message>
        <source>10秒</source>
        <translation>10초</translation>
    </message>
    <message>
        <source>300 (印刷用推奨)</source>
        <translation>300 (인쇄용 권장)</translation>
    </message>
    <message>
        <source>3秒</source>
        <translation>3초</translation>
    </message>
    <message>
        <source>72 (Web表示用推奨)</source>
        <translation>72 (웹 표시용 권장)</translation>
    </message>
    <message>
        <source>A4・横 (297 x 210mm)</source>
        <translation>A4・가로 (297 x 210mm)</translation>
    </message>
    <message>
        <source>A4・縦 (210 x 297mm)</source>
        <translation>A4・세로 (210 x 297mm)</translation>
    </message>
    <message>
        <source>A5・横 (210 x 148mm)</source>
        <translation>A5・가로 (210 x 148mm)</translation>
    </message>
    <message>
        <source>A5・縦 (148 x 210mm)</source>
        <translation>A5・세로 (148 x 210mm)</translation>
    </message>
    <message>
        <source>A6・横 (148 x 105mm)</source>
        <translation>A6・가로 (148 x 105mm)</translation>
    </message>
    <message>
        <source>A6・縦 (105 x 148mm)</source>
        <translation>A6・세로 (105 x 148mm)</translation>
    </message>
    <message>
        <source>B5・横 (257 x 182mm)</source>
        <translation>B5・가로 (257 x 182mm)</translation>
    </message>
    <message>
        <source>B5・縦 (182 x 257mm)</source>
        <translation>B5・세로 (182 x 257mm)</translation>
    </message>
    <message>
        <source>B6・横 (182 x 128mm)</source>
        <translation>B6・가로 (182 x 128mm)</translation>
    </message>
    <message>
        <source>B6・縦 (128 x 182mm)</source>
        <translation>B6・세로 (128 x 182mm)</translation>
    </message>
    <message>
        <source>OBSやスクリーンショットに出力する画像の解像度を設定します。</source>
        <translation>OBS 및 스크린샷으로 출력할 이미지의 해상도를 설정합니다.</translation>
    </message>
    <message>
        <source>OBSプラグインを有効にする</source>
        <translation>OBS 플러그인 사용</translation>
    </message>
    <message>
        <source>Spout2 を有効にする</source>
        <translation>Spout2 사용</translation>
    </message>
    <message>
        <source>Syphon を有効にする</source>
        <translation>Syphon 사용</translation>
    </message>
    <message>
        <source>vdi3.json との整合性をチェックする</source>
        <translation>vdi3.json과의 정합성 확인</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* 사용자 이름은 16자 이내여야 합니다</translation>
    </message>
    <message>
        <source>アイテムの場所</source>
        <translation>아이템 위치</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる（推奨）</source>
        <translation>창에 맞추기 (권장)</translation>
    </message>
    <message>
        <source>ウィンドウを最前面で固定する</source>
        <translation>창을 항상 맨 위에 고정</translation>
    </message>
    <message>
        <source>ウィンドウサイズを固定する</source>
        <translation>창 크기 고정</translation>
    </message>
    <message>
        <source>エフェクトの場所</source>
        <translation>이펙트 위치</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>カスタム</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>カスタム解像度</source>
        <translation>사용자 지정 해상도</translation>
    </message>
    <message>
        <source>サポート</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>スクリーンショットの保存場所</source>
        <translation>스크린샷 저장 위치</translation>
    </message>
    <message>
        <source>タイマー設定</source>
        <translation>타이머 설정</translation>
    </message>
    <message>
        <source>ドラッグ時に物理演算を適用</source>
        <translation>드래그 시 물리 연산 적용</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>파일 위치</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>プロフィール</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>マスクが綺麗に描画される代わりに、GPU への負荷が高まります。</source>
        <translation>마스크가 깔끔하게 그려지는 대신 GPU 부하가 높아집니다.</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさ</source>
        <translation>마스크 텍스처 크기</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさを変更します。</source>
        <translation>마스크 텍스처의 크기를 변경합니다.</translation>
    </message>
    <message>
        <source>モデルの場所</source>
        <translation>모델 위치</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>レンダリング解像度</source>
        <translation>렌더링 해상도</translation>
    </message>
    <message>
        <source>ログ情報には使用環境の情報が含まれます。サポートへの提出に同意しますか？</source>
        <translation>로그 정보에는 사용 환경 정보가 포함됩니다. 지원팀에 제출하는 것에 동의하십니까?</translation>
    </message>
    <message>
        <source>印刷用解像度</source>
        <translation>인쇄용 해상도</translation>
    </message>
    <message>
        <source>印刷用設定</source>
        <translation>인쇄용 설정</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>向き</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>描画FPS</source>
        <translation>렌더링 FPS</translation>
    </message>
    <message>
        <source>提出用のログ情報を作成</source>
        <translation>제출용 로그 정보 생성</translation>
    </message>
    <message>
        <source>物理演算FPS</source>
        <translation>물리 연산 FPS</translation>
    </message>
    <message>
        <source>物理演算に重力を適用</source>
        <translation>물리 연산에 중력 적용</translation>
    </message>
    <message>
        <source>物理演算に風を適用</source>
        <translation>물리 연산에 바람 적용</translation>
    </message>
    <message>
        <source>移動ディレイ</source>
        <translation>이동 딜레이</translation>
    </message>
    <message>
        <source>背景画像の場所</source>
        <translation>배경 이미지 위치</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最大値を上回っています。</source>
        <translation>해상도를 설정할 수 없습니다.
설정 가능한 최댓값을 초과했습니다.</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最小値を下回っています。</source>
        <translation>해상도를 설정할 수 없습니다.
설정 가능한 최솟값보다 작습니다.</translation>
    </message>
    <message>
        <source>詳細設定</source>
        <translation>상세 설정</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Vantor ウィンドウを開く</source>
        <translation>Vantor 창 열기</translation>
    </message>
    <message>
        <source>selvo VEVOが非アクティブ時でもショートカットが反応するようになります。</source>
        <translation>selvo VEVO가 비활성 상태일 때도 단축키가 반응합니다.</translation>
    </message>
    <message>
        <source>selvo アカウント設定を開く</source>
        <translation>selvo 계정 설정 열기</translation>
    </message>
    <message>
        <source>※ OSの設定から許可が必要です</source>
        <translation>* OS 설정에서 권한 허용이 필요합니다</translation>
    </message>
    <message>
        <source>※ アクセシビリティの許可有効</source>
        <translation>* 접근성 권한 유효</translation>
    </message>
    <message>
        <source>アイテム一覧ウィンドウを開く</source>
        <translation>아이템 목록 창 열기</translation>
    </message>
    <message>
        <source>アイテム操作ウィンドウを開く</source>
        <translation>아이템 조작 창 열기</translation>
    </message>
    <message>
        <source>ウィンドウ</source>
        <translation>창</translation>
    </message>
    <message>
        <source>エフェクトウィンドウを開く</source>
        <translation>이펙트 창 열기</translation>
    </message>
    <message>
        <source>オプションウィンドウを開く</source>
        <translation>옵션 창 열기</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>カメラウィンドウを開く</source>
        <translation>카메라 창 열기</translation>
    </message>
    <message>
        <source>カメラリセット（両手）</source>
        <translation>카메라 리셋 (양손)</translation>
    </message>
    <message>
        <source>カメラリセット（右手）</source>
        <translation>카메라 리셋 (오른손)</translation>
    </message>
    <message>
        <source>カメラリセット（左手）</source>
        <translation>카메라 리셋 (왼손)</translation>
    </message>
    <message>
        <source>カメラリセット（顔）</source>
        <translation>카메라 리셋 (얼굴)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>コラボウィンドウを開く</source>
        <translation>콜라보 창 열기</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>ショートカット (アプリ)</source>
        <translation>단축키 (앱)</translation>
    </message>
    <message>
        <source>ショートカット (シーン)</source>
        <translation>단축키 (씬)</translation>
    </message>
    <message>
        <source>ショートカット (モデル)</source>
        <translation>단축키 (모델)</translation>
    </message>
    <message>
        <source>シーンウィンドウを開く</source>
        <translation>씬 창 열기</translation>
    </message>
    <message>
        <source>スクリプトウィンドウを開く</source>
        <translation>스크립트 창 열기</translation>
    </message>
    <message>
        <source>パラメータ設定ウィンドウを開く</source>
        <translation>파라미터 설정 창 열기</translation>
    </message>
    <message>
        <source>プラグインウィンドウを開く</source>
        <translation>플러그인 창 열기</translation>
    </message>
    <message>
        <source>モデルウィンドウを開く</source>
        <translation>모델 창 열기</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>모션 지우기</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>모션 정지</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>一部のショートカットはアクティブ時のみ反応します。</source>
        <translation>일부 단축키는 앱이 활성 상태일 때만 반응합니다.</translation>
    </message>
    <message>
        <source>個別に設定することもできます。</source>
        <translation>개별적으로 설정할 수도 있습니다.</translation>
    </message>
    <message>
        <source>全体リセット</source>
        <translation>전체 리셋</translation>
    </message>
    <message>
        <source>同意する</source>
        <translation>동의</translation>
    </message>
    <message>
        <source>同意事項</source>
        <translation>동의 사항</translation>
    </message>
    <message>
        <source>次のアイテムを選択</source>
        <translation>다음 아이템 선택</translation>
    </message>
    <message>
        <source>次のモデルを選択</source>
        <translation>다음 모델 선택</translation>
    </message>
    <message>
        <source>画面最大化</source>
        <translation>화면 최대화</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>비활성 상태에서도 단축키 사용</translation>
    </message>
    <message>
        <source>背景ウィンドウを開く</source>
        <translation>배경 창 열기</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>표정 지우기</translation>
    </message>
    <message>
        <source>表情・モーションウィンドウを開く</source>
        <translation>표정・모션 창 열기</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>녹화</translation>
    </message>
</context>
<context>
    <name>AppOptionWindow</name>
    <message>
        <source>オプション</source>
        <translation>옵션</translation>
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
        <translation>버전</translation>
    </message>
    <message>
        <source>利用規約</source>
        <translation>이용 약관</translation>
    </message>
    <message>
        <source>ライブラリ一覧</source>
        <translation>라이브러리 목록</translation>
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
        <translation>지난번에 정상적으로 종료되지 않았습니다. 오류 로그를 보내 개선에 협조해 주세요.</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>팁: 마우스 휠로 모델의 크기를 바꿀 수 있습니다</translation>
    </message>
    <message>
        <source>モデルが編集されました。
閉じる前に"%1"の変更を保存しますか？</source>
        <translation>모델이 편집되었습니다.
닫기 전에 "%1"의 변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に"%1"を保存しますか？</source>
        <translation>파일이 편집되었습니다.
닫기 전에 "%1"을(를) 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に以下のファイルを保存しますか？</source>
        <translation>파일이 편집되었습니다.
닫기 전에 다음 파일을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>モデルが編集されました。
シーンを切り替える前に"%1"の変更を保存しますか？</source>
        <translation>모델이 편집되었습니다.
장면을 전환하기 전에 "%1"의 변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に"%1"を保存しますか？</source>
        <translation>파일이 편집되었습니다.
장면을 전환하기 전에 "%1"을(를) 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に以下のファイルを保存しますか？</source>
        <translation>파일이 편집되었습니다.
장면을 전환하기 전에 다음 파일을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>保存確認</source>
        <translation>저장 확인</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>次回ログイン時の自動入力設定</source>
        <translation>다음 로그인 시 자동 입력 설정</translation>
    </message>
    <message>
        <source>次回ログイン時にログイン情報を自動入力しますか？</source>
        <translation>다음 로그인 시 로그인 정보를 자동으로 입력하시겠습니까?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>예</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>ログ送信のお願い</source>
        <translation>로그 전송 요청</translation>
    </message>
    <message>
        <source>[N000] 前回のセッションでアプリが異常終了しました。</source>
        <translation>[N000] 이전 세션에서 앱이 비정상 종료되었습니다.</translation>
    </message>
    <message>
        <source>同意して送信する</source>
        <translation>동의하고 전송</translation>
    </message>
    <message>
        <source>※ログにはシステム情報、デバイス情報、エラー内容のみが含まれます。</source>
        <translation>*로그에는 시스템 정보, 기기 정보, 오류 내용만 포함됩니다.</translation>
    </message>
    <message>
        <source>調査のため、&lt;font color="%1"&gt;&lt;b&gt;エラーログ送信にご協力をお願いします。&lt;/b&gt;&lt;/font&gt;</source>
        <translation>조사를 위해 &lt;font color="%1"&gt;&lt;b&gt;오류 로그 전송에 협조해 주세요.&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>モデルが編集されました。
モデルを変更する前に"%1"の変更を保存しますか？</source>
        <translation>모델이 편집되었습니다.
모델을 변경하기 전에 "%1"의 변경 사항을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AccountReauthDialog</name>
    <message>
        <source>サインイン</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>サインインの有効期限が切れました。もう一度サインインしてください。</source>
        <translation>로그인이 만료되었습니다. 다시 로그인해 주세요.</translation>
    </message>
</context>
<context>
    <name>AdjusterItemForm.ui</name>
    <message>
        <source>セット</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm.ui</name>
    <message>
        <source>トラッキング項目</source>
        <translation>트래킹 항목</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>트래킹 입력 범위</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>최댓값</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::MainContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>저장에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>カメラの取得に失敗しました</source>
        <translation>카메라를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>動画ファイル %1 を再生できませんでした</source>
        <translation>동영상 파일 %1을(를) 재생할 수 없습니다</translation>
    </message>
    <message>
        <source>リップシンクはマイクを待っています。マイクが使えるようになると自動で始まります</source>
        <translation>립싱크가 마이크를 기다리고 있습니다. 마이크를 사용할 수 있게 되면 자동으로 시작됩니다</translation>
    </message>
    <message>
        <source>キーチェーンに接続できなくなりました。実行はそのまま続き、サインイン情報は次回の起動まで保たれます</source>
        <translation>키체인에 더 이상 연결할 수 없습니다. 실행은 계속되며, 로그인 정보는 다음 시작까지 유지됩니다</translation>
    </message>
    <message>
        <source>コラボルームとの接続が切れ、ルームから退出しました</source>
        <translation>콜라보 룸과의 연결이 끊겨 룸에서 나왔습니다</translation>
    </message>
    <message>
        <source>設定を保存できませんでした（%1）</source>
        <translation>설정을 저장하지 못했습니다 (%1)</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めませんでした。%2 元のファイルは %1 に残し、設定は新しく保存します</source>
        <translation>설정 파일을 읽을 수 없습니다. %2 손상된 파일은 %1(으)로 보관했으며 설정을 새로 저장합니다.</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読み込めず、別の名前で残すこともできません。%2 既定の設定で起動し、変更は保存されません</source>
        <translation>설정 파일 %1을(를) 읽을 수도, 다른 이름으로 옮길 수도 없습니다. %2 기본 설정으로 시작하며 변경 사항은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>設定ファイルがないため、既定の設定で起動しました。エラーで終了した実行の設定は %1 に残っています</source>
        <translation>설정 파일이 없어 기본 설정으로 시작했습니다. 오류로 종료된 실행의 설정은 %1(으)로 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>저장에 실패했습니다</translation>
    </message>
    <message>
        <source>モデル設定を保存しました</source>
        <translation>모델 설정을 저장했습니다</translation>
    </message>
    <message>
        <source>[L000]読み込みに失敗しました</source>
        <translation>[L000]불러오기에 실패했습니다</translation>
    </message>
    <message>
        <source>[L001]model.jsonの読み込みに失敗しました
</source>
        <translation>[L001]model.json 불러오기에 실패했습니다
</translation>
    </message>
    <message>
        <source>[L002]mocの読み込みに失敗しました
</source>
        <translation>[L002]moc 불러오기에 실패했습니다
</translation>
    </message>
    <message>
        <source>[L003]テクスチャの読み込みに失敗しました
</source>
        <translation>[L003]텍스처 불러오기에 실패했습니다
</translation>
    </message>
    <message>
        <source>[L004]未対応のmocバージョンです
</source>
        <translation>[L004]지원되지 않는 moc 버전입니다
</translation>
    </message>
    <message>
        <source>物理演算ファイル %1 を読み込めなかったため、物理演算なしで読み込みました</source>
        <translation>물리 연산 파일 %1을(를) 읽을 수 없어 물리 연산 없이 모델을 불러왔습니다</translation>
    </message>
    <message>
        <source>モデルの変更に失敗したため元のモデルに戻しました</source>
        <translation>모델 변경에 실패하여 원래 모델로 되돌렸습니다</translation>
    </message>
    <message>
        <source>[S000] 画像の保存に失敗しました。</source>
        <translation>[S000] 이미지 저장에 실패했습니다.</translation>
    </message>
    <message>
        <source>[S001] 保存場所作成に失敗しました。</source>
        <translation>[S001] 저장 위치를 만드는 데 실패했습니다.</translation>
    </message>
    <message>
        <source>[S002] 保存場所を作成する権限がありません。
アクセス権をご確認ください。</source>
        <translation>[S002] 저장 위치를 만들 권한이 없습니다.
접근 권한을 확인해 주세요.</translation>
    </message>
    <message>
        <source>[S003] 画像の保存に失敗しました。
アクセス権をご確認ください。</source>
        <translation>[S003] 이미지 저장에 실패했습니다.
접근 권한을 확인해 주세요.</translation>
    </message>
    <message>
        <source>画像が保存されました</source>
        <translation>이미지를 저장했습니다</translation>
    </message>
    <message>
        <source>"%1" は置き換えられ、保存していない変更は失われました</source>
        <translation>"%1"이(가) 교체되어 저장하지 않은 변경 사항이 유지되지 않았습니다</translation>
    </message>
    <message>
        <source>"%1" は削除され、保存していない変更は失われました</source>
        <translation>"%1"이(가) 삭제되어 저장하지 않은 변경 사항이 유지되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::Recorder</name>
    <message>
        <source>マイクが接続されていません</source>
        <translation>마이크가 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>マイク「%1」を開けなかったため、録画を開始しませんでした</source>
        <translation>마이크 &quot;%1&quot;을(를) 열 수 없어 녹화를 시작하지 않았습니다</translation>
    </message>
    <message>
        <source>マイク「%1」が停止しました。録画は音声なしで続きます</source>
        <translation>마이크 &quot;%1&quot;이(가) 멈췄습니다. 녹화는 소리 없이 계속됩니다</translation>
    </message>
    <message>
        <source>録画中にエラーが発生しました</source>
        <translation>녹화 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>保存場所の作成に失敗しました</source>
        <translation>저장 위치를 만드는 데 실패했습니다</translation>
    </message>
    <message>
        <source>フォーマット設定がサポートされていません</source>
        <translation>지원되지 않는 형식 설정입니다</translation>
    </message>
    <message>
        <source>録画の準備に失敗しました</source>
        <translation>녹화 준비에 실패했습니다</translation>
    </message>
    <message>
        <source>録画開始しました</source>
        <translation>녹화를 시작했습니다</translation>
    </message>
    <message>
        <source>録画が保存されました</source>
        <translation>녹화를 저장했습니다</translation>
    </message>
</context>
<context>
    <name>MocopiWindow</name>
    <message>
        <source>mocopi 設定 【%1】</source>
        <translation>mocopi 설정 【%1】</translation>
    </message>
</context>
<context>
    <name>MocopiWindowForm.ui</name>
    <message>
        <source>ポート</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>PC IP 주소</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● 미연결</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● 연결 대기 중</translation>
    </message>
    <message>
        <source>● 接続中</source>
        <translation>● 연결 중</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>연결 중지</translation>
    </message>
    <message>
        <source>接続開始</source>
        <translation>연결 시작</translation>
    </message>
    <message>
        <source>使用するデバイス</source>
        <translation>사용할 기기</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>블렌드 비율</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>카메라 우선</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>밸런스</translation>
    </message>
    <message>
        <source>mocopi優先</source>
        <translation>mocopi 우선</translation>
    </message>
    <message>
        <source>入力倍率</source>
        <translation>입력 배율</translation>
    </message>
    <message>
        <source>手の位置</source>
        <translation>손 위치</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::VevoGui</name>
    <message>
        <source>[E401]ダウンロードした %1 をインストールできませんでした。
%2</source>
        <translation>[E401]다운로드한 %1을(를) 설치할 수 없습니다.
%2</translation>
    </message>
    <message>
        <source>[C500]モデルのアップロードに失敗しました。</source>
        <translation>[C500]모델 업로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>[C400]モデルのダウンロードに失敗しました。</source>
        <translation>[C400]모델 다운로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>通信状況等ご確認の上もう一度お試しください。</source>
        <translation>통신 상태 등을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>[C401]モデルの受信に失敗しました</source>
        <translation>[C401]모델 수신에 실패했습니다</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>読み込めませんでした</source>
        <translation>불러올 수 없습니다</translation>
    </message>
    <message>
        <source>このバージョンはご利用いただけなくなりました。最新版をダウンロードしてください。</source>
        <translation>이 버전은 더 이상 사용할 수 없습니다. 최신 버전을 다운로드해 주세요.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemContext</name>
    <message>
        <source>配置に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>배치에 실패했습니다. 지원되는 형식의 연번 이미지 폴더를 지정해 주세요.</translation>
    </message>
    <message>
        <source>[E200]アイテムの追加に失敗しました。 %1</source>
        <translation>[E200]아이템 추가에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E002]アイテムの登録に失敗しました。 %1</source>
        <translation>[E002]아이템 등록에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>登録に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>등록에 실패했습니다. 지원되는 형식의 연번 이미지 폴더를 지정해 주세요.</translation>
    </message>
    <message>
        <source>[E102]アイテムの登録解除に失敗しました。 %1</source>
        <translation>[E102]아이템 등록 해제에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E400]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E400]아이템 다운로드에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E401]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E401]아이템 다운로드에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。 %1</source>
        <translation>[L010]불러오기에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100]저장에 실패했습니다. %1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemList</name>
    <message>
        <source>[E302]アイテムアイコンの登録に失敗しました。</source>
        <translation>[E302]아이템 아이콘 등록에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CurveEditor</name>
    <message>
        <source>[E300] Failed to add.</source>
        <translation>[E300]추가에 실패했습니다.</translation>
    </message>
    <message>
        <source>[E300] Failed to remove.</source>
        <translation>[E300]제거에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ParameterSettingsContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>저장에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>저장에 실패했습니다</translation>
    </message>
    <message>
        <source>エクスポートに失敗しました。 %1</source>
        <translation>내보내기에 실패했습니다. %1</translation>
    </message>
</context>
<context>
    <name>LipSyncFirstUseHelp</name>
    <message>
        <source>リップシンク</source>
        <translation>립싱크</translation>
    </message>
    <message>
        <source>リップシンク機能は、マイクから入力した音声に合わせてTavrinモデルの口を動かすことのできる機能です。</source>
        <translation>립싱크 기능은 마이크로 입력한 음성에 맞춰 Tavrin 모델의 입을 움직이는 기능입니다.</translation>
    </message>
    <message>
        <source>macOS版では現在、Tavrin Vantor Editorでモーションシンク設定を行っているモデルのみリップシンクで動かすことができます。</source>
        <translation>현재 macOS 버전에서는 Tavrin Vantor Editor에서 모션 싱크를 설정한 모델만 립싱크로 움직일 수 있습니다.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>다음부터 표시하지 않음</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>MovementPanel</name>
    <message>
        <source>検索</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>OtherSettingsPanel</name>
    <message>
        <source>マイクを待っています</source>
        <translation>마이크를 기다리는 중</translation>
    </message>
    <message>
        <source>目のパーツ</source>
        <translation>눈 파츠</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える</source>
        <translation>좌우 눈 깜빡임과 눈썹 맞추기</translation>
    </message>
    <message>
        <source>同期率</source>
        <translation>동기화율</translation>
    </message>
    <message>
        <source>自動目パチ</source>
        <translation>자동 눈 깜빡임</translation>
    </message>
    <message>
        <source>自動目パチの頻度</source>
        <translation>자동 눈 깜빡임 빈도</translation>
    </message>
    <message>
        <source>低</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>高</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>トラッキング中は自動目パチをオフにする（ウェブカメラのみ）</source>
        <translation>트래킹 중에는 자동 눈 깜빡임 끄기 (웹캠만)</translation>
    </message>
    <message>
        <source>デバイスが見つかりません</source>
        <translation>기기를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>립싱크</translation>
    </message>
    <message>
        <source>リップシンクを有効にする</source>
        <translation>립싱크 사용</translation>
    </message>
    <message>
        <source>入力しきい値</source>
        <translation>입력 임계값</translation>
    </message>
    <message>
        <source>入力ブースト</source>
        <translation>입력 부스트</translation>
    </message>
    <message>
        <source>入力値倍率</source>
        <translation>입력값 배율</translation>
    </message>
    <message>
        <source>このモデルのリップシンクを無効化する</source>
        <translation>이 모델의 립싱크 비활성화</translation>
    </message>
    <message>
        <source>カメラトラッキングをリップシンクパラメータに合成する</source>
        <translation>카메라 트래킹을 립싱크 파라미터에 합성</translation>
    </message>
    <message>
        <source>入力デバイス</source>
        <translation>입력 기기</translation>
    </message>
    <message>
        <source>口を閉じるまでの時間</source>
        <translation>입을 다물 때까지의 시간</translation>
    </message>
    <message>
        <source>リップシンク出力確認</source>
        <translation>립싱크 출력 확인</translation>
    </message>
    <message>
        <source>( 縦 / Mouth Open )</source>
        <translation>( 세로 / Mouth Open )</translation>
    </message>
    <message>
        <source>( 横 / Mouth Width )</source>
        <translation>( 가로 / Mouth Width )</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>マウスの位置をウィンドウからディスプレイ基準に変更する</source>
        <translation>마우스 위치 기준을 창에서 디스플레이로 변경</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>디스플레이</translation>
    </message>
</context>
<context>
    <name>ParameterAddSelector</name>
    <message>
        <source>(表示されているアートメッシュを選択してください)</source>
        <translation>(표시된 아트메시를 선택해 주세요)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>フィルター</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>メインウィンドウに表示されているモデルからアートメッシュを選択すると、関連するパラメータのみ表示させます。</source>
        <translation>메인 창에 표시된 모델에서 아트메시를 선택하면 관련된 파라미터만 표시합니다.</translation>
    </message>
    <message>
        <source>上書き</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>紐付け済みのパラメータ</source>
        <translation>연결된 파라미터</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>選択パラメータの自動変化</source>
        <translation>선택 파라미터 자동 변화</translation>
    </message>
    <message>
        <source>選択中のアートメッシュ</source>
        <translation>선택 중인 아트메시</translation>
    </message>
</context>
<context>
    <name>ParameterSettingWindow</name>
    <message>
        <source>再生確認</source>
        <translation>재생 확인</translation>
    </message>
    <message>
        <source>パラメータ設定についてのチュートリアル動画があります。再生しますか？
再生時間は%1:%2です。</source>
        <translation>파라미터 설정에 관한 튜토리얼 동영상이 있습니다. 재생하시겠습니까?
재생 시간은 %1:%2입니다.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>다음부터 표시하지 않음</translation>
    </message>
    <message>
        <source>チュートリアル動画を見る</source>
        <translation>튜토리얼 동영상 보기</translation>
    </message>
    <message>
        <source>【リップシンク対応中】</source>
        <translation>【립싱크 적용 중】</translation>
    </message>
    <message>
        <source>その他設定</source>
        <translation>기타 설정</translation>
    </message>
    <message>
        <source>アイテム パラメータ設定 【%1】</source>
        <translation>아이템 파라미터 설정 【%1】</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>핸드 트래킹</translation>
    </message>
    <message>
        <source>パラメータ設定 【%1】</source>
        <translation>파라미터 설정 【%1】</translation>
    </message>
    <message>
        <source>パラメータ設定の読込</source>
        <translation>파라미터 설정 불러오기</translation>
    </message>
    <message>
        <source>パーフェクトシンク</source>
        <translation>Perfect Sync</translation>
    </message>
    <message>
        <source>ユーザー定義</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>ユーザー定義には、プラグインやスクリプトで追加したパラメータが表示されます。</source>
        <translation>사용자 정의에는 플러그인이나 스크립트로 추가한 파라미터가 표시됩니다.</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>립싱크</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>上書保存</source>
        <translation>덮어쓰기 저장</translation>
    </message>
    <message>
        <source>両手</source>
        <translation>양손</translation>
    </message>
    <message>
        <source>体</source>
        <translation>몸</translation>
    </message>
    <message>
        <source>入力値を表示</source>
        <translation>입력값 표시</translation>
    </message>
    <message>
        <source>入力値を非表示</source>
        <translation>입력값 숨기기</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>別名で保存</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>動きの設定</source>
        <translation>움직임 설정</translation>
    </message>
    <message>
        <source>口</source>
        <translation>입</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>오른손</translation>
    </message>
    <message>
        <source>右脚</source>
        <translation>오른쪽 다리</translation>
    </message>
    <message>
        <source>右腕</source>
        <translation>오른팔</translation>
    </message>
    <message>
        <source>右足</source>
        <translation>오른발</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>왼손</translation>
    </message>
    <message>
        <source>左脚</source>
        <translation>왼쪽 다리</translation>
    </message>
    <message>
        <source>左腕</source>
        <translation>왼팔</translation>
    </message>
    <message>
        <source>左足</source>
        <translation>왼발</translation>
    </message>
    <message>
        <source>手の左右を入れ替える</source>
        <translation>손의 좌우 바꾸기</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>物理演算</source>
        <translation>물리 연산</translation>
    </message>
    <message>
        <source>目</source>
        <translation>눈</translation>
    </message>
    <message>
        <source>眉</source>
        <translation>눈썹</translation>
    </message>
    <message>
        <source>自動再生</source>
        <translation>자동 재생</translation>
    </message>
    <message>
        <source>舌</source>
        <translation>혀</translation>
    </message>
    <message>
        <source>設定全体をコピー</source>
        <translation>설정 전체 복사</translation>
    </message>
    <message>
        <source>設定全体を貼り付け</source>
        <translation>설정 전체 붙여넣기</translation>
    </message>
    <message>
        <source>頬</source>
        <translation>볼</translation>
    </message>
    <message>
        <source>顎</source>
        <translation>턱</translation>
    </message>
    <message>
        <source>顔</source>
        <translation>얼굴</translation>
    </message>
    <message>
        <source>鼻</source>
        <translation>코</translation>
    </message>
    <message>
        <source>全体倍率</source>
        <translation>전체 배율</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm.ui</name>
    <message>
        <source>全体倍率</source>
        <translation>전체 배율</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm.ui</name>
    <message>
        <source>動きの倍率</source>
        <translation>움직임 배율</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>0%에 가까울수록 몸의 움직임에 비해 Tavrin 모델이 적게 움직이고,</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>200%에 가까울수록 크게 움직입니다.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>스무딩</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>0%에 가까울수록 보정 없이 몸의 움직임을 모델의 움직임에 반영합니다.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>100%에 가까울수록 반응은 느려지지만,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>몸의 미세한 떨림 등을 통합 보정하여 부드럽게 움직입니다.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>반복 유형</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>루프</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* 재생 속도는 %1 ms 이상으로 설정해 주세요</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>움직임 반전</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>커브 에디터</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>커브 전체 복사</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>커브 전체 붙여넣기</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>기본값 숨기기</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>기본값 표시</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>스냅 비활성화</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>스냅 활성화</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>계단</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>베지어</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>역계단</translation>
    </message>
</context>
<context>
    <name>DrawableColorPicker</name>
    <message>
        <source>乗算</source>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>スクリーン</source>
        <translation>스크린</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>변경</translation>
    </message>
</context>
<context>
    <name>DrawableEditor</name>
    <message>
        <source>パーツ</source>
        <translation>파츠</translation>
    </message>
    <message>
        <source>アートメッシュ</source>
        <translation>아트메시</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>非表示のアートメッシュを検索</source>
        <translation>숨겨진 아트메시 검색</translation>
    </message>
    <message>
        <source>アイテムの接着可能を変更</source>
        <translation>아이템 부착 가능 여부 변경</translation>
    </message>
    <message>
        <source>乗算/スクリーン色を変更</source>
        <translation>곱하기/스크린 색 변경</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>アートメッシュを選択して検索</source>
        <translation>아트메시를 선택하여 검색</translation>
    </message>
    <message>
        <source>検索解除</source>
        <translation>검색 해제</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>확정</translation>
    </message>
</context>
<context>
    <name>SceneObjectListWindow</name>
    <message>
        <source>アイテム操作</source>
        <translation>아이템 조작</translation>
    </message>
    <message>
        <source>全てのアイテムを削除</source>
        <translation>모든 아이템 삭제</translation>
    </message>
</context>
<context>
    <name>SceneObjectRow</name>
    <message>
        <source>パラメータ設定</source>
        <translation>파라미터 설정</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>표정・모션</translation>
    </message>
    <message>
        <source>静止画</source>
        <translation>정지 이미지</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>アートメッシュ編集</source>
        <translation>아트메시 편집</translation>
    </message>
    <message>
        <source>このモデルの全アイテムを選択</source>
        <translation>이 모델의 모든 아이템 선택</translation>
    </message>
    <message>
        <source>モデルに追従</source>
        <translation>모델에 추종</translation>
    </message>
    <message>
        <source>反転機能</source>
        <translation>반전 기능</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>애니메이션 FPS</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>스무딩</translation>
    </message>
    <message>
        <source>挟み込み機能</source>
        <translation>끼워 넣기 기능</translation>
    </message>
    <message>
        <source>下のモデルに挟む</source>
        <translation>아래 모델에 끼우기</translation>
    </message>
    <message>
        <source>下のモデルを挟む</source>
        <translation>아래 모델을 끼우기</translation>
    </message>
    <message>
        <source>挟む位置 (奥)</source>
        <translation>끼우는 위치 (뒤)</translation>
    </message>
    <message>
        <source>(手前)</source>
        <translation>(앞)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>MainForm.ui</name>
    <message>
        <source>モデル一覧</source>
        <translation>모델 목록</translation>
    </message>
    <message>
        <source>カメラ設定</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>배경 설정</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>이펙트 설정</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>콜라보 기능</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>아이템 목록</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>아이템 조작</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>표정・모션</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>파라미터 설정</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>설정・기타</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>씬 설정</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>모델 설정 저장</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>모델 고정</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>位置、拡縮、回転のリセット</source>
        <translation>위치, 확대/축소, 회전 리셋</translation>
    </message>
    <message>
        <source>選択されたモデル/アイテムの位置をリセットします。</source>
        <translation>선택한 모델/아이템의 위치를 리셋합니다.</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>다음부터 표시하지 않음</translation>
    </message>
    <message>
        <source>モデルに追従しているアイテムを除く、すべてのモデル/アイテムの位置をリセットします。
よろしいですか？</source>
        <translation>모델에 추종하는 아이템을 제외한 모든 모델/아이템의 위치를 리셋합니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>設定を保存できていません: %1（%2）</source>
        <translation>설정이 저장되지 않고 있습니다: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainWindowTips.ui</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← 모델, 카메라, 배경, 이펙트 등의 설정은 여기에서</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>모델을 고정하면 마우스로 움직일 수 없게 됩니다 →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>팁: 마우스 휠로 모델의 크기를 바꿀 수 있습니다</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>다음부터 표시하지 않음</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm.ui</name>
    <message>
        <source>アップデート</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>selvo 계정</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>애니메이션 데이터 생성</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Vantor 連携</source>
        <translation>Vantor 연동</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>HelpMenuPopup</name>
    <message>
        <source>selvo VEVOについて</source>
        <translation>selvo VEVO 정보</translation>
    </message>
    <message>
        <source>簡易機能説明を表示する</source>
        <translation>간단한 기능 설명 표시</translation>
    </message>
    <message>
        <source>チュートリアル</source>
        <translation>튜토리얼</translation>
    </message>
    <message>
        <source>画面説明</source>
        <translation>화면 설명</translation>
    </message>
    <message>
        <source>お問い合わせ</source>
        <translation>문의하기</translation>
    </message>
</context>
<context>
    <name>ModelCopyrightHelp</name>
    <message>
        <source>モデル改変時の注意事項！</source>
        <translation>모델 개조 시 주의 사항!</translation>
    </message>
    <message>
        <source>他の人が作ったモデルを改変するときは、必ずモデルの利用規約を確認してください。</source>
        <translation>다른 사람이 만든 모델을 개조할 때는 반드시 모델의 이용 약관을 확인해 주세요.</translation>
    </message>
    <message>
        <source>利用規約で改変が許されていないモデルは、改変して配信や公開に使わないでください。</source>
        <translation>이용 약관에서 개조가 허용되지 않은 모델은 개조하여 방송이나 공개에 사용하지 마세요.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>다음부터 표시하지 않음</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SLTitleBarContents</name>
    <message>
        <source>●録画中</source>
        <translation>● 녹화 중</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>コピーしました</source>
        <translation>복사했습니다</translation>
    </message>
    <message>
        <source>コピーに失敗しました</source>
        <translation>복사에 실패했습니다</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm.ui</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>저장 안 함</translation>
    </message>
</context>
<context>
    <name>ScreenshotWindow</name>
    <message>
        <source>スクリーンショットプレビュー</source>
        <translation>스크린샷 미리 보기</translation>
    </message>
</context>
<context>
    <name>AdjusterItemForm</name>
    <message>
        <source>セット</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm</name>
    <message>
        <source>トラッキング項目</source>
        <translation>트래킹 항목</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>트래킹 입력 범위</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>최댓값</translation>
    </message>
</context>
<context>
    <name>MocopiWindowForm</name>
    <message>
        <source>ポート</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>PC IP 주소</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● 미연결</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● 연결 대기 중</translation>
    </message>
    <message>
        <source>● 接続中</source>
        <translation>● 연결 중</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>연결 중지</translation>
    </message>
    <message>
        <source>接続開始</source>
        <translation>연결 시작</translation>
    </message>
    <message>
        <source>使用するデバイス</source>
        <translation>사용할 기기</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>블렌드 비율</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>카메라 우선</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>밸런스</translation>
    </message>
    <message>
        <source>mocopi優先</source>
        <translation>mocopi 우선</translation>
    </message>
    <message>
        <source>入力倍率</source>
        <translation>입력 배율</translation>
    </message>
    <message>
        <source>手の位置</source>
        <translation>손 위치</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm.ui</name>
    <message>
        <source>使用するデバイス</source>
        <translation>사용할 기기</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>페이스 트래킹</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>핸드 트래킹</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>립싱크</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>표정 리셋</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>카메라 상세 설정</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>모바일 연결</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>mocopi 설정</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>립싱크 설정</translation>
    </message>
</context>
<context>
    <name>CameraSettings</name>
    <message>
        <source>マイク待ち</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>표정을 리셋했습니다</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm.ui</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>클릭하여 랜드마크 표시</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>랜드마크 표시</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>자동 설정</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>사용자의 얼굴에 맞춘 트래킹 조정을 자동으로 수행합니다.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>설정하면 모델이 또렷하게 움직이게 됩니다.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>표정 리셋</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>각 트래킹 파라미터의 기준값을 리셋합니다.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>처음 사용할 때나 모델이 잘 움직이지 않을 때 사용해 주세요.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>오른손 리셋</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>양손 리셋</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>왼손 리셋</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>페이스 트래킹 카메라</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>핸드 트래킹 카메라</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>트래킹 보정</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>트래킹 보정의 강도를 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>값을 크게 하면 보정이 강해지고 떨림이 억제됩니다.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>값을 작게 하면 보정이 약해지고 입력 지연이 줄어듭니다.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>시작 시 카메라 사용</translation>
    </message>
    <message>
        <source>No Display</source>
        <translation>화면 없음</translation>
    </message>
</context>
<context>
    <name>CameraWindow</name>
    <message>
        <source>カメラ 【%1】</source>
        <translation>카메라 【%1】</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>표정을 리셋했습니다</translation>
    </message>
    <message>
        <source>自動設定を開始する</source>
        <translation>자동 설정 시작</translation>
    </message>
    <message>
        <source>フェイストラッキングの入力範囲について、自動設定を開始しますか？</source>
        <translation>페이스 트래킹의 입력 범위에 대해 자동 설정을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>설정하면 모델이 또렷하게 움직이게 됩니다.</translation>
    </message>
    <message>
        <source>あとから再設定することも可能です。</source>
        <translation>나중에 다시 설정할 수도 있습니다.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>다음부터 표시하지 않음</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>예</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>AdjustmentWindow</name>
    <message>
        <source>トラッキングの自動調整を開始します。
調整にはカメラを使用します。</source>
        <translation>트래킹 자동 조정을 시작합니다.
조정에는 카메라를 사용합니다.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右に振ってください。</source>
        <translation>카메라를 향해 천천히 3회 이상
고개를 좌우로 흔들어 주세요.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を上下に振ってください。</source>
        <translation>카메라를 향해 천천히 3회 이상
고개를 위아래로 끄덕여 주세요.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右にかしげてください。</source>
        <translation>카메라를 향해 천천히 3회 이상
고개를 좌우로 갸웃해 주세요.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
眉毛を上下に動かしてください。</source>
        <translation>카메라를 향해 천천히 3회 이상
눈썹을 위아래로 움직여 주세요.</translation>
    </message>
    <message>
        <source>モニターの端に沿ってゆっくり1周以上
目線を動かしてください。</source>
        <translation>모니터 가장자리를 따라 천천히 1바퀴 이상
시선을 움직여 주세요.</translation>
    </message>
    <message>
        <source>調整が完了しました。</source>
        <translation>조정이 완료되었습니다.</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>자동 설정</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm</name>
    <message>
        <source>使用するデバイス</source>
        <translation>사용할 기기</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>페이스 트래킹</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>핸드 트래킹</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>립싱크</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>표정 리셋</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>카메라 상세 설정</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>모바일 연결</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>mocopi 설정</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>립싱크 설정</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>클릭하여 랜드마크 표시</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>랜드마크 표시</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>자동 설정</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>사용자의 얼굴에 맞춘 트래킹 조정을 자동으로 수행합니다.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>설정하면 모델이 또렷하게 움직이게 됩니다.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>표정 리셋</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>각 트래킹 파라미터의 기준값을 리셋합니다.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>처음 사용할 때나 모델이 잘 움직이지 않을 때 사용해 주세요.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>오른손 리셋</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>양손 리셋</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>왼손 리셋</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>페이스 트래킹 카메라</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>핸드 트래킹 카메라</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>트래킹 보정</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>트래킹 보정의 강도를 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>값을 크게 하면 보정이 강해지고 떨림이 억제됩니다.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>값을 작게 하면 보정이 약해지고 입력 지연이 줄어듭니다.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>시작 시 카메라 사용</translation>
    </message>
    <message>
        <source>No Display</source>
        <translation>화면 없음</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm</name>
    <message>
        <source>アップデート</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>selvo 계정</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>애니메이션 데이터 생성</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Vantor 連携</source>
        <translation>Vantor 연동</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>モデル一覧</source>
        <translation>모델 목록</translation>
    </message>
    <message>
        <source>カメラ設定</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>배경 설정</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>이펙트 설정</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>콜라보 기능</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>아이템 목록</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>아이템 조작</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>표정・모션</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>파라미터 설정</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>설정・기타</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>씬 설정</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>모델 설정 저장</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>모델 고정</translation>
    </message>
</context>
<context>
    <name>MainWindowTips</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← 모델, 카메라, 배경, 이펙트 등의 설정은 여기에서</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>모델을 고정하면 마우스로 움직일 수 없게 됩니다 →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>팁: 마우스 휠로 모델의 크기를 바꿀 수 있습니다</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>다음부터 표시하지 않음</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm</name>
    <message>
        <source>動きの倍率</source>
        <translation>움직임 배율</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>0%에 가까울수록 몸의 움직임에 비해 Tavrin 모델이 적게 움직이고,</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>200%에 가까울수록 크게 움직입니다.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>스무딩</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>0%에 가까울수록 보정 없이 몸의 움직임을 모델의 움직임에 반영합니다.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>100%에 가까울수록 반응은 느려지지만,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>몸의 미세한 떨림 등을 통합 보정하여 부드럽게 움직입니다.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>반복 유형</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>루프</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* 재생 속도는 %1 ms 이상으로 설정해 주세요</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>움직임 반전</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>커브 에디터</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>커브 전체 복사</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>커브 전체 붙여넣기</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>기본값 숨기기</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>기본값 표시</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>스냅 비활성화</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>스냅 활성화</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>계단</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>베지어</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>역계단</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm</name>
    <message>
        <source>全体倍率</source>
        <translation>전체 배율</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>저장 안 함</translation>
    </message>
</context>
<context>
    <name>SceneModelStrip</name>
    <message>
        <source>削除</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* 같은 이름의 파일이 존재합니다</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>덮어쓰기 저장</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>저장할 폴더</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>다른 이름으로 생성</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>새 표정 만들기</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>물리 연산 파라미터 표시</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>표정 편집</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm.ui</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* 같은 이름의 파일이 존재합니다</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>덮어쓰기 저장</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>저장할 폴더</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>다른 이름으로 생성</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>새 표정 만들기</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>물리 연산 파라미터 표시</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>표정 편집</translation>
    </message>
</context>
<context>
    <name>EditorPanelDelegateForm</name>
    <message>
        <source>(*) 乗算</source>
        <translation>(*) 곱하기</translation>
    </message>
    <message>
        <source>(+) 加算</source>
        <translation>(+) 더하기</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) 덮어쓰기</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>모드</translation>
    </message>
</context>
<context>
    <name>EditorPanelDelegateForm.ui</name>
    <message>
        <source>(*) 乗算</source>
        <translation>(*) 곱하기</translation>
    </message>
    <message>
        <source>(+) 加算</source>
        <translation>(+) 더하기</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) 덮어쓰기</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>모드</translation>
    </message>
</context>
<context>
    <name>MotionListForm</name>
    <message>
        <source>モーション</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>모션 지우기</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>모션 데이터 불러오기</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>모션 정지</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>새 표정 만들기/커스텀 모델 새로 편집</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>표정 지우기</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>표정 데이터 불러오기</translation>
    </message>
</context>
<context>
    <name>MotionListForm.ui</name>
    <message>
        <source>モーション</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>모션 지우기</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>모션 데이터 불러오기</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>모션 정지</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>새 표정 만들기/커스텀 모델 새로 편집</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>표정 지우기</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>표정 데이터 불러오기</translation>
    </message>
</context>
<context>
    <name>MotionListWindow</name>
    <message>
        <source>アイテム 表情・モーション 【%1】</source>
        <translation>아이템 표정・모션 【%1】</translation>
    </message>
    <message>
        <source>表情・モーション 【%1】</source>
        <translation>표정・모션 【%1】</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm</name>
    <message>
        <source>%1の削除</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1을(를) selvo VEVO에서 삭제합니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>예</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>단축키가 설정된 항목만 표시</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>저장되지 않았습니다. 창을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>비활성 상태에서도 단축키 사용</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>表情編集中</source>
        <translation>표정 편집 중</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm.ui</name>
    <message>
        <source>%1の削除</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1을(를) selvo VEVO에서 삭제합니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>예</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>단축키가 설정된 항목만 표시</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>저장되지 않았습니다. 창을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>비활성 상태에서도 단축키 사용</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>表情編集中</source>
        <translation>표정 편집 중</translation>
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
        <translation>키가 중복되었습니다</translation>
    </message>
    <message>
        <source>キーを離すとオフ</source>
        <translation>키를 떼면 끄기</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>키를 떼면 정지</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>フェード設定</source>
        <translation>페이드 설정</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>모션 모드</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>루프</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>물리 연산 덮어쓰기</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>비활성 상태에서도 단축키 사용</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>표정 편집</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>일반</translation>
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
        <translation>키가 중복되었습니다</translation>
    </message>
    <message>
        <source>キーを離すとオフ</source>
        <translation>키를 떼면 끄기</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>키를 떼면 정지</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>페이드 아웃</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>페이드 인</translation>
    </message>
    <message>
        <source>フェード設定</source>
        <translation>페이드 설정</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>모션</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>모션 모드</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>루프</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>물리 연산 덮어쓰기</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>비활성 상태에서도 단축키 사용</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>표정</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>표정 편집</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>일반</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::SceneContext</name>
    <message>
        <source>読み込めるシーンファイルではありません: 開けません (%1)
%2</source>
        <translation>읽을 수 있는 씬 파일이 아닙니다: 열 수 없습니다 (%1)
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: %1 MiB より大きいファイルです
%2</source>
        <translation>읽을 수 있는 씬 파일이 아닙니다: %1 MiB보다 큰 파일입니다
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: ファイルが空です
%1</source>
        <translation>읽을 수 있는 씬 파일이 아닙니다: 파일이 비어 있습니다
%1</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: JSON ではありません
%1</source>
        <translation>읽을 수 있는 씬 파일이 아닙니다: JSON이 아닙니다
%1</translation>
    </message>
    <message>
        <source>シーンの設定を保存できませんでした。 %1</source>
        <translation>씬 설정을 저장할 수 없습니다. %1</translation>
    </message>
    <message>
        <source>シーンを上書きできませんでした。 %1</source>
        <translation>씬을 덮어쓸 수 없습니다. %1</translation>
    </message>
    <message>
        <source>シーンを上書きしました</source>
        <translation>씬을 덮어썼습니다</translation>
    </message>
    <message>
        <source>コラボユーザー %1 が見つかりません</source>
        <translation>콜라보 사용자 %1을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>コラボユーザー %1 をロックします</source>
        <translation>콜라보 사용자 %1을(를) 잠급니다</translation>
    </message>
</context>
<context>
    <name>ScenePanel</name>
    <message>
        <source>表示名</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>キーが重複しています</source>
        <translation>키가 중복되었습니다</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>비활성 상태에서도 단축키 사용</translation>
    </message>
    <message>
        <source>シーン</source>
        <translation>씬</translation>
    </message>
    <message>
        <source>シーンの上書き</source>
        <translation>씬 덮어쓰기</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>SceneWindow</name>
    <message>
        <source>シーン設定</source>
        <translation>씬 설정</translation>
    </message>
    <message>
        <source>シーンの作成</source>
        <translation>씬 만들기</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>シーンの上書き保存</source>
        <translation>씬 덮어쓰기 저장</translation>
    </message>
    <message>
        <source>同名のシーンが存在します。
上書きしてよろしいですか？</source>
        <translation>같은 이름의 씬이 존재합니다.
덮어쓰시겠습니까?</translation>
    </message>
</context>
<context>
    <name>BlendModeComboBox</name>
    <message>
        <source>オーバーレイ</source>
        <translation>오버레이</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>컬러</translation>
    </message>
    <message>
        <source>スクリーン</source>
        <translation>스크린</translation>
    </message>
    <message>
        <source>ソフトライト</source>
        <translation>소프트 라이트</translation>
    </message>
    <message>
        <source>乗算</source>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>加算</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>合成モード</source>
        <translation>합성 모드</translation>
    </message>
    <message>
        <source>焼き込みカラー</source>
        <translation>컬러 번</translation>
    </message>
    <message>
        <source>焼き込みリニア</source>
        <translation>선형 번</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>일반</translation>
    </message>
</context>
<context>
    <name>Aberration</name>
    <message>
        <source>色収差（イラスト）</source>
        <translation>색수차 (일러스트)</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>거리</translation>
    </message>
</context>
<context>
    <name>AberrationCamera</name>
    <message>
        <source>曲率</source>
        <translation>곡률</translation>
    </message>
    <message>
        <source>色収差（カメラ）</source>
        <translation>색수차 (카메라)</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>거리</translation>
    </message>
</context>
<context>
    <name>Binary</name>
    <message>
        <source>しきい値</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>二値化</source>
        <translation>이진화</translation>
    </message>
</context>
<context>
    <name>BlendColor</name>
    <message>
        <source>ブレンドカラー（モデル）</source>
        <translation>블렌드 컬러 (모델)</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
</context>
<context>
    <name>Blur</name>
    <message>
        <source>ぼかし</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>범위</translation>
    </message>
</context>
<context>
    <name>Brightness</name>
    <message>
        <source>コントラスト</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>明るさ・コントラスト</source>
        <translation>밝기・대비</translation>
    </message>
</context>
<context>
    <name>Colorize</name>
    <message>
        <source>色相</source>
        <translation>색조</translation>
    </message>
</context>
<context>
    <name>Fisheye</name>
    <message>
        <source>中心位置</source>
        <translation>중심 위치</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>확대율</translation>
    </message>
    <message>
        <source>魚眼レンズ</source>
        <translation>어안 렌즈</translation>
    </message>
</context>
<context>
    <name>Gradation</name>
    <message>
        <source>グラデーション</source>
        <translation>그라데이션</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>종료 위치</translation>
    </message>
    <message>
        <source>終了色</source>
        <translation>종료 색</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>시작 위치</translation>
    </message>
    <message>
        <source>開始色</source>
        <translation>시작 색</translation>
    </message>
</context>
<context>
    <name>LensBlur</name>
    <message>
        <source>ぼかし</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>テクスチャサイズを縮小</source>
        <translation>텍스처 크기 축소</translation>
    </message>
    <message>
        <source>レンズぼかし</source>
        <translation>렌즈 흐림</translation>
    </message>
    <message>
        <source>六角形</source>
        <translation>육각형</translation>
    </message>
    <message>
        <source>円形</source>
        <translation>원형</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>형태</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
</context>
<context>
    <name>Negation</name>
    <message>
        <source>ネガポジ反転</source>
        <translation>네거티브 반전</translation>
    </message>
</context>
<context>
    <name>AreaScaling</name>
    <message>
        <source>縁取り</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
</context>
<context>
    <name>Dither</name>
    <message>
        <source>ディザ</source>
        <translation>디더</translation>
    </message>
    <message>
        <source>粗さ</source>
        <translation>거칠기</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
</context>
<context>
    <name>Grain</name>
    <message>
        <source>フィルムグレイン</source>
        <translation>필름 그레인</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>ノイズの大きさ</source>
        <translation>노이즈 크기</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>밝기 보정</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>애니메이션</translation>
    </message>
</context>
<context>
    <name>Halftone</name>
    <message>
        <source>ハーフトーン</source>
        <translation>하프톤</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>シアンの量</source>
        <translation>시안 양</translation>
    </message>
    <message>
        <source>マゼンタの量</source>
        <translation>마젠타 양</translation>
    </message>
    <message>
        <source>イエローの量</source>
        <translation>옐로 양</translation>
    </message>
    <message>
        <source>ブラックの量</source>
        <translation>블랙 양</translation>
    </message>
    <message>
        <source>明るい範囲</source>
        <translation>밝은 범위</translation>
    </message>
    <message>
        <source>暗い範囲</source>
        <translation>어두운 범위</translation>
    </message>
</context>
<context>
    <name>Mosaic</name>
    <message>
        <source>モザイク</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>크기</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>線画抽出</source>
        <translation>선화 추출</translation>
    </message>
    <message>
        <source>線の太さ</source>
        <translation>선 굵기</translation>
    </message>
    <message>
        <source>元画像を表示</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>線の濃さ</source>
        <translation>선 농도</translation>
    </message>
</context>
<context>
    <name>Shadow</name>
    <message>
        <source>影</source>
        <translation>그림자</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>확대율</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
</context>
<context>
    <name>TextureSynthesis</name>
    <message>
        <source>テクスチャ合成</source>
        <translation>텍스처 합성</translation>
    </message>
    <message>
        <source>画像の表示方法</source>
        <translation>이미지 표시 방법</translation>
    </message>
    <message>
        <source>引き伸ばし</source>
        <translation>늘이기</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>タイル</source>
        <translation>타일</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>확대율</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>Vignette</name>
    <message>
        <source>ビネット</source>
        <translation>비네트</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>最大ぼかし</source>
        <translation>최대 흐림</translation>
    </message>
    <message>
        <source>最大色収差</source>
        <translation>최대 색수차</translation>
    </message>
</context>
<context>
    <name>NestedBlurSlider</name>
    <message>
        <source>範囲</source>
        <translation>범위</translation>
    </message>
</context>
<context>
    <name>Glow</name>
    <message>
        <source>グロー</source>
        <translation>글로우</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
</context>
<context>
    <name>Diffusion</name>
    <message>
        <source>ディフュージョン</source>
        <translation>디퓨전</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
</context>
<context>
    <name>Bloom</name>
    <message>
        <source>ブルーム</source>
        <translation>블룸</translation>
    </message>
    <message>
        <source>しきい値</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>투명도</translation>
    </message>
</context>
<context>
    <name>Flare</name>
    <message>
        <source>フレア</source>
        <translation>플레어</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>투명도</translation>
    </message>
</context>
<context>
    <name>Backlight</name>
    <message>
        <source>バックライト</source>
        <translation>백라이트</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
</context>
<context>
    <name>Gaming</name>
    <message>
        <source>ゲーミング</source>
        <translation>게이밍</translation>
    </message>
    <message>
        <source>周期</source>
        <translation>주기</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>発光</source>
        <translation>발광</translation>
    </message>
</context>
<context>
    <name>LensFlare</name>
    <message>
        <source>レンズフレア</source>
        <translation>렌즈 플레어</translation>
    </message>
    <message>
        <source>光源の位置 X</source>
        <translation>광원 위치 X</translation>
    </message>
    <message>
        <source>光源の位置 Y</source>
        <translation>광원 위치 Y</translation>
    </message>
    <message>
        <source>光度</source>
        <translation>광도</translation>
    </message>
    <message>
        <source>揺れ</source>
        <translation>흔들림</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>光条を表示</source>
        <translation>광선 표시</translation>
    </message>
    <message>
        <source>光条の数</source>
        <translation>광선 수</translation>
    </message>
    <message>
        <source>光条の長さ</source>
        <translation>광선 길이</translation>
    </message>
    <message>
        <source>レンズフレア（ベール）を表示</source>
        <translation>렌즈 플레어 (베일) 표시</translation>
    </message>
    <message>
        <source>ゴーストを表示</source>
        <translation>고스트 표시</translation>
    </message>
    <message>
        <source>ゴーストの形</source>
        <translation>고스트 모양</translation>
    </message>
    <message>
        <source>ゴーストの大きさ</source>
        <translation>고스트 크기</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）を表示</source>
        <translation>렌즈 플레어 (엣지) 표시</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の大きさ</source>
        <translation>렌즈 플레어 (엣지) 크기</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の強さ</source>
        <translation>렌즈 플레어 (엣지) 강도</translation>
    </message>
</context>
<context>
    <name>CameraMap</name>
    <message>
        <source>簡易カメラマップ</source>
        <translation>간이 카메라 맵</translation>
    </message>
    <message>
        <source>消失点を表示</source>
        <translation>소실점 표시</translation>
    </message>
    <message>
        <source>消失点 X</source>
        <translation>소실점 X</translation>
    </message>
    <message>
        <source>消失点 Y</source>
        <translation>소실점 Y</translation>
    </message>
    <message>
        <source>移動 X</source>
        <translation>이동 X</translation>
    </message>
    <message>
        <source>移動 Y</source>
        <translation>이동 Y</translation>
    </message>
</context>
<context>
    <name>CameraShake</name>
    <message>
        <source>手ぶれ</source>
        <translation>손떨림</translation>
    </message>
    <message>
        <source>ズーム</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>揺れの速さ X</source>
        <translation>흔들림 속도 X</translation>
    </message>
    <message>
        <source>揺れの速さ Y</source>
        <translation>흔들림 속도 Y</translation>
    </message>
    <message>
        <source>揺れの大きさ X</source>
        <translation>흔들림 크기 X</translation>
    </message>
    <message>
        <source>揺れの大きさ Y</source>
        <translation>흔들림 크기 Y</translation>
    </message>
</context>
<context>
    <name>Glitch</name>
    <message>
        <source>グリッチ</source>
        <translation>글리치</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>色収差</source>
        <translation>색수차</translation>
    </message>
    <message>
        <source>ずれ X</source>
        <translation>어긋남 X</translation>
    </message>
    <message>
        <source>ずれ Y</source>
        <translation>어긋남 Y</translation>
    </message>
</context>
<context>
    <name>EditableParticleItem</name>
    <message>
        <source>パーティクル</source>
        <translation>파티클</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>色</source>
        <translation>색</translation>
    </message>
    <message>
        <source>速度 X</source>
        <translation>속도 X</translation>
    </message>
    <message>
        <source>速度 X のばらつき</source>
        <translation>속도 X 편차</translation>
    </message>
    <message>
        <source>速度 Y</source>
        <translation>속도 Y</translation>
    </message>
    <message>
        <source>速度 Y のばらつき</source>
        <translation>속도 Y 편차</translation>
    </message>
    <message>
        <source>加速度 X</source>
        <translation>가속도 X</translation>
    </message>
    <message>
        <source>加速度 X のばらつき</source>
        <translation>가속도 X 편차</translation>
    </message>
    <message>
        <source>加速度 Y</source>
        <translation>가속도 Y</translation>
    </message>
    <message>
        <source>加速度 Y のばらつき</source>
        <translation>가속도 Y 편차</translation>
    </message>
    <message>
        <source>量</source>
        <translation>양</translation>
    </message>
    <message>
        <source>寿命</source>
        <translation>수명</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>大きさのばらつき</source>
        <translation>크기 편차</translation>
    </message>
    <message>
        <source>自動回転</source>
        <translation>자동 회전</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>回転のばらつき</source>
        <translation>회전 편차</translation>
    </message>
    <message>
        <source>エミッター X</source>
        <translation>이미터 X</translation>
    </message>
    <message>
        <source>エミッター Y</source>
        <translation>이미터 Y</translation>
    </message>
    <message>
        <source>エミッター W</source>
        <translation>이미터 W</translation>
    </message>
    <message>
        <source>エミッター H</source>
        <translation>이미터 H</translation>
    </message>
    <message>
        <source>乱流</source>
        <translation>난류</translation>
    </message>
</context>
<context>
    <name>EditableParticle</name>
    <message>
        <source>編集可能パーティクル</source>
        <translation>편집 가능 파티클</translation>
    </message>
    <message>
        <source>パーティクルを追加</source>
        <translation>파티클 추가</translation>
    </message>
</context>
<context>
    <name>Smoke</name>
    <message>
        <source>煙</source>
        <translation>연기</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
</context>
<context>
    <name>RainWindow</name>
    <message>
        <source>雨の窓</source>
        <translation>비 오는 창</translation>
    </message>
    <message>
        <source>量</source>
        <translation>양</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>흐림</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>雪</source>
        <translation>눈</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>量</source>
        <translation>양</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>표시 (소)</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>표시 (중)</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>표시 (대)</translation>
    </message>
</context>
<context>
    <name>Dust</name>
    <message>
        <source>ほこり</source>
        <translation>먼지</translation>
    </message>
    <message>
        <source>量</source>
        <translation>양</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>표시 (소)</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>표시 (중)</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>표시 (대)</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>強度</source>
        <translation>강도</translation>
    </message>
</context>
<context>
    <name>Confetti</name>
    <message>
        <source>紙吹雪</source>
        <translation>색종이</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>量</source>
        <translation>양</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>폭</translation>
    </message>
    <message>
        <source>回転の速さ</source>
        <translation>회전 속도</translation>
    </message>
</context>
<context>
    <name>Comet</name>
    <message>
        <source>流れ星</source>
        <translation>별똥별</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>量</source>
        <translation>양</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>밝기</translation>
    </message>
</context>
<context>
    <name>AfterImage</name>
    <message>
        <source>残像</source>
        <translation>잔상</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
</context>
<context>
    <name>CRT</name>
    <message>
        <source>ブラウン管</source>
        <translation>브라운관</translation>
    </message>
    <message>
        <source>色収差</source>
        <translation>색수차</translation>
    </message>
    <message>
        <source>色収差の強さ</source>
        <translation>색수차 강도</translation>
    </message>
    <message>
        <source>画面の歪み</source>
        <translation>화면 왜곡</translation>
    </message>
    <message>
        <source>歪みの強さ</source>
        <translation>왜곡 강도</translation>
    </message>
    <message>
        <source>モニター風</source>
        <translation>모니터 스타일</translation>
    </message>
    <message>
        <source>走査線</source>
        <translation>주사선</translation>
    </message>
    <message>
        <source>走査線の速さ</source>
        <translation>주사선 속도</translation>
    </message>
    <message>
        <source>走査線の合成量</source>
        <translation>주사선 합성량</translation>
    </message>
    <message>
        <source>走査線の太さ</source>
        <translation>주사선 굵기</translation>
    </message>
    <message>
        <source>ノイズ (ちらつき)</source>
        <translation>노이즈 (깜빡임)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ)</source>
        <translation>노이즈 (어긋남)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ) の移動時間</source>
        <translation>노이즈 (어긋남) 이동 시간</translation>
    </message>
</context>
<context>
    <name>Posterize</name>
    <message>
        <source>ポスタリゼーション</source>
        <translation>포스터화</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>밝기 보정</translation>
    </message>
    <message>
        <source>階調</source>
        <translation>계조</translation>
    </message>
</context>
<context>
    <name>RadialBlur</name>
    <message>
        <source>ぼかしの強さ</source>
        <translation>흐림 강도</translation>
    </message>
    <message>
        <source>ぼかし（放射）</source>
        <translation>흐림 (방사형)</translation>
    </message>
</context>
<context>
    <name>Saturation</name>
    <message>
        <source>彩度</source>
        <translation>채도</translation>
    </message>
</context>
<context>
    <name>Sharpen</name>
    <message>
        <source>シャープネス</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>강도</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>スポイト</source>
        <translation>스포이트</translation>
    </message>
    <message>
        <source>彩度の許容範囲</source>
        <translation>채도 허용 범위</translation>
    </message>
    <message>
        <source>明度の許容範囲</source>
        <translation>명도 허용 범위</translation>
    </message>
    <message>
        <source>置換前</source>
        <translation>치환 전</translation>
    </message>
    <message>
        <source>置換後</source>
        <translation>치환 후</translation>
    </message>
    <message>
        <source>色相の許容範囲</source>
        <translation>색조 허용 범위</translation>
    </message>
    <message>
        <source>色置換</source>
        <translation>색 치환</translation>
    </message>
</context>
<context>
    <name>TintTritone</name>
    <message>
        <source>カラートーン</source>
        <translation>컬러 톤</translation>
    </message>
    <message>
        <source>シャドウ</source>
        <translation>섀도</translation>
    </message>
    <message>
        <source>トーン数</source>
        <translation>톤 수</translation>
    </message>
    <message>
        <source>ハイライト</source>
        <translation>하이라이트</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>中間色</source>
        <translation>중간색</translation>
    </message>
</context>
<context>
    <name>Woble</name>
    <message>
        <source>ゆらぎ</source>
        <translation>일렁임</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>複雑さ</source>
        <translation>복잡도</translation>
    </message>
</context>
<context>
    <name>ColorCorrectionController</name>
    <message>
        <source>ブレンドカラー</source>
        <translation>블렌드 컬러</translation>
    </message>
    <message>
        <source>色調補正（%1）</source>
        <translation>색조 보정 (%1)</translation>
    </message>
</context>
<context>
    <name>EffectWindow</name>
    <message>
        <source>エフェクト設定</source>
        <translation>이펙트 설정</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>全てリセット</source>
        <translation>모두 리셋</translation>
    </message>
    <message>
        <source>背景をリセット</source>
        <translation>배경 리셋</translation>
    </message>
    <message>
        <source>モデルをリセット</source>
        <translation>모델 리셋</translation>
    </message>
    <message>
        <source>全体をリセット</source>
        <translation>전체 리셋</translation>
    </message>
</context>
<context>
    <name>LayerController</name>
    <message>
        <source>リセット</source>
        <translation>리셋</translation>
    </message>
</context>
<context>
    <name>ShaderController</name>
    <message>
        <source>βマークのついたエフェクトは開発中です。</source>
        <translation>β 표시가 있는 이펙트는 개발 중입니다.</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>エフェクトを追加</source>
        <translation>이펙트 추가</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>컬러</translation>
    </message>
    <message>
        <source>パーティクル</source>
        <translation>파티클</translation>
    </message>
    <message>
        <source>新着</source>
        <translation>신규</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>特殊効果（%1）</source>
        <translation>특수 효과 (%1)</translation>
    </message>
    <message>
        <source>現在設定しているプラグインは将来 &lt;br&gt;使えなくなる可能性があります。</source>
        <translation>현재 설정된 플러그인은 향후 &lt;br&gt;사용할 수 없게 될 수 있습니다.</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>AmbientLight</name>
    <message>
        <source>ウィンドウ</source>
        <translation>창</translation>
    </message>
    <message>
        <source>グラデーションを適用</source>
        <translation>그라데이션 적용</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>参照する画面を選択</source>
        <translation>참조할 화면 선택</translation>
    </message>
    <message>
        <source>環境光</source>
        <translation>환경광</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>종료 위치</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>시작 위치</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::MotionRecorderContext</name>
    <message>
        <source>モーションを書き出せませんでした。 %1</source>
        <translation>모션을 내보낼 수 없습니다. %1</translation>
    </message>
    <message>
        <source>動画ファイルを選択</source>
        <translation>동영상 파일 선택</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>초</translation>
    </message>
    <message>
        <source>音声のみ</source>
        <translation>음성만</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>実験的機能のため非常に重い可能性があります</source>
        <translation>실험적 기능이므로 매우 무거울 수 있습니다</translation>
    </message>
    <message>
        <source>録画中...</source>
        <translation>녹화 중...</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>MotionRecorderWindow</name>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>애니메이션 데이터 생성</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示</source>
        <translation>물리 연산 파라미터 표시</translation>
    </message>
    <message>
        <source>物理演算パラメータを非表示</source>
        <translation>물리 연산 파라미터 숨기기</translation>
    </message>
    <message>
        <source>対象モデル:</source>
        <translation>대상 모델:</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>録画中</source>
        <translation>녹화 중</translation>
    </message>
    <message>
        <source>ファイル読み込み</source>
        <translation>파일 불러오기</translation>
    </message>
    <message>
        <source>スムージング:</source>
        <translation>스무딩:</translation>
    </message>
    <message>
        <source>すべてのパラメータを書き出し対象に選択/解除</source>
        <translation>모든 파라미터를 내보내기 대상으로 선택/해제</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>파라미터</translation>
    </message>
    <message>
        <source>録画したモーションを再生/停止</source>
        <translation>녹화한 모션 재생/정지</translation>
    </message>
    <message>
        <source>タイムライン</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>先頭に戻る</source>
        <translation>처음으로 돌아가기</translation>
    </message>
    <message>
        <source>1フレーム前に戻る</source>
        <translation>1프레임 뒤로</translation>
    </message>
    <message>
        <source>再生/一時停止</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>1フレーム進む</source>
        <translation>1프레임 앞으로</translation>
    </message>
    <message>
        <source>末尾に移動</source>
        <translation>끝으로 이동</translation>
    </message>
    <message>
        <source>速度:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>ループ再生</source>
        <translation>반복 재생</translation>
    </message>
    <message>
        <source>パラメータを選択してください</source>
        <translation>파라미터를 선택해 주세요</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm.ui</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>타임라인 축소 표시</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>타임라인 확대 표시</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>타임라인 축소 표시</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>타임라인 확대 표시</translation>
    </message>
</context>
<context>
    <name>CollaborationJoin</name>
    <message>
        <source>アジア</source>
        <translation>아시아</translation>
    </message>
    <message>
        <source>オーストラリア</source>
        <translation>오스트레일리아</translation>
    </message>
    <message>
        <source>カナダ（東）</source>
        <translation>캐나다 (동부)</translation>
    </message>
    <message>
        <source>中国本土</source>
        <translation>중국 본토</translation>
    </message>
    <message>
        <source>ヨーロッパ</source>
        <translation>유럽</translation>
    </message>
    <message>
        <source>香港</source>
        <translation>홍콩</translation>
    </message>
    <message>
        <source>インド</source>
        <translation>인도</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>일본</translation>
    </message>
    <message>
        <source>南アフリカ</source>
        <translation>남아프리카</translation>
    </message>
    <message>
        <source>南米</source>
        <translation>남미</translation>
    </message>
    <message>
        <source>韓国</source>
        <translation>한국</translation>
    </message>
    <message>
        <source>トルコ</source>
        <translation>튀르키예</translation>
    </message>
    <message>
        <source>アラブ首長国連邦</source>
        <translation>아랍에미리트</translation>
    </message>
    <message>
        <source>アメリカ（東）</source>
        <translation>미국 (동부)</translation>
    </message>
    <message>
        <source>アメリカ（西）</source>
        <translation>미국 (서부)</translation>
    </message>
    <message>
        <source>アメリカ（南中部）</source>
        <translation>미국 (중남부)</translation>
    </message>
    <message>
        <source>ロシア</source>
        <translation>러시아</translation>
    </message>
    <message>
        <source>ロシア（東）</source>
        <translation>러시아 (동부)</translation>
    </message>
    <message>
        <source>入室に失敗しました。一度切断しますので、再度お試しください。</source>
        <translation>입장에 실패했습니다. 연결을 한 번 끊으니 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>入室に失敗しました。部屋の人数が上限を超えています。</source>
        <translation>입장에 실패했습니다. 룸의 인원이 상한을 초과했습니다.</translation>
    </message>
    <message>
        <source>存在しないルームIDが一定回数連続して入力されたため、コラボ機能の使用が3分間ロックされます。&lt;br/&gt;時間を空けて再度お試しください。</source>
        <translation>존재하지 않는 룸 ID가 일정 횟수 연속으로 입력되어 콜라보 기능 사용이 3분간 잠깁니다.&lt;br/&gt;잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>入室に失敗しました。ID等確認の上、再度お試しください。</source>
        <translation>입장에 실패했습니다. ID 등을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>ルームIDが存在しません。</source>
        <translation>룸 ID가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>入室に失敗しました。再度お試しください。</source>
        <translation>입장에 실패했습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>接続に失敗しました。ネットワーク接続を確認して再度お試しください。</source>
        <translation>연결에 실패했습니다. 네트워크 연결을 확인하고 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>接続エラー</source>
        <translation>연결 오류</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm.ui</name>
    <message>
        <source>ルームを作る</source>
        <translation>룸 만들기</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>룸 참가</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>룸 ID</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* 룸 ID가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* 사용자 이름은 16자 이내여야 합니다</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* 사용자 이름이 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>모델 데이터 전송</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>콜라보 상대에게 모델과 그 파라미터 데이터를 전송합니다&lt;br&gt;(퇴장 시 전송한 모델 데이터는 삭제됩니다)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>트래킹 데이터 전송</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>콜라보 상대에게 카메라 트래킹 데이터를 전송합니다&lt;br&gt;(모델은 전송되지 않으며 콜라보 상대가 모델을 설정합니다)</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>트래킹 선택</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* 트래킹이 선택되지 않았습니다</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>룸 만들기</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>참가</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm</name>
    <message>
        <source>ルームを作る</source>
        <translation>룸 만들기</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>룸 참가</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>룸 ID</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* 룸 ID가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* 사용자 이름은 16자 이내여야 합니다</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* 사용자 이름이 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>모델 데이터 전송</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>콜라보 상대에게 모델과 그 파라미터 데이터를 전송합니다&lt;br&gt;(퇴장 시 전송한 모델 데이터는 삭제됩니다)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>트래킹 데이터 전송</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>콜라보 상대에게 카메라 트래킹 데이터를 전송합니다&lt;br&gt;(모델은 전송되지 않으며 콜라보 상대가 모델을 설정합니다)</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>트래킹 선택</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* 트래킹이 선택되지 않았습니다</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>룸 만들기</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>참가</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinWindow</name>
    <message>
        <source>ルームに入る</source>
        <translation>룸에 들어가기</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm.ui</name>
    <message>
        <source>ルームID</source>
        <translation>룸 ID</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>복사했습니다</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>모델 이동 동기화</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(전체)</translation>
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
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>콜라보 룸에서 퇴장</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm</name>
    <message>
        <source>ルームID</source>
        <translation>룸 ID</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>복사했습니다</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>모델 이동 동기화</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(전체)</translation>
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
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>콜라보 룸에서 퇴장</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomWindow</name>
    <message>
        <source>コラボルーム</source>
        <translation>콜라보 룸</translation>
    </message>
    <message>
        <source>退出確認</source>
        <translation>퇴장 확인</translation>
    </message>
    <message>
        <source>コラボルームから退出しますか？
ルーム内に参加者がいる場合は、
再入室できます。</source>
        <translation>콜라보 룸에서 퇴장하시겠습니까?
룸에 참가자가 있는 경우
다시 입장할 수 있습니다.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>퇴장</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm.ui</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>모델 이동 동기화</translation>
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
        <translation>같은 창</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>새 창</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>모델 이동 동기화</translation>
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
        <translation>같은 창</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>새 창</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CollaborationContext</name>
    <message>
        <source>[C901] カメラが選択されていません</source>
        <translation>[C901] 카메라가 선택되지 않았습니다</translation>
    </message>
    <message>
        <source>[C902] ユーザー名が不正です</source>
        <translation>[C902] 사용자 이름이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>[C903] ルームIDが不正です</source>
        <translation>[C903] 룸 ID가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>[C900] 入室に失敗しました</source>
        <translation>[C900] 입장에 실패했습니다</translation>
    </message>
    <message>
        <source>[C300] ネットワークが不安定のため切断されました。続けるには再接続してください。</source>
        <translation>[C300] 네트워크가 불안정하여 연결이 끊어졌습니다. 계속하려면 다시 연결해 주세요.</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption.ui</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>템플릿 선택</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* 같은 이름의 파일이 존재합니다</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>생성</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>템플릿 선택</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* 같은 이름의 파일이 존재합니다</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>생성</translation>
    </message>
</context>
<context>
    <name>ScriptDownloadOption.ui</name>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>ScriptDownloadOption</name>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>ScriptForm.ui</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>스크립트 사용</translation>
    </message>
</context>
<context>
    <name>ScriptForm</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>스크립트 사용</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer.ui</name>
    <message>
        <source>自動スクロール</source>
        <translation>자동 스크롤</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>줄 바꿈</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer</name>
    <message>
        <source>自動スクロール</source>
        <translation>자동 스크롤</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>줄 바꿈</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>ScriptWindow</name>
    <message>
        <source>スクリプトマネージャー</source>
        <translation>스크립트 매니저</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>テンプレートフォルダを開く</source>
        <translation>템플릿 폴더 열기</translation>
    </message>
    <message>
        <source>すべて展開</source>
        <translation>모두 펼치기</translation>
    </message>
    <message>
        <source>すべて閉じる</source>
        <translation>모두 접기</translation>
    </message>
    <message>
        <source>APIリファレンス</source>
        <translation>API 레퍼런스</translation>
    </message>
    <message>
        <source>テンプレートを選択</source>
        <translation>템플릿 선택</translation>
    </message>
    <message>
        <source>アプリケーション</source>
        <translation>애플리케이션</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ScriptTemplateList</name>
    <message>
        <source>空のテンプレート</source>
        <translation>빈 템플릿</translation>
    </message>
</context>
<context>
    <name>AccountManagementWindow</name>
    <message>
        <source>selvo アカウント</source>
        <translation>selvo 계정</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm.ui</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>selvo 사용자 이름:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>로그인 정보 저장</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>selvo 사용자 이름:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>로그인 정보 저장</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>Account::JsInterface</name>
    <message>
        <source>インターネットに接続してください。&lt;br&gt;現在オフラインです。接続を確認しselvo VEVOを再起動してください。</source>
        <translation>인터넷에 연결해 주세요.&lt;br&gt;현재 오프라인 상태입니다. 연결을 확인하고 selvo VEVO를 다시 시작해 주세요.</translation>
    </message>
    <message>
        <source>認証サーバとの通信に失敗しました。&lt;br&gt;ネットワーク接続を確認しselvo VEVOを再起動してください。</source>
        <translation>인증 서버와의 통신에 실패했습니다.&lt;br&gt;네트워크 연결을 확인하고 selvo VEVO를 다시 시작해 주세요.</translation>
    </message>
    <message>
        <source>処理中です。もしこの画面から変化がない場合、&lt;br/&gt;時間をおいてからselvo VEVOを再起動してください。&lt;br&gt;また、PCの日付・時刻が正しいかご確認ください。</source>
        <translation>처리 중입니다.&lt;br&gt;이 화면에서 변화가 없으면 잠시 후 selvo VEVO를 다시 시작해 주세요.&lt;br&gt;또한 PC의 날짜・시각이 올바른지 확인해 주세요.</translation>
    </message>
</context>
<context>
    <name>ItemListWindow</name>
    <message>
        <source>マーケット</source>
        <translation>마켓</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>아이템 목록</translation>
    </message>
    <message>
        <source>Tavrinアイテム</source>
        <translation>Tavrin 아이템</translation>
    </message>
    <message>
        <source>アニメーションアイテム</source>
        <translation>애니메이션 아이템</translation>
    </message>
    <message>
        <source>静止画アイテム</source>
        <translation>정지 이미지 아이템</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>애니메이션 FPS</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>스무딩</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>アイテムを置く</source>
        <translation>아이템 배치</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>アイテム設定の読込</source>
        <translation>아이템 설정 불러오기</translation>
    </message>
    <message>
        <source>アイテムを全てダウンロード</source>
        <translation>아이템 모두 다운로드</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを非表示</source>
        <translation>다운로드하지 않은 아이템 숨기기</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを表示</source>
        <translation>다운로드하지 않은 아이템 표시</translation>
    </message>
    <message>
        <source>アイテムの削除</source>
        <translation>아이템 삭제</translation>
    </message>
    <message>
        <source>selvo VEVOからアイテムを削除します。
よろしいですか？</source>
        <translation>selvo VEVO에서 아이템을 삭제합니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>アイテムの更新</source>
        <translation>아이템 업데이트</translation>
    </message>
    <message>
        <source>アイテムを更新します。上書きされますがよろしいですか？</source>
        <translation>아이템을 업데이트합니다. 덮어쓰게 되는데 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>*오리지널 아이템에 표시되는 경우 폴더 이름을 변경해 주세요.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>앞으로 표시하지 않음</translation>
    </message>
    <message>
        <source>アイテム設定の保存</source>
        <translation>아이템 설정 저장</translation>
    </message>
    <message>
        <source>読み込んだ設定を保存しますか？</source>
        <translation>불러온 설정을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ModelListWindow</name>
    <message>
        <source>モデル一覧</source>
        <translation>모델 목록</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>新規ウィンドウで開く</source>
        <translation>새 창에서 열기</translation>
    </message>
    <message>
        <source>同じウィンドウに追加</source>
        <translation>같은 창에 추가</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>モデルを全てダウンロード</source>
        <translation>모델 모두 다운로드</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを非表示</source>
        <translation>다운로드하지 않은 모델 숨기기</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを表示</source>
        <translation>다운로드하지 않은 모델 표시</translation>
    </message>
    <message>
        <source>モデルの上書き保存</source>
        <translation>모델 덮어쓰기 저장</translation>
    </message>
    <message>
        <source>同名のモデルフォルダが存在します。
上書きしてよろしいですか？</source>
        <translation>같은 이름의 모델 폴더가 존재합니다.
덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>モデルの削除</source>
        <translation>모델 삭제</translation>
    </message>
    <message>
        <source>selvo VEVOからモデルを削除します。
よろしいですか？</source>
        <translation>selvo VEVO에서 모델을 삭제합니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>モデルの更新</source>
        <translation>모델 업데이트</translation>
    </message>
    <message>
        <source>モデルを更新します。上書きされますがよろしいですか？</source>
        <translation>모델을 업데이트합니다. 덮어쓰게 되는데 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>※オリジナルのモデルに表示される場合は、フォルダ名を変更してください。</source>
        <translation>* 오리지널 모델에 표시되는 경우 폴더 이름을 변경해 주세요.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>앞으로 표시하지 않음</translation>
    </message>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>모델을 iPhone으로 전송</translation>
    </message>
    <message>
        <source>マーケット</source>
        <translation>마켓</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelContext</name>
    <message>
        <source>[E000]登録に失敗しました。 %1</source>
        <translation>[E000]등록에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E100]モデルの登録解除に失敗しました。 %1</source>
        <translation>[E100]모델 등록 해제에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E400]モデルのダウンロードに失敗しました。 %1</source>
        <translation>[E400]모델 다운로드에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。</source>
        <translation>[L010]불러오기에 실패했습니다.</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100]저장에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>モデル "%1" を登録しましたが、%2 を読み込めないため開けません</source>
        <translation>모델 "%1"을(를) 등록했지만 %2을(를) 읽을 수 없어 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelList</name>
    <message>
        <source>[E302]モデルアイコンの登録に失敗しました。</source>
        <translation>[E302]모델 아이콘 등록에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::BackgroundContext</name>
    <message>
        <source>不明な画像ファイル形式です</source>
        <translation>알 수 없는 이미지 파일 형식입니다</translation>
    </message>
    <message>
        <source>画像ファイルではありません</source>
        <translation>이미지 파일이 아닙니다</translation>
    </message>
    <message>
        <source>不明な動画ファイル形式です</source>
        <translation>알 수 없는 동영상 파일 형식입니다</translation>
    </message>
    <message>
        <source>動画ファイルではありません</source>
        <translation>동영상 파일이 아닙니다</translation>
    </message>
    <message>
        <source>[E001] Failed to register item. %1</source>
        <translation>[E001]아이템 등록에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E101] アイテムの削除に失敗しました。 %1</source>
        <translation>[E101] 아이템 삭제에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E400] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E400] 배경 다운로드에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E401] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E401] 배경 다운로드에 실패했습니다. %1</translation>
    </message>
</context>
<context>
    <name>BackgroundWindow</name>
    <message>
        <source>背景設定</source>
        <translation>배경 설정</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>単色</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>透過</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>動画</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>透過背景</source>
        <translation>투명 배경</translation>
    </message>
    <message>
        <source>キャプチャ透過</source>
        <translation>캡처 투과</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>背景に設定</source>
        <translation>배경으로 설정</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>背景を全てダウンロード</source>
        <translation>배경 모두 다운로드</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を非表示</source>
        <translation>다운로드하지 않은 배경 숨기기</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を表示</source>
        <translation>다운로드하지 않은 배경 표시</translation>
    </message>
    <message>
        <source>ファイル確認</source>
        <translation>파일 확인</translation>
    </message>
    <message>
        <source>ファイルサイズが100MBを超えています。
このファイルを追加しますか？</source>
        <translation>파일 크기가 100MB를 초과합니다.
이 파일을 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>画像の削除</source>
        <translation>이미지 삭제</translation>
    </message>
    <message>
        <source>selvo VEVOから画像を削除します。
よろしいですか？</source>
        <translation>selvo VEVO에서 이미지를 삭제합니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>背景の更新</source>
        <translation>배경 업데이트</translation>
    </message>
    <message>
        <source>背景を更新します。上書きされますがよろしいですか？

※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>배경을 업데이트합니다. 덮어쓰게 되는데 계속하시겠습니까?

*오리지널 아이템에 표시되는 경우 폴더 이름을 변경해 주세요.</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>다음부터 확인하지 않음</translation>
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
        <translation>1. 로그 정보는 보고해 주신 문제의 조사에만 사용되며 기밀 정보로 취급됩니다.</translation>
    </message>
    <message>
        <source>2. 調査のため、同等の守秘義務を負う委託先に開示することがあります。</source>
        <translation>2. 조사를 위해 동등한 비밀 유지 의무를 지는 위탁처에 공개할 수 있습니다.</translation>
    </message>
    <message>
        <source>3. 調査結果は、個人を特定できない形で他のユーザーに共有することがあります。</source>
        <translation>3. 조사 결과는 개인을 특정할 수 없는 형태로 다른 사용자에게 공유될 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ConsistencyWindow</name>
    <message>
        <source>vdi3.json との不整合が検出されました。</source>
        <translation>vdi3.json과의 불일치가 감지되었습니다.</translation>
    </message>
    <message>
        <source>vdi3.json との不整合は検出されませんでした。</source>
        <translation>vdi3.json과의 불일치가 감지되지 않았습니다.</translation>
    </message>
    <message>
        <source>ここには vdi3.json との不整合について表示されます。</source>
        <translation>여기에 vdi3.json과의 불일치가 표시됩니다.</translation>
    </message>
    <message>
        <source>整合性チェック</source>
        <translation>정합성 확인</translation>
    </message>
</context>
<context>
    <name>ShortcutRow</name>
    <message>
        <source>キーが重複しています</source>
        <translation>키가 중복되었습니다</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>비활성 상태에서도 단축키 사용</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>ポート・IPアドレスとは（Wi-Fi接続）</source>
        <translation>포트・IP 주소란 (Wi-Fi 연결)</translation>
    </message>
    <message>
        <source>接続方法について（Wi-Fi接続）</source>
        <translation>연결 방법 (Wi-Fi 연결)</translation>
    </message>
    <message>
        <source>接続方法について（USB接続）</source>
        <translation>연결 방법 (USB 연결)</translation>
    </message>
    <message>
        <source>テザリングについて（USB接続）</source>
        <translation>테더링 안내 (USB 연결)</translation>
    </message>
    <message>
        <source>接続できない時について（Wi-Fi接続）</source>
        <translation>연결할 수 없을 때 (Wi-Fi 연결)</translation>
    </message>
    <message>
        <source>接続できない時について（USB接続）</source>
        <translation>연결할 수 없을 때 (USB 연결)</translation>
    </message>
    <message>
        <source>保存先について</source>
        <translation>저장 위치 안내</translation>
    </message>
    <message>
        <source>保存形式について</source>
        <translation>저장 형식 안내</translation>
    </message>
    <message>
        <source>背景透過について</source>
        <translation>배경 투과 안내</translation>
    </message>
    <message>
        <source>簡易撮影機能について</source>
        <translation>간이 촬영 기능 안내</translation>
    </message>
    <message>
        <source>バージョン間における互換性について</source>
        <translation>버전 간 호환성 안내</translation>
    </message>
    <message>
        <source>同時接続可能人数について</source>
        <translation>동시 접속 가능 인원 안내</translation>
    </message>
    <message>
        <source>コラボ時のモデル送信可能容量について</source>
        <translation>콜라보 시 모델 전송 가능 용량 안내</translation>
    </message>
    <message>
        <source>コラボ時のアイテム送信可能最大数について</source>
        <translation>콜라보 시 아이템 전송 가능 최대 수 안내</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える機能とは</source>
        <translation>좌우 눈 깜빡임과 눈썹 맞추기 기능이란</translation>
    </message>
    <message>
        <source>同期率とは</source>
        <translation>동기화율이란</translation>
    </message>
    <message>
        <source>リップシンク機能とは</source>
        <translation>립싱크 기능이란</translation>
    </message>
    <message>
        <source>機能説明</source>
        <translation>기능 설명</translation>
    </message>
    <message>
        <source>使い方（簡単）</source>
        <translation>사용법 (간단)</translation>
    </message>
    <message>
        <source>使い方（応用）</source>
        <translation>사용법 (응용)</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>사용법</translation>
    </message>
    <message>
        <source>エフェクト機能とは</source>
        <translation>이펙트 기능이란</translation>
    </message>
    <message>
        <source>プリセットの使い方</source>
        <translation>프리셋 사용법</translation>
    </message>
    <message>
        <source>特殊効果の最大数</source>
        <translation>특수 효과 최대 개수</translation>
    </message>
    <message>
        <source>Vantor連携とは</source>
        <translation>Vantor 연동이란</translation>
    </message>
    <message>
        <source>Vantor連携機能の使い方</source>
        <translation>Vantor 연동 기능 사용법</translation>
    </message>
    <message>
        <source>各オプションについて</source>
        <translation>각 옵션 안내</translation>
    </message>
    <message>
        <source>シーン機能とは</source>
        <translation>씬 기능이란</translation>
    </message>
    <message>
        <source>シーン機能の使い方</source>
        <translation>씬 기능 사용법</translation>
    </message>
    <message>
        <source>プラグイン機能とは</source>
        <translation>플러그인 기능이란</translation>
    </message>
    <message>
        <source>プラグインダウンロード</source>
        <translation>플러그인 다운로드</translation>
    </message>
    <message>
        <source>プラグインの使い方</source>
        <translation>플러그인 사용법</translation>
    </message>
    <message>
        <source>送信方法について</source>
        <translation>전송 방법 안내</translation>
    </message>
    <message>
        <source>送信失敗するときについて</source>
        <translation>전송에 실패할 때</translation>
    </message>
    <message>
        <source>IPアドレスはネットワーク上のこのPCの住所、ポートはその中の受付番号です。スマートフォンのアプリに両方を入力すると、同じWi-Fiの中でこのPCに接続できます。</source>
        <translation>IP 주소는 네트워크상에서 이 PC의 주소이고, 포트는 그 안의 접수 번호입니다. 스마트폰 앱에 둘 다 입력하면 같은 Wi-Fi 안에서 이 PC에 연결할 수 있습니다.</translation>
    </message>
    <message>
        <source>PCとスマートフォンを同じWi-Fiにつなぎ、この画面に表示されたIPアドレスとポートをアプリに入力して接続してください。</source>
        <translation>PC와 스마트폰을 같은 Wi-Fi에 연결하고, 이 화면에 표시된 IP 주소와 포트를 앱에 입력하여 연결해 주세요.</translation>
    </message>
    <message>
        <source>スマートフォンをUSBケーブルでPCにつなぎ、端末の信頼を許可してからアプリで接続してください。</source>
        <translation>스마트폰을 USB 케이블로 PC에 연결하고, 기기 신뢰를 허용한 후 앱에서 연결해 주세요.</translation>
    </message>
    <message>
        <source>USB接続ではスマートフォンのテザリングを使うことがあります。通信量が発生する場合があるため、契約内容をご確認ください。</source>
        <translation>USB 연결에서는 스마트폰의 테더링을 사용할 수 있습니다. 데이터 요금이 발생할 수 있으므로 요금제를 확인해 주세요.</translation>
    </message>
    <message>
        <source>PCとスマートフォンが同じネットワークにあるか、ファイアウォールがポートを遮断していないかを確認してください。</source>
        <translation>PC와 스마트폰이 같은 네트워크에 있는지, 방화벽이 포트를 차단하고 있지 않은지 확인해 주세요.</translation>
    </message>
    <message>
        <source>ケーブルを抜き差しし、端末のロックを解除した状態で再度お試しください。</source>
        <translation>케이블을 뺐다가 다시 꽂고, 기기 잠금을 해제한 상태에서 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>スクリーンショットはオプションの「スクリーンショットの保存場所」に保存されます。保存場所はいつでも変更できます。</source>
        <translation>스크린샷은 옵션의 '스크린샷 저장 위치'에 저장됩니다. 저장 위치는 언제든지 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>画像はPNG形式で保存されます。</source>
        <translation>이미지는 PNG 형식으로 저장됩니다.</translation>
    </message>
    <message>
        <source>背景を透過に設定していると、背景のない画像として保存されます。</source>
        <translation>배경을 투명으로 설정하면 배경이 없는 이미지로 저장됩니다.</translation>
    </message>
    <message>
        <source>ショートカットキーを設定すると、プレビューを開かずにすぐ撮影できます。</source>
        <translation>단축키를 설정하면 미리 보기를 열지 않고 바로 촬영할 수 있습니다.</translation>
    </message>
    <message>
        <source>コラボはできるだけ同じバージョンのアプリ同士で行ってください。バージョンが異なると一部の機能が使えないことがあります。</source>
        <translation>콜라보는 가능한 한 같은 버전의 앱끼리 진행해 주세요. 버전이 다르면 일부 기능을 사용할 수 없을 수 있습니다.</translation>
    </message>
    <message>
        <source>1つのルームには最大8人まで参加できます。</source>
        <translation>하나의 룸에는 최대 8명까지 참가할 수 있습니다.</translation>
    </message>
    <message>
        <source>コラボで送信できるモデルの容量には上限があります。大きすぎるモデルは送信できません。</source>
        <translation>콜라보에서 전송할 수 있는 모델의 용량에는 상한이 있습니다. 너무 큰 모델은 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>コラボで送信できるアイテムの数には上限があります。</source>
        <translation>콜라보에서 전송할 수 있는 아이템의 수에는 상한이 있습니다.</translation>
    </message>
    <message>
        <source>左右の目の開閉と眉の動きを揃えて、自然なまばたきにする機能です。</source>
        <translation>좌우 눈의 개폐와 눈썹의 움직임을 맞춰 자연스러운 눈 깜빡임으로 만드는 기능입니다.</translation>
    </message>
    <message>
        <source>左右をどれだけ揃えるかの割合です。値が大きいほど左右が同じ動きになります。</source>
        <translation>좌우를 얼마나 맞출지의 비율입니다. 값이 클수록 좌우가 같은 움직임이 됩니다.</translation>
    </message>
    <message>
        <source>マイクの音声に合わせてモデルの口を動かす機能です。</source>
        <translation>마이크 음성에 맞춰 모델의 입을 움직이는 기능입니다.</translation>
    </message>
    <message>
        <source>音声の大きさから口の開き具合を求めます。感度を調整すると反応が変わります。</source>
        <translation>음성의 크기로 입이 벌어지는 정도를 구합니다. 감도를 조정하면 반응이 달라집니다.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。</source>
        <translation>마이크를 선택하고 립싱크를 켜 주세요.</translation>
    </message>
    <message>
        <source>パラメータごとに反応の強さを調整できます。</source>
        <translation>파라미터마다 반응 강도를 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。パラメータごとに反応の強さを調整できます。</source>
        <translation>마이크를 선택하고 립싱크를 켜 주세요. 파라미터마다 반응 강도를 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>背景やモデルに色調補正や特殊効果をかける機能です。</source>
        <translation>배경이나 모델에 색조 보정이나 특수 효과를 적용하는 기능입니다.</translation>
    </message>
    <message>
        <source>よく使う組み合わせをプリセットとして保存し、いつでも呼び出せます。</source>
        <translation>자주 사용하는 조합을 프리셋으로 저장하여 언제든지 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>特殊効果は1つの対象につき10個まで追加できます。</source>
        <translation>특수 효과는 하나의 대상에 10개까지 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>モデル編集ソフトとつないで、編集中のモデルをそのまま動かせる機能です。</source>
        <translation>모델 편집 소프트웨어와 연결하여 편집 중인 모델을 그대로 움직일 수 있는 기능입니다.</translation>
    </message>
    <message>
        <source>編集ソフト側で連携を開始し、この画面から接続してください。</source>
        <translation>편집 소프트웨어 측에서 연동을 시작한 후 이 화면에서 연결해 주세요.</translation>
    </message>
    <message>
        <source>各オプションで、受け取る情報と送り返す情報を選べます。</source>
        <translation>각 옵션에서 받을 정보와 되돌려 보낼 정보를 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>モデル、アイテム、背景の配置をまとめて保存し、切り替えられる機能です。</source>
        <translation>모델, 아이템, 배경의 배치를 한꺼번에 저장하고 전환할 수 있는 기능입니다.</translation>
    </message>
    <message>
        <source>シーンを保存し、一覧から選ぶかショートカットキーで呼び出してください。</source>
        <translation>씬을 저장한 후 목록에서 선택하거나 단축키로 불러와 주세요.</translation>
    </message>
    <message>
        <source>外部のアプリからselvo VEVOを操作できるようにする機能です。</source>
        <translation>외부 앱에서 selvo VEVO를 조작할 수 있게 하는 기능입니다.</translation>
    </message>
    <message>
        <source>プラグインは配布元のページからダウンロードしてください。</source>
        <translation>플러그인은 배포처 페이지에서 다운로드해 주세요.</translation>
    </message>
    <message>
        <source>プラグインを起動し、接続の許可を求められたら内容を確認して許可してください。</source>
        <translation>플러그인을 실행하고, 연결 허가를 요청받으면 내용을 확인한 후 허용해 주세요.</translation>
    </message>
    <message>
        <source>スマートフォンのアプリと接続した状態で、送信するモデルを選んでください。</source>
        <translation>스마트폰 앱과 연결된 상태에서 전송할 모델을 선택해 주세요.</translation>
    </message>
    <message>
        <source>接続を確認し、スマートフォンの空き容量が足りているかをご確認ください。</source>
        <translation>연결 상태와 스마트폰의 여유 공간이 충분한지 확인해 주세요.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsWindow</name>
    <message>
        <source>モバイル接続 【%1】</source>
        <translation>모바일 연결 【%1】</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>모바일 연결</translation>
    </message>
</context>
<context>
    <name>MobileSettings</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● 미연결</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● 연결 대기 중</translation>
    </message>
    <message>
        <source>● 接続済み</source>
        <translation>● 연결됨</translation>
    </message>
    <message>
        <source>● 接続エラー</source>
        <translation>● 연결 오류</translation>
    </message>
    <message>
        <source>● 接続エラー(未検出)</source>
        <translation>● 연결 오류 (미감지)</translation>
    </message>
    <message>
        <source>● エラー</source>
        <translation>● 오류</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>모바일 연결</translation>
    </message>
    <message>
        <source>USB接続エラー</source>
        <translation>USB 연결 오류</translation>
    </message>
    <message>
        <source>USB接続を開始できませんでした。
iTunesがインストールされていることをご確認ください。</source>
        <translation>USB 연결을 시작할 수 없습니다.
iTunes가 설치되어 있는지 확인해 주세요.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm.ui</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>네트워크 주소 없음 (루프백만)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>USB (β版)</source>
        <translation>USB (베타)</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>초기값으로 되돌리기</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>PC IP 주소</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>selvo VEVO TRACKER에 포트와 IP 주소를 입력해 주세요.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>TRACKER로 IP 주소 전송</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>연결 중지</translation>
    </message>
    <message>
        <source>Wi-Fiで接続</source>
        <translation>Wi-Fi로 연결</translation>
    </message>
    <message>
        <source>接続中のiPhone</source>
        <translation>연결 중인 iPhone</translation>
    </message>
    <message>
        <source>接続を開始してください</source>
        <translation>연결을 시작해 주세요</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>USB 연결 기능은 베타 버전으로 구현되었습니다.
동작이 불안정할 수 있습니다.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>PC와 iPhone을 USB 케이블로 연결하고, iPhone 앱 selvo VEVO TRACKER에서 PC 연결 &gt; USB(베타) 탭 &gt; USB로 연결을 탭한 후 PC에서 USB로 연결을 클릭해 주세요.</translation>
    </message>
    <message>
        <source>USBで接続</source>
        <translation>USB로 연결</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>네트워크 주소 없음 (루프백만)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>USB (β版)</source>
        <translation>USB (베타)</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>초기값으로 되돌리기</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>PC IP 주소</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>selvo VEVO TRACKER에 포트와 IP 주소를 입력해 주세요.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>TRACKER로 IP 주소 전송</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>연결 중지</translation>
    </message>
    <message>
        <source>Wi-Fiで接続</source>
        <translation>Wi-Fi로 연결</translation>
    </message>
    <message>
        <source>接続中のiPhone</source>
        <translation>연결 중인 iPhone</translation>
    </message>
    <message>
        <source>接続を開始してください</source>
        <translation>연결을 시작해 주세요</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>USB 연결 기능은 베타 버전으로 구현되었습니다.
동작이 불안정할 수 있습니다.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>PC와 iPhone을 USB 케이블로 연결하고, iPhone 앱 selvo VEVO TRACKER에서 PC 연결 &gt; USB(베타) 탭 &gt; USB로 연결을 탭한 후 PC에서 USB로 연결을 클릭해 주세요.</translation>
    </message>
    <message>
        <source>USBで接続</source>
        <translation>USB로 연결</translation>
    </message>
</context>
<context>
    <name>SendModelToMobile</name>
    <message>
        <source>モデル送信機能</source>
        <translation>모델 전송 기능</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm.ui</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>모델을 iPhone으로 전송</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>모델 이름</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>파일 경로</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>전송 대상</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>연결된 기기를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>전송</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>모델을 iPhone으로 전송</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>모델 이름</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>파일 경로</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>전송 대상</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>연결된 기기를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>전송</translation>
    </message>
</context>
<context>
    <name>MarketplacePage</name>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ブラウザで次のページを開きます。</source>
        <translation>브라우저에서 다음 페이지를 엽니다.</translation>
    </message>
    <message>
        <source>マーケットで探す</source>
        <translation>마켓에서 찾기</translation>
    </message>
    <message>
        <source>マーケットで見る</source>
        <translation>마켓에서 보기</translation>
    </message>
    <message>
        <source>マーケットに接続できません。ネットワークを確認してください。</source>
        <translation>마켓에 연결할 수 없습니다. 네트워크를 확인해 주세요.</translation>
    </message>
    <message>
        <source>マーケットの応答がありません。しばらくしてからもう一度お試しください。</source>
        <translation>마켓의 응답이 없습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>マーケットの情報が見つかりませんでした。</source>
        <translation>마켓 정보를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>マーケットの情報を取得できませんでした。</source>
        <translation>마켓 정보를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>앞으로 표시하지 않음</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>残り %1 / %2</source>
        <translation>남음 %1 / %2</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>アップデート情報</source>
        <translation>업데이트 정보</translation>
    </message>
    <message>
        <source>バージョン %1 への更新があります。</source>
        <translation>버전 %1(으)로 업데이트할 수 있습니다.</translation>
    </message>
    <message>
        <source>バージョンの更新はありません。</source>
        <translation>버전 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source>ここにはアップデート情報が表示されます。</source>
        <translation>여기에 업데이트 정보가 표시됩니다.</translation>
    </message>
    <message>
        <source>バージョンをスキップする</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>今すぐ更新</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>最新バージョンです</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>ダウンロードページを開く</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopup</name>
    <message>
        <source>アップデート</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>EffectPresetArea</name>
    <message>
        <source>selvo VEVOからエフェクトプリセットを削除します。 
よろしいですか？</source>
        <translation>selvo VEVO에서 이펙트 프리셋을 삭제합니다. 
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>エフェクトのサムネイル</source>
        <translation>이펙트 섬네일</translation>
    </message>
    <message>
        <source>エフェクトの上書き保存</source>
        <translation>이펙트 덮어쓰기 저장</translation>
    </message>
    <message>
        <source>エフェクトの削除</source>
        <translation>이펙트 삭제</translation>
    </message>
    <message>
        <source>エフェクトプリセットの更新</source>
        <translation>이펙트 프리셋 업데이트</translation>
    </message>
    <message>
        <source>エフェクトプリセットを更新します。上書きしてよろしいですか？ 

※オリジナルのエフェクトプリセットに表示される場合は、フォルダ名を変更してください。</source>
        <translation>이펙트 프리셋을 업데이트합니다. 덮어쓰시겠습니까? 

*오리지널 이펙트 프리셋에 표시되는 경우 폴더 이름을 변경해 주세요.</translation>
    </message>
    <message>
        <source>エフェクト名</source>
        <translation>이펙트 이름</translation>
    </message>
    <message>
        <source>エフェクト名を入力</source>
        <translation>이펙트 이름 입력</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>フォルダから読み込む</source>
        <translation>폴더에서 불러오기</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>プリセット</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>プリセットの保存</source>
        <translation>프리셋 저장</translation>
    </message>
    <message>
        <source>プリセットを保存</source>
        <translation>프리셋 저장</translation>
    </message>
    <message>
        <source>プリセットを全てダウンロード</source>
        <translation>프리셋 모두 다운로드</translation>
    </message>
    <message>
        <source>プリセットを読み込む</source>
        <translation>프리셋 불러오기</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>同名のエフェクトプリセットが存在します。
上書きしてよろしいですか？</source>
        <translation>같은 이름의 이펙트 프리셋이 존재합니다.
덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを表示</source>
        <translation>다운로드하지 않은 프리셋 표시</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを非表示</source>
        <translation>다운로드하지 않은 프리셋 숨기기</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>다음부터 확인하지 않음</translation>
    </message>
</context>
<context>
    <name>EffectPresetCard</name>
    <message>
        <source>ダウンロード</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::EffectContext</name>
    <message>
        <source>[E003] Failed to register effect. %1</source>
        <translation>[E003]이펙트 등록에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E003] Failed to create effect. %1</source>
        <translation>[E003]이펙트 생성에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E103] Failed to unregister effect. %1</source>
        <translation>[E103]이펙트 등록 해제에 실패했습니다. %1</translation>
    </message>
    <message>
        <source>[E400] Failed to download effect. %1</source>
        <translation>[E400] 이펙트 다운로드에 실패했습니다. %1</translation>
    </message>
</context>
<context>
    <name>VantorWindow</name>
    <message>
        <source>Vantor 連携</source>
        <translation>Vantor 연동</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>警告なしでモデルを上書き・新規追加</source>
        <translation>경고 없이 모델 덮어쓰기・새로 추가</translation>
    </message>
    <message>
        <source>パラメータ送信</source>
        <translation>파라미터 전송</translation>
    </message>
    <message>
        <source>物理演算パラメータの送信</source>
        <translation>물리 연산 파라미터 전송</translation>
    </message>
    <message>
        <source>物理演算設定時のみ送信</source>
        <translation>물리 연산 설정 시에만 전송</translation>
    </message>
    <message>
        <source>Vantor Editor 送信時に遅延をかける</source>
        <translation>Vantor Editor 전송 시 지연 적용</translation>
    </message>
    <message>
        <source>Vantor Editor 書き出し時にモデルを自動読み込み</source>
        <translation>Vantor Editor 내보내기 시 모델 자동 불러오기</translation>
    </message>
</context>
<context>
    <name>CopyDialog</name>
    <message>
        <source>Vantor Editor 書き出し通知</source>
        <translation>Vantor Editor 내보내기 알림</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO に登録してウィンドウに追加しますか？</source>
        <translation>Tavrin Vantor Editor에서 %1이(가) 내보내졌습니다. selvo VEVO에 등록하여 창에 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO のモデルを上書きして再読み込みしますか？</source>
        <translation>Tavrin Vantor Editor에서 %1이(가) 내보내졌습니다. selvo VEVO의 모델을 덮어쓰고 다시 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>ApiPluginWindow</name>
    <message>
        <source>プラグイン</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>起動</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>自動起動</source>
        <translation>자동 실행</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>プログラムが変更されたため起動できません。</source>
        <translation>프로그램이 변경되어 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>公式プラグイン</source>
        <translation>공식 플러그인</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>アップデート</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>すべてのプラグインを削除</source>
        <translation>모든 플러그인 삭제</translation>
    </message>
    <message>
        <source>このプラグインに selvo VEVO の操作を許可しますか？</source>
        <translation>이 플러그인에 selvo VEVO 조작을 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>許可する</source>
        <translation>허용</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::FileWriting</name>
    <message>
        <source>ディスクの空き容量がありません</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています</source>
        <translation>디스크 할당량을 모두 사용했습니다</translation>
    </message>
    <message>
        <source>ファイルがシステムで許される大きさを超えています</source>
        <translation>파일이 시스템에서 허용하는 크기를 초과합니다</translation>
    </message>
    <message>
        <source>ディスクが読み取り専用です</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>その場所に書き込む権限がありません</source>
        <translation>그 위치에 쓸 권한이 없습니다</translation>
    </message>
    <message>
        <source>ディスクがエラーを返しました</source>
        <translation>디스크에서 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした</source>
        <translation>파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>ファイルを読み込む権限がありません</source>
        <translation>파일을 읽을 권한이 없습니다</translation>
    </message>
    <message>
        <source>ファイルの場所にフォルダーがあります</source>
        <translation>파일 위치에 폴더가 있습니다</translation>
    </message>
    <message>
        <source>ファイルが壊れています</source>
        <translation>파일이 손상되었습니다</translation>
    </message>
    <message>
        <source>ファイルは存在しない場所へのリンクです</source>
        <translation>파일이 존재하지 않는 위치를 가리키는 링크입니다</translation>
    </message>
    <message>
        <source>設定を書き込めませんでした</source>
        <translation>설정을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>設定の一部しかディスクに書き込めませんでした（空き容量が足りない可能性があります）</source>
        <translation>설정의 일부만 디스크에 기록되었습니다(디스크가 가득 찼을 수 있습니다)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>ファイルにシーンがありません</source>
        <translation>파일에 씬이 없습니다</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Startup</name>
    <message>
        <source>selvo VEVO はすでに起動しています。</source>
        <translation>selvo VEVO가 이미 실행 중입니다.</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>OFF</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::ScriptGlobalObject</name>
    <message>
        <source>OS標準のアプリケーションで開きますか? 
%1</source>
        <translation>OS 기본 애플리케이션으로 여시겠습니까?
%1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::TextEdit</name>
    <message>
        <source>This TextEdit provides autocompletions for words that have more than 3 characters. You can trigger autocompletion using </source>
        <translation>이 텍스트 편집기는 3자를 넘는 단어를 자동 완성합니다. 자동 완성 키: </translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::MessageBoxManager</name>
    <message>
        <source>初期化に失敗しました。</source>
        <translation>초기화에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ControlParameterList</name>
    <message>
        <source>[X000] Failed to remove.</source>
        <translation>[X000]제거에 실패했습니다.</translation>
    </message>
    <message>
        <source>[E301] Failed to append.</source>
        <translation>[E301]추가에 실패했습니다.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect.</source>
        <translation>[E301]연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect. Invalid parameter.</source>
        <translation>[E301]연결에 실패했습니다. 잘못된 파라미터입니다.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect.</source>
        <translation>[E301]다시 연결하는 데 실패했습니다.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect. Invalid parameter.</source>
        <translation>[E301]다시 연결하는 데 실패했습니다. 잘못된 파라미터입니다.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::AutoParameterList</name>
    <message>
        <source>[E301] Failed to append(auto).</source>
        <translation>[E301]추가에 실패했습니다(자동).</translation>
    </message>
    <message>
        <source>[E301] Failed to append(auto). Invalid parameter.</source>
        <translation>[E301]추가에 실패했습니다(자동). 잘못된 파라미터입니다.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto).</source>
        <translation>[E301]다시 연결하는 데 실패했습니다(자동).</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Invalid parameter.</source>
        <translation>[E301]다시 연결하는 데 실패했습니다(자동). 잘못된 파라미터입니다.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Can not remove</source>
        <translation>[E301]다시 연결하는 데 실패했습니다(자동). 연결을 제거할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::PhysicsParameterList</name>
    <message>
        <source>[E301] Failed to append(physics). Invalid call!</source>
        <translation>[E301]추가에 실패했습니다(물리). 잘못된 호출입니다!</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(physics). Invalid call!</source>
        <translation>[E301]다시 연결하는 데 실패했습니다(물리). 잘못된 호출입니다!</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::FileDialog</name>
    <message>
        <source>Open model3.json</source>
        <translation>model3.json 열기</translation>
    </message>
    <message>
        <source>Open Image file</source>
        <translation>이미지 파일 열기</translation>
    </message>
    <message>
        <source>Open Item File</source>
        <translation>아이템 파일 열기</translation>
    </message>
    <message>
        <source>Load Vevo Settings</source>
        <translation>Vevo 설정 불러오기</translation>
    </message>
    <message>
        <source>Save vevo.json</source>
        <translation>vevo.json 저장</translation>
    </message>
    <message>
        <source>Open Scene json file</source>
        <translation>장면 JSON 파일 열기</translation>
    </message>
    <message>
        <source>Export Motion Data</source>
        <translation>모션 데이터 내보내기</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::SoundServerConnection</name>
    <message>
        <source>サウンドサーバーとの接続が切れました</source>
        <translation>사운드 서버와의 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>サウンドサーバーが応答しません</source>
        <translation>사운드 서버가 응답하지 않습니다</translation>
    </message>
    <message>
        <source>サウンドサーバーがこの音声形式を受け付けません</source>
        <translation>사운드 서버가 이 오디오 형식을 받지 않습니다</translation>
    </message>
    <message>
        <source>サウンドサーバーのクライアントライブラリが起動しませんでした</source>
        <translation>사운드 서버의 클라이언트 라이브러리가 시작되지 않았습니다</translation>
    </message>
    <message>
        <source>マイクが見つかりません</source>
        <translation>마이크를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>マイクは別のプログラムが使用中です</source>
        <translation>다른 프로그램이 마이크를 사용 중입니다</translation>
    </message>
    <message>
        <source>マイクを使用する権限がありません</source>
        <translation>마이크를 사용할 권한이 없습니다</translation>
    </message>
    <message>
        <source>サウンドサーバーがマイクを開けませんでした（エラー %1）</source>
        <translation>사운드 서버가 마이크를 열 수 없습니다 (오류 %1)</translation>
    </message>
</context>
<context>
    <name>TutorialVideo</name>
    <message>
        <source>動画のコピーを書き込めませんでした</source>
        <translation>동영상 사본을 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ModelFileQuestion</name>
    <message>
        <source>"%1" はシーンからなくなったため、選んだファイルには何もしませんでした</source>
        <translation>"%1"이(가) 장면에서 사라져 선택한 파일로 아무것도 하지 않았습니다</translation>
    </message>
</context>
</TS>
