<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>Tavrin::Selvo::Vevo::Qml::OptionContext</name>
    <message>
        <source>パラメータが見つかりません。</source>
        <translation>No se encuentran los parámetros.</translation>
    </message>
    <message>
        <source>作成に失敗しました。</source>
        <translation>Error al crear.</translation>
    </message>
    <message>
        <source>送信に失敗しました。</source>
        <translation>Error al enviar.</translation>
    </message>
    <message>
        <source>送信に成功しました。ご協力ありがとうございます。</source>
        <translation>Enviado correctamente. Gracias por tu colaboración.</translation>
    </message>
    <message>
        <source>選択なし</source>
        <translation>Sin selección</translation>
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
        <translation>300 (recomendado para impresión)</translation>
    </message>
    <message>
        <source>3秒</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>72 (Web表示用推奨)</source>
        <translation>72 (recomendado para web)</translation>
    </message>
    <message>
        <source>A4・横 (297 x 210mm)</source>
        <translation>A4 / horizontal (297 x 210mm)</translation>
    </message>
    <message>
        <source>A4・縦 (210 x 297mm)</source>
        <translation>A4 / vertical (210 x 297mm)</translation>
    </message>
    <message>
        <source>A5・横 (210 x 148mm)</source>
        <translation>A5 / horizontal (210 x 148mm)</translation>
    </message>
    <message>
        <source>A5・縦 (148 x 210mm)</source>
        <translation>A5 / vertical (148 x 210mm)</translation>
    </message>
    <message>
        <source>A6・横 (148 x 105mm)</source>
        <translation>A6 / horizontal (148 x 105mm)</translation>
    </message>
    <message>
        <source>A6・縦 (105 x 148mm)</source>
        <translation>A6 / vertical (105 x 148mm)</translation>
    </message>
    <message>
        <source>B5・横 (257 x 182mm)</source>
        <translation>B5 / horizontal (257 x 182mm)</translation>
    </message>
    <message>
        <source>B5・縦 (182 x 257mm)</source>
        <translation>B5 / vertical (182 x 257mm)</translation>
    </message>
    <message>
        <source>B6・横 (182 x 128mm)</source>
        <translation>B6 / horizontal (182 x 128mm)</translation>
    </message>
    <message>
        <source>B6・縦 (128 x 182mm)</source>
        <translation>B6 / vertical (128 x 182mm)</translation>
    </message>
    <message>
        <source>OBSやスクリーンショットに出力する画像の解像度を設定します。</source>
        <translation>Define la resolución de la imagen enviada a OBS y de las capturas.</translation>
    </message>
    <message>
        <source>OBSプラグインを有効にする</source>
        <translation>Activar plugin de OBS</translation>
    </message>
    <message>
        <source>Spout2 を有効にする</source>
        <translation>Activar Spout2</translation>
    </message>
    <message>
        <source>Syphon を有効にする</source>
        <translation>Activar Syphon</translation>
    </message>
    <message>
        <source>vdi3.json との整合性をチェックする</source>
        <translation>Comprobar coherencia con vdi3.json</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* El nombre de usuario debe tener 16 caracteres o menos</translation>
    </message>
    <message>
        <source>アイテムの場所</source>
        <translation>Ubicación de objetos</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる（推奨）</source>
        <translation>Ajustar a la ventana (recomendado)</translation>
    </message>
    <message>
        <source>ウィンドウを最前面で固定する</source>
        <translation>Ventana siempre visible</translation>
    </message>
    <message>
        <source>ウィンドウサイズを固定する</source>
        <translation>Bloquear tamaño de ventana</translation>
    </message>
    <message>
        <source>エフェクトの場所</source>
        <translation>Ubicación de efectos</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>カスタム</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>カスタム解像度</source>
        <translation>Resolución personalizada</translation>
    </message>
    <message>
        <source>サポート</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>スクリーンショットの保存場所</source>
        <translation>Ubicación de capturas</translation>
    </message>
    <message>
        <source>タイマー設定</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>ドラッグ時に物理演算を適用</source>
        <translation>Aplicar física al arrastrar</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>Ubicación del archivo</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>プロフィール</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>マスクが綺麗に描画される代わりに、GPU への負荷が高まります。</source>
        <translation>Las máscaras se dibujan con más nitidez, con mayor carga en la GPU.</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさ</source>
        <translation>Tamaño de textura de máscara</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさを変更します。</source>
        <translation>Cambia el tamaño de la textura de máscara.</translation>
    </message>
    <message>
        <source>モデルの場所</source>
        <translation>Ubicación de modelos</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>レンダリング解像度</source>
        <translation>Resolución de renderizado</translation>
    </message>
    <message>
        <source>ログ情報には使用環境の情報が含まれます。サポートへの提出に同意しますか？</source>
        <translation>Los registros incluyen datos de tu entorno. ¿Aceptas enviarlos a soporte?</translation>
    </message>
    <message>
        <source>印刷用解像度</source>
        <translation>Resolución de impresión</translation>
    </message>
    <message>
        <source>印刷用設定</source>
        <translation>Ajustes de impresión</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>向き</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>描画FPS</source>
        <translation>FPS de dibujo</translation>
    </message>
    <message>
        <source>提出用のログ情報を作成</source>
        <translation>Crear zip de registros para enviar</translation>
    </message>
    <message>
        <source>物理演算FPS</source>
        <translation>FPS de física</translation>
    </message>
    <message>
        <source>物理演算に重力を適用</source>
        <translation>Aplicar gravedad a la física</translation>
    </message>
    <message>
        <source>物理演算に風を適用</source>
        <translation>Aplicar viento a la física</translation>
    </message>
    <message>
        <source>移動ディレイ</source>
        <translation>Retardo de movimiento</translation>
    </message>
    <message>
        <source>背景画像の場所</source>
        <translation>Ubicación de imágenes de fondo</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最大値を上回っています。</source>
        <translation>No se puede establecer la resolución.
Supera el valor máximo posible.</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最小値を下回っています。</source>
        <translation>No se puede establecer la resolución.
Está por debajo del valor mínimo posible.</translation>
    </message>
    <message>
        <source>詳細設定</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Vantor ウィンドウを開く</source>
        <translation>Abrir ventana de Vantor</translation>
    </message>
    <message>
        <source>selvo VEVOが非アクティブ時でもショートカットが反応するようになります。</source>
        <translation>Los atajos responden aunque selvo VEVO no esté activo.</translation>
    </message>
    <message>
        <source>selvo アカウント設定を開く</source>
        <translation>Abrir ventana de cuenta selvo</translation>
    </message>
    <message>
        <source>※ OSの設定から許可が必要です</source>
        <translation>*Se necesita permiso en la configuración del sistema</translation>
    </message>
    <message>
        <source>※ アクセシビリティの許可有効</source>
        <translation>*Permiso de accesibilidad válido</translation>
    </message>
    <message>
        <source>アイテム一覧ウィンドウを開く</source>
        <translation>Abrir ventana de lista de objetos</translation>
    </message>
    <message>
        <source>アイテム操作ウィンドウを開く</source>
        <translation>Abrir ventana de gestión de objetos</translation>
    </message>
    <message>
        <source>ウィンドウ</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>エフェクトウィンドウを開く</source>
        <translation>Abrir ventana de efectos</translation>
    </message>
    <message>
        <source>オプションウィンドウを開く</source>
        <translation>Abrir ventana de opciones</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>カメラウィンドウを開く</source>
        <translation>Abrir ventana de cámara</translation>
    </message>
    <message>
        <source>カメラリセット（両手）</source>
        <translation>Restablecer ambas manos</translation>
    </message>
    <message>
        <source>カメラリセット（右手）</source>
        <translation>Restablecer mano derecha</translation>
    </message>
    <message>
        <source>カメラリセット（左手）</source>
        <translation>Restablecer mano izquierda</translation>
    </message>
    <message>
        <source>カメラリセット（顔）</source>
        <translation>Restablecer cara</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>コラボウィンドウを開く</source>
        <translation>Abrir ventana de colaboración</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>ショートカット (アプリ)</source>
        <translation>Atajos (app)</translation>
    </message>
    <message>
        <source>ショートカット (シーン)</source>
        <translation>Atajos (escena)</translation>
    </message>
    <message>
        <source>ショートカット (モデル)</source>
        <translation>Atajos (modelo)</translation>
    </message>
    <message>
        <source>シーンウィンドウを開く</source>
        <translation>Abrir ventana de escenas</translation>
    </message>
    <message>
        <source>スクリプトウィンドウを開く</source>
        <translation>Abrir ventana de scripts</translation>
    </message>
    <message>
        <source>パラメータ設定ウィンドウを開く</source>
        <translation>Abrir ventana de ajustes de parámetros</translation>
    </message>
    <message>
        <source>プラグインウィンドウを開く</source>
        <translation>Abrir ventana de plugins</translation>
    </message>
    <message>
        <source>モデルウィンドウを開く</source>
        <translation>Abrir ventana de modelos</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Borrar movimiento</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Detener movimiento</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>一部のショートカットはアクティブ時のみ反応します。</source>
        <translation>Algunos atajos solo responden con la aplicación activa.</translation>
    </message>
    <message>
        <source>個別に設定することもできます。</source>
        <translation>También se puede definir para cada atajo.</translation>
    </message>
    <message>
        <source>全体リセット</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>同意する</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>同意事項</source>
        <translation>Condiciones de consentimiento</translation>
    </message>
    <message>
        <source>次のアイテムを選択</source>
        <translation>Seleccionar siguiente objeto</translation>
    </message>
    <message>
        <source>次のモデルを選択</source>
        <translation>Seleccionar siguiente modelo</translation>
    </message>
    <message>
        <source>画面最大化</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Activar atajos en segundo plano</translation>
    </message>
    <message>
        <source>背景ウィンドウを開く</source>
        <translation>Abrir ventana de fondo</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Borrar expresión</translation>
    </message>
    <message>
        <source>表情・モーションウィンドウを開く</source>
        <translation>Abrir ventana de expresiones/movimientos</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Grabar</translation>
    </message>
</context>
<context>
    <name>AppOptionWindow</name>
    <message>
        <source>オプション</source>
        <translation>Opciones</translation>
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
        <translation>Versión</translation>
    </message>
    <message>
        <source>利用規約</source>
        <translation>Términos de uso</translation>
    </message>
    <message>
        <source>ライブラリ一覧</source>
        <translation>Bibliotecas</translation>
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
        <translation>La aplicación no se cerró correctamente la última vez. Ayúdanos enviando los registros de errores.</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Consejo: la rueda del ratón cambia el tamaño del modelo</translation>
    </message>
    <message>
        <source>モデルが編集されました。
閉じる前に"%1"の変更を保存しますか？</source>
        <translation>El modelo se ha editado. 
¿Guardar los cambios de "%1" antes de cerrar?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に"%1"を保存しますか？</source>
        <translation>El archivo se ha editado. 
¿Guardar "%1" antes de cerrar?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に以下のファイルを保存しますか？</source>
        <translation>Se han editado archivos. 
¿Guardar los siguientes archivos antes de cerrar?</translation>
    </message>
    <message>
        <source>モデルが編集されました。
シーンを切り替える前に"%1"の変更を保存しますか？</source>
        <translation>El modelo se ha editado. 
¿Guardar los cambios de "%1" antes de cambiar de escena?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に"%1"を保存しますか？</source>
        <translation>El archivo se ha editado. 
¿Guardar "%1" antes de cambiar de escena?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に以下のファイルを保存しますか？</source>
        <translation>Se han editado archivos. 
¿Guardar los siguientes archivos antes de cambiar de escena?</translation>
    </message>
    <message>
        <source>保存確認</source>
        <translation>Confirmar guardado</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>次回ログイン時の自動入力設定</source>
        <translation>Autocompletar en el próximo inicio de sesión</translation>
    </message>
    <message>
        <source>次回ログイン時にログイン情報を自動入力しますか？</source>
        <translation>¿Rellenar automáticamente los datos de inicio de sesión la próxima vez?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ログ送信のお願い</source>
        <translation>Solicitud de envío de registro</translation>
    </message>
    <message>
        <source>[N000] 前回のセッションでアプリが異常終了しました。</source>
        <translation>[N000] La app se cerró inesperadamente en la sesión anterior.</translation>
    </message>
    <message>
        <source>同意して送信する</source>
        <translation>Aceptar y enviar</translation>
    </message>
    <message>
        <source>※ログにはシステム情報、デバイス情報、エラー内容のみが含まれます。</source>
        <translation>*El registro solo contiene información del sistema, del dispositivo y detalles del error.</translation>
    </message>
    <message>
        <source>調査のため、&lt;font color="%1"&gt;&lt;b&gt;エラーログ送信にご協力をお願いします。&lt;/b&gt;&lt;/font&gt;</source>
        <translation>Para la investigación, &lt;font color="%1"&gt;&lt;b&gt;ayúdanos enviando el registro de errores.&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>モデルが編集されました。
モデルを変更する前に"%1"の変更を保存しますか？</source>
        <translation>El modelo se ha editado. 
¿Guardar los cambios de "%1" antes de cambiar de modelo?</translation>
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
    <name>Tavrin::Selvo::Vevo::Qml::MainContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>Error al guardar. %1</translation>
    </message>
    <message>
        <source>カメラの取得に失敗しました</source>
        <translation>Error al obtener la cámara</translation>
    </message>
    <message>
        <source>動画ファイル %1 を再生できませんでした</source>
        <translation>No se pudo reproducir el archivo de vídeo %1</translation>
    </message>
    <message>
        <source>リップシンクはマイクを待っています。マイクが使えるようになると自動で始まります</source>
        <translation>La sincronización labial espera un micrófono y empezará sola cuando haya uno disponible</translation>
    </message>
    <message>
        <source>キーチェーンに接続できなくなりました。実行はそのまま続き、サインイン情報は次回の起動まで保たれます</source>
        <translation>Ya no se puede acceder al llavero. La ejecución continúa y el inicio de sesión se conserva para el próximo arranque</translation>
    </message>
    <message>
        <source>コラボルームとの接続が切れ、ルームから退出しました</source>
        <translation>Se perdió la conexión con la sala y has salido de ella</translation>
    </message>
    <message>
        <source>設定を保存できませんでした（%1）</source>
        <translation>No se pudieron guardar los ajustes (%1)</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めませんでした。%2 元のファイルは %1 に残し、設定は新しく保存します</source>
        <translation>No se pudo leer el archivo de configuración. %2 El archivo dañado se conservó como %1 y la configuración se guarda de nuevo.</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読み込めず、別の名前で残すこともできません。%2 既定の設定で起動し、変更は保存されません</source>
        <translation>No se puede leer ni apartar el archivo de configuración %1. %2 Este inicio usa la configuración predeterminada y los cambios no se guardan.</translation>
    </message>
    <message>
        <source>設定ファイルがないため、既定の設定で起動しました。エラーで終了した実行の設定は %1 に残っています</source>
        <translation>No hay archivo de configuración, así que este inicio usa la configuración predeterminada. La configuración de una ejecución que terminó con un error se conservó como %1.</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>モデル設定を保存しました</source>
        <translation>Ajustes del modelo guardados</translation>
    </message>
    <message>
        <source>[L000]読み込みに失敗しました</source>
        <translation>[L000] Error al cargar</translation>
    </message>
    <message>
        <source>[L001]model.jsonの読み込みに失敗しました
</source>
        <translation>[L001]Error al leer model.json
</translation>
    </message>
    <message>
        <source>[L002]mocの読み込みに失敗しました
</source>
        <translation>[L002]Error al cargar moc
</translation>
    </message>
    <message>
        <source>[L003]テクスチャの読み込みに失敗しました
</source>
        <translation>[L003]Error al cargar la textura
</translation>
    </message>
    <message>
        <source>[L004]未対応のmocバージョンです
</source>
        <translation>[L004]Versión de moc aún no compatible
</translation>
    </message>
    <message>
        <source>物理演算ファイル %1 を読み込めなかったため、物理演算なしで読み込みました</source>
        <translation>No se pudo leer el archivo de física %1, así que el modelo se cargó sin física</translation>
    </message>
    <message>
        <source>モデルの変更に失敗したため元のモデルに戻しました</source>
        <translation>Error al cambiar el modelo; se restauró el modelo original</translation>
    </message>
    <message>
        <source>[S000] 画像の保存に失敗しました。</source>
        <translation>[S000] Error al guardar la imagen.</translation>
    </message>
    <message>
        <source>[S001] 保存場所作成に失敗しました。</source>
        <translation>[S001] Error al crear la ubicación de guardado.</translation>
    </message>
    <message>
        <source>[S002] 保存場所を作成する権限がありません。
アクセス権をご確認ください。</source>
        <translation>[S002] No tienes permiso para crear la ubicación de guardado.
Comprueba los permisos de acceso.</translation>
    </message>
    <message>
        <source>[S003] 画像の保存に失敗しました。
アクセス権をご確認ください。</source>
        <translation>[S003] Error al guardar la imagen.
Comprueba los permisos de acceso.</translation>
    </message>
    <message>
        <source>画像が保存されました</source>
        <translation>Imagen guardada</translation>
    </message>
    <message>
        <source>"%1" は置き換えられ、保存していない変更は失われました</source>
        <translation>"%1" se reemplazó; no se conservaron sus cambios sin guardar</translation>
    </message>
    <message>
        <source>"%1" は削除され、保存していない変更は失われました</source>
        <translation>"%1" se eliminó; no se conservaron sus cambios sin guardar</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::Recorder</name>
    <message>
        <source>マイクが接続されていません</source>
        <translation>El micrófono no está conectado</translation>
    </message>
    <message>
        <source>マイク「%1」を開けなかったため、録画を開始しませんでした</source>
        <translation>No se pudo abrir el micrófono &quot;%1&quot;, así que la grabación no se inició</translation>
    </message>
    <message>
        <source>マイク「%1」が停止しました。録画は音声なしで続きます</source>
        <translation>El micrófono &quot;%1&quot; se detuvo. La grabación continúa sin sonido</translation>
    </message>
    <message>
        <source>録画中にエラーが発生しました</source>
        <translation>Se produjo un error durante la grabación</translation>
    </message>
    <message>
        <source>保存場所の作成に失敗しました</source>
        <translation>Error al crear la ubicación de guardado</translation>
    </message>
    <message>
        <source>フォーマット設定がサポートされていません</source>
        <translation>La configuración de formato no es compatible</translation>
    </message>
    <message>
        <source>録画の準備に失敗しました</source>
        <translation>Error al preparar la grabación</translation>
    </message>
    <message>
        <source>録画開始しました</source>
        <translation>La grabación ha comenzado</translation>
    </message>
    <message>
        <source>録画が保存されました</source>
        <translation>La grabación se ha guardado</translation>
    </message>
</context>
<context>
    <name>MocopiWindow</name>
    <message>
        <source>mocopi 設定 【%1】</source>
        <translation>Ajustes de mocopi 【%1】</translation>
    </message>
</context>
<context>
    <name>MocopiWindowForm.ui</name>
    <message>
        <source>ポート</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Dirección IP del PC</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Desconectado</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Esperando conexión</translation>
    </message>
    <message>
        <source>● 接続中</source>
        <translation>● Conectado</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>接続開始</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>使用するデバイス</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>Proporción de mezcla</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>cámara</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>equilibrio</translation>
    </message>
    <message>
        <source>mocopi優先</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>入力倍率</source>
        <translation>Escala de entrada</translation>
    </message>
    <message>
        <source>手の位置</source>
        <translation>Posición de manos</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::VevoGui</name>
    <message>
        <source>[E401]ダウンロードした %1 をインストールできませんでした。
%2</source>
        <translation>[E401] No se pudo instalar el archivo descargado %1.
%2</translation>
    </message>
    <message>
        <source>[C500]モデルのアップロードに失敗しました。</source>
        <translation>[C500] Error al subir el modelo.</translation>
    </message>
    <message>
        <source>[C400]モデルのダウンロードに失敗しました。</source>
        <translation>[C400] Error al descargar el modelo.</translation>
    </message>
    <message>
        <source>通信状況等ご確認の上もう一度お試しください。</source>
        <translation>Comprueba la conexión a Internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>[C401]モデルの受信に失敗しました</source>
        <translation>[C401] Error al recibir el modelo</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>読み込めませんでした</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>このバージョンはご利用いただけなくなりました。最新版をダウンロードしてください。</source>
        <translation>Esta versión ya no se puede usar. Descarga la versión más reciente.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemContext</name>
    <message>
        <source>配置に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>Error al colocar. Indica una carpeta de imágenes numeradas secuencialmente en un formato compatible.</translation>
    </message>
    <message>
        <source>[E200]アイテムの追加に失敗しました。 %1</source>
        <translation>[E200] Error al añadir el objeto. %1</translation>
    </message>
    <message>
        <source>[E002]アイテムの登録に失敗しました。 %1</source>
        <translation>[E002] Error al registrar el objeto. %1</translation>
    </message>
    <message>
        <source>登録に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>Error al registrar. Indica una carpeta de imágenes numeradas secuencialmente en un formato compatible.</translation>
    </message>
    <message>
        <source>[E102]アイテムの登録解除に失敗しました。 %1</source>
        <translation>[E102] Error al anular el registro del objeto. %1</translation>
    </message>
    <message>
        <source>[E400]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E400] Error al descargar el objeto. %1</translation>
    </message>
    <message>
        <source>[E401]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E401] Error al descargar el objeto. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。 %1</source>
        <translation>[L010] Error al cargar. %1</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100] Error al guardar. %1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemList</name>
    <message>
        <source>[E302]アイテムアイコンの登録に失敗しました。</source>
        <translation>[E302] Error al registrar el icono del objeto.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CurveEditor</name>
    <message>
        <source>[E300] Failed to add.</source>
        <translation>[E300] Error al añadir.</translation>
    </message>
    <message>
        <source>[E300] Failed to remove.</source>
        <translation>[E300] Error al quitar.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ParameterSettingsContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>Error al guardar. %1</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>エクスポートに失敗しました。 %1</source>
        <translation>Error al exportar. %1</translation>
    </message>
</context>
<context>
    <name>LipSyncFirstUseHelp</name>
    <message>
        <source>リップシンク</source>
        <translation>Sincronización labial</translation>
    </message>
    <message>
        <source>リップシンク機能は、マイクから入力した音声に合わせてTavrinモデルの口を動かすことのできる機能です。</source>
        <translation>La sincronización labial mueve la boca de un modelo Tavrin con la voz de tu micrófono.</translation>
    </message>
    <message>
        <source>macOS版では現在、Tavrin Vantor Editorでモーションシンク設定を行っているモデルのみリップシンクで動かすことができます。</source>
        <translation>En macOS, la sincronización labial solo mueve modelos con sincronización de movimiento configurada en Tavrin Vantor Editor.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MovementPanel</name>
    <message>
        <source>検索</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>OtherSettingsPanel</name>
    <message>
        <source>マイクを待っています</source>
        <translation>Esperando el micrófono</translation>
    </message>
    <message>
        <source>目のパーツ</source>
        <translation>Partes de los ojos</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える</source>
        <translation>Igualar parpadeo y cejas izquierdo y derecho</translation>
    </message>
    <message>
        <source>同期率</source>
        <translation>Tasa de sincronía</translation>
    </message>
    <message>
        <source>自動目パチ</source>
        <translation>Parpadeo automático</translation>
    </message>
    <message>
        <source>自動目パチの頻度</source>
        <translation>Frecuencia de parpadeo automático</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>トラッキング中は自動目パチをオフにする（ウェブカメラのみ）</source>
        <translation>Desactivar parpadeo automático durante el seguimiento (solo webcam)</translation>
    </message>
    <message>
        <source>デバイスが見つかりません</source>
        <translation>No se encontró ningún dispositivo</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sincronización labial</translation>
    </message>
    <message>
        <source>リップシンクを有効にする</source>
        <translation>Activar sincronización labial</translation>
    </message>
    <message>
        <source>入力しきい値</source>
        <translation>Umbral de entrada</translation>
    </message>
    <message>
        <source>入力ブースト</source>
        <translation>Amplificación de entrada</translation>
    </message>
    <message>
        <source>入力値倍率</source>
        <translation>Escala de entrada</translation>
    </message>
    <message>
        <source>このモデルのリップシンクを無効化する</source>
        <translation>Desactivar sincronización labial para este modelo</translation>
    </message>
    <message>
        <source>カメラトラッキングをリップシンクパラメータに合成する</source>
        <translation>Mezclar el seguimiento de cámara con los parámetros de sincronización labial</translation>
    </message>
    <message>
        <source>入力デバイス</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>口を閉じるまでの時間</source>
        <translation>Tiempo hasta que se cierra la boca</translation>
    </message>
    <message>
        <source>リップシンク出力確認</source>
        <translation>Salida de sincronización labial</translation>
    </message>
    <message>
        <source>( 縦 / Mouth Open )</source>
        <translation>( Apertura de boca )</translation>
    </message>
    <message>
        <source>( 横 / Mouth Width )</source>
        <translation>( Ancho de boca )</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>マウスの位置をウィンドウからディスプレイ基準に変更する</source>
        <translation>Medir la posición del ratón respecto a la pantalla y no a la ventana</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>Pantalla</translation>
    </message>
</context>
<context>
    <name>ParameterAddSelector</name>
    <message>
        <source>(表示されているアートメッシュを選択してください)</source>
        <translation>(Selecciona un ArtMesh del modelo mostrado)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>フィルター</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>メインウィンドウに表示されているモデルからアートメッシュを選択すると、関連するパラメータのみ表示させます。</source>
        <translation>Al seleccionar un ArtMesh del modelo en la ventana principal, solo se muestran sus parámetros relacionados.</translation>
    </message>
    <message>
        <source>上書き</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>紐付け済みのパラメータ</source>
        <translation>Parámetros vinculados</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>選択パラメータの自動変化</source>
        <translation>Animar los parámetros seleccionados</translation>
    </message>
    <message>
        <source>選択中のアートメッシュ</source>
        <translation>ArtMesh seleccionados</translation>
    </message>
</context>
<context>
    <name>ParameterSettingWindow</name>
    <message>
        <source>再生確認</source>
        <translation>Ver el tutorial</translation>
    </message>
    <message>
        <source>パラメータ設定についてのチュートリアル動画があります。再生しますか？
再生時間は%1:%2です。</source>
        <translation>Hay un vídeo tutorial sobre los ajustes de parámetros. ¿Reproducirlo?
Dura %1:%2.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>チュートリアル動画を見る</source>
        <translation>Ver el vídeo tutorial</translation>
    </message>
    <message>
        <source>【リップシンク対応中】</source>
        <translation>[Controlado por sincronización labial]</translation>
    </message>
    <message>
        <source>その他設定</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>アイテム パラメータ設定 【%1】</source>
        <translation>Ajustes de parámetros del objeto [%1]</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Seguimiento de manos</translation>
    </message>
    <message>
        <source>パラメータ設定 【%1】</source>
        <translation>Ajustes de parámetros [%1]</translation>
    </message>
    <message>
        <source>パラメータ設定の読込</source>
        <translation>Cargar ajustes de parámetros</translation>
    </message>
    <message>
        <source>パーフェクトシンク</source>
        <translation>Perfect Sync</translation>
    </message>
    <message>
        <source>ユーザー定義</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>ユーザー定義には、プラグインやスクリプトで追加したパラメータが表示されます。</source>
        <translation>Definido por el usuario muestra los parámetros añadidos por plugins y scripts.</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sincronización labial</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>上書保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>両手</source>
        <translation>Ambas manos</translation>
    </message>
    <message>
        <source>体</source>
        <translation>Cuerpo</translation>
    </message>
    <message>
        <source>入力値を表示</source>
        <translation>Mostrar valores de entrada</translation>
    </message>
    <message>
        <source>入力値を非表示</source>
        <translation>Ocultar valores de entrada</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>別名で保存</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>動きの設定</source>
        <translation>Ajustes de movimiento</translation>
    </message>
    <message>
        <source>口</source>
        <translation>Boca</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Mano derecha</translation>
    </message>
    <message>
        <source>右脚</source>
        <translation>Pierna derecha</translation>
    </message>
    <message>
        <source>右腕</source>
        <translation>Brazo derecho</translation>
    </message>
    <message>
        <source>右足</source>
        <translation>Pie derecho</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Mano izquierda</translation>
    </message>
    <message>
        <source>左脚</source>
        <translation>Pierna izquierda</translation>
    </message>
    <message>
        <source>左腕</source>
        <translation>Brazo izquierdo</translation>
    </message>
    <message>
        <source>左足</source>
        <translation>Pie izquierdo</translation>
    </message>
    <message>
        <source>手の左右を入れ替える</source>
        <translation>Intercambiar mano izquierda y derecha</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>物理演算</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>目</source>
        <translation>Ojo</translation>
    </message>
    <message>
        <source>眉</source>
        <translation>Ceja</translation>
    </message>
    <message>
        <source>自動再生</source>
        <translation>Reproducción automática</translation>
    </message>
    <message>
        <source>舌</source>
        <translation>Lengua</translation>
    </message>
    <message>
        <source>設定全体をコピー</source>
        <translation>Copiar todos los ajustes</translation>
    </message>
    <message>
        <source>設定全体を貼り付け</source>
        <translation>Pegar todos los ajustes</translation>
    </message>
    <message>
        <source>頬</source>
        <translation>Mejilla</translation>
    </message>
    <message>
        <source>顎</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>顔</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>鼻</source>
        <translation>Nariz</translation>
    </message>
    <message>
        <source>全体倍率</source>
        <translation>Escala general</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm.ui</name>
    <message>
        <source>全体倍率</source>
        <translation>Escala general</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm.ui</name>
    <message>
        <source>動きの倍率</source>
        <translation>Escala de movimiento</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>Cuanto más cerca de 0%, menos se mueve el modelo Tavrin con tu cuerpo;</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>cuanto más cerca de 200%, más se mueve.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>Cuanto más cerca de 0%, más directamente pasa el movimiento de tu cuerpo al modelo.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>Cuanto más cerca de 100%, más lenta es la reacción,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>pero los pequeños temblores del cuerpo se compensan y se mueve con suavidad.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>Tipo de repetición</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* Define la velocidad de reproducción en %1 ms o más</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>Editor de curvas</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>Copiar curva completa</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>Ocultar valor predeterminado</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>Mostrar valor predeterminado</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>Desactivar ajuste magnético</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>Activar ajuste magnético</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Escalón</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bézier</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>Escalón invertido</translation>
    </message>
</context>
<context>
    <name>DrawableColorPicker</name>
    <message>
        <source>乗算</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>スクリーン</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>DrawableEditor</name>
    <message>
        <source>パーツ</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>アートメッシュ</source>
        <translation>ArtMesh</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>非表示のアートメッシュを検索</source>
        <translation>Buscar ArtMesh ocultos</translation>
    </message>
    <message>
        <source>アイテムの接着可能を変更</source>
        <translation>Cambiar si se pueden adherir objetos</translation>
    </message>
    <message>
        <source>乗算/スクリーン色を変更</source>
        <translation>Cambiar color de multiplicar/trama</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>アートメッシュを選択して検索</source>
        <translation>Seleccionar ArtMesh y buscar</translation>
    </message>
    <message>
        <source>検索解除</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>SceneObjectListWindow</name>
    <message>
        <source>アイテム操作</source>
        <translation>Gestión de objetos</translation>
    </message>
    <message>
        <source>全てのアイテムを削除</source>
        <translation>Eliminar todos los objetos</translation>
    </message>
</context>
<context>
    <name>SceneObjectRow</name>
    <message>
        <source>パラメータ設定</source>
        <translation>Ajustes de parámetros</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Expresión/Movimiento</translation>
    </message>
    <message>
        <source>静止画</source>
        <translation>Imagen fija</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>アートメッシュ編集</source>
        <translation>Editar ArtMesh</translation>
    </message>
    <message>
        <source>このモデルの全アイテムを選択</source>
        <translation>Seleccionar todos los objetos de este modelo</translation>
    </message>
    <message>
        <source>モデルに追従</source>
        <translation>Fijar al modelo</translation>
    </message>
    <message>
        <source>反転機能</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>FPS de animación</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>挟み込み機能</source>
        <translation>Inserción</translation>
    </message>
    <message>
        <source>下のモデルに挟む</source>
        <translation>Insertar en el modelo de abajo</translation>
    </message>
    <message>
        <source>下のモデルを挟む</source>
        <translation>Envolver el modelo de abajo</translation>
    </message>
    <message>
        <source>挟む位置 (奥)</source>
        <translation>Posición de inserción (detrás)</translation>
    </message>
    <message>
        <source>(手前)</source>
        <translation>(delante)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>MainForm.ui</name>
    <message>
        <source>モデル一覧</source>
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <source>カメラ設定</source>
        <translation>Ajustes de cámara</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>Ajustes de fondo</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>Ajustes de efectos</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>Función de colaboración</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Lista de objetos</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>Gestión de objetos</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Expresión/Movimiento</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>Ajustes de parámetros</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>Ajustes/Otros</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>Ajustes de escena</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>Guardar ajustes del modelo</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>Bloquear modelo</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>位置、拡縮、回転のリセット</source>
        <translation>Restablecer posición, escala y rotación</translation>
    </message>
    <message>
        <source>選択されたモデル/アイテムの位置をリセットします。</source>
        <translation>Restablece la posición del modelo/objeto seleccionado.</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>¿Seguro?</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>No mostrar la próxima vez</translation>
    </message>
    <message>
        <source>モデルに追従しているアイテムを除く、すべてのモデル/アイテムの位置をリセットします。
よろしいですか？</source>
        <translation>Se restablecerá la posición de todos los modelos/objetos excepto los objetos fijados a un modelo.
¿Seguro?</translation>
    </message>
    <message>
        <source>設定を保存できていません: %1（%2）</source>
        <translation>La configuración no se está guardando: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainWindowTips.ui</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← Aquí están los ajustes de modelo, cámara, fondo, efectos y más</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>Un modelo bloqueado no se mueve con el ratón →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Consejo: la rueda del ratón cambia el tamaño del modelo</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>No mostrar la próxima vez</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm.ui</name>
    <message>
        <source>アップデート</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>Cuenta selvo</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Crear datos de animación</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Vantor 連携</source>
        <translation>Plugin de Vantor</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>HelpMenuPopup</name>
    <message>
        <source>selvo VEVOについて</source>
        <translation>Acerca de selvo VEVO</translation>
    </message>
    <message>
        <source>簡易機能説明を表示する</source>
        <translation>Mostrar tutorial rápido</translation>
    </message>
    <message>
        <source>チュートリアル</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>画面説明</source>
        <translation>Explicación de la pantalla</translation>
    </message>
    <message>
        <source>お問い合わせ</source>
        <translation>Consultas</translation>
    </message>
</context>
<context>
    <name>ModelCopyrightHelp</name>
    <message>
        <source>モデル改変時の注意事項！</source>
        <translation>¡Notas sobre la modificación de modelos!</translation>
    </message>
    <message>
        <source>他の人が作ったモデルを改変するときは、必ずモデルの利用規約を確認してください。</source>
        <translation>Antes de modificar un modelo creado por otra persona, consulta siempre sus términos de uso.</translation>
    </message>
    <message>
        <source>利用規約で改変が許されていないモデルは、改変して配信や公開に使わないでください。</source>
        <translation>No modifiques un modelo cuyos términos lo prohíban, ni uses tal modificación para transmitir o publicar.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>No mostrar la próxima vez</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SLTitleBarContents</name>
    <message>
        <source>●録画中</source>
        <translation>● Grabando</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>コピーしました</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>コピーに失敗しました</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Captura de pantalla</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm.ui</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>ScreenshotWindow</name>
    <message>
        <source>スクリーンショットプレビュー</source>
        <translation>Vista previa de captura</translation>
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
<context>
    <name>MocopiWindowForm</name>
    <message>
        <source>ポート</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Dirección IP del PC</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Desconectado</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Esperando conexión</translation>
    </message>
    <message>
        <source>● 接続中</source>
        <translation>● Conectado</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>接続開始</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>使用するデバイス</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>Proporción de mezcla</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>cámara</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>equilibrio</translation>
    </message>
    <message>
        <source>mocopi優先</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>入力倍率</source>
        <translation>Escala de entrada</translation>
    </message>
    <message>
        <source>手の位置</source>
        <translation>Posición de manos</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm.ui</name>
    <message>
        <source>使用するデバイス</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>Seguimiento facial</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Seguimiento de manos</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sincronización labial</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Restablecer cámara facial</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>Ajustes de cámara</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Conexión móvil</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>Ajustes de mocopi</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>Ajustes de sincronización labial</translation>
    </message>
</context>
<context>
    <name>CameraSettings</name>
    <message>
        <source>マイク待ち</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>Se restableció la cámara facial</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm.ui</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>Haz clic para ver los puntos de referencia</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>Ver puntos de referencia</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>Ajusta automáticamente el seguimiento a la cara del usuario.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Tras el ajuste, el modelo se moverá de forma más marcada.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Restablecer cara</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>Restablece el valor base de cada parámetro de seguimiento.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>Úsalo al usar el modelo por primera vez o si no se mueve bien.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>Restablecer mano derecha</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>Restablecer ambas manos</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>Restablecer mano izquierda</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>Cámara de seguimiento facial</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>Cámara de seguimiento de manos</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>Corrección de seguimiento</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>Puedes definir la intensidad de la corrección del seguimiento.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>Un valor mayor refuerza la corrección y reduce la vibración.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>Un valor menor debilita la corrección y reduce el retardo de entrada.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>Activar cámara al iniciar</translation>
    </message>
    <message>
        <source>No Display</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>CameraWindow</name>
    <message>
        <source>カメラ 【%1】</source>
        <translation>Cámara {%1}</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>Se restableció la cámara facial</translation>
    </message>
    <message>
        <source>自動設定を開始する</source>
        <translation>Inicia el ajuste automático</translation>
    </message>
    <message>
        <source>フェイストラッキングの入力範囲について、自動設定を開始しますか？</source>
        <translation>¿Quieres iniciar el ajuste automático del rango de entrada del seguimiento facial?</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Tras el ajuste, el modelo se moverá de forma más marcada.</translation>
    </message>
    <message>
        <source>あとから再設定することも可能です。</source>
        <translation>Se puede reajustar más tarde.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>No mostrar la próxima vez</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sí</translation>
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
        <translation>Se inicia el ajuste automático del seguimiento.
Se usará la cámara para el ajuste.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右に振ってください。</source>
        <translation>Gira la cabeza despacio a izquierda y derecha
al menos tres veces frente a la cámara.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を上下に振ってください。</source>
        <translation>Mueve la cabeza despacio arriba y abajo
al menos tres veces frente a la cámara.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右にかしげてください。</source>
        <translation>Inclina la cabeza despacio a izquierda o derecha
al menos tres veces frente a la cámara.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
眉毛を上下に動かしてください。</source>
        <translation>Sube y baja las cejas despacio
al menos tres veces frente a la cámara.</translation>
    </message>
    <message>
        <source>モニターの端に沿ってゆっくり1周以上
目線を動かしてください。</source>
        <translation>Recorre con la mirada el borde del monitor despacio
al menos una vuelta.</translation>
    </message>
    <message>
        <source>調整が完了しました。</source>
        <translation>Ajuste completado.</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm</name>
    <message>
        <source>使用するデバイス</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>Seguimiento facial</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Seguimiento de manos</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sincronización labial</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Restablecer cámara facial</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>Ajustes de cámara</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Conexión móvil</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>Ajustes de mocopi</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>Ajustes de sincronización labial</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>Haz clic para ver los puntos de referencia</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>Ver puntos de referencia</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>Ajusta automáticamente el seguimiento a la cara del usuario.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Tras el ajuste, el modelo se moverá de forma más marcada.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Restablecer cara</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>Restablece el valor base de cada parámetro de seguimiento.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>Úsalo al usar el modelo por primera vez o si no se mueve bien.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>Restablecer mano derecha</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>Restablecer ambas manos</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>Restablecer mano izquierda</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>Cámara de seguimiento facial</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>Cámara de seguimiento de manos</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>Corrección de seguimiento</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>Puedes definir la intensidad de la corrección del seguimiento.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>Un valor mayor refuerza la corrección y reduce la vibración.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>Un valor menor debilita la corrección y reduce el retardo de entrada.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>Activar cámara al iniciar</translation>
    </message>
    <message>
        <source>No Display</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm</name>
    <message>
        <source>アップデート</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>Cuenta selvo</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Crear datos de animación</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Vantor 連携</source>
        <translation>Plugin de Vantor</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>モデル一覧</source>
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <source>カメラ設定</source>
        <translation>Ajustes de cámara</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>Ajustes de fondo</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>Ajustes de efectos</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>Función de colaboración</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Lista de objetos</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>Gestión de objetos</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Expresión/Movimiento</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>Ajustes de parámetros</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>Ajustes/Otros</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>Ajustes de escena</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>Guardar ajustes del modelo</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>Bloquear modelo</translation>
    </message>
</context>
<context>
    <name>MainWindowTips</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← Aquí están los ajustes de modelo, cámara, fondo, efectos y más</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>Un modelo bloqueado no se mueve con el ratón →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Consejo: la rueda del ratón cambia el tamaño del modelo</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>No mostrar la próxima vez</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm</name>
    <message>
        <source>動きの倍率</source>
        <translation>Escala de movimiento</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>Cuanto más cerca de 0%, menos se mueve el modelo Tavrin con tu cuerpo;</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>cuanto más cerca de 200%, más se mueve.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>Cuanto más cerca de 0%, más directamente pasa el movimiento de tu cuerpo al modelo.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>Cuanto más cerca de 100%, más lenta es la reacción,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>pero los pequeños temblores del cuerpo se compensan y se mueve con suavidad.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>Tipo de repetición</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* Define la velocidad de reproducción en %1 ms o más</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>Editor de curvas</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>Copiar curva completa</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>Ocultar valor predeterminado</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>Mostrar valor predeterminado</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>Desactivar ajuste magnético</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>Activar ajuste magnético</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Escalón</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bézier</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>Escalón invertido</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm</name>
    <message>
        <source>全体倍率</source>
        <translation>Escala general</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>SceneModelStrip</name>
    <message>
        <source>削除</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Ya existe un archivo con el mismo nombre</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Fundido de salida</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Fundido de entrada</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>Crear nueva expresión</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>Mostrar parámetros de física</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Edición de expresión</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm.ui</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Ya existe un archivo con el mismo nombre</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Fundido de salida</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Fundido de entrada</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>Crear nueva expresión</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>Mostrar parámetros de física</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Edición de expresión</translation>
    </message>
</context>
<context>
    <name>EditorPanelDelegateForm</name>
    <message>
        <source>(*) 乗算</source>
        <translation>(*) Multiplicar</translation>
    </message>
    <message>
        <source>(+) 加算</source>
        <translation>(+) Sumar</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) Sobrescribir</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>modo</translation>
    </message>
</context>
<context>
    <name>EditorPanelDelegateForm.ui</name>
    <message>
        <source>(*) 乗算</source>
        <translation>(*) Multiplicar</translation>
    </message>
    <message>
        <source>(+) 加算</source>
        <translation>(+) Sumar</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) Sobrescribir</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>modo</translation>
    </message>
</context>
<context>
    <name>MotionListForm</name>
    <message>
        <source>モーション</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>Cargar archivo de movimiento</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>Crear nueva expresión / Editar nuevo modelo personalizado</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Borrar expresión</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>Cargar archivo de expresión</translation>
    </message>
</context>
<context>
    <name>MotionListForm.ui</name>
    <message>
        <source>モーション</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>Cargar archivo de movimiento</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>Crear nueva expresión / Editar nuevo modelo personalizado</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Borrar expresión</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>Cargar archivo de expresión</translation>
    </message>
</context>
<context>
    <name>MotionListWindow</name>
    <message>
        <source>アイテム 表情・モーション 【%1】</source>
        <translation>Expresión/Movimiento del objeto {%1}</translation>
    </message>
    <message>
        <source>表情・モーション 【%1】</source>
        <translation>Expresión/Movimiento {%1}</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm</name>
    <message>
        <source>%1の削除</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1 se eliminará de selvo VEVO. 
¿Quieres continuar?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>Mostrar solo elementos con atajos</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>No se ha guardado. ¿Cerrar la ventana?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Activar atajos en segundo plano</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>表情編集中</source>
        <translation>Editando</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm.ui</name>
    <message>
        <source>%1の削除</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1 se eliminará de selvo VEVO. 
¿Quieres continuar?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>Mostrar solo elementos con atajos</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>No se ha guardado. ¿Cerrar la ventana?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Activar atajos en segundo plano</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>表情編集中</source>
        <translation>Editando</translation>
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
        <translation>Tecla duplicada</translation>
    </message>
    <message>
        <source>キーを離すとオフ</source>
        <translation>Desactivar al soltar la tecla</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>Detener al soltar la tecla</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Fundido de salida</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Fundido de entrada</translation>
    </message>
    <message>
        <source>フェード設定</source>
        <translation>Ajustes de fundido</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>Modo de movimiento</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>Sobrescribir física</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Activar atajos en segundo plano</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Editar expresión</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>Nombre visible</translation>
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
        <translation>Tecla duplicada</translation>
    </message>
    <message>
        <source>キーを離すとオフ</source>
        <translation>Desactivar al soltar la tecla</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>Detener al soltar la tecla</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>フェードアウト</source>
        <translation>Fundido de salida</translation>
    </message>
    <message>
        <source>フェードイン</source>
        <translation>Fundido de entrada</translation>
    </message>
    <message>
        <source>フェード設定</source>
        <translation>Ajustes de fundido</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>Modo de movimiento</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>Sobrescribir física</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Activar atajos en segundo plano</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Editar expresión</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>Nombre visible</translation>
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
        <translation>Este archivo no es una escena legible: no se puede abrir (%1)
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: %1 MiB より大きいファイルです
%2</source>
        <translation>Este archivo no es una escena legible: ocupa más de %1 MiB
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: ファイルが空です
%1</source>
        <translation>Este archivo no es una escena legible: está vacío
%1</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: JSON ではありません
%1</source>
        <translation>Este archivo no es una escena legible: no es JSON
%1</translation>
    </message>
    <message>
        <source>シーンの設定を保存できませんでした。 %1</source>
        <translation>No se pudo guardar la configuración de la escena. %1</translation>
    </message>
    <message>
        <source>シーンを上書きできませんでした。 %1</source>
        <translation>No se pudo sobrescribir la escena. %1</translation>
    </message>
    <message>
        <source>シーンを上書きしました</source>
        <translation>Se sobrescribió la escena</translation>
    </message>
    <message>
        <source>コラボユーザー %1 が見つかりません</source>
        <translation>No se encuentra el usuario de colaboración %1</translation>
    </message>
    <message>
        <source>コラボユーザー %1 をロックします</source>
        <translation>Bloquear usuario de colaboración %1</translation>
    </message>
</context>
<context>
    <name>ScenePanel</name>
    <message>
        <source>表示名</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>キーが重複しています</source>
        <translation>Tecla duplicada</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Activar atajos en segundo plano</translation>
    </message>
    <message>
        <source>シーン</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>シーンの上書き</source>
        <translation>Sobrescribir escena</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>SceneWindow</name>
    <message>
        <source>シーン設定</source>
        <translation>Ajustes de escena</translation>
    </message>
    <message>
        <source>シーンの作成</source>
        <translation>Crear escena</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>シーンの上書き保存</source>
        <translation>Sobrescribir y guardar escena</translation>
    </message>
    <message>
        <source>同名のシーンが存在します。
上書きしてよろしいですか？</source>
        <translation>Ya existe una escena con el mismo nombre. 
¿Seguro que quieres sobrescribirla?</translation>
    </message>
</context>
<context>
    <name>BlendModeComboBox</name>
    <message>
        <source>オーバーレイ</source>
        <translation>Superponer</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>スクリーン</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>ソフトライト</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>乗算</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>加算</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>合成モード</source>
        <translation>Modo de fusión</translation>
    </message>
    <message>
        <source>焼き込みカラー</source>
        <translation>Subexponer color</translation>
    </message>
    <message>
        <source>焼き込みリニア</source>
        <translation>Subexposición lineal</translation>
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
        <translation>Aberración cromática (ilustración)</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distancia</translation>
    </message>
</context>
<context>
    <name>AberrationCamera</name>
    <message>
        <source>曲率</source>
        <translation>Curvatura</translation>
    </message>
    <message>
        <source>色収差（カメラ）</source>
        <translation>Aberración cromática (cámara)</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distancia</translation>
    </message>
</context>
<context>
    <name>Binary</name>
    <message>
        <source>しきい値</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>二値化</source>
        <translation>Binarizar</translation>
    </message>
</context>
<context>
    <name>BlendColor</name>
    <message>
        <source>ブレンドカラー（モデル）</source>
        <translation>Color de mezcla (modelo)</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
</context>
<context>
    <name>Blur</name>
    <message>
        <source>ぼかし</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>Rango</translation>
    </message>
</context>
<context>
    <name>Brightness</name>
    <message>
        <source>コントラスト</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>明るさ・コントラスト</source>
        <translation>Brillo y contraste</translation>
    </message>
</context>
<context>
    <name>Colorize</name>
    <message>
        <source>色相</source>
        <translation>Tono</translation>
    </message>
</context>
<context>
    <name>Fisheye</name>
    <message>
        <source>中心位置</source>
        <translation>Posición central</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Ampliación</translation>
    </message>
    <message>
        <source>魚眼レンズ</source>
        <translation>Ojo de pez</translation>
    </message>
</context>
<context>
    <name>Gradation</name>
    <message>
        <source>グラデーション</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>Posición final</translation>
    </message>
    <message>
        <source>終了色</source>
        <translation>Color final</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>開始色</source>
        <translation>Color inicial</translation>
    </message>
</context>
<context>
    <name>LensBlur</name>
    <message>
        <source>ぼかし</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>テクスチャサイズを縮小</source>
        <translation>Reducir tamaño de textura</translation>
    </message>
    <message>
        <source>レンズぼかし</source>
        <translation>Desenfoque de lente</translation>
    </message>
    <message>
        <source>六角形</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>円形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
</context>
<context>
    <name>Negation</name>
    <message>
        <source>ネガポジ反転</source>
        <translation>Negativo</translation>
    </message>
</context>
<context>
    <name>AreaScaling</name>
    <message>
        <source>縁取り</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
</context>
<context>
    <name>Dither</name>
    <message>
        <source>ディザ</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>粗さ</source>
        <translation>rugosidad</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
</context>
<context>
    <name>Grain</name>
    <message>
        <source>フィルムグレイン</source>
        <translation>Grano de película</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>ノイズの大きさ</source>
        <translation>Magnitud del ruido</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>Corrección de brillo</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animación</translation>
    </message>
</context>
<context>
    <name>Halftone</name>
    <message>
        <source>ハーフトーン</source>
        <translation>Semitono</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>シアンの量</source>
        <translation>Cantidad de cian</translation>
    </message>
    <message>
        <source>マゼンタの量</source>
        <translation>Cantidad de magenta</translation>
    </message>
    <message>
        <source>イエローの量</source>
        <translation>Cantidad de amarillo</translation>
    </message>
    <message>
        <source>ブラックの量</source>
        <translation>Cantidad de negro</translation>
    </message>
    <message>
        <source>明るい範囲</source>
        <translation>Rango de claros</translation>
    </message>
    <message>
        <source>暗い範囲</source>
        <translation>Rango de oscuros</translation>
    </message>
</context>
<context>
    <name>Mosaic</name>
    <message>
        <source>モザイク</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>線画抽出</source>
        <translation>Extracción de líneas</translation>
    </message>
    <message>
        <source>線の太さ</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>元画像を表示</source>
        <translation>Mostrar imagen original</translation>
    </message>
    <message>
        <source>線の濃さ</source>
        <translation>Densidad de línea</translation>
    </message>
</context>
<context>
    <name>Shadow</name>
    <message>
        <source>影</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
</context>
<context>
    <name>TextureSynthesis</name>
    <message>
        <source>テクスチャ合成</source>
        <translation>Composición de textura</translation>
    </message>
    <message>
        <source>画像の表示方法</source>
        <translation>Presentación de imagen</translation>
    </message>
    <message>
        <source>引き伸ばし</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>タイル</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>Vignette</name>
    <message>
        <source>ビネット</source>
        <translation>Viñeta</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>最大ぼかし</source>
        <translation>Desenfoque máximo</translation>
    </message>
    <message>
        <source>最大色収差</source>
        <translation>Aberración cromática máxima</translation>
    </message>
</context>
<context>
    <name>NestedBlurSlider</name>
    <message>
        <source>範囲</source>
        <translation>Rango</translation>
    </message>
</context>
<context>
    <name>Glow</name>
    <message>
        <source>グロー</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
</context>
<context>
    <name>Diffusion</name>
    <message>
        <source>ディフュージョン</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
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
        <translation>Umbral</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparencia</translation>
    </message>
</context>
<context>
    <name>Flare</name>
    <message>
        <source>フレア</source>
        <translation>Destello</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparencia</translation>
    </message>
</context>
<context>
    <name>Backlight</name>
    <message>
        <source>バックライト</source>
        <translation>Contraluz</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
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
        <translation>ciclo</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>発光</source>
        <translation>luminiscencia</translation>
    </message>
</context>
<context>
    <name>LensFlare</name>
    <message>
        <source>レンズフレア</source>
        <translation>Destello de lente</translation>
    </message>
    <message>
        <source>光源の位置 X</source>
        <translation>Posición X de la fuente de luz</translation>
    </message>
    <message>
        <source>光源の位置 Y</source>
        <translation>Posición Y de la fuente de luz</translation>
    </message>
    <message>
        <source>光度</source>
        <translation>Intensidad luminosa</translation>
    </message>
    <message>
        <source>揺れ</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>光条を表示</source>
        <translation>Mostrar picos de difracción</translation>
    </message>
    <message>
        <source>光条の数</source>
        <translation>Número de rayos de luz</translation>
    </message>
    <message>
        <source>光条の長さ</source>
        <translation>Longitud de los rayos de luz</translation>
    </message>
    <message>
        <source>レンズフレア（ベール）を表示</source>
        <translation>Mostrar destello de lente (velo)</translation>
    </message>
    <message>
        <source>ゴーストを表示</source>
        <translation>Mostrar fantasma</translation>
    </message>
    <message>
        <source>ゴーストの形</source>
        <translation>Forma del fantasma</translation>
    </message>
    <message>
        <source>ゴーストの大きさ</source>
        <translation>Tamaño del fantasma</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）を表示</source>
        <translation>Mostrar destello de lente (borde)</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の大きさ</source>
        <translation>Tamaño del destello de lente (borde)</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の強さ</source>
        <translation>Intensidad del destello de lente (borde)</translation>
    </message>
</context>
<context>
    <name>CameraMap</name>
    <message>
        <source>簡易カメラマップ</source>
        <translation>Mapa de cámara simplificado</translation>
    </message>
    <message>
        <source>消失点を表示</source>
        <translation>Mostrar punto de fuga</translation>
    </message>
    <message>
        <source>消失点 X</source>
        <translation>Punto de fuga X</translation>
    </message>
    <message>
        <source>消失点 Y</source>
        <translation>Punto de fuga Y</translation>
    </message>
    <message>
        <source>移動 X</source>
        <translation>Movimiento X</translation>
    </message>
    <message>
        <source>移動 Y</source>
        <translation>Movimiento Y</translation>
    </message>
</context>
<context>
    <name>CameraShake</name>
    <message>
        <source>手ぶれ</source>
        <translation>Temblor de cámara</translation>
    </message>
    <message>
        <source>ズーム</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>揺れの速さ X</source>
        <translation>Velocidad de vibración X</translation>
    </message>
    <message>
        <source>揺れの速さ Y</source>
        <translation>Velocidad de vibración Y</translation>
    </message>
    <message>
        <source>揺れの大きさ X</source>
        <translation>Magnitud de vibración X</translation>
    </message>
    <message>
        <source>揺れの大きさ Y</source>
        <translation>Magnitud de vibración Y</translation>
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
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>色収差</source>
        <translation>aberración cromática</translation>
    </message>
    <message>
        <source>ずれ X</source>
        <translation>Desfase X</translation>
    </message>
    <message>
        <source>ずれ Y</source>
        <translation>Desfase Y</translation>
    </message>
</context>
<context>
    <name>EditableParticleItem</name>
    <message>
        <source>パーティクル</source>
        <translation>Partículas</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>速度 X</source>
        <translation>Velocidad X</translation>
    </message>
    <message>
        <source>速度 X のばらつき</source>
        <translation>Variación de velocidad X</translation>
    </message>
    <message>
        <source>速度 Y</source>
        <translation>Velocidad Y</translation>
    </message>
    <message>
        <source>速度 Y のばらつき</source>
        <translation>Variación de velocidad Y</translation>
    </message>
    <message>
        <source>加速度 X</source>
        <translation>Aceleración X</translation>
    </message>
    <message>
        <source>加速度 X のばらつき</source>
        <translation>Variación de aceleración X</translation>
    </message>
    <message>
        <source>加速度 Y</source>
        <translation>Aceleración Y</translation>
    </message>
    <message>
        <source>加速度 Y のばらつき</source>
        <translation>Variación de aceleración Y</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>寿命</source>
        <translation>Vida</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>大きさのばらつき</source>
        <translation>Variación de tamaño</translation>
    </message>
    <message>
        <source>自動回転</source>
        <translation>Rotación automática</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>回転のばらつき</source>
        <translation>Variación de rotación</translation>
    </message>
    <message>
        <source>エミッター X</source>
        <translation>Emisor X</translation>
    </message>
    <message>
        <source>エミッター Y</source>
        <translation>Emisor Y</translation>
    </message>
    <message>
        <source>エミッター W</source>
        <translation>Emisor W</translation>
    </message>
    <message>
        <source>エミッター H</source>
        <translation>Emisor H</translation>
    </message>
    <message>
        <source>乱流</source>
        <translation>Turbulencia</translation>
    </message>
</context>
<context>
    <name>EditableParticle</name>
    <message>
        <source>編集可能パーティクル</source>
        <translation>Partículas editables</translation>
    </message>
    <message>
        <source>パーティクルを追加</source>
        <translation>Añadir partículas</translation>
    </message>
</context>
<context>
    <name>Smoke</name>
    <message>
        <source>煙</source>
        <translation>Humo</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
</context>
<context>
    <name>RainWindow</name>
    <message>
        <source>雨の窓</source>
        <translation>Ventana con lluvia</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Desenfoque</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>雪</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>Visible: pequeño</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>Visible: mediano</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>Visible: grande</translation>
    </message>
</context>
<context>
    <name>Dust</name>
    <message>
        <source>ほこり</source>
        <translation>Polvo</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>Visible: pequeño</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>Visible: mediano</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>Visible: grande</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>強度</source>
        <translation>Intensidad</translation>
    </message>
</context>
<context>
    <name>Confetti</name>
    <message>
        <source>紙吹雪</source>
        <translation>Confeti</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>回転の速さ</source>
        <translation>Velocidad de rotación</translation>
    </message>
</context>
<context>
    <name>Comet</name>
    <message>
        <source>流れ星</source>
        <translation>Estrella fugaz</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brillo</translation>
    </message>
</context>
<context>
    <name>AfterImage</name>
    <message>
        <source>残像</source>
        <translation>Estela</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>opacidad</translation>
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
        <translation>Aberración cromática</translation>
    </message>
    <message>
        <source>色収差の強さ</source>
        <translation>Intensidad de aberración cromática</translation>
    </message>
    <message>
        <source>画面の歪み</source>
        <translation>Distorsión de pantalla</translation>
    </message>
    <message>
        <source>歪みの強さ</source>
        <translation>Intensidad de distorsión</translation>
    </message>
    <message>
        <source>モニター風</source>
        <translation>Estilo monitor</translation>
    </message>
    <message>
        <source>走査線</source>
        <translation>Línea de escaneo</translation>
    </message>
    <message>
        <source>走査線の速さ</source>
        <translation>Velocidad de línea de escaneo</translation>
    </message>
    <message>
        <source>走査線の合成量</source>
        <translation>Cantidad de mezcla de línea de escaneo</translation>
    </message>
    <message>
        <source>走査線の太さ</source>
        <translation>Tamaño de línea de escaneo</translation>
    </message>
    <message>
        <source>ノイズ (ちらつき)</source>
        <translation>Ruido (parpadeo)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ)</source>
        <translation>Ruido (desplazamiento)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ) の移動時間</source>
        <translation>Tiempo de recorrido del ruido (desplazamiento)</translation>
    </message>
</context>
<context>
    <name>Posterize</name>
    <message>
        <source>ポスタリゼーション</source>
        <translation>Posterizar</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>Corrección de brillo</translation>
    </message>
    <message>
        <source>階調</source>
        <translation>gradación tonal</translation>
    </message>
</context>
<context>
    <name>RadialBlur</name>
    <message>
        <source>ぼかしの強さ</source>
        <translation>Intensidad de desenfoque</translation>
    </message>
    <message>
        <source>ぼかし（放射）</source>
        <translation>Desenfoque (radial)</translation>
    </message>
</context>
<context>
    <name>Saturation</name>
    <message>
        <source>彩度</source>
        <translation>Saturación</translation>
    </message>
</context>
<context>
    <name>Sharpen</name>
    <message>
        <source>シャープネス</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidad</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>スポイト</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>彩度の許容範囲</source>
        <translation>Tolerancia de saturación</translation>
    </message>
    <message>
        <source>明度の許容範囲</source>
        <translation>Tolerancia de brillo</translation>
    </message>
    <message>
        <source>置換前</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>置換後</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>色相の許容範囲</source>
        <translation>Tolerancia de tono</translation>
    </message>
    <message>
        <source>色置換</source>
        <translation>Cambiar color</translation>
    </message>
</context>
<context>
    <name>TintTritone</name>
    <message>
        <source>カラートーン</source>
        <translation>Tono de color</translation>
    </message>
    <message>
        <source>シャドウ</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>トーン数</source>
        <translation>Número de tonos</translation>
    </message>
    <message>
        <source>ハイライト</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>中間色</source>
        <translation>Medios tonos</translation>
    </message>
</context>
<context>
    <name>Woble</name>
    <message>
        <source>ゆらぎ</source>
        <translation>Ondulación</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>複雑さ</source>
        <translation>Complejidad</translation>
    </message>
</context>
<context>
    <name>ColorCorrectionController</name>
    <message>
        <source>ブレンドカラー</source>
        <translation>Color de mezcla</translation>
    </message>
    <message>
        <source>色調補正（%1）</source>
        <translation>Corrección de color (%1)</translation>
    </message>
</context>
<context>
    <name>EffectWindow</name>
    <message>
        <source>エフェクト設定</source>
        <translation>Ajustes de efectos</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>General</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>全てリセット</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>背景をリセット</source>
        <translation>Restablecer fondo</translation>
    </message>
    <message>
        <source>モデルをリセット</source>
        <translation>Restablecer modelo</translation>
    </message>
    <message>
        <source>全体をリセット</source>
        <translation>Restablecer general</translation>
    </message>
</context>
<context>
    <name>LayerController</name>
    <message>
        <source>リセット</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>ShaderController</name>
    <message>
        <source>βマークのついたエフェクトは開発中です。</source>
        <translation>Los efectos marcados con beta están en desarrollo.</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>エフェクトを追加</source>
        <translation>Añadir efecto</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>パーティクル</source>
        <translation>Partículas</translation>
    </message>
    <message>
        <source>新着</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>特殊効果（%1）</source>
        <translation>Efectos especiales (%1)</translation>
    </message>
    <message>
        <source>現在設定しているプラグインは将来 &lt;br&gt;使えなくなる可能性があります。</source>
        <translation>El plugin configurado actualmente &lt;br&gt;podría dejar de funcionar en el futuro.</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>AmbientLight</name>
    <message>
        <source>ウィンドウ</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>グラデーションを適用</source>
        <translation>Aplicar degradado</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>参照する画面を選択</source>
        <translation>Seleccionar la pantalla de referencia</translation>
    </message>
    <message>
        <source>環境光</source>
        <translation>Iluminación ambiental</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>Posición final</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Posición inicial</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::MotionRecorderContext</name>
    <message>
        <source>モーションを書き出せませんでした。 %1</source>
        <translation>No se pudo exportar el movimiento. %1</translation>
    </message>
    <message>
        <source>動画ファイルを選択</source>
        <translation>Seleccionar archivo de vídeo</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>音声のみ</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>実験的機能のため非常に重い可能性があります</source>
        <translation>Esta función es preliminar y puede ir muy lenta.</translation>
    </message>
    <message>
        <source>録画中...</source>
        <translation>Grabando...</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>MotionRecorderWindow</name>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Crear datos de animación</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示</source>
        <translation>Mostrar parámetros de física</translation>
    </message>
    <message>
        <source>物理演算パラメータを非表示</source>
        <translation>Ocultar parámetros de física</translation>
    </message>
    <message>
        <source>対象モデル:</source>
        <translation>Modelo de destino:</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>録画中</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>ファイル読み込み</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>スムージング:</source>
        <translation>Suavizado:</translation>
    </message>
    <message>
        <source>すべてのパラメータを書き出し対象に選択/解除</source>
        <translation>Seleccionar/deseleccionar todos los parámetros a exportar</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>録画したモーションを再生/停止</source>
        <translation>Reproducir/detener movimiento grabado</translation>
    </message>
    <message>
        <source>タイムライン</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>先頭に戻る</source>
        <translation>Volver al primer fotograma</translation>
    </message>
    <message>
        <source>1フレーム前に戻る</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>再生/一時停止</source>
        <translation>Reproducir/pausa</translation>
    </message>
    <message>
        <source>1フレーム進む</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>末尾に移動</source>
        <translation>Ir al último fotograma</translation>
    </message>
    <message>
        <source>速度:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>ループ再生</source>
        <translation>Reproducción en bucle</translation>
    </message>
    <message>
        <source>パラメータを選択してください</source>
        <translation>Selecciona un parámetro</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm.ui</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>Alejar (línea de tiempo)</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>Acercar (línea de tiempo)</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>Alejar (línea de tiempo)</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>Acercar (línea de tiempo)</translation>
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
        <translation>Canadá (Este)</translation>
    </message>
    <message>
        <source>中国本土</source>
        <translation>China continental</translation>
    </message>
    <message>
        <source>ヨーロッパ</source>
        <translation>Europa</translation>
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
        <translation>Japón</translation>
    </message>
    <message>
        <source>南アフリカ</source>
        <translation>Sudáfrica</translation>
    </message>
    <message>
        <source>南米</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>韓国</source>
        <translation>Corea del Sur</translation>
    </message>
    <message>
        <source>トルコ</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <source>アラブ首長国連邦</source>
        <translation>Emiratos Árabes Unidos</translation>
    </message>
    <message>
        <source>アメリカ（東）</source>
        <translation>EE. UU. (Este)</translation>
    </message>
    <message>
        <source>アメリカ（西）</source>
        <translation>EE. UU. (Oeste)</translation>
    </message>
    <message>
        <source>アメリカ（南中部）</source>
        <translation>EE. UU. (Centro-Sur)</translation>
    </message>
    <message>
        <source>ロシア</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>ロシア（東）</source>
        <translation>Rusia (Este)</translation>
    </message>
    <message>
        <source>入室に失敗しました。一度切断しますので、再度お試しください。</source>
        <translation>No se pudo entrar en la sala. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>入室に失敗しました。部屋の人数が上限を超えています。</source>
        <translation>No se pudo entrar en la sala. Se ha superado el límite de personas.</translation>
    </message>
    <message>
        <source>存在しないルームIDが一定回数連続して入力されたため、コラボ機能の使用が3分間ロックされます。&lt;br/&gt;時間を空けて再度お試しください。</source>
        <translation>La función de colaboración se bloquea 3 minutos por demasiados intentos de conexión a un ID de sala inexistente. &lt;br/&gt;Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>入室に失敗しました。ID等確認の上、再度お試しください。</source>
        <translation>No se pudo entrar en la sala. Comprueba el ID y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>ルームIDが存在しません。</source>
        <translation>El ID de sala no existe.</translation>
    </message>
    <message>
        <source>入室に失敗しました。再度お試しください。</source>
        <translation>No se pudo entrar en la sala. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>接続に失敗しました。ネットワーク接続を確認して再度お試しください。</source>
        <translation>Error de conexión. Comprueba tu conexión de red e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>接続エラー</source>
        <translation>Error de conexión</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm.ui</name>
    <message>
        <source>ルームを作る</source>
        <translation>Crear sala</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>Unirse a la sala</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>ID de sala</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* ID de sala no válido</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* El nombre de usuario debe tener 16 caracteres o menos</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* No se ha definido el nombre de usuario</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>Enviar datos del modelo</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>Se enviarán el modelo y sus parámetros a los compañeros de colaboración&lt;br&gt;(los datos del modelo se borran al salir de la sala)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>Enviar datos de seguimiento</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>Se enviarán los datos de seguimiento de cámara a los compañeros de colaboración&lt;br&gt;(no se envía el modelo; ellos configuran el modelo).</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>Seleccionar seguimiento</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* No se ha seleccionado el seguimiento</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>Crear sala</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>Unirse</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm</name>
    <message>
        <source>ルームを作る</source>
        <translation>Crear sala</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>Unirse a la sala</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>ID de sala</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* ID de sala no válido</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* El nombre de usuario debe tener 16 caracteres o menos</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* No se ha definido el nombre de usuario</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>Enviar datos del modelo</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>Se enviarán el modelo y sus parámetros a los compañeros de colaboración&lt;br&gt;(los datos del modelo se borran al salir de la sala)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>Enviar datos de seguimiento</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>Se enviarán los datos de seguimiento de cámara a los compañeros de colaboración&lt;br&gt;(no se envía el modelo; ellos configuran el modelo).</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>Seleccionar seguimiento</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* No se ha seleccionado el seguimiento</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>Crear sala</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>Unirse</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinWindow</name>
    <message>
        <source>ルームに入る</source>
        <translation>Entrar en la sala</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm.ui</name>
    <message>
        <source>ルームID</source>
        <translation>ID de sala</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sincronizar movimiento del modelo</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(todo)</translation>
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
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>Salir de la sala de colaboración</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm</name>
    <message>
        <source>ルームID</source>
        <translation>ID de sala</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sincronizar movimiento del modelo</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(todo)</translation>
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
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>Salir de la sala de colaboración</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomWindow</name>
    <message>
        <source>コラボルーム</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>退出確認</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>コラボルームから退出しますか？
ルーム内に参加者がいる場合は、
再入室できます。</source>
        <translation>¿Salir de la sala de colaboración?
Si queda algún participante en la sala,
podrás volver a entrar.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm.ui</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sincronizar movimiento del modelo</translation>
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
        <translation>Misma ventana</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>Nueva ventana</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sincronizar movimiento del modelo</translation>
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
        <translation>Misma ventana</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>Nueva ventana</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CollaborationContext</name>
    <message>
        <source>[C901] カメラが選択されていません</source>
        <translation>[C901] No hay cámara seleccionada</translation>
    </message>
    <message>
        <source>[C902] ユーザー名が不正です</source>
        <translation>[C902] Nombre de usuario no válido</translation>
    </message>
    <message>
        <source>[C903] ルームIDが不正です</source>
        <translation>[C903] ID de sala no válido</translation>
    </message>
    <message>
        <source>[C900] 入室に失敗しました</source>
        <translation>[C900] No se pudo entrar en la sala</translation>
    </message>
    <message>
        <source>[C300] ネットワークが不安定のため切断されました。続けるには再接続してください。</source>
        <translation>[C300] Desconectado por inestabilidad de la red. Vuelve a conectarte para continuar.</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption.ui</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>Seleccionar plantilla</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Ya existe un archivo con el mismo nombre</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>Seleccionar plantilla</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Ya existe un archivo con el mismo nombre</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>ScriptDownloadOption.ui</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>ScriptDownloadOption</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>ScriptForm.ui</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>Activar script</translation>
    </message>
</context>
<context>
    <name>ScriptForm</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>Activar script</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer.ui</name>
    <message>
        <source>自動スクロール</source>
        <translation>Desplazamiento automático</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer</name>
    <message>
        <source>自動スクロール</source>
        <translation>Desplazamiento automático</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>ScriptWindow</name>
    <message>
        <source>スクリプトマネージャー</source>
        <translation>Gestor de scripts</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>テンプレートフォルダを開く</source>
        <translation>Abrir carpeta de plantillas</translation>
    </message>
    <message>
        <source>すべて展開</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>すべて閉じる</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>APIリファレンス</source>
        <translation>Referencia de la API</translation>
    </message>
    <message>
        <source>テンプレートを選択</source>
        <translation>Seleccionar plantilla</translation>
    </message>
    <message>
        <source>アプリケーション</source>
        <translation>Aplicación</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ScriptTemplateList</name>
    <message>
        <source>空のテンプレート</source>
        <translation>Plantilla vacía</translation>
    </message>
</context>
<context>
    <name>AccountManagementWindow</name>
    <message>
        <source>selvo アカウント</source>
        <translation>Cuenta selvo</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm.ui</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>Usuario de selvo:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>Guardar datos de inicio de sesión</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>Usuario de selvo:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>Guardar datos de inicio de sesión</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>Account::JsInterface</name>
    <message>
        <source>インターネットに接続してください。&lt;br&gt;現在オフラインです。接続を確認しselvo VEVOを再起動してください。</source>
        <translation>Conéctate a Internet.&lt;br&gt;Estás sin conexión. Comprueba la conexión y reinicia selvo VEVO.</translation>
    </message>
    <message>
        <source>認証サーバとの通信に失敗しました。&lt;br&gt;ネットワーク接続を確認しselvo VEVOを再起動してください。</source>
        <translation>Error de comunicación con el servidor de autenticación.&lt;br&gt;Comprueba la conexión de red y reinicia selvo VEVO.</translation>
    </message>
    <message>
        <source>処理中です。もしこの画面から変化がない場合、&lt;br/&gt;時間をおいてからselvo VEVOを再起動してください。&lt;br&gt;また、PCの日付・時刻が正しいかご確認ください。</source>
        <translation>Procesando.&lt;br&gt;Si esta pantalla no cambia, reinicia selvo VEVO pasado un rato.&lt;br&gt;Comprueba también que la fecha y hora del PC sean correctas.</translation>
    </message>
</context>
<context>
    <name>ItemListWindow</name>
    <message>
        <source>マーケット</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Lista de objetos</translation>
    </message>
    <message>
        <source>Tavrinアイテム</source>
        <translation>Objetos Tavrin</translation>
    </message>
    <message>
        <source>アニメーションアイテム</source>
        <translation>Objetos animados</translation>
    </message>
    <message>
        <source>静止画アイテム</source>
        <translation>Objetos de imagen fija</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>FPS de animación</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>アイテムを置く</source>
        <translation>Añadir objetos</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>アイテム設定の読込</source>
        <translation>Cargar ajustes de objetos</translation>
    </message>
    <message>
        <source>アイテムを全てダウンロード</source>
        <translation>Descargar todos los objetos</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを非表示</source>
        <translation>Ocultar objetos no descargados</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを表示</source>
        <translation>Mostrar objetos no descargados</translation>
    </message>
    <message>
        <source>アイテムの削除</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <source>selvo VEVOからアイテムを削除します。
よろしいですか？</source>
        <translation>El objeto se eliminará de selvo VEVO.
¿Seguro?</translation>
    </message>
    <message>
        <source>アイテムの更新</source>
        <translation>Actualizar objeto</translation>
    </message>
    <message>
        <source>アイテムを更新します。上書きされますがよろしいですか？</source>
        <translation>El objeto se actualizará y sobrescribirá. ¿Seguro?</translation>
    </message>
    <message>
        <source>※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>*Si aparece sobre tu objeto original, cambia el nombre de su carpeta.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>アイテム設定の保存</source>
        <translation>Guardar ajustes de objetos</translation>
    </message>
    <message>
        <source>読み込んだ設定を保存しますか？</source>
        <translation>¿Guardar los ajustes cargados?</translation>
    </message>
</context>
<context>
    <name>ModelListWindow</name>
    <message>
        <source>モデル一覧</source>
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>新規ウィンドウで開く</source>
        <translation>Abrir en nueva ventana</translation>
    </message>
    <message>
        <source>同じウィンドウに追加</source>
        <translation>Añadir a la misma ventana</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>モデルを全てダウンロード</source>
        <translation>Descargar todos los modelos</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを非表示</source>
        <translation>Ocultar modelos no descargados</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを表示</source>
        <translation>Mostrar modelos no descargados</translation>
    </message>
    <message>
        <source>モデルの上書き保存</source>
        <translation>Sobrescribir modelo</translation>
    </message>
    <message>
        <source>同名のモデルフォルダが存在します。
上書きしてよろしいですか？</source>
        <translation>Ya existe una carpeta de modelo con el mismo nombre.
¿Quieres sobrescribirla?</translation>
    </message>
    <message>
        <source>モデルの削除</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>selvo VEVOからモデルを削除します。
よろしいですか？</source>
        <translation>El modelo se eliminará de selvo VEVO.
¿Seguro?</translation>
    </message>
    <message>
        <source>モデルの更新</source>
        <translation>Actualizar modelo</translation>
    </message>
    <message>
        <source>モデルを更新します。上書きされますがよろしいですか？</source>
        <translation>El modelo se actualizará y sobrescribirá. ¿Seguro?</translation>
    </message>
    <message>
        <source>※オリジナルのモデルに表示される場合は、フォルダ名を変更してください。</source>
        <translation>* Si es tu modelo original, cambia antes el nombre de su carpeta.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Enviar modelo al iPhone</translation>
    </message>
    <message>
        <source>マーケット</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelContext</name>
    <message>
        <source>[E000]登録に失敗しました。 %1</source>
        <translation>[E000] Error al registrar. %1</translation>
    </message>
    <message>
        <source>[E100]モデルの登録解除に失敗しました。 %1</source>
        <translation>[E100] Error al anular el registro del modelo. %1</translation>
    </message>
    <message>
        <source>[E400]モデルのダウンロードに失敗しました。 %1</source>
        <translation>[E400] Error al descargar el modelo. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。</source>
        <translation>[L010] Error al cargar.</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100] Error al guardar. %1</translation>
    </message>
    <message>
        <source>モデル "%1" を登録しましたが、%2 を読み込めないため開けません</source>
        <translation>El modelo "%1" se registró, pero no se puede abrir: no se puede leer %2</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelList</name>
    <message>
        <source>[E302]モデルアイコンの登録に失敗しました。</source>
        <translation>[E302] Error al registrar el icono del modelo.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::BackgroundContext</name>
    <message>
        <source>不明な画像ファイル形式です</source>
        <translation>Formato de imagen desconocido</translation>
    </message>
    <message>
        <source>画像ファイルではありません</source>
        <translation>No es un archivo de imagen</translation>
    </message>
    <message>
        <source>不明な動画ファイル形式です</source>
        <translation>Formato de vídeo desconocido</translation>
    </message>
    <message>
        <source>動画ファイルではありません</source>
        <translation>No es un archivo de vídeo</translation>
    </message>
    <message>
        <source>[E001] Failed to register item. %1</source>
        <translation>[E001] Error al registrar el objeto. %1</translation>
    </message>
    <message>
        <source>[E101] アイテムの削除に失敗しました。 %1</source>
        <translation>[E101] Error al eliminar el objeto. %1</translation>
    </message>
    <message>
        <source>[E400] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E400] Error al descargar el fondo. %1</translation>
    </message>
    <message>
        <source>[E401] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E401] Error al descargar el fondo. %1</translation>
    </message>
</context>
<context>
    <name>BackgroundWindow</name>
    <message>
        <source>背景設定</source>
        <translation>Ajustes de fondo</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>単色</source>
        <translation>Color sólido</translation>
    </message>
    <message>
        <source>透過</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>動画</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>透過背景</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>キャプチャ透過</source>
        <translation>Captura con transparencia</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>背景に設定</source>
        <translation>Establecer como fondo</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>背景を全てダウンロード</source>
        <translation>Descargar todos los fondos</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を非表示</source>
        <translation>Ocultar fondos no descargados</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を表示</source>
        <translation>Mostrar fondos no descargados</translation>
    </message>
    <message>
        <source>ファイル確認</source>
        <translation>Confirmar archivo</translation>
    </message>
    <message>
        <source>ファイルサイズが100MBを超えています。
このファイルを追加しますか？</source>
        <translation>El archivo supera los 100MB. 
¿Quieres añadirlo?</translation>
    </message>
    <message>
        <source>画像の削除</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>selvo VEVOから画像を削除します。
よろしいですか？</source>
        <translation>La imagen se eliminará de selvo VEVO.
¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <source>背景の更新</source>
        <translation>Actualizar fondo</translation>
    </message>
    <message>
        <source>背景を更新します。上書きされますがよろしいですか？

※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>El fondo se actualizará. ¿Seguro que quieres sobrescribir? 

*Si aparece en un objeto original, cambia el nombre de la carpeta.</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>No confirmar la próxima vez</translation>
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
        <translation>1. Los registros se usan solo para investigar el problema que nos indicaste y se tratan como información confidencial.</translation>
    </message>
    <message>
        <source>2. 調査のため、同等の守秘義務を負う委託先に開示することがあります。</source>
        <translation>2. Para la investigación, pueden compartirse con contratistas sujetos a la misma obligación de confidencialidad.</translation>
    </message>
    <message>
        <source>3. 調査結果は、個人を特定できない形で他のユーザーに共有することがあります。</source>
        <translation>3. Los resultados pueden compartirse con otros usuarios de forma que no identifique a nadie.</translation>
    </message>
</context>
<context>
    <name>ConsistencyWindow</name>
    <message>
        <source>vdi3.json との不整合が検出されました。</source>
        <translation>Se encontraron incoherencias con vdi3.json.</translation>
    </message>
    <message>
        <source>vdi3.json との不整合は検出されませんでした。</source>
        <translation>No se encontraron incoherencias con vdi3.json.</translation>
    </message>
    <message>
        <source>ここには vdi3.json との不整合について表示されます。</source>
        <translation>Aquí se muestran las incoherencias con vdi3.json.</translation>
    </message>
    <message>
        <source>整合性チェック</source>
        <translation>Comprobar coherencia</translation>
    </message>
</context>
<context>
    <name>ShortcutRow</name>
    <message>
        <source>キーが重複しています</source>
        <translation>Tecla duplicada</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Activar atajos en segundo plano</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>ポート・IPアドレスとは（Wi-Fi接続）</source>
        <translation>Puerto y dirección IP (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続方法について（Wi-Fi接続）</source>
        <translation>Cómo conectar (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続方法について（USB接続）</source>
        <translation>Cómo conectar (USB)</translation>
    </message>
    <message>
        <source>テザリングについて（USB接続）</source>
        <translation>Sobre el anclaje de red (USB)</translation>
    </message>
    <message>
        <source>接続できない時について（Wi-Fi接続）</source>
        <translation>Si no puedes conectar (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続できない時について（USB接続）</source>
        <translation>Si no puedes conectar (USB)</translation>
    </message>
    <message>
        <source>保存先について</source>
        <translation>Dónde se guardan las imágenes</translation>
    </message>
    <message>
        <source>保存形式について</source>
        <translation>Sobre el formato de archivo</translation>
    </message>
    <message>
        <source>背景透過について</source>
        <translation>Sobre los fondos transparentes</translation>
    </message>
    <message>
        <source>簡易撮影機能について</source>
        <translation>Sobre las capturas rápidas</translation>
    </message>
    <message>
        <source>バージョン間における互換性について</source>
        <translation>Compatibilidad entre versiones</translation>
    </message>
    <message>
        <source>同時接続可能人数について</source>
        <translation>Cuántos pueden unirse</translation>
    </message>
    <message>
        <source>コラボ時のモデル送信可能容量について</source>
        <translation>Tamaño del modelo en colaboración</translation>
    </message>
    <message>
        <source>コラボ時のアイテム送信可能最大数について</source>
        <translation>Objetos en colaboración</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える機能とは</source>
        <translation>Igualar ambos ojos y cejas</translation>
    </message>
    <message>
        <source>同期率とは</source>
        <translation>Qué es la tasa de sincronía</translation>
    </message>
    <message>
        <source>リップシンク機能とは</source>
        <translation>Qué es la sincronización labial</translation>
    </message>
    <message>
        <source>機能説明</source>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <source>使い方（簡単）</source>
        <translation>Cómo usar (básico)</translation>
    </message>
    <message>
        <source>使い方（応用）</source>
        <translation>Cómo usar (avanzado)</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>Cómo usar</translation>
    </message>
    <message>
        <source>エフェクト機能とは</source>
        <translation>Qué son los efectos</translation>
    </message>
    <message>
        <source>プリセットの使い方</source>
        <translation>Usar preajustes</translation>
    </message>
    <message>
        <source>特殊効果の最大数</source>
        <translation>Máximo de efectos especiales</translation>
    </message>
    <message>
        <source>Vantor連携とは</source>
        <translation>Qué es el enlace con Vantor</translation>
    </message>
    <message>
        <source>Vantor連携機能の使い方</source>
        <translation>Usar el enlace con Vantor</translation>
    </message>
    <message>
        <source>各オプションについて</source>
        <translation>Sobre cada opción</translation>
    </message>
    <message>
        <source>シーン機能とは</source>
        <translation>Qué son las escenas</translation>
    </message>
    <message>
        <source>シーン機能の使い方</source>
        <translation>Usar escenas</translation>
    </message>
    <message>
        <source>プラグイン機能とは</source>
        <translation>Qué son los plugins</translation>
    </message>
    <message>
        <source>プラグインダウンロード</source>
        <translation>Descargar plugins</translation>
    </message>
    <message>
        <source>プラグインの使い方</source>
        <translation>Usar plugins</translation>
    </message>
    <message>
        <source>送信方法について</source>
        <translation>Cómo enviar</translation>
    </message>
    <message>
        <source>送信失敗するときについて</source>
        <translation>Si falla el envío</translation>
    </message>
    <message>
        <source>IPアドレスはネットワーク上のこのPCの住所、ポートはその中の受付番号です。スマートフォンのアプリに両方を入力すると、同じWi-Fiの中でこのPCに接続できます。</source>
        <translation>La dirección IP es la dirección de este PC en la red y el puerto es el número en el que responde. Introduce ambos en la app del teléfono para conectarte a este PC en la misma Wi-Fi.</translation>
    </message>
    <message>
        <source>PCとスマートフォンを同じWi-Fiにつなぎ、この画面に表示されたIPアドレスとポートをアプリに入力して接続してください。</source>
        <translation>Conecta el PC y el teléfono a la misma Wi-Fi, e introduce en la app la dirección IP y el puerto que se muestran aquí para conectar.</translation>
    </message>
    <message>
        <source>スマートフォンをUSBケーブルでPCにつなぎ、端末の信頼を許可してからアプリで接続してください。</source>
        <translation>Conecta el teléfono al PC con un cable USB, permite que el dispositivo confíe en este PC y conecta desde la app.</translation>
    </message>
    <message>
        <source>USB接続ではスマートフォンのテザリングを使うことがあります。通信量が発生する場合があるため、契約内容をご確認ください。</source>
        <translation>La conexión USB puede usar el anclaje de red del teléfono. Puede consumir datos móviles; revisa tu plan.</translation>
    </message>
    <message>
        <source>PCとスマートフォンが同じネットワークにあるか、ファイアウォールがポートを遮断していないかを確認してください。</source>
        <translation>Comprueba que el PC y el teléfono estén en la misma red y que ningún firewall bloquee el puerto.</translation>
    </message>
    <message>
        <source>ケーブルを抜き差しし、端末のロックを解除した状態で再度お試しください。</source>
        <translation>Desconecta y vuelve a conectar el cable, e inténtalo de nuevo con el teléfono desbloqueado.</translation>
    </message>
    <message>
        <source>スクリーンショットはオプションの「スクリーンショットの保存場所」に保存されます。保存場所はいつでも変更できます。</source>
        <translation>Las capturas se guardan en la ubicación de capturas de las opciones. Puedes cambiarla en cualquier momento.</translation>
    </message>
    <message>
        <source>画像はPNG形式で保存されます。</source>
        <translation>Las imágenes se guardan como archivos PNG.</translation>
    </message>
    <message>
        <source>背景を透過に設定していると、背景のない画像として保存されます。</source>
        <translation>Con fondo transparente, la imagen se guarda sin fondo.</translation>
    </message>
    <message>
        <source>ショートカットキーを設定すると、プレビューを開かずにすぐ撮影できます。</source>
        <translation>Con un atajo de teclado definido, la imagen se toma al instante sin abrir la vista previa.</translation>
    </message>
    <message>
        <source>コラボはできるだけ同じバージョンのアプリ同士で行ってください。バージョンが異なると一部の機能が使えないことがあります。</source>
        <translation>Colabora con la misma versión de la aplicación siempre que puedas. Con versiones distintas, algunas funciones pueden no funcionar.</translation>
    </message>
    <message>
        <source>1つのルームには最大8人まで参加できます。</source>
        <translation>Pueden unirse hasta 8 personas a una sala.</translation>
    </message>
    <message>
        <source>コラボで送信できるモデルの容量には上限があります。大きすぎるモデルは送信できません。</source>
        <translation>Los modelos enviados en colaboración tienen un límite de tamaño. Un modelo demasiado grande no se puede enviar.</translation>
    </message>
    <message>
        <source>コラボで送信できるアイテムの数には上限があります。</source>
        <translation>El número de objetos que se pueden enviar en colaboración es limitado.</translation>
    </message>
    <message>
        <source>左右の目の開閉と眉の動きを揃えて、自然なまばたきにする機能です。</source>
        <translation>Mueve ambos ojos y cejas a la vez para un parpadeo natural.</translation>
    </message>
    <message>
        <source>左右をどれだけ揃えるかの割合です。値が大きいほど左右が同じ動きになります。</source>
        <translation>Cuánto se siguen ambos lados. Cuanto mayor el valor, más parecido se mueven.</translation>
    </message>
    <message>
        <source>マイクの音声に合わせてモデルの口を動かす機能です。</source>
        <translation>Mueve la boca del modelo con el sonido del micrófono.</translation>
    </message>
    <message>
        <source>音声の大きさから口の開き具合を求めます。感度を調整すると反応が変わります。</source>
        <translation>La boca se abre según el volumen de la voz. La sensibilidad cambia cómo reacciona.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。</source>
        <translation>Elige un micrófono y activa la sincronización labial.</translation>
    </message>
    <message>
        <source>パラメータごとに反応の強さを調整できます。</source>
        <translation>La intensidad se puede definir para cada parámetro.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。パラメータごとに反応の強さを調整できます。</source>
        <translation>Elige un micrófono y activa la sincronización labial. La intensidad se puede definir para cada parámetro.</translation>
    </message>
    <message>
        <source>背景やモデルに色調補正や特殊効果をかける機能です。</source>
        <translation>Aplica corrección de color y efectos especiales al fondo y a los modelos.</translation>
    </message>
    <message>
        <source>よく使う組み合わせをプリセットとして保存し、いつでも呼び出せます。</source>
        <translation>Guarda como preajustes las combinaciones que usas a menudo y recupéralas cuando quieras.</translation>
    </message>
    <message>
        <source>特殊効果は1つの対象につき10個まで追加できます。</source>
        <translation>Se pueden añadir hasta 10 efectos especiales a un mismo destino.</translation>
    </message>
    <message>
        <source>モデル編集ソフトとつないで、編集中のモデルをそのまま動かせる機能です。</source>
        <translation>Se conecta al editor de modelos para que el modelo en edición se mueva aquí al instante.</translation>
    </message>
    <message>
        <source>編集ソフト側で連携を開始し、この画面から接続してください。</source>
        <translation>Inicia el enlace en el editor y conecta desde esta ventana.</translation>
    </message>
    <message>
        <source>各オプションで、受け取る情報と送り返す情報を選べます。</source>
        <translation>Las opciones eligen qué se recibe y qué se devuelve.</translation>
    </message>
    <message>
        <source>モデル、アイテム、背景の配置をまとめて保存し、切り替えられる機能です。</source>
        <translation>Guarda juntos la disposición de modelos, objetos y fondo para poder cambiar entre ellos.</translation>
    </message>
    <message>
        <source>シーンを保存し、一覧から選ぶかショートカットキーで呼び出してください。</source>
        <translation>Guarda una escena y elígela en la lista o recupérala con su atajo de teclado.</translation>
    </message>
    <message>
        <source>外部のアプリからselvo VEVOを操作できるようにする機能です。</source>
        <translation>Permite que otras aplicaciones controlen selvo VEVO.</translation>
    </message>
    <message>
        <source>プラグインは配布元のページからダウンロードしてください。</source>
        <translation>Descarga los plugins desde la página de quien los publica.</translation>
    </message>
    <message>
        <source>プラグインを起動し、接続の許可を求められたら内容を確認して許可してください。</source>
        <translation>Inicia el plugin y, cuando pida conectarse, revisa la solicitud y permítela.</translation>
    </message>
    <message>
        <source>スマートフォンのアプリと接続した状態で、送信するモデルを選んでください。</source>
        <translation>Con la app del teléfono conectada, elige el modelo que quieres enviar.</translation>
    </message>
    <message>
        <source>接続を確認し、スマートフォンの空き容量が足りているかをご確認ください。</source>
        <translation>Comprueba la conexión y que el teléfono tenga suficiente espacio libre.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsWindow</name>
    <message>
        <source>モバイル接続 【%1】</source>
        <translation>Conexión móvil [%1]</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Conexión móvil</translation>
    </message>
</context>
<context>
    <name>MobileSettings</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● No conectado</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Esperando conexión</translation>
    </message>
    <message>
        <source>● 接続済み</source>
        <translation>● Conectado</translation>
    </message>
    <message>
        <source>● 接続エラー</source>
        <translation>● Error de conexión</translation>
    </message>
    <message>
        <source>● 接続エラー(未検出)</source>
        <translation>● Error de conexión (no detectado)</translation>
    </message>
    <message>
        <source>● エラー</source>
        <translation>● Error</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Conexión móvil</translation>
    </message>
    <message>
        <source>USB接続エラー</source>
        <translation>Error de conexión USB</translation>
    </message>
    <message>
        <source>USB接続を開始できませんでした。
iTunesがインストールされていることをご確認ください。</source>
        <translation>No se pudo iniciar la conexión USB.
Comprueba que iTunes esté instalado.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm.ui</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>Sin dirección de red (solo bucle local)</translation>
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
        <translation>Puerto</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Dirección IP del PC</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>Introduce el puerto y la dirección IP en selvo VEVO TRACKER.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>Enviar la dirección IP a TRACKER</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Wi-Fiで接続</source>
        <translation>Conectar por Wi-Fi</translation>
    </message>
    <message>
        <source>接続中のiPhone</source>
        <translation>iPhone conectado</translation>
    </message>
    <message>
        <source>接続を開始してください</source>
        <translation>Inicia la conexión</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>La conexión USB es una función beta.
Puede no funcionar de forma estable.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>Conecta el PC y el iPhone con un cable USB, toca Conexión PC &gt; pestaña USB (beta) &gt; Conectar por USB en la app de iPhone selvo VEVO TRACKER y luego haz clic en Conectar por USB en el PC.</translation>
    </message>
    <message>
        <source>USBで接続</source>
        <translation>Conectar por USB</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>Sin dirección de red (solo bucle local)</translation>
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
        <translation>Puerto</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Dirección IP del PC</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>Introduce el puerto y la dirección IP en selvo VEVO TRACKER.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>Enviar la dirección IP a TRACKER</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Wi-Fiで接続</source>
        <translation>Conectar por Wi-Fi</translation>
    </message>
    <message>
        <source>接続中のiPhone</source>
        <translation>iPhone conectado</translation>
    </message>
    <message>
        <source>接続を開始してください</source>
        <translation>Inicia la conexión</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>La conexión USB es una función beta.
Puede no funcionar de forma estable.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>Conecta el PC y el iPhone con un cable USB, toca Conexión PC &gt; pestaña USB (beta) &gt; Conectar por USB en la app de iPhone selvo VEVO TRACKER y luego haz clic en Conectar por USB en el PC.</translation>
    </message>
    <message>
        <source>USBで接続</source>
        <translation>Conectar por USB</translation>
    </message>
</context>
<context>
    <name>SendModelToMobile</name>
    <message>
        <source>モデル送信機能</source>
        <translation>Transferencia de modelo</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm.ui</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Enviar modelo al iPhone</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>No se encontró ningún dispositivo conectado</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Enviar modelo al iPhone</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>No se encontró ningún dispositivo conectado</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>MarketplacePage</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ブラウザで次のページを開きます。</source>
        <translation>La siguiente página se abrirá en tu navegador.</translation>
    </message>
    <message>
        <source>マーケットで探す</source>
        <translation>Buscar en la tienda</translation>
    </message>
    <message>
        <source>マーケットで見る</source>
        <translation>Ver en la tienda</translation>
    </message>
    <message>
        <source>マーケットに接続できません。ネットワークを確認してください。</source>
        <translation>No se puede conectar a la tienda. Comprueba tu red.</translation>
    </message>
    <message>
        <source>マーケットの応答がありません。しばらくしてからもう一度お試しください。</source>
        <translation>La tienda no responde. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>マーケットの情報が見つかりませんでした。</source>
        <translation>No se encontró la información de la tienda.</translation>
    </message>
    <message>
        <source>マーケットの情報を取得できませんでした。</source>
        <translation>No se pudo obtener la información de la tienda.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>残り %1 / %2</source>
        <translation>%1 / %2 restantes</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>アップデート情報</source>
        <translation>Información de actualización</translation>
    </message>
    <message>
        <source>バージョン %1 への更新があります。</source>
        <translation>Hay una actualización a la versión %1.</translation>
    </message>
    <message>
        <source>バージョンの更新はありません。</source>
        <translation>No hay actualizaciones.</translation>
    </message>
    <message>
        <source>ここにはアップデート情報が表示されます。</source>
        <translation>Aquí se muestra la información de actualización.</translation>
    </message>
    <message>
        <source>バージョンをスキップする</source>
        <translation>Omitir versión</translation>
    </message>
    <message>
        <source>今すぐ更新</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>最新バージョンです</source>
        <translation>Versión más reciente</translation>
    </message>
    <message>
        <source>ダウンロードページを開く</source>
        <translation>Abrir página de descarga</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopup</name>
    <message>
        <source>アップデート</source>
        <translation>Actualización</translation>
    </message>
</context>
<context>
    <name>EffectPresetArea</name>
    <message>
        <source>selvo VEVOからエフェクトプリセットを削除します。 
よろしいですか？</source>
        <translation>Este preajuste de efectos se eliminará de selvo VEVO. 
¿Quieres continuar?</translation>
    </message>
    <message>
        <source>エフェクトのサムネイル</source>
        <translation>Miniatura del efecto</translation>
    </message>
    <message>
        <source>エフェクトの上書き保存</source>
        <translation>Sobrescribir efecto</translation>
    </message>
    <message>
        <source>エフェクトの削除</source>
        <translation>Eliminar efecto</translation>
    </message>
    <message>
        <source>エフェクトプリセットの更新</source>
        <translation>Actualizar preajuste de efectos</translation>
    </message>
    <message>
        <source>エフェクトプリセットを更新します。上書きしてよろしいですか？ 

※オリジナルのエフェクトプリセットに表示される場合は、フォルダ名を変更してください。</source>
        <translation>Este preajuste de efectos se actualizará. ¿Seguro que quieres sobrescribir? 

*Si aparece en un preajuste original, cambia el nombre de la carpeta.</translation>
    </message>
    <message>
        <source>エフェクト名</source>
        <translation>Nombre del efecto</translation>
    </message>
    <message>
        <source>エフェクト名を入力</source>
        <translation>Nombre del efecto</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>フォルダから読み込む</source>
        <translation>Cargar desde carpetas</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>プリセット</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>プリセットの保存</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>プリセットを保存</source>
        <translation>Guardar preajustes</translation>
    </message>
    <message>
        <source>プリセットを全てダウンロード</source>
        <translation>Descargar todos los preajustes</translation>
    </message>
    <message>
        <source>プリセットを読み込む</source>
        <translation>Cargar preajustes</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>同名のエフェクトプリセットが存在します。
上書きしてよろしいですか？</source>
        <translation>Ya existe un preajuste de efectos con el mismo nombre. 
¿Seguro que quieres sobrescribirlo?</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを表示</source>
        <translation>Mostrar preajustes no descargados</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを非表示</source>
        <translation>Ocultar preajustes no descargados</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>No confirmar la próxima vez</translation>
    </message>
</context>
<context>
    <name>EffectPresetCard</name>
    <message>
        <source>ダウンロード</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::EffectContext</name>
    <message>
        <source>[E003] Failed to register effect. %1</source>
        <translation>[E003] Error al registrar el efecto. %1</translation>
    </message>
    <message>
        <source>[E003] Failed to create effect. %1</source>
        <translation>[E003] Error al crear el efecto. %1</translation>
    </message>
    <message>
        <source>[E103] Failed to unregister effect. %1</source>
        <translation>[E103] Error al anular el registro del efecto. %1</translation>
    </message>
    <message>
        <source>[E400] Failed to download effect. %1</source>
        <translation>[E400] Error al descargar el efecto. %1</translation>
    </message>
</context>
<context>
    <name>VantorWindow</name>
    <message>
        <source>Vantor 連携</source>
        <translation>Plugin de Vantor</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>警告なしでモデルを上書き・新規追加</source>
        <translation>Sobrescribir o añadir modelos sin avisar</translation>
    </message>
    <message>
        <source>パラメータ送信</source>
        <translation>Transmisión de parámetros</translation>
    </message>
    <message>
        <source>物理演算パラメータの送信</source>
        <translation>Transmisión de parámetros de física</translation>
    </message>
    <message>
        <source>物理演算設定時のみ送信</source>
        <translation>Enviar solo si hay física configurada</translation>
    </message>
    <message>
        <source>Vantor Editor 送信時に遅延をかける</source>
        <translation>Retardo al enviar a Vantor Editor</translation>
    </message>
    <message>
        <source>Vantor Editor 書き出し時にモデルを自動読み込み</source>
        <translation>Importar modelos automáticamente al exportar en Vantor Editor</translation>
    </message>
</context>
<context>
    <name>CopyDialog</name>
    <message>
        <source>Vantor Editor 書き出し通知</source>
        <translation>Aviso de exportación de Vantor Editor</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO に登録してウィンドウに追加しますか？</source>
        <translation>Tavrin Vantor Editor ha exportado %1. ¿Quieres registrarlo en selvo VEVO y añadirlo a la ventana?</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO のモデルを上書きして再読み込みしますか？</source>
        <translation>Tavrin Vantor Editor ha exportado %1. ¿Sobrescribir el modelo de selvo VEVO y recargarlo?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>ApiPluginWindow</name>
    <message>
        <source>プラグイン</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>起動</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>自動起動</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>プログラムが変更されたため起動できません。</source>
        <translation>El programa ha cambiado y no se puede iniciar.</translation>
    </message>
    <message>
        <source>公式プラグイン</source>
        <translation>Plugins oficiales</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>アップデート</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>すべてのプラグインを削除</source>
        <translation>Quitar todos los plugins</translation>
    </message>
    <message>
        <source>このプラグインに selvo VEVO の操作を許可しますか？</source>
        <translation>¿Permitir que este plugin controle selvo VEVO?</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>許可する</source>
        <translation>Permitir</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::FileWriting</name>
    <message>
        <source>ディスクの空き容量がありません</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています</source>
        <translation>se ha agotado la cuota del disco</translation>
    </message>
    <message>
        <source>ファイルがシステムで許される大きさを超えています</source>
        <translation>el archivo supera el tamaño que permite el sistema</translation>
    </message>
    <message>
        <source>ディスクが読み取り専用です</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>その場所に書き込む権限がありません</source>
        <translation>no hay permiso para escribir ahí</translation>
    </message>
    <message>
        <source>ディスクがエラーを返しました</source>
        <translation>el disco ha informado de un error</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>ファイルを読み込む権限がありません</source>
        <translation>no hay permiso para leer el archivo</translation>
    </message>
    <message>
        <source>ファイルの場所にフォルダーがあります</source>
        <translation>hay una carpeta en lugar del archivo</translation>
    </message>
    <message>
        <source>ファイルが壊れています</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>ファイルは存在しない場所へのリンクです</source>
        <translation>el archivo es un enlace a un lugar que no existe</translation>
    </message>
    <message>
        <source>設定を書き込めませんでした</source>
        <translation>no se pudieron escribir los ajustes</translation>
    </message>
    <message>
        <source>設定の一部しかディスクに書き込めませんでした（空き容量が足りない可能性があります）</source>
        <translation>solo una parte de los ajustes llegó al disco (puede que esté lleno)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>ファイルにシーンがありません</source>
        <translation>el archivo no contiene ninguna escena</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Startup</name>
    <message>
        <source>selvo VEVO はすでに起動しています。</source>
        <translation>selvo VEVO ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>OFF</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::ScriptGlobalObject</name>
    <message>
        <source>OS標準のアプリケーションで開きますか? 
%1</source>
        <translation>¿Abrirlo con la aplicación predeterminada del sistema?
%1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::TextEdit</name>
    <message>
        <source>This TextEdit provides autocompletions for words that have more than 3 characters. You can trigger autocompletion using </source>
        <translation>Este cuadro de texto autocompleta las palabras de más de 3 caracteres. Puedes activar el autocompletado con </translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::MessageBoxManager</name>
    <message>
        <source>初期化に失敗しました。</source>
        <translation>Error al inicializar.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ControlParameterList</name>
    <message>
        <source>[X000] Failed to remove.</source>
        <translation>[X000] Error al quitar.</translation>
    </message>
    <message>
        <source>[E301] Failed to append.</source>
        <translation>[E301] Error al añadir.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect.</source>
        <translation>[E301] Error al conectar.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect. Invalid parameter.</source>
        <translation>[E301] Error al conectar. Parámetro no válido.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect.</source>
        <translation>[E301] Error al volver a conectar.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect. Invalid parameter.</source>
        <translation>[E301] Error al volver a conectar. Parámetro no válido.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::AutoParameterList</name>
    <message>
        <source>[E301] Failed to append(auto).</source>
        <translation>[E301] Error al añadir (automático).</translation>
    </message>
    <message>
        <source>[E301] Failed to append(auto). Invalid parameter.</source>
        <translation>[E301] Error al añadir (automático). Parámetro no válido.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto).</source>
        <translation>[E301] Error al volver a conectar (automático).</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Invalid parameter.</source>
        <translation>[E301] Error al volver a conectar (automático). Parámetro no válido.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Can not remove</source>
        <translation>[E301] Error al volver a conectar (automático). No se puede quitar la conexión.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::PhysicsParameterList</name>
    <message>
        <source>[E301] Failed to append(physics). Invalid call!</source>
        <translation>[E301] Error al añadir (física). ¡Llamada no válida!</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(physics). Invalid call!</source>
        <translation>[E301] Error al volver a conectar (física). ¡Llamada no válida!</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::FileDialog</name>
    <message>
        <source>Open model3.json</source>
        <translation>Abrir model3.json</translation>
    </message>
    <message>
        <source>Open Image file</source>
        <translation>Abrir archivo de imagen</translation>
    </message>
    <message>
        <source>Open Item File</source>
        <translation>Abrir archivo de objeto</translation>
    </message>
    <message>
        <source>Load Vevo Settings</source>
        <translation>Cargar ajustes de Vevo</translation>
    </message>
    <message>
        <source>Save vevo.json</source>
        <translation>Guardar vevo.json</translation>
    </message>
    <message>
        <source>Open Scene json file</source>
        <translation>Abrir archivo JSON de escena</translation>
    </message>
    <message>
        <source>Export Motion Data</source>
        <translation>Exportar datos de movimiento</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::SoundServerConnection</name>
    <message>
        <source>サウンドサーバーとの接続が切れました</source>
        <translation>Se perdió la conexión con el servidor de sonido</translation>
    </message>
    <message>
        <source>サウンドサーバーが応答しません</source>
        <translation>El servidor de sonido no responde</translation>
    </message>
    <message>
        <source>サウンドサーバーがこの音声形式を受け付けません</source>
        <translation>El servidor de sonido no acepta este formato de sonido</translation>
    </message>
    <message>
        <source>サウンドサーバーのクライアントライブラリが起動しませんでした</source>
        <translation>La biblioteca cliente del servidor de sonido no se inició</translation>
    </message>
    <message>
        <source>マイクが見つかりません</source>
        <translation>No se encuentra el micrófono</translation>
    </message>
    <message>
        <source>マイクは別のプログラムが使用中です</source>
        <translation>Otro programa está usando el micrófono</translation>
    </message>
    <message>
        <source>マイクを使用する権限がありません</source>
        <translation>No hay permiso para usar el micrófono</translation>
    </message>
    <message>
        <source>サウンドサーバーがマイクを開けませんでした（エラー %1）</source>
        <translation>El servidor de sonido no pudo abrir el micrófono (error %1)</translation>
    </message>
</context>
<context>
    <name>TutorialVideo</name>
    <message>
        <source>動画のコピーを書き込めませんでした</source>
        <translation>No se pudo escribir una copia del vídeo</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ModelFileQuestion</name>
    <message>
        <source>"%1" はシーンからなくなったため、選んだファイルには何もしませんでした</source>
        <translation>"%1" ya no está en la escena, así que no se hizo nada con el archivo elegido</translation>
    </message>
</context>
</TS>
