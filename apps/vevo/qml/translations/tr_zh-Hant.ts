<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>前回は正常に終了しませんでした。エラーログを送信して改善にご協力ください。</source>
        <translation>上次未正常結束。請傳送錯誤記錄以協助我們改善。</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>提示：使用滑鼠滾輪可以改變模型的大小</translation>
    </message>
</context>
<context>
    <name>AccountReauthDialog</name>
    <message>
        <source>サインイン</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>サインインの有効期限が切れました。もう一度サインインしてください。</source>
        <translation>登入已過期。請重新登入。</translation>
    </message>
</context>
</TS>
