<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>前回は正常に終了しませんでした。エラーログを送信して改善にご協力ください。</source>
        <translation>The application did not end normally last time. Please help us by sending the error logs.</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Tip: the mouse wheel changes the size of the model</translation>
    </message>
</context>
<context>
    <name>AccountReauthDialog</name>
    <message>
        <source>サインイン</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>サインインの有効期限が切れました。もう一度サインインしてください。</source>
        <translation>Your sign-in has expired. Please sign in again.</translation>
    </message>
</context>
<context>
    <name>AdjusterItemForm</name>
    <message>
        <source>セット</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm</name>
    <message>
        <source>トラッキング項目</source>
        <translation>Tracking items</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>Tracking input range</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::MainContext</name>
    <message>
        <source>カメラの取得に失敗しました</source>
        <translation>Camera acquisition failed</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>Failed to save</translation>
    </message>
    <message>
        <source>モデル設定を保存しました</source>
        <translation>Model settings saved</translation>
    </message>
    <message>
        <source>[L000]読み込みに失敗しました</source>
        <translation>[L000] Failed to load</translation>
    </message>
    <message>
        <source>[L001]model.jsonの読み込みに失敗しました
</source>
        <translation>[L001]Failed to read model.json
</translation>
    </message>
    <message>
        <source>[L002]mocの読み込みに失敗しました
</source>
        <translation>[L002]Failed to load moc
</translation>
    </message>
    <message>
        <source>[L003]テクスチャの読み込みに失敗しました
</source>
        <translation>[L003]Failed to load texture
</translation>
    </message>
    <message>
        <source>[L004]未対応のmocバージョンです
</source>
        <translation>[L004]moc version not yet supported
</translation>
    </message>
    <message>
        <source>モデルの変更に失敗したため元のモデルに戻しました</source>
        <translation>Failed to change the model and reverted back to the original model</translation>
    </message>
</context>
<context>
    <name>MocopiWindow</name>
    <message>
        <source>mocopi 設定 【%1】</source>
        <translation>mocopi settings 【%1】</translation>
    </message>
</context>
<context>
    <name>MocopiWindowForm</name>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>PC IP address</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Disconnected</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Waiting to connect</translation>
    </message>
    <message>
        <source>● 接続中</source>
        <translation>● Connected</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>接続開始</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>使用するデバイス</source>
        <translation>Select Device</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>Blend ratio</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>camera</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>balance</translation>
    </message>
    <message>
        <source>mocopi優先</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>入力倍率</source>
        <translation>Input scale</translation>
    </message>
    <message>
        <source>手の位置</source>
        <translation>HandPosition</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CurveEditor</name>
    <message>
        <source>[E300]Failed to add.</source>
        <translation>[E300]Failed to add.</translation>
    </message>
    <message>
        <source>[E300]Failed to remove.</source>
        <translation>[E300]Failed to remove.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ParameterSettingsContext</name>
    <message>
        <source>保存に失敗しました</source>
        <translation>Failed to save</translation>
    </message>
    <message>
        <source>エクスポートに失敗しました。 %1</source>
        <translation>Failed to export. %1</translation>
    </message>
</context>
</TS>
