<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Tavrin::Selvo::Vevo::Qml::OptionContext</name>
    <message>
        <source>パラメータが見つかりません。</source>
        <translation>Parameters cannot be found.</translation>
    </message>
    <message>
        <source>作成に失敗しました。</source>
        <translation>Failed to create.</translation>
    </message>
    <message>
        <source>送信に失敗しました。</source>
        <translation>Failed to send.</translation>
    </message>
    <message>
        <source>送信に成功しました。ご協力ありがとうございます。</source>
        <translation>Sent successfully. Thank you for your cooperation.</translation>
    </message>
    <message>
        <source>選択なし</source>
        <translation>No selection</translation>
    </message>
</context>
<context>
    <name>AppOption</name>
    <message>
        <source>10秒</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>300 (印刷用推奨)</source>
        <translation>300 (recommended for printing)</translation>
    </message>
    <message>
        <source>3秒</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>72 (Web表示用推奨)</source>
        <translation>72 (recommended for web use)</translation>
    </message>
    <message>
        <source>A4・横 (297 x 210mm)</source>
        <translation>A4 / landscape (297 x 210mm)</translation>
    </message>
    <message>
        <source>A4・縦 (210 x 297mm)</source>
        <translation>A4 / portrait (210 x 297mm)</translation>
    </message>
    <message>
        <source>A5・横 (210 x 148mm)</source>
        <translation>A5 / landscape (210 x 148mm)</translation>
    </message>
    <message>
        <source>A5・縦 (148 x 210mm)</source>
        <translation>A5 / portrait (148 x 210mm)</translation>
    </message>
    <message>
        <source>A6・横 (148 x 105mm)</source>
        <translation>A6 / landscape (148 x 105mm)</translation>
    </message>
    <message>
        <source>A6・縦 (105 x 148mm)</source>
        <translation>A6 / portrait (105 x 148mm)</translation>
    </message>
    <message>
        <source>B5・横 (257 x 182mm)</source>
        <translation>B5 / landscape (257 x 182mm)</translation>
    </message>
    <message>
        <source>B5・縦 (182 x 257mm)</source>
        <translation>B5 / portrait (182 x 257mm)</translation>
    </message>
    <message>
        <source>B6・横 (182 x 128mm)</source>
        <translation>B6 / landscape (182 x 128mm)</translation>
    </message>
    <message>
        <source>B6・縦 (128 x 182mm)</source>
        <translation>B6 / portrait (128 x 182mm)</translation>
    </message>
    <message>
        <source>OBSやスクリーンショットに出力する画像の解像度を設定します。</source>
        <translation>Sets the resolution of the picture sent to OBS and screenshots.</translation>
    </message>
    <message>
        <source>OBSプラグインを有効にする</source>
        <translation>Enable OBS plug-in</translation>
    </message>
    <message>
        <source>Spout2 を有効にする</source>
        <translation>Enable Spout2</translation>
    </message>
    <message>
        <source>Syphon を有効にする</source>
        <translation>Enable Syphon</translation>
    </message>
    <message>
        <source>vdi3.json との整合性をチェックする</source>
        <translation>Check consistency with vdi3.json</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* User name must be 16 characters or less</translation>
    </message>
    <message>
        <source>アイテムの場所</source>
        <translation>Item location</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる（推奨）</source>
        <translation>Fit to window (recommended)</translation>
    </message>
    <message>
        <source>ウィンドウを最前面で固定する</source>
        <translation>Window always on top</translation>
    </message>
    <message>
        <source>ウィンドウサイズを固定する</source>
        <translation>Lock window size</translation>
    </message>
    <message>
        <source>エフェクトの場所</source>
        <translation>Effect location</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>カスタム</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>カスタム解像度</source>
        <translation>Custom resolution</translation>
    </message>
    <message>
        <source>サポート</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>スクリーンショットの保存場所</source>
        <translation>Screenshot location</translation>
    </message>
    <message>
        <source>タイマー設定</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>ドラッグ時に物理演算を適用</source>
        <translation>Apply physics while dragging</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>File location</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>プロフィール</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>マスクが綺麗に描画される代わりに、GPU への負荷が高まります。</source>
        <translation>Masks are drawn more cleanly, at a higher load on the GPU.</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさ</source>
        <translation>Mask texture size</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさを変更します。</source>
        <translation>Changes the size of the mask texture.</translation>
    </message>
    <message>
        <source>モデルの場所</source>
        <translation>Model location</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>レンダリング解像度</source>
        <translation>Rendering resolution</translation>
    </message>
    <message>
        <source>ログ情報には使用環境の情報が含まれます。サポートへの提出に同意しますか？</source>
        <translation>The log information includes details of your environment. Do you agree to submit it to support?</translation>
    </message>
    <message>
        <source>印刷用解像度</source>
        <translation>Print resolution</translation>
    </message>
    <message>
        <source>印刷用設定</source>
        <translation>Print Settings</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>向き</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>描画FPS</source>
        <translation>Drawing FPS</translation>
    </message>
    <message>
        <source>提出用のログ情報を作成</source>
        <translation>Create log zip for submission</translation>
    </message>
    <message>
        <source>物理演算FPS</source>
        <translation>Physics FPS</translation>
    </message>
    <message>
        <source>物理演算に重力を適用</source>
        <translation>Apply gravity to physics</translation>
    </message>
    <message>
        <source>物理演算に風を適用</source>
        <translation>Apply wind to physics</translation>
    </message>
    <message>
        <source>移動ディレイ</source>
        <translation>Movement delay</translation>
    </message>
    <message>
        <source>背景画像の場所</source>
        <translation>Background image location</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最大値を上回っています。</source>
        <translation>The resolution cannot be set.
It is above the largest possible value.</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最小値を下回っています。</source>
        <translation>The resolution cannot be set.
It is below the smallest possible value.</translation>
    </message>
    <message>
        <source>詳細設定</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Vantor ウィンドウを開く</source>
        <translation>Open vantor window</translation>
    </message>
    <message>
        <source>selvo VEVOが非アクティブ時でもショートカットが反応するようになります。</source>
        <translation>Shortcuts respond even while selvo VEVO is not active.</translation>
    </message>
    <message>
        <source>selvo アカウント設定を開く</source>
        <translation>Open selvo account window</translation>
    </message>
    <message>
        <source>※ OSの設定から許可が必要です</source>
        <translation>*Permission is needed from the OS settings</translation>
    </message>
    <message>
        <source>※ アクセシビリティの許可有効</source>
        <translation>*Accessibility permission valid</translation>
    </message>
    <message>
        <source>アイテム一覧ウィンドウを開く</source>
        <translation>Open item list window</translation>
    </message>
    <message>
        <source>アイテム操作ウィンドウを開く</source>
        <translation>Open item management window</translation>
    </message>
    <message>
        <source>ウィンドウ</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>エフェクトウィンドウを開く</source>
        <translation>Open effect window</translation>
    </message>
    <message>
        <source>オプションウィンドウを開く</source>
        <translation>Open option window</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>カメラウィンドウを開く</source>
        <translation>Open camera window</translation>
    </message>
    <message>
        <source>カメラリセット（両手）</source>
        <translation>Reset both hands</translation>
    </message>
    <message>
        <source>カメラリセット（右手）</source>
        <translation>Reset right hand</translation>
    </message>
    <message>
        <source>カメラリセット（左手）</source>
        <translation>Reset left hand</translation>
    </message>
    <message>
        <source>カメラリセット（顔）</source>
        <translation>Reset face</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>コラボウィンドウを開く</source>
        <translation>Open collaboration window</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>ショートカット (アプリ)</source>
        <translation>Shortcuts (App)</translation>
    </message>
    <message>
        <source>ショートカット (シーン)</source>
        <translation>Shortcuts (Scene)</translation>
    </message>
    <message>
        <source>ショートカット (モデル)</source>
        <translation>Shortcuts (Model)</translation>
    </message>
    <message>
        <source>シーンウィンドウを開く</source>
        <translation>Open scene window</translation>
    </message>
    <message>
        <source>スクリプトウィンドウを開く</source>
        <translation>Open script window</translation>
    </message>
    <message>
        <source>パラメータ設定ウィンドウを開く</source>
        <translation>Open parameter settings window</translation>
    </message>
    <message>
        <source>プラグインウィンドウを開く</source>
        <translation>Open plugin window</translation>
    </message>
    <message>
        <source>モデルウィンドウを開く</source>
        <translation>Open model window</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Clear motion</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Stop motion</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>一部のショートカットはアクティブ時のみ反応します。</source>
        <translation>Some shortcuts respond only while the application is active.</translation>
    </message>
    <message>
        <source>個別に設定することもできます。</source>
        <translation>It can also be set for each shortcut.</translation>
    </message>
    <message>
        <source>全体リセット</source>
        <translation>Reset All</translation>
    </message>
    <message>
        <source>同意する</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>同意事項</source>
        <translation>Terms of Consent</translation>
    </message>
    <message>
        <source>次のアイテムを選択</source>
        <translation>Select next item</translation>
    </message>
    <message>
        <source>次のモデルを選択</source>
        <translation>Select next model</translation>
    </message>
    <message>
        <source>画面最大化</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Enable shortcuts in background mode</translation>
    </message>
    <message>
        <source>背景ウィンドウを開く</source>
        <translation>Open background window</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Clear expression</translation>
    </message>
    <message>
        <source>表情・モーションウィンドウを開く</source>
        <translation>Open expression/motion window</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Record</translation>
    </message>
</context>
<context>
    <name>AppOptionWindow</name>
    <message>
        <source>オプション</source>
        <translation>Option</translation>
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
        <translation>Version</translation>
    </message>
    <message>
        <source>利用規約</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source>ライブラリ一覧</source>
        <translation>Libraries</translation>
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
        <translation>The application did not end normally last time. Please help us by sending the error logs.</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Tip: the mouse wheel changes the size of the model</translation>
    </message>
    <message>
        <source>モデルが編集されました。
閉じる前に"%1"の変更を保存しますか？</source>
        <translation>Model has been edited. 
Save "%1" change before closing?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に"%1"を保存しますか？</source>
        <translation>File has been edited. 
Save "%1" before closing?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に以下のファイルを保存しますか？</source>
        <translation>Files have been edited. 
Save the following files before closing?</translation>
    </message>
    <message>
        <source>モデルが編集されました。
シーンを切り替える前に"%1"の変更を保存しますか？</source>
        <translation>Model has been edited. 
Save "%1" change before switching the scene?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に"%1"を保存しますか？</source>
        <translation>File has been edited. 
Save "%1" before switching the scene?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に以下のファイルを保存しますか？</source>
        <translation>Files have been edited. 
Save the following files before switching the scene?</translation>
    </message>
    <message>
        <source>保存確認</source>
        <translation>Confirm save</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Do not save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>次回ログイン時の自動入力設定</source>
        <translation>Auto-fill setting for next login</translation>
    </message>
    <message>
        <source>次回ログイン時にログイン情報を自動入力しますか？</source>
        <translation>Fill in the sign-in details automatically at the next sign-in?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ログ送信のお願い</source>
        <translation>Request to send log</translation>
    </message>
    <message>
        <source>[N000] 前回のセッションでアプリが異常終了しました。</source>
        <translation>[N000] App terminated unexpectedly in previous session.</translation>
    </message>
    <message>
        <source>同意して送信する</source>
        <translation>Agree and send</translation>
    </message>
    <message>
        <source>※ログにはシステム情報、デバイス情報、エラー内容のみが含まれます。</source>
        <translation>*The log contains only system information, device information and error details.</translation>
    </message>
    <message>
        <source>調査のため、&lt;font color="%1"&gt;&lt;b&gt;エラーログ送信にご協力をお願いします。&lt;/b&gt;&lt;/font&gt;</source>
        <translation>For the investigation, &lt;font color="%1"&gt;&lt;b&gt;please help us by sending the error log.&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>モデルが編集されました。
モデルを変更する前に"%1"の変更を保存しますか？</source>
        <translation>Model has been edited. 
Save "%1" change before changing the model?</translation>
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
    <name>AdjusterItemForm.ui</name>
    <message>
        <source>セット</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm.ui</name>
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
        <source>保存に失敗しました。 %1</source>
        <translation>Failed to save. %1</translation>
    </message>
    <message>
        <source>カメラの取得に失敗しました</source>
        <translation>Camera acquisition failed</translation>
    </message>
    <message>
        <source>動画ファイル %1 を再生できませんでした</source>
        <translation>The video file %1 could not be played</translation>
    </message>
    <message>
        <source>リップシンクはマイクを待っています。マイクが使えるようになると自動で始まります</source>
        <translation>Lip sync is waiting for a microphone and starts by itself once one is available</translation>
    </message>
    <message>
        <source>キーチェーンに接続できなくなりました。実行はそのまま続き、サインイン情報は次回の起動まで保たれます</source>
        <translation>The keychain can no longer be reached. The run goes on, and the sign-in is kept for the next start</translation>
    </message>
    <message>
        <source>コラボルームとの接続が切れ、ルームから退出しました</source>
        <translation>The connection to the room was lost, and you have left it</translation>
    </message>
    <message>
        <source>設定を保存できませんでした（%1）</source>
        <translation>The settings could not be saved (%1)</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めませんでした。%2 元のファイルは %1 に残し、設定は新しく保存します</source>
        <translation>The settings file could not be read. %2 The damaged file was kept as %1, and the settings are saved anew.</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読み込めず、別の名前で残すこともできません。%2 既定の設定で起動し、変更は保存されません</source>
        <translation>The settings file %1 cannot be read or moved aside. %2 This start uses the default settings, and changes are not saved.</translation>
    </message>
    <message>
        <source>設定ファイルがないため、既定の設定で起動しました。エラーで終了した実行の設定は %1 に残っています</source>
        <translation>There is no settings file, so this start uses the default settings. The settings of a run that ended with an error are kept as %1.</translation>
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
        <source>物理演算ファイル %1 を読み込めなかったため、物理演算なしで読み込みました</source>
        <translation>The physics file %1 could not be read, so the model was loaded without physics</translation>
    </message>
    <message>
        <source>モデルの変更に失敗したため元のモデルに戻しました</source>
        <translation>Failed to change the model and reverted back to the original model</translation>
    </message>
    <message>
        <source>[S000] 画像の保存に失敗しました。</source>
        <translation>[S000] Failed to save image.</translation>
    </message>
    <message>
        <source>[S001] 保存場所作成に失敗しました。</source>
        <translation>[S001] Failed to create save location.</translation>
    </message>
    <message>
        <source>[S002] 保存場所を作成する権限がありません。
アクセス権をご確認ください。</source>
        <translation>[S002] You do not have permission to create the save location.
Please check the access privileges.</translation>
    </message>
    <message>
        <source>[S003] 画像の保存に失敗しました。
アクセス権をご確認ください。</source>
        <translation>[S003] Failed to save image.
Please check the access privileges.</translation>
    </message>
    <message>
        <source>画像が保存されました</source>
        <translation>Image saved</translation>
    </message>
    <message>
        <source>"%1" は置き換えられ、保存していない変更は失われました</source>
        <translation>"%1" was replaced; its unsaved edits were not kept</translation>
    </message>
    <message>
        <source>"%1" は削除され、保存していない変更は失われました</source>
        <translation>"%1" was removed; its unsaved edits were not kept</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::Recorder</name>
    <message>
        <source>マイクが接続されていません</source>
        <translation>The microphone is not connected</translation>
    </message>
    <message>
        <source>マイク「%1」を開けなかったため、録画を開始しませんでした</source>
        <translation>The microphone &quot;%1&quot; could not be opened, so the recording did not start</translation>
    </message>
    <message>
        <source>マイク「%1」が停止しました。録画は音声なしで続きます</source>
        <translation>The microphone &quot;%1&quot; stopped. The recording goes on without sound</translation>
    </message>
    <message>
        <source>録画中にエラーが発生しました</source>
        <translation>An error occurred during recording</translation>
    </message>
    <message>
        <source>保存場所の作成に失敗しました</source>
        <translation>Failed to create save location</translation>
    </message>
    <message>
        <source>フォーマット設定がサポートされていません</source>
        <translation>The format settings are not supported</translation>
    </message>
    <message>
        <source>録画の準備に失敗しました</source>
        <translation>Recording preparations failed</translation>
    </message>
    <message>
        <source>録画開始しました</source>
        <translation>Recording has started</translation>
    </message>
    <message>
        <source>録画が保存されました</source>
        <translation>Recording has been saved</translation>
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
    <name>MocopiWindowForm.ui</name>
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
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::VevoGui</name>
    <message>
        <source>[E401]ダウンロードした %1 をインストールできませんでした。
%2</source>
        <translation>[E401] The downloaded %1 could not be installed.
%2</translation>
    </message>
    <message>
        <source>[C500]モデルのアップロードに失敗しました。</source>
        <translation>[C500] Failed to upload model.</translation>
    </message>
    <message>
        <source>[C400]モデルのダウンロードに失敗しました。</source>
        <translation>[C400] Failed to download model.</translation>
    </message>
    <message>
        <source>通信状況等ご確認の上もう一度お試しください。</source>
        <translation>Please check internet connection and try again.</translation>
    </message>
    <message>
        <source>[C401]モデルの受信に失敗しました</source>
        <translation>[C401] Failed to receive model</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>読み込めませんでした</source>
        <translation>Loading failed</translation>
    </message>
    <message>
        <source>このバージョンはご利用いただけなくなりました。最新版をダウンロードしてください。</source>
        <translation>This version can no longer be used. Please download the latest version.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemContext</name>
    <message>
        <source>配置に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>Placement failed. Please specify a folder of sequentially numbered images in the corresponding format.</translation>
    </message>
    <message>
        <source>[E200]アイテムの追加に失敗しました。 %1</source>
        <translation>[E200] Failed to add item. %1</translation>
    </message>
    <message>
        <source>[E002]アイテムの登録に失敗しました。 %1</source>
        <translation>[E002] Failed to register item. %1</translation>
    </message>
    <message>
        <source>登録に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>Registration failed. Please specify a folder of sequentially numbered images in the corresponding format.</translation>
    </message>
    <message>
        <source>[E102]アイテムの登録解除に失敗しました。 %1</source>
        <translation>[E102] Failed to unregister item. %1</translation>
    </message>
    <message>
        <source>[E400]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E400] Failed to download item. %1</translation>
    </message>
    <message>
        <source>[E401]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E401] Failed to download item. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。 %1</source>
        <translation>[L010] Failed to load. %1</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100] Failed to save. %1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemList</name>
    <message>
        <source>[E302]アイテムアイコンの登録に失敗しました。</source>
        <translation>[E302] Failed to register item icon.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CurveEditor</name>
    <message>
        <source>[E300] Failed to add.</source>
        <translation>[E300] Failed to add.</translation>
    </message>
    <message>
        <source>[E300] Failed to remove.</source>
        <translation>[E300] Failed to remove.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ParameterSettingsContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>Failed to save. %1</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>Failed to save</translation>
    </message>
    <message>
        <source>エクスポートに失敗しました。 %1</source>
        <translation>Failed to export. %1</translation>
    </message>
</context>
<context>
    <name>LipSyncFirstUseHelp</name>
    <message>
        <source>リップシンク</source>
        <translation>Lip sync</translation>
    </message>
    <message>
        <source>リップシンク機能は、マイクから入力した音声に合わせてTavrinモデルの口を動かすことのできる機能です。</source>
        <translation>Lip sync moves the mouth of a Tavrin model along with the voice from your microphone.</translation>
    </message>
    <message>
        <source>macOS版では現在、Tavrin Vantor Editorでモーションシンク設定を行っているモデルのみリップシンクで動かすことができます。</source>
        <translation>On macOS, lip sync currently moves only models whose motion sync was set up in Tavrin Vantor Editor.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Don't show this again</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MovementPanel</name>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>OtherSettingsPanel</name>
    <message>
        <source>マイクを待っています</source>
        <translation>Waiting for the microphone</translation>
    </message>
    <message>
        <source>目のパーツ</source>
        <translation>Eye parts</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える</source>
        <translation>Match the left and right blinks and brows</translation>
    </message>
    <message>
        <source>同期率</source>
        <translation>Sync rate</translation>
    </message>
    <message>
        <source>自動目パチ</source>
        <translation>Automatic blinking</translation>
    </message>
    <message>
        <source>自動目パチの頻度</source>
        <translation>Automatic blinking frequency</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>トラッキング中は自動目パチをオフにする（ウェブカメラのみ）</source>
        <translation>Turn automatic blinking off while tracking (webcam only)</translation>
    </message>
    <message>
        <source>デバイスが見つかりません</source>
        <translation>No device found</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Lip sync</translation>
    </message>
    <message>
        <source>リップシンクを有効にする</source>
        <translation>Enable lip sync</translation>
    </message>
    <message>
        <source>入力しきい値</source>
        <translation>Input threshold</translation>
    </message>
    <message>
        <source>入力ブースト</source>
        <translation>Input boost</translation>
    </message>
    <message>
        <source>入力値倍率</source>
        <translation>Input scale</translation>
    </message>
    <message>
        <source>このモデルのリップシンクを無効化する</source>
        <translation>Disable lip sync for this model</translation>
    </message>
    <message>
        <source>カメラトラッキングをリップシンクパラメータに合成する</source>
        <translation>Blend camera tracking into the lip-sync parameters</translation>
    </message>
    <message>
        <source>入力デバイス</source>
        <translation>Input device</translation>
    </message>
    <message>
        <source>口を閉じるまでの時間</source>
        <translation>Time until the mouth closes</translation>
    </message>
    <message>
        <source>リップシンク出力確認</source>
        <translation>Lip-sync output</translation>
    </message>
    <message>
        <source>( 縦 / Mouth Open )</source>
        <translation>( Mouth Open )</translation>
    </message>
    <message>
        <source>( 横 / Mouth Width )</source>
        <translation>( Mouth Width )</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>マウスの位置をウィンドウからディスプレイ基準に変更する</source>
        <translation>Measure the mouse position against the display instead of the window</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>ParameterAddSelector</name>
    <message>
        <source>(表示されているアートメッシュを選択してください)</source>
        <translation>(Select an art mesh of the shown model)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>フィルター</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>メインウィンドウに表示されているモデルからアートメッシュを選択すると、関連するパラメータのみ表示させます。</source>
        <translation>Selecting an art mesh of the model in the main window shows only the parameters related to it.</translation>
    </message>
    <message>
        <source>上書き</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>紐付け済みのパラメータ</source>
        <translation>Connected parameters</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>選択パラメータの自動変化</source>
        <translation>Animate the selected parameters</translation>
    </message>
    <message>
        <source>選択中のアートメッシュ</source>
        <translation>Selected art meshes</translation>
    </message>
</context>
<context>
    <name>ParameterSettingWindow</name>
    <message>
        <source>再生確認</source>
        <translation>Play the tutorial</translation>
    </message>
    <message>
        <source>パラメータ設定についてのチュートリアル動画があります。再生しますか？
再生時間は%1:%2です。</source>
        <translation>There is a tutorial video about the parameter settings. Play it?
It runs for %1:%2.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>チュートリアル動画を見る</source>
        <translation>Watch the tutorial video</translation>
    </message>
    <message>
        <source>【リップシンク対応中】</source>
        <translation>[Driven by lip sync]</translation>
    </message>
    <message>
        <source>その他設定</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>アイテム パラメータ設定 【%1】</source>
        <translation>Item parameter settings [%1]</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Hand tracking</translation>
    </message>
    <message>
        <source>パラメータ設定 【%1】</source>
        <translation>Parameter settings [%1]</translation>
    </message>
    <message>
        <source>パラメータ設定の読込</source>
        <translation>Load parameter settings</translation>
    </message>
    <message>
        <source>パーフェクトシンク</source>
        <translation>Perfect sync</translation>
    </message>
    <message>
        <source>ユーザー定義</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>ユーザー定義には、プラグインやスクリプトで追加したパラメータが表示されます。</source>
        <translation>User-defined shows the parameters that plug-ins and scripts added.</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Lip sync</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>上書保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>両手</source>
        <translation>Both hands</translation>
    </message>
    <message>
        <source>体</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>入力値を表示</source>
        <translation>Show input values</translation>
    </message>
    <message>
        <source>入力値を非表示</source>
        <translation>Hide input values</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Close all</translation>
    </message>
    <message>
        <source>別名で保存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>動きの設定</source>
        <translation>Movement settings</translation>
    </message>
    <message>
        <source>口</source>
        <translation>Mouth</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Right hand</translation>
    </message>
    <message>
        <source>右脚</source>
        <translation>Right leg</translation>
    </message>
    <message>
        <source>右腕</source>
        <translation>Right arm</translation>
    </message>
    <message>
        <source>右足</source>
        <translation>Right foot</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Left hand</translation>
    </message>
    <message>
        <source>左脚</source>
        <translation>Left leg</translation>
    </message>
    <message>
        <source>左腕</source>
        <translation>Left arm</translation>
    </message>
    <message>
        <source>左足</source>
        <translation>Left foot</translation>
    </message>
    <message>
        <source>手の左右を入れ替える</source>
        <translation>Swap left and right hands</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>物理演算</source>
        <translation>Physics</translation>
    </message>
    <message>
        <source>目</source>
        <translation>Eye</translation>
    </message>
    <message>
        <source>眉</source>
        <translation>Brow</translation>
    </message>
    <message>
        <source>自動再生</source>
        <translation>Auto playback</translation>
    </message>
    <message>
        <source>舌</source>
        <translation>Tongue</translation>
    </message>
    <message>
        <source>設定全体をコピー</source>
        <translation>Copy all settings</translation>
    </message>
    <message>
        <source>設定全体を貼り付け</source>
        <translation>Paste all settings</translation>
    </message>
    <message>
        <source>頬</source>
        <translation>Cheek</translation>
    </message>
    <message>
        <source>顎</source>
        <translation>Jaw</translation>
    </message>
    <message>
        <source>顔</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>鼻</source>
        <translation>Nose</translation>
    </message>
    <message>
        <source>全体倍率</source>
        <translation>Overall scale</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm.ui</name>
    <message>
        <source>全体倍率</source>
        <translation>Overall scale</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm.ui</name>
    <message>
        <source>動きの倍率</source>
        <translation>Motion scale</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>The closer to 0%, the less the Tavrin model moves with your body;</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>the closer to 200%, the more it moves.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>The closer to 0%, the more directly your body's movement is passed to the model.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>The closer to 100%, the slower it reacts,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>but small shakes of your body are evened out and it moves smoothly.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>Repeat type</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* Set the playback speed to %1 ms or more</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>Curve editor</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>Copy entire curve</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>Hide default value</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>Show default value</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>Disable snapping</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>Enable snapping</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bezier</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>Invert Step</translation>
    </message>
</context>
<context>
    <name>DrawableColorPicker</name>
    <message>
        <source>乗算</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>スクリーン</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>DrawableEditor</name>
    <message>
        <source>パーツ</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>アートメッシュ</source>
        <translation>ArtMesh</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>非表示のアートメッシュを検索</source>
        <translation>Search hidden ArtMesh</translation>
    </message>
    <message>
        <source>アイテムの接着可能を変更</source>
        <translation>Change item’s attachability</translation>
    </message>
    <message>
        <source>乗算/スクリーン色を変更</source>
        <translation>Change color for multiply/screen</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>All</translation>
    </message>
    <message>
        <source>アートメッシュを選択して検索</source>
        <translation>Select ArtMesh and search</translation>
    </message>
    <message>
        <source>検索解除</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>SceneObjectListWindow</name>
    <message>
        <source>アイテム操作</source>
        <translation>Item management</translation>
    </message>
    <message>
        <source>全てのアイテムを削除</source>
        <translation>Delete all items</translation>
    </message>
</context>
<context>
    <name>SceneObjectRow</name>
    <message>
        <source>パラメータ設定</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Expression/Motion</translation>
    </message>
    <message>
        <source>静止画</source>
        <translation>Still image</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>アートメッシュ編集</source>
        <translation>Edit ArtMesh</translation>
    </message>
    <message>
        <source>このモデルの全アイテムを選択</source>
        <translation>Select all items for this model</translation>
    </message>
    <message>
        <source>モデルに追従</source>
        <translation>Pin to model</translation>
    </message>
    <message>
        <source>反転機能</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>Animation FPS</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>挟み込み機能</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>下のモデルに挟む</source>
        <translation>Insert into the model below</translation>
    </message>
    <message>
        <source>下のモデルを挟む</source>
        <translation>Sandwich the model below</translation>
    </message>
    <message>
        <source>挟む位置 (奥)</source>
        <translation>Insert position (back)</translation>
    </message>
    <message>
        <source>(手前)</source>
        <translation>(front)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>MainForm.ui</name>
    <message>
        <source>モデル一覧</source>
        <translation>Model list</translation>
    </message>
    <message>
        <source>カメラ設定</source>
        <translation>Camera settings</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>Background settings</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>Effect settings</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>Collaboration function</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Item list</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>Item management</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Expression/Motion</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>Settings/Other</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>Scene settings</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>Save model settings</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>Lock model</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>位置、拡縮、回転のリセット</source>
        <translation>Reset position, expansion, contraction, and rotation</translation>
    </message>
    <message>
        <source>選択されたモデル/アイテムの位置をリセットします。</source>
        <translation>Reset the position of the selected model/item.</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Do not show next time</translation>
    </message>
    <message>
        <source>モデルに追従しているアイテムを除く、すべてのモデル/アイテムの位置をリセットします。
よろしいですか？</source>
        <translation>Reset the positions of all models/items except items following a model.
Are you sure?</translation>
    </message>
    <message>
        <source>設定を保存できていません: %1（%2）</source>
        <translation>Settings are not being saved: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainWindowTips.ui</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← Model, camera, background, effect and other settings are here</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>A locked model does not move with the mouse →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Tip: the mouse wheel changes the size of the model</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Do not show next time</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm.ui</name>
    <message>
        <source>アップデート</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>selvo Account</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Create animation data</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Vantor 連携</source>
        <translation>Vantor Plugin</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>HelpMenuPopup</name>
    <message>
        <source>selvo VEVOについて</source>
        <translation>About selvo VEVO</translation>
    </message>
    <message>
        <source>簡易機能説明を表示する</source>
        <translation>Show quick tutorial</translation>
    </message>
    <message>
        <source>チュートリアル</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>画面説明</source>
        <translation>Screen Explanation</translation>
    </message>
    <message>
        <source>お問い合わせ</source>
        <translation>Inquiries</translation>
    </message>
</context>
<context>
    <name>ModelCopyrightHelp</name>
    <message>
        <source>モデル改変時の注意事項！</source>
        <translation>Notes on model modification!</translation>
    </message>
    <message>
        <source>他の人が作ったモデルを改変するときは、必ずモデルの利用規約を確認してください。</source>
        <translation>Before modifying a model someone else made, always check the model's terms of use.</translation>
    </message>
    <message>
        <source>利用規約で改変が許されていないモデルは、改変して配信や公開に使わないでください。</source>
        <translation>Do not modify a model whose terms forbid it, nor use such a modification for streaming or publishing.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Do not show next time</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SLTitleBarContents</name>
    <message>
        <source>●録画中</source>
        <translation>● Recording</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>コピーしました</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>コピーに失敗しました</source>
        <translation>Copy failed</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Screenshot</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm.ui</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Do not save</translation>
    </message>
</context>
<context>
    <name>ScreenshotWindow</name>
    <message>
        <source>スクリーンショットプレビュー</source>
        <translation>Screenshot preview</translation>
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
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm.ui</name>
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
        <source>マイク待ち</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>Facial camera has been reset</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm.ui</name>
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
    <message>
        <source>No Display</source>
        <translation>No Display</translation>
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
    <message>
        <source>No Display</source>
        <translation>No Display</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm</name>
    <message>
        <source>アップデート</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>selvo Account</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Create animation data</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Vantor 連携</source>
        <translation>Vantor Plugin</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>モデル一覧</source>
        <translation>Model list</translation>
    </message>
    <message>
        <source>カメラ設定</source>
        <translation>Camera settings</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>Background settings</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>Effect settings</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>Collaboration function</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Item list</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>Item management</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Expression/Motion</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>Parameter settings</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>Settings/Other</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>Scene settings</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>Save model settings</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>Lock model</translation>
    </message>
</context>
<context>
    <name>MainWindowTips</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← Model, camera, background, effect and other settings are here</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>A locked model does not move with the mouse →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Tip: the mouse wheel changes the size of the model</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Do not show next time</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm</name>
    <message>
        <source>動きの倍率</source>
        <translation>Motion scale</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>The closer to 0%, the less the Tavrin model moves with your body;</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>the closer to 200%, the more it moves.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>The closer to 0%, the more directly your body's movement is passed to the model.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>The closer to 100%, the slower it reacts,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>but small shakes of your body are evened out and it moves smoothly.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>Repeat type</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* Set the playback speed to %1 ms or more</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>Curve editor</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>Copy entire curve</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>Hide default value</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>Show default value</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>Disable snapping</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>Enable snapping</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bezier</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>Invert Step</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm</name>
    <message>
        <source>全体倍率</source>
        <translation>Overall scale</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Do not save</translation>
    </message>
</context>
<context>
    <name>SceneModelStrip</name>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* A file with the same name exists</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Fade out</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>Save destination folder</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Save destination</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>Create new expression</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>Display physics parameters</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Expression editing</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm.ui</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* A file with the same name exists</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Fade out</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>Save destination folder</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Save destination</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>Create new expression</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>Display physics parameters</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Expression editing</translation>
    </message>
</context>
<context>
    <name>EditorPanelDelegateForm</name>
    <message>
        <source>(*) 乗算</source>
        <translation>(*) Multiply</translation>
    </message>
    <message>
        <source>(+) 加算</source>
        <translation>(+) Add</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) Overwrite</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>mode</translation>
    </message>
</context>
<context>
    <name>EditorPanelDelegateForm.ui</name>
    <message>
        <source>(*) 乗算</source>
        <translation>(*) Multiply</translation>
    </message>
    <message>
        <source>(+) 加算</source>
        <translation>(+) Add</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) Overwrite</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>mode</translation>
    </message>
</context>
<context>
    <name>MotionListForm</name>
    <message>
        <source>モーション</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>Load motion file</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>Create new expression / Edit new custom model</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Clear expression</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>Load expression file</translation>
    </message>
</context>
<context>
    <name>MotionListForm.ui</name>
    <message>
        <source>モーション</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>Load motion file</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>Create new expression / Edit new custom model</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Clear expression</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>Load expression file</translation>
    </message>
</context>
<context>
    <name>MotionListWindow</name>
    <message>
        <source>アイテム 表情・モーション 【%1】</source>
        <translation>Item Expression/Motion {%1}</translation>
    </message>
    <message>
        <source>表情・モーション 【%1】</source>
        <translation>Expression/Motion {%1}</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm</name>
    <message>
        <source>%1の削除</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1 will be deleted from selvo VEVO. 
Would you like to continue?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>Display only items with shortcuts</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>Not saved, would you like to close the window?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Close all</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Enable shortcuts in background mode</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>表情編集中</source>
        <translation>Editing</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm.ui</name>
    <message>
        <source>%1の削除</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1 will be deleted from selvo VEVO. 
Would you like to continue?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>Display only items with shortcuts</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>Not saved, would you like to close the window?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Close all</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Enable shortcuts in background mode</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>表情編集中</source>
        <translation>Editing</translation>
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
        <translation>Duplicate key</translation>
    </message>
    <message>
        <source>キーを離すとオフ</source>
        <translation>Off when key is released</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>Stop when key is released</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Fade-out</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Fade-in</translation>
    </message>
    <message>
        <source>フェード設定</source>
        <translation>Fading settings</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>Motion mode</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>Overwrite Physics</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Enable shortcuts in background mode</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Edit Expression</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Normal</translation>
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
        <translation>Duplicate key</translation>
    </message>
    <message>
        <source>キーを離すとオフ</source>
        <translation>Off when key is released</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>Stop when key is released</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Fade-out</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Fade-in</translation>
    </message>
    <message>
        <source>フェード設定</source>
        <translation>Fading settings</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>Motion mode</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>Overwrite Physics</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Enable shortcuts in background mode</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Edit Expression</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::SceneContext</name>
    <message>
        <source>読み込めるシーンファイルではありません: 開けません (%1)
%2</source>
        <translation>This file is not a readable scene: it cannot be opened (%1)
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: %1 MiB より大きいファイルです
%2</source>
        <translation>This file is not a readable scene: it is larger than %1 MiB
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: ファイルが空です
%1</source>
        <translation>This file is not a readable scene: it is empty
%1</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: JSON ではありません
%1</source>
        <translation>This file is not a readable scene: it is not JSON
%1</translation>
    </message>
    <message>
        <source>シーンの設定を保存できませんでした。 %1</source>
        <translation>The scene's settings could not be saved. %1</translation>
    </message>
    <message>
        <source>シーンを上書きできませんでした。 %1</source>
        <translation>The scene could not be overwritten. %1</translation>
    </message>
    <message>
        <source>シーンを上書きしました</source>
        <translation>The scene has been overwritten</translation>
    </message>
    <message>
        <source>コラボユーザー %1 が見つかりません</source>
        <translation>Cannot find collaborative user %1</translation>
    </message>
    <message>
        <source>コラボユーザー %1 をロックします</source>
        <translation>Lock collaborative user %1</translation>
    </message>
</context>
<context>
    <name>ScenePanel</name>
    <message>
        <source>表示名</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>キーが重複しています</source>
        <translation>Duplicate key</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Enable shortcuts in background mode</translation>
    </message>
    <message>
        <source>シーン</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>シーンの上書き</source>
        <translation>Overwrite Scene</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>SceneWindow</name>
    <message>
        <source>シーン設定</source>
        <translation>Scene settings</translation>
    </message>
    <message>
        <source>シーンの作成</source>
        <translation>Create Scene</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>シーンの上書き保存</source>
        <translation>Overwrite Scene and Save</translation>
    </message>
    <message>
        <source>同名のシーンが存在します。
上書きしてよろしいですか？</source>
        <translation>A scene that has the same name already exists. 
Are you sure you want to overwrite it?</translation>
    </message>
</context>
<context>
    <name>BlendModeComboBox</name>
    <message>
        <source>オーバーレイ</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>スクリーン</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>ソフトライト</source>
        <translation>Soft Light</translation>
    </message>
    <message>
        <source>乗算</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>加算</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>合成モード</source>
        <translation>Blending mode</translation>
    </message>
    <message>
        <source>焼き込みカラー</source>
        <translation>Color Burn</translation>
    </message>
    <message>
        <source>焼き込みリニア</source>
        <translation>Linear Burn</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>Aberration</name>
    <message>
        <source>色収差（イラスト）</source>
        <translation>Color aberration (illustration)</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
</context>
<context>
    <name>AberrationCamera</name>
    <message>
        <source>曲率</source>
        <translation>Curvature</translation>
    </message>
    <message>
        <source>色収差（カメラ）</source>
        <translation>Color aberration (camera)</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
</context>
<context>
    <name>Binary</name>
    <message>
        <source>しきい値</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>二値化</source>
        <translation>Binary</translation>
    </message>
</context>
<context>
    <name>BlendColor</name>
    <message>
        <source>ブレンドカラー（モデル）</source>
        <translation>Blend color (model)</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>Blur</name>
    <message>
        <source>ぼかし</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>Range</translation>
    </message>
</context>
<context>
    <name>Brightness</name>
    <message>
        <source>コントラスト</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>明るさ・コントラスト</source>
        <translation>Brightness &amp; Contrast</translation>
    </message>
</context>
<context>
    <name>Colorize</name>
    <message>
        <source>色相</source>
        <translation>Hue</translation>
    </message>
</context>
<context>
    <name>Fisheye</name>
    <message>
        <source>中心位置</source>
        <translation>Center position</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>魚眼レンズ</source>
        <translation>Fisheye lens</translation>
    </message>
</context>
<context>
    <name>Gradation</name>
    <message>
        <source>グラデーション</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>End position</translation>
    </message>
    <message>
        <source>終了色</source>
        <translation>End color</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>開始色</source>
        <translation>Start color</translation>
    </message>
</context>
<context>
    <name>LensBlur</name>
    <message>
        <source>ぼかし</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>テクスチャサイズを縮小</source>
        <translation>Reduce texture size</translation>
    </message>
    <message>
        <source>レンズぼかし</source>
        <translation>Lens Blur</translation>
    </message>
    <message>
        <source>六角形</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>円形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>Negation</name>
    <message>
        <source>ネガポジ反転</source>
        <translation>Negation</translation>
    </message>
</context>
<context>
    <name>AreaScaling</name>
    <message>
        <source>縁取り</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>Dither</name>
    <message>
        <source>ディザ</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>粗さ</source>
        <translation>roughness</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>Grain</name>
    <message>
        <source>フィルムグレイン</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>ノイズの大きさ</source>
        <translation>Noise magnitude</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>Brightness Correction</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animation</translation>
    </message>
</context>
<context>
    <name>Halftone</name>
    <message>
        <source>ハーフトーン</source>
        <translation>Half-tone</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>シアンの量</source>
        <translation>Cyan amount</translation>
    </message>
    <message>
        <source>マゼンタの量</source>
        <translation>Magenta amount</translation>
    </message>
    <message>
        <source>イエローの量</source>
        <translation>Yellow amount</translation>
    </message>
    <message>
        <source>ブラックの量</source>
        <translation>Black amount</translation>
    </message>
    <message>
        <source>明るい範囲</source>
        <translation>Range of brightness</translation>
    </message>
    <message>
        <source>暗い範囲</source>
        <translation>Range of darkness</translation>
    </message>
</context>
<context>
    <name>Mosaic</name>
    <message>
        <source>モザイク</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>線画抽出</source>
        <translation>Line-drawing extraction</translation>
    </message>
    <message>
        <source>線の太さ</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>元画像を表示</source>
        <translation>Show original image</translation>
    </message>
    <message>
        <source>線の濃さ</source>
        <translation>Line density</translation>
    </message>
</context>
<context>
    <name>Shadow</name>
    <message>
        <source>影</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>TextureSynthesis</name>
    <message>
        <source>テクスチャ合成</source>
        <translation>Texture Composition</translation>
    </message>
    <message>
        <source>画像の表示方法</source>
        <translation>Image Presentation</translation>
    </message>
    <message>
        <source>引き伸ばし</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>タイル</source>
        <translation>Tiling</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>Select Image</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>Vignette</name>
    <message>
        <source>ビネット</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>最大ぼかし</source>
        <translation>Maximum blur</translation>
    </message>
    <message>
        <source>最大色収差</source>
        <translation>Maximum chromatic aberration</translation>
    </message>
</context>
<context>
    <name>NestedBlurSlider</name>
    <message>
        <source>範囲</source>
        <translation>Range</translation>
    </message>
</context>
<context>
    <name>Glow</name>
    <message>
        <source>グロー</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>Diffusion</name>
    <message>
        <source>ディフュージョン</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>Bloom</name>
    <message>
        <source>ブルーム</source>
        <translation>Bloom</translation>
    </message>
    <message>
        <source>しきい値</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>Flare</name>
    <message>
        <source>フレア</source>
        <translation>Flare</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>Backlight</name>
    <message>
        <source>バックライト</source>
        <translation>Backlight</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>Gaming</name>
    <message>
        <source>ゲーミング</source>
        <translation>Gaming</translation>
    </message>
    <message>
        <source>周期</source>
        <translation>cycle</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>発光</source>
        <translation>luminescence</translation>
    </message>
</context>
<context>
    <name>LensFlare</name>
    <message>
        <source>レンズフレア</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>光源の位置 X</source>
        <translation>Light source position X</translation>
    </message>
    <message>
        <source>光源の位置 Y</source>
        <translation>Light source position Y</translation>
    </message>
    <message>
        <source>光度</source>
        <translation>Luminous intensity</translation>
    </message>
    <message>
        <source>揺れ</source>
        <translation>Shaking</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>光条を表示</source>
        <translation>Show diffraction spikes</translation>
    </message>
    <message>
        <source>光条の数</source>
        <translation>Number of rays of light</translation>
    </message>
    <message>
        <source>光条の長さ</source>
        <translation>Length of rays of light</translation>
    </message>
    <message>
        <source>レンズフレア（ベール）を表示</source>
        <translation>Show lens flare (veil)</translation>
    </message>
    <message>
        <source>ゴーストを表示</source>
        <translation>Show ghost</translation>
    </message>
    <message>
        <source>ゴーストの形</source>
        <translation>Shape of ghost</translation>
    </message>
    <message>
        <source>ゴーストの大きさ</source>
        <translation>Size of ghost</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）を表示</source>
        <translation>Show lens flare (edge)</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の大きさ</source>
        <translation>Size of lens flare (edge)</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の強さ</source>
        <translation>Strength of lens flare (edge)</translation>
    </message>
</context>
<context>
    <name>CameraMap</name>
    <message>
        <source>簡易カメラマップ</source>
        <translation>Simplified camera map</translation>
    </message>
    <message>
        <source>消失点を表示</source>
        <translation>Display vanishing point</translation>
    </message>
    <message>
        <source>消失点 X</source>
        <translation>Vanishing point X</translation>
    </message>
    <message>
        <source>消失点 Y</source>
        <translation>Vanishing point Y</translation>
    </message>
    <message>
        <source>移動 X</source>
        <translation>Movement X</translation>
    </message>
    <message>
        <source>移動 Y</source>
        <translation>Movement Y</translation>
    </message>
</context>
<context>
    <name>CameraShake</name>
    <message>
        <source>手ぶれ</source>
        <translation>Camera shake</translation>
    </message>
    <message>
        <source>ズーム</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>揺れの速さ X</source>
        <translation>Shaking speed X</translation>
    </message>
    <message>
        <source>揺れの速さ Y</source>
        <translation>Shaking speed Y</translation>
    </message>
    <message>
        <source>揺れの大きさ X</source>
        <translation>Shaking magnitude X</translation>
    </message>
    <message>
        <source>揺れの大きさ Y</source>
        <translation>Shaking magnitude Y</translation>
    </message>
</context>
<context>
    <name>Glitch</name>
    <message>
        <source>グリッチ</source>
        <translation>Glitch</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>色収差</source>
        <translation>chromatic aberration</translation>
    </message>
    <message>
        <source>ずれ X</source>
        <translation>Gap X</translation>
    </message>
    <message>
        <source>ずれ Y</source>
        <translation>Gap Y</translation>
    </message>
</context>
<context>
    <name>EditableParticleItem</name>
    <message>
        <source>パーティクル</source>
        <translation>Particle</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>Select Image</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>速度 X</source>
        <translation>Velocity X</translation>
    </message>
    <message>
        <source>速度 X のばらつき</source>
        <translation>Velocity X Variation</translation>
    </message>
    <message>
        <source>速度 Y</source>
        <translation>Velocity Y</translation>
    </message>
    <message>
        <source>速度 Y のばらつき</source>
        <translation>Velocity Y Variation</translation>
    </message>
    <message>
        <source>加速度 X</source>
        <translation>Acceleration X</translation>
    </message>
    <message>
        <source>加速度 X のばらつき</source>
        <translation>Acceleration X Variation</translation>
    </message>
    <message>
        <source>加速度 Y</source>
        <translation>Acceleration Y</translation>
    </message>
    <message>
        <source>加速度 Y のばらつき</source>
        <translation>Acceleration Y Variation</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>寿命</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>大きさのばらつき</source>
        <translation>Size Variation</translation>
    </message>
    <message>
        <source>自動回転</source>
        <translation>Auto Rotate</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>回転のばらつき</source>
        <translation>Rotation Variation</translation>
    </message>
    <message>
        <source>エミッター X</source>
        <translation>Emitter X</translation>
    </message>
    <message>
        <source>エミッター Y</source>
        <translation>Emitter Y</translation>
    </message>
    <message>
        <source>エミッター W</source>
        <translation>Emitter W</translation>
    </message>
    <message>
        <source>エミッター H</source>
        <translation>Emitter H</translation>
    </message>
    <message>
        <source>乱流</source>
        <translation>Turbulance</translation>
    </message>
</context>
<context>
    <name>EditableParticle</name>
    <message>
        <source>編集可能パーティクル</source>
        <translation>Editable Particle</translation>
    </message>
    <message>
        <source>パーティクルを追加</source>
        <translation>Add Particle</translation>
    </message>
</context>
<context>
    <name>Smoke</name>
    <message>
        <source>煙</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>RainWindow</name>
    <message>
        <source>雨の窓</source>
        <translation>Rain Window</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Blur</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>雪</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>Visible: Small</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>Visible: Medium</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>Visible: Large</translation>
    </message>
</context>
<context>
    <name>Dust</name>
    <message>
        <source>ほこり</source>
        <translation>Dust</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>Visible: Small</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>Visible: Medium</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>Visible: Large</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>強度</source>
        <translation>Intensity</translation>
    </message>
</context>
<context>
    <name>Confetti</name>
    <message>
        <source>紙吹雪</source>
        <translation>Confetti</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>回転の速さ</source>
        <translation>Rotation speed</translation>
    </message>
</context>
<context>
    <name>Comet</name>
    <message>
        <source>流れ星</source>
        <translation>Shooting star</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>AfterImage</name>
    <message>
        <source>残像</source>
        <translation>After Image</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>opacity</translation>
    </message>
</context>
<context>
    <name>CRT</name>
    <message>
        <source>ブラウン管</source>
        <translation>CRT</translation>
    </message>
    <message>
        <source>色収差</source>
        <translation>Chromatic aberration</translation>
    </message>
    <message>
        <source>色収差の強さ</source>
        <translation>Chromatic aberration strength</translation>
    </message>
    <message>
        <source>画面の歪み</source>
        <translation>Screen distortion</translation>
    </message>
    <message>
        <source>歪みの強さ</source>
        <translation>Distortion strength</translation>
    </message>
    <message>
        <source>モニター風</source>
        <translation>Monitor style</translation>
    </message>
    <message>
        <source>走査線</source>
        <translation>Scan line</translation>
    </message>
    <message>
        <source>走査線の速さ</source>
        <translation>Scan line speed</translation>
    </message>
    <message>
        <source>走査線の合成量</source>
        <translation>Composite amount of scan line</translation>
    </message>
    <message>
        <source>走査線の太さ</source>
        <translation>Scan line size</translation>
    </message>
    <message>
        <source>ノイズ (ちらつき)</source>
        <translation>Noise (flickering)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ)</source>
        <translation>Noise (shift)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ) の移動時間</source>
        <translation>Travel time of noise (shift)</translation>
    </message>
</context>
<context>
    <name>Posterize</name>
    <message>
        <source>ポスタリゼーション</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>Brightness Correction</translation>
    </message>
    <message>
        <source>階調</source>
        <translation>tone gradation</translation>
    </message>
</context>
<context>
    <name>RadialBlur</name>
    <message>
        <source>ぼかしの強さ</source>
        <translation>Blur intensity</translation>
    </message>
    <message>
        <source>ぼかし（放射）</source>
        <translation>Blur (radial)</translation>
    </message>
</context>
<context>
    <name>Saturation</name>
    <message>
        <source>彩度</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>Sharpen</name>
    <message>
        <source>シャープネス</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Strength</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>スポイト</source>
        <translation>Eyedropper</translation>
    </message>
    <message>
        <source>彩度の許容範囲</source>
        <translation>Saturation error range</translation>
    </message>
    <message>
        <source>明度の許容範囲</source>
        <translation>Brightness error range</translation>
    </message>
    <message>
        <source>置換前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>置換後</source>
        <translation>After</translation>
    </message>
    <message>
        <source>色相の許容範囲</source>
        <translation>Hue error range</translation>
    </message>
    <message>
        <source>色置換</source>
        <translation>Swap Color</translation>
    </message>
</context>
<context>
    <name>TintTritone</name>
    <message>
        <source>カラートーン</source>
        <translation>Color Tone</translation>
    </message>
    <message>
        <source>シャドウ</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>トーン数</source>
        <translation>Number of Tones</translation>
    </message>
    <message>
        <source>ハイライト</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>中間色</source>
        <translation>Midtones</translation>
    </message>
</context>
<context>
    <name>Woble</name>
    <message>
        <source>ゆらぎ</source>
        <translation>Woble</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>複雑さ</source>
        <translation>Complexity</translation>
    </message>
</context>
<context>
    <name>ColorCorrectionController</name>
    <message>
        <source>ブレンドカラー</source>
        <translation>Blend color</translation>
    </message>
    <message>
        <source>色調補正（%1）</source>
        <translation>Color correction (%1)</translation>
    </message>
</context>
<context>
    <name>EffectWindow</name>
    <message>
        <source>エフェクト設定</source>
        <translation>Effect settings</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>全てリセット</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>背景をリセット</source>
        <translation>Reset background</translation>
    </message>
    <message>
        <source>モデルをリセット</source>
        <translation>Reset model</translation>
    </message>
    <message>
        <source>全体をリセット</source>
        <translation>Reset overall</translation>
    </message>
</context>
<context>
    <name>LayerController</name>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>ShaderController</name>
    <message>
        <source>βマークのついたエフェクトは開発中です。</source>
        <translation>Effects marked with beta are under development.</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>エフェクトを追加</source>
        <translation>Add effect</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>パーティクル</source>
        <translation>Particle</translation>
    </message>
    <message>
        <source>新着</source>
        <translation>New</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>特殊効果（%1）</source>
        <translation>Special Effects (%1)</translation>
    </message>
    <message>
        <source>現在設定しているプラグインは将来 &lt;br&gt;使えなくなる可能性があります。</source>
        <translation>The plugin currently set &lt;br&gt;could become unusable in the future.</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>AmbientLight</name>
    <message>
        <source>ウィンドウ</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>グラデーションを適用</source>
        <translation>Apply gradation</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>参照する画面を選択</source>
        <translation>Select the reference screen</translation>
    </message>
    <message>
        <source>環境光</source>
        <translation>Environmental lighting</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>End position</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Start position</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::MotionRecorderContext</name>
    <message>
        <source>モーションを書き出せませんでした。 %1</source>
        <translation>The motion could not be exported. %1</translation>
    </message>
    <message>
        <source>動画ファイルを選択</source>
        <translation>Select video file</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>音声のみ</source>
        <translation>Audio only</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>実験的機能のため非常に重い可能性があります</source>
        <translation>This is a pre-release feature and may run very slowly.</translation>
    </message>
    <message>
        <source>録画中...</source>
        <translation>Recording...</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>MotionRecorderWindow</name>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Create animation data</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示</source>
        <translation>Show Physics Parameters</translation>
    </message>
    <message>
        <source>物理演算パラメータを非表示</source>
        <translation>Hide Physics Parameters</translation>
    </message>
    <message>
        <source>対象モデル:</source>
        <translation>Target model:</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>録画中</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>ファイル読み込み</source>
        <translation>File import</translation>
    </message>
    <message>
        <source>スムージング:</source>
        <translation>Smoothing:</translation>
    </message>
    <message>
        <source>すべてのパラメータを書き出し対象に選択/解除</source>
        <translation>Select/deselect all parameters to be output</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>録画したモーションを再生/停止</source>
        <translation>Play/stop recorded motion</translation>
    </message>
    <message>
        <source>タイムライン</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>先頭に戻る</source>
        <translation>Return to first frame</translation>
    </message>
    <message>
        <source>1フレーム前に戻る</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>再生/一時停止</source>
        <translation>Play/pause</translation>
    </message>
    <message>
        <source>1フレーム進む</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>末尾に移動</source>
        <translation>Move to last frame</translation>
    </message>
    <message>
        <source>速度:</source>
        <translation>Velocity:</translation>
    </message>
    <message>
        <source>ループ再生</source>
        <translation>Loop playback</translation>
    </message>
    <message>
        <source>パラメータを選択してください</source>
        <translation>Please select a Parameter</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm.ui</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>Zoom out (timeline)</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>Zoom in (timeline)</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>Zoom out (timeline)</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>Zoom in (timeline)</translation>
    </message>
</context>
<context>
    <name>CollaborationJoin</name>
    <message>
        <source>アジア</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>オーストラリア</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>カナダ（東）</source>
        <translation>Canada (East)</translation>
    </message>
    <message>
        <source>中国本土</source>
        <translation>Mainland China</translation>
    </message>
    <message>
        <source>ヨーロッパ</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>香港</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>インド</source>
        <translation>India</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>南アフリカ</source>
        <translation>South Africa</translation>
    </message>
    <message>
        <source>南米</source>
        <translation>South America</translation>
    </message>
    <message>
        <source>韓国</source>
        <translation>South Korea</translation>
    </message>
    <message>
        <source>トルコ</source>
        <translation>Türkiye</translation>
    </message>
    <message>
        <source>アラブ首長国連邦</source>
        <translation>United Arab Emirates</translation>
    </message>
    <message>
        <source>アメリカ（東）</source>
        <translation>America (East)</translation>
    </message>
    <message>
        <source>アメリカ（西）</source>
        <translation>America (West)</translation>
    </message>
    <message>
        <source>アメリカ（南中部）</source>
        <translation>America (South Central)</translation>
    </message>
    <message>
        <source>ロシア</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>ロシア（東）</source>
        <translation>Russia (East)</translation>
    </message>
    <message>
        <source>入室に失敗しました。一度切断しますので、再度お試しください。</source>
        <translation>Failed to join the Room. Please try again.</translation>
    </message>
    <message>
        <source>入室に失敗しました。部屋の人数が上限を超えています。</source>
        <translation>Failed to join the room. The number of people in the room exceeds the limit.</translation>
    </message>
    <message>
        <source>存在しないルームIDが一定回数連続して入力されたため、コラボ機能の使用が3分間ロックされます。&lt;br/&gt;時間を空けて再度お試しください。</source>
        <translation>Collaboration function is locked for 3 minutes due to too many attempts to connect to room ID that does not exist. &lt;br/&gt;Please try again later.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>入室に失敗しました。ID等確認の上、再度お試しください。</source>
        <translation>Failed to join the room. Please check your ID, etc. and try again.</translation>
    </message>
    <message>
        <source>ルームIDが存在しません。</source>
        <translation>Room ID does not exist.</translation>
    </message>
    <message>
        <source>入室に失敗しました。再度お試しください。</source>
        <translation>Failed to join the Room. Please try again.</translation>
    </message>
    <message>
        <source>接続に失敗しました。ネットワーク接続を確認して再度お試しください。</source>
        <translation>Failed to connect. Please check your network connection and try again.</translation>
    </message>
    <message>
        <source>接続エラー</source>
        <translation>Connection error</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm.ui</name>
    <message>
        <source>ルームを作る</source>
        <translation>Create room</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>Join room</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>Room ID</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* Room ID is invalid</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* User name must be 16 characters or less</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* User name is not set</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>Send model data</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>Model and parameter data will be sent to collaboration partners&lt;br&gt;(Model data is deleted when you leave the room)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>Send tracking data</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>Camera tracking data will be sent to collaboration partners&lt;br&gt;(No model data will be sent, and collaboration partners will set the model.)</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>Select tracking</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* Tracking not selected</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>Create Room</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>Join</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm</name>
    <message>
        <source>ルームを作る</source>
        <translation>Create room</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>Join room</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>Room ID</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* Room ID is invalid</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* User name must be 16 characters or less</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* User name is not set</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>Send model data</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>Model and parameter data will be sent to collaboration partners&lt;br&gt;(Model data is deleted when you leave the room)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>Send tracking data</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>Camera tracking data will be sent to collaboration partners&lt;br&gt;(No model data will be sent, and collaboration partners will set the model.)</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>Select tracking</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* Tracking not selected</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>Create Room</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>Join</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinWindow</name>
    <message>
        <source>ルームに入る</source>
        <translation>Enter room</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm.ui</name>
    <message>
        <source>ルームID</source>
        <translation>Room ID</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sync model move</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(whole)</translation>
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
        <translation>User name</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>Leave collaboration room</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm</name>
    <message>
        <source>ルームID</source>
        <translation>Room ID</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sync model move</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(whole)</translation>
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
        <translation>User name</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>Leave collaboration room</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomWindow</name>
    <message>
        <source>コラボルーム</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>退出確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>コラボルームから退出しますか？
ルーム内に参加者がいる場合は、
再入室できます。</source>
        <translation>Leave collaboration room?
If there is a participant in the room,
you will be able to rejoin.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm.ui</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sync model move</translation>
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
        <translation>Same window</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>New window</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sync model move</translation>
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
        <translation>Same window</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>New window</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CollaborationContext</name>
    <message>
        <source>[C901] カメラが選択されていません</source>
        <translation>[C901] No camera selected</translation>
    </message>
    <message>
        <source>[C902] ユーザー名が不正です</source>
        <translation>[C902] Invalid username</translation>
    </message>
    <message>
        <source>[C903] ルームIDが不正です</source>
        <translation>[C903] Invalid room ID</translation>
    </message>
    <message>
        <source>[C900] 入室に失敗しました</source>
        <translation>[C900] Failed to join room</translation>
    </message>
    <message>
        <source>[C300] ネットワークが不安定のため切断されました。続けるには再接続してください。</source>
        <translation>[C300] Disconnected due to network instability. Please reconnect to continue.</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption.ui</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>Select template</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* A file with the same name exists</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>Select template</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* A file with the same name exists</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>ScriptDownloadOption.ui</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>ScriptDownloadOption</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>ScriptForm.ui</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>Enable Script</translation>
    </message>
</context>
<context>
    <name>ScriptForm</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>Enable Script</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer.ui</name>
    <message>
        <source>自動スクロール</source>
        <translation>Auto scroll</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>Wrap</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer</name>
    <message>
        <source>自動スクロール</source>
        <translation>Auto scroll</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>Wrap</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>ScriptWindow</name>
    <message>
        <source>スクリプトマネージャー</source>
        <translation>Script Manager</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>テンプレートフォルダを開く</source>
        <translation>Open the template folder</translation>
    </message>
    <message>
        <source>すべて展開</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>すべて閉じる</source>
        <translation>Close all</translation>
    </message>
    <message>
        <source>APIリファレンス</source>
        <translation>API reference</translation>
    </message>
    <message>
        <source>テンプレートを選択</source>
        <translation>Select template</translation>
    </message>
    <message>
        <source>アプリケーション</source>
        <translation>Application</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ScriptTemplateList</name>
    <message>
        <source>空のテンプレート</source>
        <translation>Empty template</translation>
    </message>
</context>
<context>
    <name>AccountManagementWindow</name>
    <message>
        <source>selvo アカウント</source>
        <translation>selvo Account</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm.ui</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>selvo Username:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>Save login information</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>Log Out</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>selvo Username:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>Save login information</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>Log Out</translation>
    </message>
</context>
<context>
    <name>Account::JsInterface</name>
    <message>
        <source>インターネットに接続してください。&lt;br&gt;現在オフラインです。接続を確認しselvo VEVOを再起動してください。</source>
        <translation>Please connect to the Internet.&lt;br&gt;You are offline. Please confirm the connection and restart selvo VEVO.</translation>
    </message>
    <message>
        <source>認証サーバとの通信に失敗しました。&lt;br&gt;ネットワーク接続を確認しselvo VEVOを再起動してください。</source>
        <translation>Communication to the authentication server failed.&lt;br&gt;Please confirm the network connection and restart selvo VEVO.</translation>
    </message>
    <message>
        <source>処理中です。もしこの画面から変化がない場合、&lt;br/&gt;時間をおいてからselvo VEVOを再起動してください。&lt;br&gt;また、PCの日付・時刻が正しいかご確認ください。</source>
        <translation>Processing is in progress.&lt;br&gt;If there is no change from this screen, please restart selvo VEVO after some time.&lt;br&gt;Also, please make sure that the date and time on your PC are correct.</translation>
    </message>
</context>
<context>
    <name>ItemListWindow</name>
    <message>
        <source>マーケット</source>
        <translation>Marketplace</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Item list</translation>
    </message>
    <message>
        <source>Tavrinアイテム</source>
        <translation>Tavrin items</translation>
    </message>
    <message>
        <source>アニメーションアイテム</source>
        <translation>Animation items</translation>
    </message>
    <message>
        <source>静止画アイテム</source>
        <translation>Still image items</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>Animation FPS</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>アイテムを置く</source>
        <translation>Add items</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>アイテム設定の読込</source>
        <translation>Load item settings</translation>
    </message>
    <message>
        <source>アイテムを全てダウンロード</source>
        <translation>Download all items</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを非表示</source>
        <translation>Hide items not downloaded</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを表示</source>
        <translation>Show items not downloaded</translation>
    </message>
    <message>
        <source>アイテムの削除</source>
        <translation>Delete item</translation>
    </message>
    <message>
        <source>selvo VEVOからアイテムを削除します。
よろしいですか？</source>
        <translation>The item will be deleted from selvo VEVO.
Are you sure?</translation>
    </message>
    <message>
        <source>アイテムの更新</source>
        <translation>Update item</translation>
    </message>
    <message>
        <source>アイテムを更新します。上書きされますがよろしいですか？</source>
        <translation>The item will be updated and overwritten. Are you sure?</translation>
    </message>
    <message>
        <source>※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>*If it shows over your original item, please rename its folder.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>アイテム設定の保存</source>
        <translation>Save item settings</translation>
    </message>
    <message>
        <source>読み込んだ設定を保存しますか？</source>
        <translation>Save the loaded settings?</translation>
    </message>
</context>
<context>
    <name>ModelListWindow</name>
    <message>
        <source>モデル一覧</source>
        <translation>Model list</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>新規ウィンドウで開く</source>
        <translation>Open in new window</translation>
    </message>
    <message>
        <source>同じウィンドウに追加</source>
        <translation>Add to same window</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>モデルを全てダウンロード</source>
        <translation>Download all models</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを非表示</source>
        <translation>Hide models not downloaded</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを表示</source>
        <translation>Show models not downloaded</translation>
    </message>
    <message>
        <source>モデルの上書き保存</source>
        <translation>Overwrite model</translation>
    </message>
    <message>
        <source>同名のモデルフォルダが存在します。
上書きしてよろしいですか？</source>
        <translation>A model folder with the same name exists.
Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>モデルの削除</source>
        <translation>Delete model</translation>
    </message>
    <message>
        <source>selvo VEVOからモデルを削除します。
よろしいですか？</source>
        <translation>The model will be deleted from selvo VEVO.
Are you sure?</translation>
    </message>
    <message>
        <source>モデルの更新</source>
        <translation>Update model</translation>
    </message>
    <message>
        <source>モデルを更新します。上書きされますがよろしいですか？</source>
        <translation>The model will be updated and overwritten. Are you sure?</translation>
    </message>
    <message>
        <source>※オリジナルのモデルに表示される場合は、フォルダ名を変更してください。</source>
        <translation>* If this is your original model, rename its folder first.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Send model to iPhone</translation>
    </message>
    <message>
        <source>マーケット</source>
        <translation>Marketplace</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Open folder</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelContext</name>
    <message>
        <source>[E000]登録に失敗しました。 %1</source>
        <translation>[E000] Failed to register. %1</translation>
    </message>
    <message>
        <source>[E100]モデルの登録解除に失敗しました。 %1</source>
        <translation>[E100] Failed to unregister model. %1</translation>
    </message>
    <message>
        <source>[E400]モデルのダウンロードに失敗しました。 %1</source>
        <translation>[E400] Failed to download model. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。</source>
        <translation>[L010] Failed to load.</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100] Failed to save. %1</translation>
    </message>
    <message>
        <source>モデル "%1" を登録しましたが、%2 を読み込めないため開けません</source>
        <translation>Model "%1" was registered, but it cannot be opened: %2 cannot be read</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelList</name>
    <message>
        <source>[E302]モデルアイコンの登録に失敗しました。</source>
        <translation>[E302] Failed to register model icon.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::BackgroundContext</name>
    <message>
        <source>不明な画像ファイル形式です</source>
        <translation>Unknown image file format</translation>
    </message>
    <message>
        <source>画像ファイルではありません</source>
        <translation>Not an image file</translation>
    </message>
    <message>
        <source>不明な動画ファイル形式です</source>
        <translation>Unknown video file format</translation>
    </message>
    <message>
        <source>動画ファイルではありません</source>
        <translation>Not a video file</translation>
    </message>
    <message>
        <source>[E001] Failed to register item. %1</source>
        <translation>[E001] Failed to register item. %1</translation>
    </message>
    <message>
        <source>[E101] アイテムの削除に失敗しました。 %1</source>
        <translation>[E101] Failed to delete item. %1</translation>
    </message>
    <message>
        <source>[E400] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E400] Failed to download background. %1</translation>
    </message>
    <message>
        <source>[E401] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E401] Failed to download background. %1</translation>
    </message>
</context>
<context>
    <name>BackgroundWindow</name>
    <message>
        <source>背景設定</source>
        <translation>Background settings</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>単色</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>透過</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>動画</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>透過背景</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>キャプチャ透過</source>
        <translation>Capture transparency</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>背景に設定</source>
        <translation>Set as background</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>背景を全てダウンロード</source>
        <translation>Download all backgrounds</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を非表示</source>
        <translation>Hide backgrounds that have not been downloaded</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を表示</source>
        <translation>Show backgrounds that have not been downloaded</translation>
    </message>
    <message>
        <source>ファイル確認</source>
        <translation>File confirmation</translation>
    </message>
    <message>
        <source>ファイルサイズが100MBを超えています。
このファイルを追加しますか？</source>
        <translation>The file size is over 100MB. 
Do you want to add this file?</translation>
    </message>
    <message>
        <source>画像の削除</source>
        <translation>Delete image</translation>
    </message>
    <message>
        <source>selvo VEVOから画像を削除します。
よろしいですか？</source>
        <translation>This image will be deleted from selvo VEVO.
Are you sure you want to proceed?</translation>
    </message>
    <message>
        <source>背景の更新</source>
        <translation>Background update</translation>
    </message>
    <message>
        <source>背景を更新します。上書きされますがよろしいですか？

※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>Background will be updated. Are you sure you want to overwrite? 

*Change the folder name if shown in an original item.</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>Do not check next time</translation>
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
        <translation>1. The log information is used only to investigate the problem you reported and is treated as confidential information.</translation>
    </message>
    <message>
        <source>2. 調査のため、同等の守秘義務を負う委託先に開示することがあります。</source>
        <translation>2. For the investigation, it may be disclosed to contractors bound by an equal duty of confidentiality.</translation>
    </message>
    <message>
        <source>3. 調査結果は、個人を特定できない形で他のユーザーに共有することがあります。</source>
        <translation>3. The results may be shared with other users in a form that identifies no person.</translation>
    </message>
</context>
<context>
    <name>ConsistencyWindow</name>
    <message>
        <source>vdi3.json との不整合が検出されました。</source>
        <translation>Inconsistencies with vdi3.json were found.</translation>
    </message>
    <message>
        <source>vdi3.json との不整合は検出されませんでした。</source>
        <translation>No inconsistencies with vdi3.json were found.</translation>
    </message>
    <message>
        <source>ここには vdi3.json との不整合について表示されます。</source>
        <translation>Inconsistencies with vdi3.json are shown here.</translation>
    </message>
    <message>
        <source>整合性チェック</source>
        <translation>Check consistency</translation>
    </message>
</context>
<context>
    <name>ShortcutRow</name>
    <message>
        <source>キーが重複しています</source>
        <translation>Duplicate key</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Enable shortcuts in background mode</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ポート・IPアドレスとは（Wi-Fi接続）</source>
        <translation>Port and IP address (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続方法について（Wi-Fi接続）</source>
        <translation>How to connect (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続方法について（USB接続）</source>
        <translation>How to connect (USB)</translation>
    </message>
    <message>
        <source>テザリングについて（USB接続）</source>
        <translation>About tethering (USB)</translation>
    </message>
    <message>
        <source>接続できない時について（Wi-Fi接続）</source>
        <translation>When you cannot connect (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続できない時について（USB接続）</source>
        <translation>When you cannot connect (USB)</translation>
    </message>
    <message>
        <source>保存先について</source>
        <translation>Where pictures are saved</translation>
    </message>
    <message>
        <source>保存形式について</source>
        <translation>About the file format</translation>
    </message>
    <message>
        <source>背景透過について</source>
        <translation>About transparent backgrounds</translation>
    </message>
    <message>
        <source>簡易撮影機能について</source>
        <translation>About quick shots</translation>
    </message>
    <message>
        <source>バージョン間における互換性について</source>
        <translation>Compatibility between versions</translation>
    </message>
    <message>
        <source>同時接続可能人数について</source>
        <translation>How many can join</translation>
    </message>
    <message>
        <source>コラボ時のモデル送信可能容量について</source>
        <translation>Model size in a collaboration</translation>
    </message>
    <message>
        <source>コラボ時のアイテム送信可能最大数について</source>
        <translation>Items in a collaboration</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える機能とは</source>
        <translation>Matching both eyes and brows</translation>
    </message>
    <message>
        <source>同期率とは</source>
        <translation>What the sync rate is</translation>
    </message>
    <message>
        <source>リップシンク機能とは</source>
        <translation>What lip sync is</translation>
    </message>
    <message>
        <source>機能説明</source>
        <translation>How it works</translation>
    </message>
    <message>
        <source>使い方（簡単）</source>
        <translation>How to use (simple)</translation>
    </message>
    <message>
        <source>使い方（応用）</source>
        <translation>How to use (advanced)</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>エフェクト機能とは</source>
        <translation>What effects are</translation>
    </message>
    <message>
        <source>プリセットの使い方</source>
        <translation>Using presets</translation>
    </message>
    <message>
        <source>特殊効果の最大数</source>
        <translation>Most special effects</translation>
    </message>
    <message>
        <source>Vantor連携とは</source>
        <translation>What the Vantor link is</translation>
    </message>
    <message>
        <source>Vantor連携機能の使い方</source>
        <translation>Using the Vantor link</translation>
    </message>
    <message>
        <source>各オプションについて</source>
        <translation>About each option</translation>
    </message>
    <message>
        <source>シーン機能とは</source>
        <translation>What scenes are</translation>
    </message>
    <message>
        <source>シーン機能の使い方</source>
        <translation>Using scenes</translation>
    </message>
    <message>
        <source>プラグイン機能とは</source>
        <translation>What plug-ins are</translation>
    </message>
    <message>
        <source>プラグインダウンロード</source>
        <translation>Downloading plug-ins</translation>
    </message>
    <message>
        <source>プラグインの使い方</source>
        <translation>Using plug-ins</translation>
    </message>
    <message>
        <source>送信方法について</source>
        <translation>How to send</translation>
    </message>
    <message>
        <source>送信失敗するときについて</source>
        <translation>When sending fails</translation>
    </message>
    <message>
        <source>IPアドレスはネットワーク上のこのPCの住所、ポートはその中の受付番号です。スマートフォンのアプリに両方を入力すると、同じWi-Fiの中でこのPCに接続できます。</source>
        <translation>The IP address is this PC's address on the network and the port is the number it answers on. Enter both in the phone app to connect to this PC within the same Wi-Fi.</translation>
    </message>
    <message>
        <source>PCとスマートフォンを同じWi-Fiにつなぎ、この画面に表示されたIPアドレスとポートをアプリに入力して接続してください。</source>
        <translation>Put the PC and the phone on the same Wi-Fi, then enter the IP address and port shown here in the app and connect.</translation>
    </message>
    <message>
        <source>スマートフォンをUSBケーブルでPCにつなぎ、端末の信頼を許可してからアプリで接続してください。</source>
        <translation>Connect the phone to the PC with a USB cable, allow the device to trust this PC, then connect from the app.</translation>
    </message>
    <message>
        <source>USB接続ではスマートフォンのテザリングを使うことがあります。通信量が発生する場合があるため、契約内容をご確認ください。</source>
        <translation>A USB connection may use the phone's tethering. This can use mobile data, so check your plan.</translation>
    </message>
    <message>
        <source>PCとスマートフォンが同じネットワークにあるか、ファイアウォールがポートを遮断していないかを確認してください。</source>
        <translation>Check that the PC and the phone are on the same network and that no firewall blocks the port.</translation>
    </message>
    <message>
        <source>ケーブルを抜き差しし、端末のロックを解除した状態で再度お試しください。</source>
        <translation>Unplug and plug the cable in again, and try again with the phone unlocked.</translation>
    </message>
    <message>
        <source>スクリーンショットはオプションの「スクリーンショットの保存場所」に保存されます。保存場所はいつでも変更できます。</source>
        <translation>Screenshots are saved in the screenshot location of the options. You can change it at any time.</translation>
    </message>
    <message>
        <source>画像はPNG形式で保存されます。</source>
        <translation>Pictures are saved as PNG files.</translation>
    </message>
    <message>
        <source>背景を透過に設定していると、背景のない画像として保存されます。</source>
        <translation>With a transparent background the picture is saved without a background.</translation>
    </message>
    <message>
        <source>ショートカットキーを設定すると、プレビューを開かずにすぐ撮影できます。</source>
        <translation>With a shortcut key set, a picture is taken at once without opening the preview.</translation>
    </message>
    <message>
        <source>コラボはできるだけ同じバージョンのアプリ同士で行ってください。バージョンが異なると一部の機能が使えないことがあります。</source>
        <translation>Collaborate with the same version of the application where you can. With different versions some functions may not work.</translation>
    </message>
    <message>
        <source>1つのルームには最大8人まで参加できます。</source>
        <translation>Up to 8 people can join one room.</translation>
    </message>
    <message>
        <source>コラボで送信できるモデルの容量には上限があります。大きすぎるモデルは送信できません。</source>
        <translation>Models sent in a collaboration have a size limit. A model that is too large cannot be sent.</translation>
    </message>
    <message>
        <source>コラボで送信できるアイテムの数には上限があります。</source>
        <translation>The number of items that can be sent in a collaboration is limited.</translation>
    </message>
    <message>
        <source>左右の目の開閉と眉の動きを揃えて、自然なまばたきにする機能です。</source>
        <translation>It moves both eyes and brows together, for a natural blink.</translation>
    </message>
    <message>
        <source>左右をどれだけ揃えるかの割合です。値が大きいほど左右が同じ動きになります。</source>
        <translation>How closely both sides follow each other. The higher the value, the more alike they move.</translation>
    </message>
    <message>
        <source>マイクの音声に合わせてモデルの口を動かす機能です。</source>
        <translation>It moves the model's mouth with the sound of the microphone.</translation>
    </message>
    <message>
        <source>音声の大きさから口の開き具合を求めます。感度を調整すると反応が変わります。</source>
        <translation>The mouth opens with the loudness of the voice. The sensitivity changes how it reacts.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。</source>
        <translation>Choose a microphone and switch lip sync on.</translation>
    </message>
    <message>
        <source>パラメータごとに反応の強さを調整できます。</source>
        <translation>The strength can be set for each parameter.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。パラメータごとに反応の強さを調整できます。</source>
        <translation>Choose a microphone and switch lip sync on. The strength can be set for each parameter.</translation>
    </message>
    <message>
        <source>背景やモデルに色調補正や特殊効果をかける機能です。</source>
        <translation>It applies colour correction and special effects to the background and the models.</translation>
    </message>
    <message>
        <source>よく使う組み合わせをプリセットとして保存し、いつでも呼び出せます。</source>
        <translation>Save combinations you use often as presets and call them up at any time.</translation>
    </message>
    <message>
        <source>特殊効果は1つの対象につき10個まで追加できます。</source>
        <translation>Up to 10 special effects can be added to one target.</translation>
    </message>
    <message>
        <source>モデル編集ソフトとつないで、編集中のモデルをそのまま動かせる機能です。</source>
        <translation>It connects to the model editor so that the model being edited moves here at once.</translation>
    </message>
    <message>
        <source>編集ソフト側で連携を開始し、この画面から接続してください。</source>
        <translation>Start the link in the editor, then connect from this window.</translation>
    </message>
    <message>
        <source>各オプションで、受け取る情報と送り返す情報を選べます。</source>
        <translation>The options choose what is received and what is sent back.</translation>
    </message>
    <message>
        <source>モデル、アイテム、背景の配置をまとめて保存し、切り替えられる機能です。</source>
        <translation>It saves the arrangement of models, items and background together so you can switch between them.</translation>
    </message>
    <message>
        <source>シーンを保存し、一覧から選ぶかショートカットキーで呼び出してください。</source>
        <translation>Save a scene, then choose it from the list or call it up with its shortcut key.</translation>
    </message>
    <message>
        <source>外部のアプリからselvo VEVOを操作できるようにする機能です。</source>
        <translation>It lets other applications control selvo VEVO.</translation>
    </message>
    <message>
        <source>プラグインは配布元のページからダウンロードしてください。</source>
        <translation>Download plug-ins from the page of whoever publishes them.</translation>
    </message>
    <message>
        <source>プラグインを起動し、接続の許可を求められたら内容を確認して許可してください。</source>
        <translation>Start the plug-in and, when it asks to connect, check the request and allow it.</translation>
    </message>
    <message>
        <source>スマートフォンのアプリと接続した状態で、送信するモデルを選んでください。</source>
        <translation>With the phone app connected, choose the model to send.</translation>
    </message>
    <message>
        <source>接続を確認し、スマートフォンの空き容量が足りているかをご確認ください。</source>
        <translation>Check the connection and that the phone has enough free space.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsWindow</name>
    <message>
        <source>モバイル接続 【%1】</source>
        <translation>Mobile connection [%1]</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Mobile connection</translation>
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
        <translation>● Not connected</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Waiting for connection</translation>
    </message>
    <message>
        <source>● 接続済み</source>
        <translation>● Connected</translation>
    </message>
    <message>
        <source>● 接続エラー</source>
        <translation>● Connection error</translation>
    </message>
    <message>
        <source>● 接続エラー(未検出)</source>
        <translation>● Connection error (not detected)</translation>
    </message>
    <message>
        <source>● エラー</source>
        <translation>● Error</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Mobile connection</translation>
    </message>
    <message>
        <source>USB接続エラー</source>
        <translation>USB connection error</translation>
    </message>
    <message>
        <source>USB接続を開始できませんでした。
iTunesがインストールされていることをご確認ください。</source>
        <translation>Could not start the USB connection.
Please make sure iTunes is installed.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm.ui</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>No network address (loopback only)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>USB (β版)</source>
        <translation>USB (beta)</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>Reset to default</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>PC IP address</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>Enter the port and IP address in selvo VEVO TRACKER.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>Send the IP address to TRACKER</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Wi-Fiで接続</source>
        <translation>Connect over Wi-Fi</translation>
    </message>
    <message>
        <source>接続中のiPhone</source>
        <translation>Connected iPhone</translation>
    </message>
    <message>
        <source>接続を開始してください</source>
        <translation>Please start the connection</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>The USB connection is a beta feature.
It may not work reliably.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>Connect the PC and the iPhone with a USB cable, tap PC connection &gt; USB (beta) tab &gt; Connect over USB in the iPhone app selvo VEVO TRACKER, then click Connect over USB on the PC.</translation>
    </message>
    <message>
        <source>USBで接続</source>
        <translation>Connect over USB</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>No network address (loopback only)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>USB (β版)</source>
        <translation>USB (beta)</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>Reset to default</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>PC IP address</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>Enter the port and IP address in selvo VEVO TRACKER.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>Send the IP address to TRACKER</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Wi-Fiで接続</source>
        <translation>Connect over Wi-Fi</translation>
    </message>
    <message>
        <source>接続中のiPhone</source>
        <translation>Connected iPhone</translation>
    </message>
    <message>
        <source>接続を開始してください</source>
        <translation>Please start the connection</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>The USB connection is a beta feature.
It may not work reliably.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>Connect the PC and the iPhone with a USB cable, tap PC connection &gt; USB (beta) tab &gt; Connect over USB in the iPhone app selvo VEVO TRACKER, then click Connect over USB on the PC.</translation>
    </message>
    <message>
        <source>USBで接続</source>
        <translation>Connect over USB</translation>
    </message>
</context>
<context>
    <name>SendModelToMobile</name>
    <message>
        <source>モデル送信機能</source>
        <translation>Model transfer</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm.ui</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Send model to iPhone</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>Model name</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>No connected device found</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Send model to iPhone</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>Model name</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>No connected device found</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>MarketplacePage</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ブラウザで次のページを開きます。</source>
        <translation>The following page opens in your browser.</translation>
    </message>
    <message>
        <source>マーケットで探す</source>
        <translation>Search the marketplace</translation>
    </message>
    <message>
        <source>マーケットで見る</source>
        <translation>View in the marketplace</translation>
    </message>
    <message>
        <source>マーケットに接続できません。ネットワークを確認してください。</source>
        <translation>Cannot connect to the marketplace. Please check your network.</translation>
    </message>
    <message>
        <source>マーケットの応答がありません。しばらくしてからもう一度お試しください。</source>
        <translation>The marketplace does not answer. Please try again later.</translation>
    </message>
    <message>
        <source>マーケットの情報が見つかりませんでした。</source>
        <translation>The marketplace information was not found.</translation>
    </message>
    <message>
        <source>マーケットの情報を取得できませんでした。</source>
        <translation>Could not get the marketplace information.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>残り %1 / %2</source>
        <translation>%1 / %2 left</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>アップデート情報</source>
        <translation>Update Information</translation>
    </message>
    <message>
        <source>バージョン %1 への更新があります。</source>
        <translation>There is an update for version %1.</translation>
    </message>
    <message>
        <source>バージョンの更新はありません。</source>
        <translation>No update.</translation>
    </message>
    <message>
        <source>ここにはアップデート情報が表示されます。</source>
        <translation>Update information is displayed here.</translation>
    </message>
    <message>
        <source>バージョンをスキップする</source>
        <translation>Skip version</translation>
    </message>
    <message>
        <source>今すぐ更新</source>
        <translation>Update Now</translation>
    </message>
    <message>
        <source>最新バージョンです</source>
        <translation>Latest Version</translation>
    </message>
    <message>
        <source>ダウンロードページを開く</source>
        <translation>Open download page</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopup</name>
    <message>
        <source>アップデート</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>EffectPresetArea</name>
    <message>
        <source>selvo VEVOからエフェクトプリセットを削除します。 
よろしいですか？</source>
        <translation>This effect preset will be deleted from selvo VEVO. 
Would you like to continue?</translation>
    </message>
    <message>
        <source>エフェクトのサムネイル</source>
        <translation>Effect thumbnail</translation>
    </message>
    <message>
        <source>エフェクトの上書き保存</source>
        <translation>Save overwrite effect</translation>
    </message>
    <message>
        <source>エフェクトの削除</source>
        <translation>Delete effect</translation>
    </message>
    <message>
        <source>エフェクトプリセットの更新</source>
        <translation>Update effect preset</translation>
    </message>
    <message>
        <source>エフェクトプリセットを更新します。上書きしてよろしいですか？ 

※オリジナルのエフェクトプリセットに表示される場合は、フォルダ名を変更してください。</source>
        <translation>This effect preset will be updated. Are you sure you want to overwrite? 

*Change the folder name if shown in an original effect preset.</translation>
    </message>
    <message>
        <source>エフェクト名</source>
        <translation>Effect name</translation>
    </message>
    <message>
        <source>エフェクト名を入力</source>
        <translation>Effect Name</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>フォルダから読み込む</source>
        <translation>Load from folders</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>プリセット</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>プリセットの保存</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>プリセットを保存</source>
        <translation>Save presets</translation>
    </message>
    <message>
        <source>プリセットを全てダウンロード</source>
        <translation>Download all presets</translation>
    </message>
    <message>
        <source>プリセットを読み込む</source>
        <translation>Load presets</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>同名のエフェクトプリセットが存在します。
上書きしてよろしいですか？</source>
        <translation>An effect preset that has the same name already exists. 
Are you sure you want to overwrite it?</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを表示</source>
        <translation>Show presets that have not been downloaded</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを非表示</source>
        <translation>Hide presets that have not been downloaded</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>Do not check next time</translation>
    </message>
</context>
<context>
    <name>EffectPresetCard</name>
    <message>
        <source>ダウンロード</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::EffectContext</name>
    <message>
        <source>[E003] Failed to register effect. %1</source>
        <translation>[E003] Failed to register effect. %1</translation>
    </message>
    <message>
        <source>[E003] Failed to create effect. %1</source>
        <translation>[E003] Failed to create effect. %1</translation>
    </message>
    <message>
        <source>[E103] Failed to unregister effect. %1</source>
        <translation>[E103] Failed to unregister effect. %1</translation>
    </message>
    <message>
        <source>[E400] Failed to download effect. %1</source>
        <translation>[E400] Failed to download effect. %1</translation>
    </message>
</context>
<context>
    <name>VantorWindow</name>
    <message>
        <source>Vantor 連携</source>
        <translation>Vantor Plugin</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>警告なしでモデルを上書き・新規追加</source>
        <translation>Overwrite or add new models without warning</translation>
    </message>
    <message>
        <source>パラメータ送信</source>
        <translation>Parameter transmission</translation>
    </message>
    <message>
        <source>物理演算パラメータの送信</source>
        <translation>Transmission of physics parameters</translation>
    </message>
    <message>
        <source>物理演算設定時のみ送信</source>
        <translation>Send only when physics calculation is set</translation>
    </message>
    <message>
        <source>Vantor Editor 送信時に遅延をかける</source>
        <translation>Delay when sending to Vantor Editor</translation>
    </message>
    <message>
        <source>Vantor Editor 書き出し時にモデルを自動読み込み</source>
        <translation>Automatically import models when exporting in Vantor Editor</translation>
    </message>
</context>
<context>
    <name>CopyDialog</name>
    <message>
        <source>Vantor Editor 書き出し通知</source>
        <translation>Vantor Editor Export Notification</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO に登録してウィンドウに追加しますか？</source>
        <translation>Tavrin Vantor Editor has exported %1. do you want to register it with selvo VEVO and add it to the window?</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO のモデルを上書きして再読み込みしますか？</source>
        <translation>Tavrin Vantor Editor exported %1. selvo VEVO model overwritten and reloaded?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>ApiPluginWindow</name>
    <message>
        <source>プラグイン</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>起動</source>
        <translation>Launch</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>自動起動</source>
        <translation>Start automatically</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>プログラムが変更されたため起動できません。</source>
        <translation>The program has changed and cannot be launched.</translation>
    </message>
    <message>
        <source>公式プラグイン</source>
        <translation>Official plugins</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>アップデート</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>すべてのプラグインを削除</source>
        <translation>Remove all plugins</translation>
    </message>
    <message>
        <source>このプラグインに selvo VEVO の操作を許可しますか？</source>
        <translation>Allow this plugin to control selvo VEVO?</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>許可する</source>
        <translation>Allow</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::FileWriting</name>
    <message>
        <source>ディスクの空き容量がありません</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>ファイルがシステムで許される大きさを超えています</source>
        <translation>the file is larger than the system allows</translation>
    </message>
    <message>
        <source>ディスクが読み取り専用です</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>その場所に書き込む権限がありません</source>
        <translation>no permission to write there</translation>
    </message>
    <message>
        <source>ディスクがエラーを返しました</source>
        <translation>the disk reported an error</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした</source>
        <translation>the file could not be written</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>ファイルを読み込む権限がありません</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>ファイルの場所にフォルダーがあります</source>
        <translation>a folder stands where the file should be</translation>
    </message>
    <message>
        <source>ファイルが壊れています</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>ファイルは存在しない場所へのリンクです</source>
        <translation>the file is a link to a place that does not exist</translation>
    </message>
    <message>
        <source>設定を書き込めませんでした</source>
        <translation>the settings could not be written</translation>
    </message>
    <message>
        <source>設定の一部しかディスクに書き込めませんでした（空き容量が足りない可能性があります）</source>
        <translation>only part of the settings reached the disk (it may be full)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>ファイルにシーンがありません</source>
        <translation>the file holds no scene</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Startup</name>
    <message>
        <source>selvo VEVO はすでに起動しています。</source>
        <translation>selvo VEVO is already running.</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::ScriptGlobalObject</name>
    <message>
        <source>OS標準のアプリケーションで開きますか? 
%1</source>
        <translation>Open it with the system's default application?
%1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::TextEdit</name>
    <message>
        <source>This TextEdit provides autocompletions for words that have more than 3 characters. You can trigger autocompletion using </source>
        <translation>This TextEdit provides autocompletions for words that have more than 3 characters. You can trigger autocompletion using </translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::MessageBoxManager</name>
    <message>
        <source>初期化に失敗しました。</source>
        <translation>Failed to initialize.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ControlParameterList</name>
    <message>
        <source>[X000] Failed to remove.</source>
        <translation>[X000] Failed to remove.</translation>
    </message>
    <message>
        <source>[E301] Failed to append.</source>
        <translation>[E301] Failed to append.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect.</source>
        <translation>[E301] Failed to connect.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect. Invalid parameter.</source>
        <translation>[E301] Failed to connect. Invalid parameter.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect.</source>
        <translation>[E301] Failed to reconnect.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect. Invalid parameter.</source>
        <translation>[E301] Failed to reconnect. Invalid parameter.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::AutoParameterList</name>
    <message>
        <source>[E301] Failed to append(auto).</source>
        <translation>[E301] Failed to append (auto).</translation>
    </message>
    <message>
        <source>[E301] Failed to append(auto). Invalid parameter.</source>
        <translation>[E301] Failed to append (auto). Invalid parameter.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto).</source>
        <translation>[E301] Failed to reconnect (auto).</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Invalid parameter.</source>
        <translation>[E301] Failed to reconnect (auto). Invalid parameter.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Can not remove</source>
        <translation>[E301] Failed to reconnect (auto). The connection cannot be removed.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::PhysicsParameterList</name>
    <message>
        <source>[E301] Failed to append(physics). Invalid call!</source>
        <translation>[E301] Failed to append (physics). Invalid call!</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(physics). Invalid call!</source>
        <translation>[E301] Failed to reconnect (physics). Invalid call!</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::FileDialog</name>
    <message>
        <source>Open model3.json</source>
        <translation>Open model3.json</translation>
    </message>
    <message>
        <source>Open Image file</source>
        <translation>Open Image file</translation>
    </message>
    <message>
        <source>Open Item File</source>
        <translation>Open Item File</translation>
    </message>
    <message>
        <source>Load Vevo Settings</source>
        <translation>Load Vevo Settings</translation>
    </message>
    <message>
        <source>Save vevo.json</source>
        <translation>Save vevo.json</translation>
    </message>
    <message>
        <source>Open Scene json file</source>
        <translation>Open Scene json file</translation>
    </message>
    <message>
        <source>Export Motion Data</source>
        <translation>Export Motion Data</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::SoundServerConnection</name>
    <message>
        <source>サウンドサーバーとの接続が切れました</source>
        <translation>The connection to the sound server was lost</translation>
    </message>
    <message>
        <source>サウンドサーバーが応答しません</source>
        <translation>The sound server does not answer</translation>
    </message>
    <message>
        <source>サウンドサーバーがこの音声形式を受け付けません</source>
        <translation>The sound server does not take this sound format</translation>
    </message>
    <message>
        <source>サウンドサーバーのクライアントライブラリが起動しませんでした</source>
        <translation>The sound server's client library did not start</translation>
    </message>
    <message>
        <source>マイクが見つかりません</source>
        <translation>The microphone cannot be found</translation>
    </message>
    <message>
        <source>マイクは別のプログラムが使用中です</source>
        <translation>Another program is using the microphone</translation>
    </message>
    <message>
        <source>マイクを使用する権限がありません</source>
        <translation>There is no permission to use the microphone</translation>
    </message>
    <message>
        <source>サウンドサーバーがマイクを開けませんでした（エラー %1）</source>
        <translation>The sound server could not open the microphone (error %1)</translation>
    </message>
</context>
<context>
    <name>TutorialVideo</name>
    <message>
        <source>動画のコピーを書き込めませんでした</source>
        <translation>No copy of the clip could be written</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ModelFileQuestion</name>
    <message>
        <source>"%1" はシーンからなくなったため、選んだファイルには何もしませんでした</source>
        <translation>"%1" left the scene, so nothing was done with the chosen file</translation>
    </message>
</context>
</TS>
