<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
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
</TS>
