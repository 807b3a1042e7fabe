<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>前回は正常に終了しませんでした。エラーログを送信して改善にご協力ください。</source>
        <translation>Aplikasi tidak berakhir dengan normal terakhir kali. Bantu kami dengan mengirim log kesalahan.</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Tip: roda mouse mengubah ukuran model</translation>
    </message>
</context>
<context>
    <name>AccountReauthDialog</name>
    <message>
        <source>サインイン</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>サインインの有効期限が切れました。もう一度サインインしてください。</source>
        <translation>Sesi masuk Anda telah berakhir. Silakan masuk lagi.</translation>
    </message>
</context>
<context>
    <name>AdjusterItemForm.ui</name>
    <message>
        <source>セット</source>
        <translation>Atur</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm.ui</name>
    <message>
        <source>トラッキング項目</source>
        <translation>Item pelacakan</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>Rentang input pelacakan</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Maks</translation>
    </message>
</context>
<context>
    <name>AdjusterItemForm</name>
    <message>
        <source>セット</source>
        <translation>Atur</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm</name>
    <message>
        <source>トラッキング項目</source>
        <translation>Item pelacakan</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>Rentang input pelacakan</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Maks</translation>
    </message>
</context>
</TS>
