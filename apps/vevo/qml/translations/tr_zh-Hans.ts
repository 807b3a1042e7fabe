<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>前回は正常に終了しませんでした。エラーログを送信して改善にご協力ください。</source>
        <translation>上次未正常退出。请发送错误日志以帮助我们改进。</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>提示：使用鼠标滚轮可以改变模型的大小</translation>
    </message>
</context>
<context>
    <name>AccountReauthDialog</name>
    <message>
        <source>サインイン</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>サインインの有効期限が切れました。もう一度サインインしてください。</source>
        <translation>登录已过期。请重新登录。</translation>
    </message>
</context>
</TS>
