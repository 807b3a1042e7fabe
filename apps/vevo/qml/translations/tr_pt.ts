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
<context>
    <name>AdjusterItemForm.ui</name>
    <message>
        <source>セット</source>
        <translation>Definir</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm.ui</name>
    <message>
        <source>トラッキング項目</source>
        <translation>Itens de rastreamento</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>Intervalo de entrada de rastreamento</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Máx.</translation>
    </message>
</context>
<context>
    <name>AdjusterItemForm</name>
    <message>
        <source>セット</source>
        <translation>Definir</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm</name>
    <message>
        <source>トラッキング項目</source>
        <translation>Itens de rastreamento</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>Intervalo de entrada de rastreamento</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Máx.</translation>
    </message>
</context>
</TS>
