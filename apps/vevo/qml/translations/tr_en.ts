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
    <name>CameraSettingsForm</name>
    <message>
        <source>使用するデバイス</source>
        <translation>Select Device</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>Face tracking</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Hand tracking</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Lip-sync</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Reset facial camera</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>Camera settings</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Mobile connection</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>mocopi settings</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>Lip-sync settings</translation>
    </message>
</context>
<context>
    <name>CameraSettings</name>
    <message>
        <source>表情リセットしました</source>
        <translation>Facial camera has been reset</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>Click to view landmarks</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>View landmarks</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Automatic adjustment</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>Automatically adjusts tracking to the user's face.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>After setting, the model will move significantly.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Reset face</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>Resets the default value of each tracking parameter.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>Use this when using the model for the first time or when the model does not work well.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>Reset right hand</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>Reset both hands</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>Reset left hand</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>Face tracking camera</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>Hand tracking camera</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>Tracking correction</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>You can set the strength of the tracking correction.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>Increasing the value strengthens the correction and suppresses vibration.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>Smaller values result in weaker correction and less input delay.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>Enable camera on launch</translation>
    </message>
</context>
<context>
    <name>CameraWindow</name>
    <message>
        <source>カメラ 【%1】</source>
        <translation>Camera {%1}</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>Facial camera has been reset</translation>
    </message>
    <message>
        <source>自動設定を開始する</source>
        <translation>Starts automatic adjustment</translation>
    </message>
    <message>
        <source>フェイストラッキングの入力範囲について、自動設定を開始しますか？</source>
        <translation>Do you want to initiate automatic adjustment of the input range for face tracking?</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>After setting, the model will move significantly.</translation>
    </message>
    <message>
        <source>あとから再設定することも可能です。</source>
        <translation>It can be readjusted later.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Do not show next time</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>AdjustmentWindow</name>
    <message>
        <source>トラッキングの自動調整を開始します。
調整にはカメラを使用します。</source>
        <translation>Starts automatic adjustment of tracking.
Use the camera for adjustment.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右に振ってください。</source>
        <translation>Shake your head slowly left and right
at least three times toward the camera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を上下に振ってください。</source>
        <translation>Shake your head slowly up and down
at least three times toward the camera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右にかしげてください。</source>
        <translation>Tilt your head slowly left or right
at least three times toward the camera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
眉毛を上下に動かしてください。</source>
        <translation>Move your eyebrows up and down slowly
at least three times toward the camera.</translation>
    </message>
    <message>
        <source>モニターの端に沿ってゆっくり1周以上
目線を動かしてください。</source>
        <translation>Look around the edge of the monitor slowly
at least once around.</translation>
    </message>
    <message>
        <source>調整が完了しました。</source>
        <translation>Adjustments have been completed.</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Automatic adjustment</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
</context>
</TS>
