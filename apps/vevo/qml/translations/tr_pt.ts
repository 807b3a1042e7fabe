<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>前回は正常に終了しませんでした。エラーログを送信して改善にご協力ください。</source>
        <translation>O aplicativo não foi encerrado normalmente da última vez. Ajude-nos enviando os registros de erro.</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Dica: a roda do mouse altera o tamanho do modelo</translation>
    </message>
</context>
<context>
    <name>AccountReauthDialog</name>
    <message>
        <source>サインイン</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>サインインの有効期限が切れました。もう一度サインインしてください。</source>
        <translation>Sua sessão expirou. Entre novamente.</translation>
    </message>
</context>
</TS>
