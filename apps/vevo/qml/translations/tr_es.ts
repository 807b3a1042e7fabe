<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>前回は正常に終了しませんでした。エラーログを送信して改善にご協力ください。</source>
        <translation>La aplicación no se cerró correctamente la última vez. Ayúdanos enviando los registros de errores.</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Consejo: la rueda del ratón cambia el tamaño del modelo</translation>
    </message>
</context>
<context>
    <name>AccountReauthDialog</name>
    <message>
        <source>サインイン</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>サインインの有効期限が切れました。もう一度サインインしてください。</source>
        <translation>Tu sesión ha caducado. Inicia sesión de nuevo.</translation>
    </message>
</context>
<context>
    <name>AdjusterItemForm.ui</name>
    <message>
        <source>セット</source>
        <translation>Fijar</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm.ui</name>
    <message>
        <source>トラッキング項目</source>
        <translation>Elementos de seguimiento</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>Rango de entrada de seguimiento</translation>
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
        <translation>Fijar</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm</name>
    <message>
        <source>トラッキング項目</source>
        <translation>Elementos de seguimiento</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>Rango de entrada de seguimiento</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Máx.</translation>
    </message>
</context>
</TS>
