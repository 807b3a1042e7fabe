<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="ja">
<context>
    <name>Tavrin::Selvo::Vevo::Qml::OptionContext</name>
    <message>
        <source>パラメータが見つかりません。</source>
        <translation>Parâmetros não encontrados.</translation>
    </message>
    <message>
        <source>作成に失敗しました。</source>
        <translation>Falha ao criar.</translation>
    </message>
    <message>
        <source>送信に失敗しました。</source>
        <translation>Falha ao enviar.</translation>
    </message>
    <message>
        <source>送信に成功しました。ご協力ありがとうございます。</source>
        <translation>Enviado com sucesso. Obrigado pela colaboração.</translation>
    </message>
    <message>
        <source>選択なし</source>
        <translation>Nenhuma seleção</translation>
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
        <translation>300 (recomendado para impressão)</translation>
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
        <translation>A4 / paisagem (297 x 210mm)</translation>
    </message>
    <message>
        <source>A4・縦 (210 x 297mm)</source>
        <translation>A4 / retrato (210 x 297mm)</translation>
    </message>
    <message>
        <source>A5・横 (210 x 148mm)</source>
        <translation>A5 / paisagem (210 x 148mm)</translation>
    </message>
    <message>
        <source>A5・縦 (148 x 210mm)</source>
        <translation>A5 / retrato (148 x 210mm)</translation>
    </message>
    <message>
        <source>A6・横 (148 x 105mm)</source>
        <translation>A6 / paisagem (148 x 105mm)</translation>
    </message>
    <message>
        <source>A6・縦 (105 x 148mm)</source>
        <translation>A6 / retrato (105 x 148mm)</translation>
    </message>
    <message>
        <source>B5・横 (257 x 182mm)</source>
        <translation>B5 / paisagem (257 x 182mm)</translation>
    </message>
    <message>
        <source>B5・縦 (182 x 257mm)</source>
        <translation>B5 / retrato (182 x 257mm)</translation>
    </message>
    <message>
        <source>B6・横 (182 x 128mm)</source>
        <translation>B6 / paisagem (182 x 128mm)</translation>
    </message>
    <message>
        <source>B6・縦 (128 x 182mm)</source>
        <translation>B6 / retrato (128 x 182mm)</translation>
    </message>
    <message>
        <source>OBSやスクリーンショットに出力する画像の解像度を設定します。</source>
        <translation>Define a resolução da imagem enviada ao OBS e das capturas de tela.</translation>
    </message>
    <message>
        <source>OBSプラグインを有効にする</source>
        <translation>Ativar plugin do OBS</translation>
    </message>
    <message>
        <source>Spout2 を有効にする</source>
        <translation>Ativar Spout2</translation>
    </message>
    <message>
        <source>Syphon を有効にする</source>
        <translation>Ativar Syphon</translation>
    </message>
    <message>
        <source>vdi3.json との整合性をチェックする</source>
        <translation>Verificar consistência com vdi3.json</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* O nome de usuário deve ter no máximo 16 caracteres</translation>
    </message>
    <message>
        <source>アイテムの場所</source>
        <translation>Local dos itens</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる（推奨）</source>
        <translation>Ajustar à janela (recomendado)</translation>
    </message>
    <message>
        <source>ウィンドウを最前面で固定する</source>
        <translation>Janela sempre no topo</translation>
    </message>
    <message>
        <source>ウィンドウサイズを固定する</source>
        <translation>Travar tamanho da janela</translation>
    </message>
    <message>
        <source>エフェクトの場所</source>
        <translation>Local dos efeitos</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>カスタム</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>カスタム解像度</source>
        <translation>Resolução personalizada</translation>
    </message>
    <message>
        <source>サポート</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>スクリーンショットの保存場所</source>
        <translation>Local das capturas de tela</translation>
    </message>
    <message>
        <source>タイマー設定</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>ドラッグ時に物理演算を適用</source>
        <translation>Aplicar física ao arrastar</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>Local do arquivo</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>プロフィール</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>マスクが綺麗に描画される代わりに、GPU への負荷が高まります。</source>
        <translation>As máscaras são desenhadas com mais nitidez, com maior carga na GPU.</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさ</source>
        <translation>Tamanho da textura de máscara</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさを変更します。</source>
        <translation>Altera o tamanho da textura de máscara.</translation>
    </message>
    <message>
        <source>モデルの場所</source>
        <translation>Local dos modelos</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>レンダリング解像度</source>
        <translation>Resolução de renderização</translation>
    </message>
    <message>
        <source>ログ情報には使用環境の情報が含まれます。サポートへの提出に同意しますか？</source>
        <translation>Os registros incluem detalhes do seu ambiente. Você concorda em enviá-los ao suporte?</translation>
    </message>
    <message>
        <source>印刷用解像度</source>
        <translation>Resolução de impressão</translation>
    </message>
    <message>
        <source>印刷用設定</source>
        <translation>Configurações de impressão</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>向き</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>描画FPS</source>
        <translation>FPS de desenho</translation>
    </message>
    <message>
        <source>提出用のログ情報を作成</source>
        <translation>Criar zip de registros para envio</translation>
    </message>
    <message>
        <source>物理演算FPS</source>
        <translation>FPS da física</translation>
    </message>
    <message>
        <source>物理演算に重力を適用</source>
        <translation>Aplicar gravidade à física</translation>
    </message>
    <message>
        <source>物理演算に風を適用</source>
        <translation>Aplicar vento à física</translation>
    </message>
    <message>
        <source>移動ディレイ</source>
        <translation>Atraso de movimento</translation>
    </message>
    <message>
        <source>背景画像の場所</source>
        <translation>Local das imagens de fundo</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最大値を上回っています。</source>
        <translation>Não é possível definir a resolução.
Ela está acima do valor máximo possível.</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最小値を下回っています。</source>
        <translation>Não é possível definir a resolução.
Ela está abaixo do valor mínimo possível.</translation>
    </message>
    <message>
        <source>詳細設定</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Vantor ウィンドウを開く</source>
        <translation>Abrir janela do Vantor</translation>
    </message>
    <message>
        <source>selvo VEVOが非アクティブ時でもショートカットが反応するようになります。</source>
        <translation>Os atalhos funcionam mesmo com o selvo VEVO inativo.</translation>
    </message>
    <message>
        <source>selvo アカウント設定を開く</source>
        <translation>Abrir janela da conta selvo</translation>
    </message>
    <message>
        <source>※ OSの設定から許可が必要です</source>
        <translation>*É necessária permissão nas configurações do sistema</translation>
    </message>
    <message>
        <source>※ アクセシビリティの許可有効</source>
        <translation>*Permissão de acessibilidade válida</translation>
    </message>
    <message>
        <source>アイテム一覧ウィンドウを開く</source>
        <translation>Abrir janela da lista de itens</translation>
    </message>
    <message>
        <source>アイテム操作ウィンドウを開く</source>
        <translation>Abrir janela de gerenciamento de itens</translation>
    </message>
    <message>
        <source>ウィンドウ</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>エフェクトウィンドウを開く</source>
        <translation>Abrir janela de efeitos</translation>
    </message>
    <message>
        <source>オプションウィンドウを開く</source>
        <translation>Abrir janela de opções</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>カメラウィンドウを開く</source>
        <translation>Abrir janela da câmera</translation>
    </message>
    <message>
        <source>カメラリセット（両手）</source>
        <translation>Redefinir ambas as mãos</translation>
    </message>
    <message>
        <source>カメラリセット（右手）</source>
        <translation>Redefinir mão direita</translation>
    </message>
    <message>
        <source>カメラリセット（左手）</source>
        <translation>Redefinir mão esquerda</translation>
    </message>
    <message>
        <source>カメラリセット（顔）</source>
        <translation>Redefinir rosto</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>コラボウィンドウを開く</source>
        <translation>Abrir janela de colaboração</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>ショートカット (アプリ)</source>
        <translation>Atalhos (app)</translation>
    </message>
    <message>
        <source>ショートカット (シーン)</source>
        <translation>Atalhos (cena)</translation>
    </message>
    <message>
        <source>ショートカット (モデル)</source>
        <translation>Atalhos (modelo)</translation>
    </message>
    <message>
        <source>シーンウィンドウを開く</source>
        <translation>Abrir janela de cenas</translation>
    </message>
    <message>
        <source>スクリプトウィンドウを開く</source>
        <translation>Abrir janela de scripts</translation>
    </message>
    <message>
        <source>パラメータ設定ウィンドウを開く</source>
        <translation>Abrir janela de configurações de parâmetros</translation>
    </message>
    <message>
        <source>プラグインウィンドウを開く</source>
        <translation>Abrir janela de plugins</translation>
    </message>
    <message>
        <source>モデルウィンドウを開く</source>
        <translation>Abrir janela de modelos</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Limpar movimento</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Parar movimento</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>一部のショートカットはアクティブ時のみ反応します。</source>
        <translation>Alguns atalhos só funcionam com o aplicativo ativo.</translation>
    </message>
    <message>
        <source>個別に設定することもできます。</source>
        <translation>Também é possível definir para cada atalho.</translation>
    </message>
    <message>
        <source>全体リセット</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>同意する</source>
        <translation>Concordar</translation>
    </message>
    <message>
        <source>同意事項</source>
        <translation>Termos de consentimento</translation>
    </message>
    <message>
        <source>次のアイテムを選択</source>
        <translation>Selecionar próximo item</translation>
    </message>
    <message>
        <source>次のモデルを選択</source>
        <translation>Selecionar próximo modelo</translation>
    </message>
    <message>
        <source>画面最大化</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Ativar atalhos em segundo plano</translation>
    </message>
    <message>
        <source>背景ウィンドウを開く</source>
        <translation>Abrir janela de fundo</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Limpar expressão</translation>
    </message>
    <message>
        <source>表情・モーションウィンドウを開く</source>
        <translation>Abrir janela de expressões/movimentos</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Gravar</translation>
    </message>
</context>
<context>
    <name>AppOptionWindow</name>
    <message>
        <source>オプション</source>
        <translation>Opções</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>利用規約</source>
        <translation>Termos de uso</translation>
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
        <translation>O aplicativo não foi encerrado normalmente da última vez. Ajude-nos enviando os registros de erro.</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Dica: a roda do mouse altera o tamanho do modelo</translation>
    </message>
    <message>
        <source>モデルが編集されました。
閉じる前に"%1"の変更を保存しますか？</source>
        <translation>O modelo foi editado. 
Salvar as alterações de "%1" antes de fechar?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に"%1"を保存しますか？</source>
        <translation>O arquivo foi editado. 
Salvar "%1" antes de fechar?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に以下のファイルを保存しますか？</source>
        <translation>Arquivos foram editados. 
Salvar os arquivos a seguir antes de fechar?</translation>
    </message>
    <message>
        <source>モデルが編集されました。
シーンを切り替える前に"%1"の変更を保存しますか？</source>
        <translation>O modelo foi editado. 
Salvar as alterações de "%1" antes de trocar de cena?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に"%1"を保存しますか？</source>
        <translation>O arquivo foi editado. 
Salvar "%1" antes de trocar de cena?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に以下のファイルを保存しますか？</source>
        <translation>Arquivos foram editados. 
Salvar os arquivos a seguir antes de trocar de cena?</translation>
    </message>
    <message>
        <source>保存確認</source>
        <translation>Confirmar salvamento</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>次回ログイン時の自動入力設定</source>
        <translation>Preenchimento automático no próximo login</translation>
    </message>
    <message>
        <source>次回ログイン時にログイン情報を自動入力しますか？</source>
        <translation>Preencher automaticamente os dados de login na próxima vez?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>ログ送信のお願い</source>
        <translation>Solicitação de envio de registro</translation>
    </message>
    <message>
        <source>[N000] 前回のセッションでアプリが異常終了しました。</source>
        <translation>[N000] O app foi encerrado inesperadamente na sessão anterior.</translation>
    </message>
    <message>
        <source>同意して送信する</source>
        <translation>Concordar e enviar</translation>
    </message>
    <message>
        <source>※ログにはシステム情報、デバイス情報、エラー内容のみが含まれます。</source>
        <translation>*O registro contém apenas informações do sistema, do dispositivo e detalhes do erro.</translation>
    </message>
    <message>
        <source>調査のため、&lt;font color="%1"&gt;&lt;b&gt;エラーログ送信にご協力をお願いします。&lt;/b&gt;&lt;/font&gt;</source>
        <translation>Para a investigação, &lt;font color="%1"&gt;&lt;b&gt;ajude-nos enviando o registro de erros.&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>モデルが編集されました。
モデルを変更する前に"%1"の変更を保存しますか？</source>
        <translation>O modelo foi editado. 
Salvar as alterações de "%1" antes de trocar de modelo?</translation>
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
    <name>Tavrin::Selvo::Vevo::Qml::MainContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>Falha ao salvar. %1</translation>
    </message>
    <message>
        <source>カメラの取得に失敗しました</source>
        <translation>Falha ao obter a câmera</translation>
    </message>
    <message>
        <source>動画ファイル %1 を再生できませんでした</source>
        <translation>Não foi possível reproduzir o arquivo de vídeo %1</translation>
    </message>
    <message>
        <source>リップシンクはマイクを待っています。マイクが使えるようになると自動で始まります</source>
        <translation>A sincronização labial aguarda um microfone e começa sozinha quando houver um disponível</translation>
    </message>
    <message>
        <source>キーチェーンに接続できなくなりました。実行はそのまま続き、サインイン情報は次回の起動まで保たれます</source>
        <translation>O chaveiro já não pode ser acessado. A execução continua, e o login é mantido para a próxima inicialização</translation>
    </message>
    <message>
        <source>コラボルームとの接続が切れ、ルームから退出しました</source>
        <translation>A conexão com a sala foi perdida e você saiu dela</translation>
    </message>
    <message>
        <source>設定を保存できませんでした（%1）</source>
        <translation>Não foi possível salvar as configurações (%1)</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めませんでした。%2 元のファイルは %1 に残し、設定は新しく保存します</source>
        <translation>Não foi possível ler o arquivo de configurações. %2 O arquivo danificado foi mantido como %1, e as configurações são salvas novamente.</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読み込めず、別の名前で残すこともできません。%2 既定の設定で起動し、変更は保存されません</source>
        <translation>Não é possível ler nem mover o arquivo de configurações %1. %2 Este início usa as configurações padrão, e as alterações não são salvas.</translation>
    </message>
    <message>
        <source>設定ファイルがないため、既定の設定で起動しました。エラーで終了した実行の設定は %1 に残っています</source>
        <translation>Não há arquivo de configurações, então este início usa as configurações padrão. As configurações de uma execução que terminou com erro foram mantidas como %1.</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>モデル設定を保存しました</source>
        <translation>Configurações do modelo salvas</translation>
    </message>
    <message>
        <source>[L000]読み込みに失敗しました</source>
        <translation>[L000] Falha ao carregar</translation>
    </message>
    <message>
        <source>[L001]model.jsonの読み込みに失敗しました
</source>
        <translation>[L001]Falha ao ler model.json
</translation>
    </message>
    <message>
        <source>[L002]mocの読み込みに失敗しました
</source>
        <translation>[L002]Falha ao carregar moc
</translation>
    </message>
    <message>
        <source>[L003]テクスチャの読み込みに失敗しました
</source>
        <translation>[L003]Falha ao carregar textura
</translation>
    </message>
    <message>
        <source>[L004]未対応のmocバージョンです
</source>
        <translation>[L004]Versão de moc ainda não suportada
</translation>
    </message>
    <message>
        <source>物理演算ファイル %1 を読み込めなかったため、物理演算なしで読み込みました</source>
        <translation>Não foi possível ler o arquivo de física %1, então o modelo foi carregado sem física</translation>
    </message>
    <message>
        <source>モデルの変更に失敗したため元のモデルに戻しました</source>
        <translation>Falha ao trocar o modelo; o modelo original foi restaurado</translation>
    </message>
    <message>
        <source>[S000] 画像の保存に失敗しました。</source>
        <translation>[S000] Falha ao salvar a imagem.</translation>
    </message>
    <message>
        <source>[S001] 保存場所作成に失敗しました。</source>
        <translation>[S001] Falha ao criar o local de salvamento.</translation>
    </message>
    <message>
        <source>[S002] 保存場所を作成する権限がありません。
アクセス権をご確認ください。</source>
        <translation>[S002] Você não tem permissão para criar o local de salvamento.
Verifique as permissões de acesso.</translation>
    </message>
    <message>
        <source>[S003] 画像の保存に失敗しました。
アクセス権をご確認ください。</source>
        <translation>[S003] Falha ao salvar a imagem.
Verifique as permissões de acesso.</translation>
    </message>
    <message>
        <source>画像が保存されました</source>
        <translation>Imagem salva</translation>
    </message>
    <message>
        <source>"%1" は置き換えられ、保存していない変更は失われました</source>
        <translation>"%1" foi substituído; suas alterações não salvas não foram mantidas</translation>
    </message>
    <message>
        <source>"%1" は削除され、保存していない変更は失われました</source>
        <translation>"%1" foi removido; suas alterações não salvas não foram mantidas</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::Recorder</name>
    <message>
        <source>マイクが接続されていません</source>
        <translation>O microfone não está conectado</translation>
    </message>
    <message>
        <source>マイク「%1」を開けなかったため、録画を開始しませんでした</source>
        <translation>Não foi possível abrir o microfone &quot;%1&quot;, então a gravação não começou</translation>
    </message>
    <message>
        <source>マイク「%1」が停止しました。録画は音声なしで続きます</source>
        <translation>O microfone &quot;%1&quot; parou. A gravação continua sem som</translation>
    </message>
    <message>
        <source>録画中にエラーが発生しました</source>
        <translation>Ocorreu um erro durante a gravação</translation>
    </message>
    <message>
        <source>保存場所の作成に失敗しました</source>
        <translation>Falha ao criar o local de salvamento</translation>
    </message>
    <message>
        <source>フォーマット設定がサポートされていません</source>
        <translation>As configurações de formato não são compatíveis</translation>
    </message>
    <message>
        <source>録画の準備に失敗しました</source>
        <translation>Falha ao preparar a gravação</translation>
    </message>
    <message>
        <source>録画開始しました</source>
        <translation>A gravação começou</translation>
    </message>
    <message>
        <source>録画が保存されました</source>
        <translation>A gravação foi salva</translation>
    </message>
</context>
<context>
    <name>MocopiWindow</name>
    <message>
        <source>mocopi 設定 【%1】</source>
        <translation>Configurações do mocopi 【%1】</translation>
    </message>
</context>
<context>
    <name>MocopiWindowForm.ui</name>
    <message>
        <source>ポート</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Endereço IP do PC</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Desconectado</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Aguardando conexão</translation>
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
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>Proporção de mistura</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>câmera</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>equilíbrio</translation>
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
        <translation>Posição das mãos</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::VevoGui</name>
    <message>
        <source>[E401]ダウンロードした %1 をインストールできませんでした。
%2</source>
        <translation>[E401] Não foi possível instalar o arquivo baixado %1.
%2</translation>
    </message>
    <message>
        <source>[C500]モデルのアップロードに失敗しました。</source>
        <translation>[C500] Falha ao enviar o modelo.</translation>
    </message>
    <message>
        <source>[C400]モデルのダウンロードに失敗しました。</source>
        <translation>[C400] Falha ao baixar o modelo.</translation>
    </message>
    <message>
        <source>通信状況等ご確認の上もう一度お試しください。</source>
        <translation>Verifique a conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>[C401]モデルの受信に失敗しました</source>
        <translation>[C401] Falha ao receber o modelo</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>読み込めませんでした</source>
        <translation>Falha ao carregar</translation>
    </message>
    <message>
        <source>このバージョンはご利用いただけなくなりました。最新版をダウンロードしてください。</source>
        <translation>Esta versão não pode mais ser usada. Baixe a versão mais recente.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemContext</name>
    <message>
        <source>配置に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>Falha ao posicionar. Especifique uma pasta de imagens numeradas em sequência no formato compatível.</translation>
    </message>
    <message>
        <source>[E200]アイテムの追加に失敗しました。 %1</source>
        <translation>[E200] Falha ao adicionar item. %1</translation>
    </message>
    <message>
        <source>[E002]アイテムの登録に失敗しました。 %1</source>
        <translation>[E002] Falha ao registrar item. %1</translation>
    </message>
    <message>
        <source>登録に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>Falha ao registrar. Especifique uma pasta de imagens numeradas em sequência no formato compatível.</translation>
    </message>
    <message>
        <source>[E102]アイテムの登録解除に失敗しました。 %1</source>
        <translation>[E102] Falha ao cancelar o registro do item. %1</translation>
    </message>
    <message>
        <source>[E400]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E400] Falha ao baixar item. %1</translation>
    </message>
    <message>
        <source>[E401]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E401] Falha ao baixar item. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。 %1</source>
        <translation>[L010] Falha ao carregar. %1</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100] Falha ao salvar. %1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemList</name>
    <message>
        <source>[E302]アイテムアイコンの登録に失敗しました。</source>
        <translation>[E302] Falha ao registrar o ícone do item.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CurveEditor</name>
    <message>
        <source>[E300] Failed to add.</source>
        <translation>[E300] Falha ao adicionar.</translation>
    </message>
    <message>
        <source>[E300] Failed to remove.</source>
        <translation>[E300] Falha ao remover.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ParameterSettingsContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>Falha ao salvar. %1</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>エクスポートに失敗しました。 %1</source>
        <translation>Falha ao exportar. %1</translation>
    </message>
</context>
<context>
    <name>LipSyncFirstUseHelp</name>
    <message>
        <source>リップシンク</source>
        <translation>Sincronização labial</translation>
    </message>
    <message>
        <source>リップシンク機能は、マイクから入力した音声に合わせてTavrinモデルの口を動かすことのできる機能です。</source>
        <translation>A sincronização labial move a boca de um modelo Tavrin de acordo com a voz do seu microfone.</translation>
    </message>
    <message>
        <source>macOS版では現在、Tavrin Vantor Editorでモーションシンク設定を行っているモデルのみリップシンクで動かすことができます。</source>
        <translation>No macOS, a sincronização labial move apenas modelos com sincronização de movimento configurada no Tavrin Vantor Editor.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>MovementPanel</name>
    <message>
        <source>検索</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>OtherSettingsPanel</name>
    <message>
        <source>マイクを待っています</source>
        <translation>Aguardando o microfone</translation>
    </message>
    <message>
        <source>目のパーツ</source>
        <translation>Partes dos olhos</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える</source>
        <translation>Igualar piscadas e sobrancelhas esquerda e direita</translation>
    </message>
    <message>
        <source>同期率</source>
        <translation>Taxa de sincronia</translation>
    </message>
    <message>
        <source>自動目パチ</source>
        <translation>Piscar automático</translation>
    </message>
    <message>
        <source>自動目パチの頻度</source>
        <translation>Frequência do piscar automático</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>トラッキング中は自動目パチをオフにする（ウェブカメラのみ）</source>
        <translation>Desativar piscar automático durante o rastreamento (só webcam)</translation>
    </message>
    <message>
        <source>デバイスが見つかりません</source>
        <translation>Nenhum dispositivo encontrado</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sincronização labial</translation>
    </message>
    <message>
        <source>リップシンクを有効にする</source>
        <translation>Ativar sincronização labial</translation>
    </message>
    <message>
        <source>入力しきい値</source>
        <translation>Limite de entrada</translation>
    </message>
    <message>
        <source>入力ブースト</source>
        <translation>Reforço de entrada</translation>
    </message>
    <message>
        <source>入力値倍率</source>
        <translation>Escala de entrada</translation>
    </message>
    <message>
        <source>このモデルのリップシンクを無効化する</source>
        <translation>Desativar sincronização labial neste modelo</translation>
    </message>
    <message>
        <source>カメラトラッキングをリップシンクパラメータに合成する</source>
        <translation>Mesclar rastreamento da câmera aos parâmetros de sincronização labial</translation>
    </message>
    <message>
        <source>入力デバイス</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>口を閉じるまでの時間</source>
        <translation>Tempo até a boca fechar</translation>
    </message>
    <message>
        <source>リップシンク出力確認</source>
        <translation>Saída da sincronização labial</translation>
    </message>
    <message>
        <source>( 縦 / Mouth Open )</source>
        <translation>( Abertura da boca )</translation>
    </message>
    <message>
        <source>( 横 / Mouth Width )</source>
        <translation>( Largura da boca )</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>マウスの位置をウィンドウからディスプレイ基準に変更する</source>
        <translation>Medir a posição do mouse em relação à tela, não à janela</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>Tela</translation>
    </message>
</context>
<context>
    <name>ParameterAddSelector</name>
    <message>
        <source>(表示されているアートメッシュを選択してください)</source>
        <translation>(Selecione um ArtMesh do modelo exibido)</translation>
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
        <translation>Ao selecionar um ArtMesh do modelo na janela principal, só os parâmetros relacionados a ele são exibidos.</translation>
    </message>
    <message>
        <source>上書き</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>紐付け済みのパラメータ</source>
        <translation>Parâmetros vinculados</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>選択パラメータの自動変化</source>
        <translation>Animar os parâmetros selecionados</translation>
    </message>
    <message>
        <source>選択中のアートメッシュ</source>
        <translation>ArtMeshes selecionados</translation>
    </message>
</context>
<context>
    <name>ParameterSettingWindow</name>
    <message>
        <source>再生確認</source>
        <translation>Ver o tutorial</translation>
    </message>
    <message>
        <source>パラメータ設定についてのチュートリアル動画があります。再生しますか？
再生時間は%1:%2です。</source>
        <translation>Há um vídeo tutorial sobre as configurações de parâmetros. Reproduzir?
Duração: %1:%2.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>チュートリアル動画を見る</source>
        <translation>Assistir ao vídeo tutorial</translation>
    </message>
    <message>
        <source>【リップシンク対応中】</source>
        <translation>[Controlado pela sincronização labial]</translation>
    </message>
    <message>
        <source>その他設定</source>
        <translation>Outras configurações</translation>
    </message>
    <message>
        <source>アイテム パラメータ設定 【%1】</source>
        <translation>Configurações de parâmetros do item [%1]</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Rastreamento de mãos</translation>
    </message>
    <message>
        <source>パラメータ設定 【%1】</source>
        <translation>Configurações de parâmetros [%1]</translation>
    </message>
    <message>
        <source>パラメータ設定の読込</source>
        <translation>Carregar configurações de parâmetros</translation>
    </message>
    <message>
        <source>パーフェクトシンク</source>
        <translation>Perfect Sync</translation>
    </message>
    <message>
        <source>ユーザー定義</source>
        <translation>Definido pelo usuário</translation>
    </message>
    <message>
        <source>ユーザー定義には、プラグインやスクリプトで追加したパラメータが表示されます。</source>
        <translation>Definido pelo usuário mostra os parâmetros adicionados por plugins e scripts.</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sincronização labial</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>上書保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>両手</source>
        <translation>Ambas as mãos</translation>
    </message>
    <message>
        <source>体</source>
        <translation>Corpo</translation>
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
        <translation>Expandir tudo</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Recolher tudo</translation>
    </message>
    <message>
        <source>別名で保存</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>動きの設定</source>
        <translation>Configurações de movimento</translation>
    </message>
    <message>
        <source>口</source>
        <translation>Boca</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Mão direita</translation>
    </message>
    <message>
        <source>右脚</source>
        <translation>Perna direita</translation>
    </message>
    <message>
        <source>右腕</source>
        <translation>Braço direito</translation>
    </message>
    <message>
        <source>右足</source>
        <translation>Pé direito</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Mão esquerda</translation>
    </message>
    <message>
        <source>左脚</source>
        <translation>Perna esquerda</translation>
    </message>
    <message>
        <source>左腕</source>
        <translation>Braço esquerdo</translation>
    </message>
    <message>
        <source>左足</source>
        <translation>Pé esquerdo</translation>
    </message>
    <message>
        <source>手の左右を入れ替える</source>
        <translation>Trocar mão esquerda e direita</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>物理演算</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>目</source>
        <translation>Olho</translation>
    </message>
    <message>
        <source>眉</source>
        <translation>Sobrancelha</translation>
    </message>
    <message>
        <source>自動再生</source>
        <translation>Reprodução automática</translation>
    </message>
    <message>
        <source>舌</source>
        <translation>Língua</translation>
    </message>
    <message>
        <source>設定全体をコピー</source>
        <translation>Copiar todas as configurações</translation>
    </message>
    <message>
        <source>設定全体を貼り付け</source>
        <translation>Colar todas as configurações</translation>
    </message>
    <message>
        <source>頬</source>
        <translation>Bochecha</translation>
    </message>
    <message>
        <source>顎</source>
        <translation>Mandíbula</translation>
    </message>
    <message>
        <source>顔</source>
        <translation>Rosto</translation>
    </message>
    <message>
        <source>鼻</source>
        <translation>Nariz</translation>
    </message>
    <message>
        <source>全体倍率</source>
        <translation>Escala geral</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm.ui</name>
    <message>
        <source>全体倍率</source>
        <translation>Escala geral</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm.ui</name>
    <message>
        <source>動きの倍率</source>
        <translation>Escala de movimento</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>Quanto mais perto de 0%, menos o modelo Tavrin se move com seu corpo;</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>quanto mais perto de 200%, mais ele se move.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>Quanto mais perto de 0%, mais diretamente o movimento do corpo passa ao modelo.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>Quanto mais perto de 100%, mais lenta a reação,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>mas pequenos tremores do corpo são compensados e o movimento fica suave.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>Tipo de repetição</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* Defina a velocidade de reprodução em %1 ms ou mais</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>Editor de curvas</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>Copiar curva inteira</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>Ocultar valor padrão</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>Mostrar valor padrão</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>Desativar encaixe</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>Ativar encaixe</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Degrau</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bézier</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>Degrau invertido</translation>
    </message>
</context>
<context>
    <name>DrawableColorPicker</name>
    <message>
        <source>乗算</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>スクリーン</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Alterar</translation>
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
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>非表示のアートメッシュを検索</source>
        <translation>Pesquisar ArtMesh ocultos</translation>
    </message>
    <message>
        <source>アイテムの接着可能を変更</source>
        <translation>Alterar se itens podem ser fixados</translation>
    </message>
    <message>
        <source>乗算/スクリーン色を変更</source>
        <translation>Alterar cor de multiplicação/tela</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>アートメッシュを選択して検索</source>
        <translation>Selecionar ArtMesh e pesquisar</translation>
    </message>
    <message>
        <source>検索解除</source>
        <translation>Limpar pesquisa</translation>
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
        <translation>Gerenciamento de itens</translation>
    </message>
    <message>
        <source>全てのアイテムを削除</source>
        <translation>Excluir todos os itens</translation>
    </message>
</context>
<context>
    <name>SceneObjectRow</name>
    <message>
        <source>パラメータ設定</source>
        <translation>Configurações de parâmetros</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Expressão/Movimento</translation>
    </message>
    <message>
        <source>静止画</source>
        <translation>Imagem estática</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>アートメッシュ編集</source>
        <translation>Editar ArtMesh</translation>
    </message>
    <message>
        <source>このモデルの全アイテムを選択</source>
        <translation>Selecionar todos os itens deste modelo</translation>
    </message>
    <message>
        <source>モデルに追従</source>
        <translation>Fixar ao modelo</translation>
    </message>
    <message>
        <source>反転機能</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>FPS da animação</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>挟み込み機能</source>
        <translation>Inserção</translation>
    </message>
    <message>
        <source>下のモデルに挟む</source>
        <translation>Inserir no modelo abaixo</translation>
    </message>
    <message>
        <source>下のモデルを挟む</source>
        <translation>Envolver o modelo abaixo</translation>
    </message>
    <message>
        <source>挟む位置 (奥)</source>
        <translation>Posição de inserção (atrás)</translation>
    </message>
    <message>
        <source>(手前)</source>
        <translation>(frente)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Desligado</translation>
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
        <translation>Configurações da câmera</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>Configurações de fundo</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>Configurações de efeitos</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>Função de colaboração</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Lista de itens</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>Gerenciamento de itens</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Expressão/Movimento</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>Configurações de parâmetros</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>Configurações/Outros</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>Configurações de cena</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>Salvar configurações do modelo</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>Travar modelo</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>位置、拡縮、回転のリセット</source>
        <translation>Redefinir posição, escala e rotação</translation>
    </message>
    <message>
        <source>選択されたモデル/アイテムの位置をリセットします。</source>
        <translation>Redefine a posição do modelo/item selecionado.</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Não mostrar da próxima vez</translation>
    </message>
    <message>
        <source>モデルに追従しているアイテムを除く、すべてのモデル/アイテムの位置をリセットします。
よろしいですか？</source>
        <translation>A posição de todos os modelos/itens será redefinida, exceto itens fixados a um modelo.
Tem certeza?</translation>
    </message>
    <message>
        <source>設定を保存できていません: %1（%2）</source>
        <translation>As configurações não estão sendo salvas: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainWindowTips.ui</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← Configurações de modelo, câmera, fundo, efeitos e outras ficam aqui</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>Um modelo travado não se move com o mouse →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Dica: a roda do mouse altera o tamanho do modelo</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Não mostrar da próxima vez</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm.ui</name>
    <message>
        <source>アップデート</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>Conta selvo</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Criar dados de animação</translation>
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
        <translation>Plugin do Vantor</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>HelpMenuPopup</name>
    <message>
        <source>selvo VEVOについて</source>
        <translation>Sobre o selvo VEVO</translation>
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
        <translation>Explicação da tela</translation>
    </message>
    <message>
        <source>お問い合わせ</source>
        <translation>Contato</translation>
    </message>
</context>
<context>
    <name>ModelCopyrightHelp</name>
    <message>
        <source>モデル改変時の注意事項！</source>
        <translation>Avisos sobre modificação de modelos!</translation>
    </message>
    <message>
        <source>他の人が作ったモデルを改変するときは、必ずモデルの利用規約を確認してください。</source>
        <translation>Antes de modificar um modelo feito por outra pessoa, sempre verifique os termos de uso do modelo.</translation>
    </message>
    <message>
        <source>利用規約で改変が許されていないモデルは、改変して配信や公開に使わないでください。</source>
        <translation>Não modifique um modelo cujos termos proíbam isso, nem use essa modificação para transmissões ou publicação.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Não mostrar da próxima vez</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SLTitleBarContents</name>
    <message>
        <source>●録画中</source>
        <translation>● Gravando</translation>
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
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Captura de tela</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm.ui</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Não salvar</translation>
    </message>
</context>
<context>
    <name>ScreenshotWindow</name>
    <message>
        <source>スクリーンショットプレビュー</source>
        <translation>Prévia da captura de tela</translation>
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
<context>
    <name>MocopiWindowForm</name>
    <message>
        <source>ポート</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Endereço IP do PC</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Desconectado</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Aguardando conexão</translation>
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
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>Proporção de mistura</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>câmera</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>equilíbrio</translation>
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
        <translation>Posição das mãos</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm.ui</name>
    <message>
        <source>使用するデバイス</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>Rastreamento facial</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Rastreamento de mãos</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sincronização labial</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Redefinir câmera facial</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>Configurações da câmera</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Conexão móvel</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>Configurações do mocopi</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>Configurações de sincronização labial</translation>
    </message>
</context>
<context>
    <name>CameraSettings</name>
    <message>
        <source>マイク待ち</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>A câmera facial foi redefinida</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm.ui</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>Clique para ver os pontos de referência</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>Ver pontos de referência</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>Ajusta automaticamente o rastreamento ao rosto do usuário.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Após o ajuste, o modelo se moverá de forma mais marcante.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Redefinir rosto</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>Redefine o valor base de cada parâmetro de rastreamento.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>Use ao usar o modelo pela primeira vez ou quando ele não se mover bem.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>Redefinir mão direita</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>Redefinir ambas as mãos</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>Redefinir mão esquerda</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>Câmera de rastreamento facial</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>Câmera de rastreamento de mãos</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>Correção de rastreamento</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>Você pode definir a intensidade da correção de rastreamento.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>Valores maiores reforçam a correção e reduzem a vibração.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>Valores menores enfraquecem a correção e reduzem o atraso de entrada.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>Ativar câmera ao iniciar</translation>
    </message>
    <message>
        <source>No Display</source>
        <translation>Sem imagem</translation>
    </message>
</context>
<context>
    <name>CameraWindow</name>
    <message>
        <source>カメラ 【%1】</source>
        <translation>Câmera {%1}</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>A câmera facial foi redefinida</translation>
    </message>
    <message>
        <source>自動設定を開始する</source>
        <translation>Inicia o ajuste automático</translation>
    </message>
    <message>
        <source>フェイストラッキングの入力範囲について、自動設定を開始しますか？</source>
        <translation>Deseja iniciar o ajuste automático do intervalo de entrada do rastreamento facial?</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Após o ajuste, o modelo se moverá de forma mais marcante.</translation>
    </message>
    <message>
        <source>あとから再設定することも可能です。</source>
        <translation>Pode ser reajustado depois.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Não mostrar da próxima vez</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>AdjustmentWindow</name>
    <message>
        <source>トラッキングの自動調整を開始します。
調整にはカメラを使用します。</source>
        <translation>O ajuste automático do rastreamento será iniciado.
A câmera será usada no ajuste.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右に振ってください。</source>
        <translation>Vire a cabeça devagar para a esquerda e a direita
pelo menos três vezes diante da câmera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を上下に振ってください。</source>
        <translation>Mova a cabeça devagar para cima e para baixo
pelo menos três vezes diante da câmera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右にかしげてください。</source>
        <translation>Incline a cabeça devagar para a esquerda ou a direita
pelo menos três vezes diante da câmera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
眉毛を上下に動かしてください。</source>
        <translation>Mova as sobrancelhas devagar para cima e para baixo
pelo menos três vezes diante da câmera.</translation>
    </message>
    <message>
        <source>モニターの端に沿ってゆっくり1周以上
目線を動かしてください。</source>
        <translation>Percorra devagar com o olhar a borda do monitor
pelo menos uma volta.</translation>
    </message>
    <message>
        <source>調整が完了しました。</source>
        <translation>Ajuste concluído.</translation>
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
        <translation>Concluir</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm</name>
    <message>
        <source>使用するデバイス</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>Rastreamento facial</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Rastreamento de mãos</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sincronização labial</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Redefinir câmera facial</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>Configurações da câmera</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Conexão móvel</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>Configurações do mocopi</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>Configurações de sincronização labial</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>Clique para ver os pontos de referência</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>Ver pontos de referência</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>Ajusta automaticamente o rastreamento ao rosto do usuário.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Após o ajuste, o modelo se moverá de forma mais marcante.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Redefinir rosto</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>Redefine o valor base de cada parâmetro de rastreamento.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>Use ao usar o modelo pela primeira vez ou quando ele não se mover bem.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>Redefinir mão direita</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>Redefinir ambas as mãos</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>Redefinir mão esquerda</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>Câmera de rastreamento facial</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>Câmera de rastreamento de mãos</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>Correção de rastreamento</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>Você pode definir a intensidade da correção de rastreamento.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>Valores maiores reforçam a correção e reduzem a vibração.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>Valores menores enfraquecem a correção e reduzem o atraso de entrada.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>Ativar câmera ao iniciar</translation>
    </message>
    <message>
        <source>No Display</source>
        <translation>Sem imagem</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm</name>
    <message>
        <source>アップデート</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>Conta selvo</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Criar dados de animação</translation>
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
        <translation>Plugin do Vantor</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ajuda</translation>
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
        <translation>Configurações da câmera</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>Configurações de fundo</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>Configurações de efeitos</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>Função de colaboração</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Lista de itens</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>Gerenciamento de itens</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Expressão/Movimento</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>Configurações de parâmetros</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>Configurações/Outros</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>Configurações de cena</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>Salvar configurações do modelo</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>Travar modelo</translation>
    </message>
</context>
<context>
    <name>MainWindowTips</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← Configurações de modelo, câmera, fundo, efeitos e outras ficam aqui</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>Um modelo travado não se move com o mouse →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Dica: a roda do mouse altera o tamanho do modelo</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Não mostrar da próxima vez</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm</name>
    <message>
        <source>動きの倍率</source>
        <translation>Escala de movimento</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>Quanto mais perto de 0%, menos o modelo Tavrin se move com seu corpo;</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>quanto mais perto de 200%, mais ele se move.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>Quanto mais perto de 0%, mais diretamente o movimento do corpo passa ao modelo.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>Quanto mais perto de 100%, mais lenta a reação,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>mas pequenos tremores do corpo são compensados e o movimento fica suave.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>Tipo de repetição</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* Defina a velocidade de reprodução em %1 ms ou mais</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>Editor de curvas</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>Copiar curva inteira</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>Ocultar valor padrão</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>Mostrar valor padrão</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>Desativar encaixe</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>Ativar encaixe</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Degrau</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bézier</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>Degrau invertido</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm</name>
    <message>
        <source>全体倍率</source>
        <translation>Escala geral</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Não salvar</translation>
    </message>
</context>
<context>
    <name>SceneModelStrip</name>
    <message>
        <source>削除</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Já existe um arquivo com o mesmo nome</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nome do arquivo</translation>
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
        <source>上書き保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>Criar nova expressão</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>Mostrar parâmetros de física</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Edição de expressão</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm.ui</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Já existe um arquivo com o mesmo nome</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nome do arquivo</translation>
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
        <source>上書き保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>Criar nova expressão</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>Mostrar parâmetros de física</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Edição de expressão</translation>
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
        <translation>(+) Somar</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) Substituir</translation>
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
        <translation>(+) Somar</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) Substituir</translation>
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
        <translation>Movimento</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>Carregar arquivo de movimento</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>Criar nova expressão / Editar novo modelo personalizado</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Limpar expressão</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>Carregar arquivo de expressão</translation>
    </message>
</context>
<context>
    <name>MotionListForm.ui</name>
    <message>
        <source>モーション</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>Carregar arquivo de movimento</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>Criar nova expressão / Editar novo modelo personalizado</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Limpar expressão</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>Carregar arquivo de expressão</translation>
    </message>
</context>
<context>
    <name>MotionListWindow</name>
    <message>
        <source>アイテム 表情・モーション 【%1】</source>
        <translation>Expressão/Movimento do item {%1}</translation>
    </message>
    <message>
        <source>表情・モーション 【%1】</source>
        <translation>Expressão/Movimento {%1}</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm</name>
    <message>
        <source>%1の削除</source>
        <translation>Excluir %1</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1 será excluído do selvo VEVO. 
Deseja continuar?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>Mostrar só itens com atalhos</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>Não foi salvo. Deseja fechar a janela?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Expandir tudo</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Recolher tudo</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Ativar atalhos em segundo plano</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expressão</translation>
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
        <translation>Excluir %1</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1 será excluído do selvo VEVO. 
Deseja continuar?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>Mostrar só itens com atalhos</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>Não foi salvo. Deseja fechar a janela?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Expandir tudo</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Recolher tudo</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Ativar atalhos em segundo plano</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expressão</translation>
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
        <translation>Desligar ao soltar a tecla</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>Parar ao soltar a tecla</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Atalho</translation>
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
        <translation>Configurações de fade</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>Modo de movimento</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>Substituir física</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Ativar atalhos em segundo plano</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Editar expressão</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>Nome de exibição</translation>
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
        <translation>Desligar ao soltar a tecla</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>Parar ao soltar a tecla</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Atalho</translation>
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
        <translation>Configurações de fade</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>Modo de movimento</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>Substituir física</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Ativar atalhos em segundo plano</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Editar expressão</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>Nome de exibição</translation>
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
        <translation>Este arquivo não é uma cena legível: não pode ser aberto (%1)
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: %1 MiB より大きいファイルです
%2</source>
        <translation>Este arquivo não é uma cena legível: é maior que %1 MiB
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: ファイルが空です
%1</source>
        <translation>Este arquivo não é uma cena legível: está vazio
%1</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: JSON ではありません
%1</source>
        <translation>Este arquivo não é uma cena legível: não é JSON
%1</translation>
    </message>
    <message>
        <source>シーンの設定を保存できませんでした。 %1</source>
        <translation>Não foi possível salvar as configurações da cena. %1</translation>
    </message>
    <message>
        <source>シーンを上書きできませんでした。 %1</source>
        <translation>Não foi possível substituir a cena. %1</translation>
    </message>
    <message>
        <source>シーンを上書きしました</source>
        <translation>A cena foi substituída</translation>
    </message>
    <message>
        <source>コラボユーザー %1 が見つかりません</source>
        <translation>Usuário de colaboração %1 não encontrado</translation>
    </message>
    <message>
        <source>コラボユーザー %1 をロックします</source>
        <translation>Bloquear usuário de colaboração %1</translation>
    </message>
</context>
<context>
    <name>ScenePanel</name>
    <message>
        <source>表示名</source>
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>キーが重複しています</source>
        <translation>Tecla duplicada</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Ativar atalhos em segundo plano</translation>
    </message>
    <message>
        <source>シーン</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>シーンの上書き</source>
        <translation>Substituir cena</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>SceneWindow</name>
    <message>
        <source>シーン設定</source>
        <translation>Configurações de cena</translation>
    </message>
    <message>
        <source>シーンの作成</source>
        <translation>Criar cena</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>シーンの上書き保存</source>
        <translation>Substituir e salvar cena</translation>
    </message>
    <message>
        <source>同名のシーンが存在します。
上書きしてよろしいですか？</source>
        <translation>Já existe uma cena com o mesmo nome. 
Tem certeza de que deseja substituí-la?</translation>
    </message>
</context>
<context>
    <name>BlendModeComboBox</name>
    <message>
        <source>オーバーレイ</source>
        <translation>Sobrepor</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>スクリーン</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>ソフトライト</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>乗算</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>加算</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>合成モード</source>
        <translation>Modo de mesclagem</translation>
    </message>
    <message>
        <source>焼き込みカラー</source>
        <translation>Superexposição de cor</translation>
    </message>
    <message>
        <source>焼き込みリニア</source>
        <translation>Superexposição linear</translation>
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
        <translation>Aberração cromática (ilustração)</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distância</translation>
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
        <translation>Aberração cromática (câmera)</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distância</translation>
    </message>
</context>
<context>
    <name>Binary</name>
    <message>
        <source>しきい値</source>
        <translation>Limite</translation>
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
        <translation>Cor de mistura (modelo)</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
</context>
<context>
    <name>Blur</name>
    <message>
        <source>ぼかし</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>Alcance</translation>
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
        <translation>Brilho</translation>
    </message>
    <message>
        <source>明るさ・コントラスト</source>
        <translation>Brilho e contraste</translation>
    </message>
</context>
<context>
    <name>Colorize</name>
    <message>
        <source>色相</source>
        <translation>Matiz</translation>
    </message>
</context>
<context>
    <name>Fisheye</name>
    <message>
        <source>中心位置</source>
        <translation>Posição central</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>魚眼レンズ</source>
        <translation>Olho de peixe</translation>
    </message>
</context>
<context>
    <name>Gradation</name>
    <message>
        <source>グラデーション</source>
        <translation>Gradiente</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>Posição final</translation>
    </message>
    <message>
        <source>終了色</source>
        <translation>Cor final</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Posição inicial</translation>
    </message>
    <message>
        <source>開始色</source>
        <translation>Cor inicial</translation>
    </message>
</context>
<context>
    <name>LensBlur</name>
    <message>
        <source>ぼかし</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>テクスチャサイズを縮小</source>
        <translation>Reduzir tamanho da textura</translation>
    </message>
    <message>
        <source>レンズぼかし</source>
        <translation>Desfoque de lente</translation>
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
        <translation>Brilho</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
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
        <translation>Alcance</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
</context>
<context>
    <name>Dither</name>
    <message>
        <source>ディザ</source>
        <translation>Pontilhado</translation>
    </message>
    <message>
        <source>粗さ</source>
        <translation>aspereza</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
</context>
<context>
    <name>Grain</name>
    <message>
        <source>フィルムグレイン</source>
        <translation>Granulação de filme</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>ノイズの大きさ</source>
        <translation>Intensidade do ruído</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>Correção de brilho</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animação</translation>
    </message>
</context>
<context>
    <name>Halftone</name>
    <message>
        <source>ハーフトーン</source>
        <translation>Meio-tom</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>シアンの量</source>
        <translation>Quantidade de ciano</translation>
    </message>
    <message>
        <source>マゼンタの量</source>
        <translation>Quantidade de magenta</translation>
    </message>
    <message>
        <source>イエローの量</source>
        <translation>Quantidade de amarelo</translation>
    </message>
    <message>
        <source>ブラックの量</source>
        <translation>Quantidade de preto</translation>
    </message>
    <message>
        <source>明るい範囲</source>
        <translation>Faixa de claros</translation>
    </message>
    <message>
        <source>暗い範囲</source>
        <translation>Faixa de escuros</translation>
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
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>線画抽出</source>
        <translation>Extração de traços</translation>
    </message>
    <message>
        <source>線の太さ</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>元画像を表示</source>
        <translation>Mostrar imagem original</translation>
    </message>
    <message>
        <source>線の濃さ</source>
        <translation>Densidade da linha</translation>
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
        <translation>Distância</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
</context>
<context>
    <name>TextureSynthesis</name>
    <message>
        <source>テクスチャ合成</source>
        <translation>Composição de textura</translation>
    </message>
    <message>
        <source>画像の表示方法</source>
        <translation>Exibição da imagem</translation>
    </message>
    <message>
        <source>引き伸ばし</source>
        <translation>Esticar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>タイル</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>Selecionar imagem</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Imagens</translation>
    </message>
</context>
<context>
    <name>Vignette</name>
    <message>
        <source>ビネット</source>
        <translation>Vinheta</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>最大ぼかし</source>
        <translation>Desfoque máximo</translation>
    </message>
    <message>
        <source>最大色収差</source>
        <translation>Aberração cromática máxima</translation>
    </message>
</context>
<context>
    <name>NestedBlurSlider</name>
    <message>
        <source>範囲</source>
        <translation>Alcance</translation>
    </message>
</context>
<context>
    <name>Glow</name>
    <message>
        <source>グロー</source>
        <translation>Brilho externo</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
</context>
<context>
    <name>Diffusion</name>
    <message>
        <source>ディフュージョン</source>
        <translation>Difusão</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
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
        <translation>Limite</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparência</translation>
    </message>
</context>
<context>
    <name>Flare</name>
    <message>
        <source>フレア</source>
        <translation>Reflexo</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparência</translation>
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
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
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
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>発光</source>
        <translation>luminescência</translation>
    </message>
</context>
<context>
    <name>LensFlare</name>
    <message>
        <source>レンズフレア</source>
        <translation>Reflexo de lente</translation>
    </message>
    <message>
        <source>光源の位置 X</source>
        <translation>Posição X da fonte de luz</translation>
    </message>
    <message>
        <source>光源の位置 Y</source>
        <translation>Posição Y da fonte de luz</translation>
    </message>
    <message>
        <source>光度</source>
        <translation>Intensidade luminosa</translation>
    </message>
    <message>
        <source>揺れ</source>
        <translation>Oscilação</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>光条を表示</source>
        <translation>Mostrar raios de difração</translation>
    </message>
    <message>
        <source>光条の数</source>
        <translation>Número de raios de luz</translation>
    </message>
    <message>
        <source>光条の長さ</source>
        <translation>Comprimento dos raios de luz</translation>
    </message>
    <message>
        <source>レンズフレア（ベール）を表示</source>
        <translation>Mostrar reflexo de lente (véu)</translation>
    </message>
    <message>
        <source>ゴーストを表示</source>
        <translation>Mostrar fantasma</translation>
    </message>
    <message>
        <source>ゴーストの形</source>
        <translation>Forma do fantasma</translation>
    </message>
    <message>
        <source>ゴーストの大きさ</source>
        <translation>Tamanho do fantasma</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）を表示</source>
        <translation>Mostrar reflexo de lente (borda)</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の大きさ</source>
        <translation>Tamanho do reflexo de lente (borda)</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の強さ</source>
        <translation>Intensidade do reflexo de lente (borda)</translation>
    </message>
</context>
<context>
    <name>CameraMap</name>
    <message>
        <source>簡易カメラマップ</source>
        <translation>Mapa de câmera simplificado</translation>
    </message>
    <message>
        <source>消失点を表示</source>
        <translation>Mostrar ponto de fuga</translation>
    </message>
    <message>
        <source>消失点 X</source>
        <translation>Ponto de fuga X</translation>
    </message>
    <message>
        <source>消失点 Y</source>
        <translation>Ponto de fuga Y</translation>
    </message>
    <message>
        <source>移動 X</source>
        <translation>Movimento X</translation>
    </message>
    <message>
        <source>移動 Y</source>
        <translation>Movimento Y</translation>
    </message>
</context>
<context>
    <name>CameraShake</name>
    <message>
        <source>手ぶれ</source>
        <translation>Tremor de câmera</translation>
    </message>
    <message>
        <source>ズーム</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>揺れの速さ X</source>
        <translation>Velocidade de oscilação X</translation>
    </message>
    <message>
        <source>揺れの速さ Y</source>
        <translation>Velocidade de oscilação Y</translation>
    </message>
    <message>
        <source>揺れの大きさ X</source>
        <translation>Intensidade de oscilação X</translation>
    </message>
    <message>
        <source>揺れの大きさ Y</source>
        <translation>Intensidade de oscilação Y</translation>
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
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>色収差</source>
        <translation>aberração cromática</translation>
    </message>
    <message>
        <source>ずれ X</source>
        <translation>Deslocamento X</translation>
    </message>
    <message>
        <source>ずれ Y</source>
        <translation>Deslocamento Y</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>Selecionar imagem</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>速度 X</source>
        <translation>Velocidade X</translation>
    </message>
    <message>
        <source>速度 X のばらつき</source>
        <translation>Variação da velocidade X</translation>
    </message>
    <message>
        <source>速度 Y</source>
        <translation>Velocidade Y</translation>
    </message>
    <message>
        <source>速度 Y のばらつき</source>
        <translation>Variação da velocidade Y</translation>
    </message>
    <message>
        <source>加速度 X</source>
        <translation>Aceleração X</translation>
    </message>
    <message>
        <source>加速度 X のばらつき</source>
        <translation>Variação da aceleração X</translation>
    </message>
    <message>
        <source>加速度 Y</source>
        <translation>Aceleração Y</translation>
    </message>
    <message>
        <source>加速度 Y のばらつき</source>
        <translation>Variação da aceleração Y</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>寿命</source>
        <translation>Vida</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>大きさのばらつき</source>
        <translation>Variação do tamanho</translation>
    </message>
    <message>
        <source>自動回転</source>
        <translation>Rotação automática</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>回転のばらつき</source>
        <translation>Variação da rotação</translation>
    </message>
    <message>
        <source>エミッター X</source>
        <translation>Emissor X</translation>
    </message>
    <message>
        <source>エミッター Y</source>
        <translation>Emissor Y</translation>
    </message>
    <message>
        <source>エミッター W</source>
        <translation>Emissor W</translation>
    </message>
    <message>
        <source>エミッター H</source>
        <translation>Emissor H</translation>
    </message>
    <message>
        <source>乱流</source>
        <translation>Turbulência</translation>
    </message>
</context>
<context>
    <name>EditableParticle</name>
    <message>
        <source>編集可能パーティクル</source>
        <translation>Partículas editáveis</translation>
    </message>
    <message>
        <source>パーティクルを追加</source>
        <translation>Adicionar partículas</translation>
    </message>
</context>
<context>
    <name>Smoke</name>
    <message>
        <source>煙</source>
        <translation>Fumaça</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
</context>
<context>
    <name>RainWindow</name>
    <message>
        <source>雨の窓</source>
        <translation>Janela com chuva</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Desfoque</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>雪</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>Visível: pequeno</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>Visível: médio</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>Visível: grande</translation>
    </message>
</context>
<context>
    <name>Dust</name>
    <message>
        <source>ほこり</source>
        <translation>Poeira</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>Visível: pequeno</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>Visível: médio</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>Visível: grande</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>強度</source>
        <translation>Intensidade</translation>
    </message>
</context>
<context>
    <name>Confetti</name>
    <message>
        <source>紙吹雪</source>
        <translation>Confete</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>回転の速さ</source>
        <translation>Velocidade de rotação</translation>
    </message>
</context>
<context>
    <name>Comet</name>
    <message>
        <source>流れ星</source>
        <translation>Estrela cadente</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Brilho</translation>
    </message>
</context>
<context>
    <name>AfterImage</name>
    <message>
        <source>残像</source>
        <translation>Rastro</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>opacidade</translation>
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
        <translation>Aberração cromática</translation>
    </message>
    <message>
        <source>色収差の強さ</source>
        <translation>Intensidade da aberração cromática</translation>
    </message>
    <message>
        <source>画面の歪み</source>
        <translation>Distorção da tela</translation>
    </message>
    <message>
        <source>歪みの強さ</source>
        <translation>Intensidade da distorção</translation>
    </message>
    <message>
        <source>モニター風</source>
        <translation>Estilo monitor</translation>
    </message>
    <message>
        <source>走査線</source>
        <translation>Linha de varredura</translation>
    </message>
    <message>
        <source>走査線の速さ</source>
        <translation>Velocidade da linha de varredura</translation>
    </message>
    <message>
        <source>走査線の合成量</source>
        <translation>Quantidade de mistura da linha de varredura</translation>
    </message>
    <message>
        <source>走査線の太さ</source>
        <translation>Tamanho da linha de varredura</translation>
    </message>
    <message>
        <source>ノイズ (ちらつき)</source>
        <translation>Ruído (cintilação)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ)</source>
        <translation>Ruído (deslocamento)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ) の移動時間</source>
        <translation>Tempo de percurso do ruído (deslocamento)</translation>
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
        <translation>Correção de brilho</translation>
    </message>
    <message>
        <source>階調</source>
        <translation>gradação tonal</translation>
    </message>
</context>
<context>
    <name>RadialBlur</name>
    <message>
        <source>ぼかしの強さ</source>
        <translation>Intensidade do desfoque</translation>
    </message>
    <message>
        <source>ぼかし（放射）</source>
        <translation>Desfoque (radial)</translation>
    </message>
</context>
<context>
    <name>Saturation</name>
    <message>
        <source>彩度</source>
        <translation>Saturação</translation>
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
        <translation>Intensidade</translation>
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
        <translation>Conta-gotas</translation>
    </message>
    <message>
        <source>彩度の許容範囲</source>
        <translation>Tolerância de saturação</translation>
    </message>
    <message>
        <source>明度の許容範囲</source>
        <translation>Tolerância de brilho</translation>
    </message>
    <message>
        <source>置換前</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>置換後</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>色相の許容範囲</source>
        <translation>Tolerância de matiz</translation>
    </message>
    <message>
        <source>色置換</source>
        <translation>Trocar cor</translation>
    </message>
</context>
<context>
    <name>TintTritone</name>
    <message>
        <source>カラートーン</source>
        <translation>Tom de cor</translation>
    </message>
    <message>
        <source>シャドウ</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>トーン数</source>
        <translation>Número de tons</translation>
    </message>
    <message>
        <source>ハイライト</source>
        <translation>Realces</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>中間色</source>
        <translation>Meios-tons</translation>
    </message>
</context>
<context>
    <name>Woble</name>
    <message>
        <source>ゆらぎ</source>
        <translation>Ondulação</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>複雑さ</source>
        <translation>Complexidade</translation>
    </message>
</context>
<context>
    <name>ColorCorrectionController</name>
    <message>
        <source>ブレンドカラー</source>
        <translation>Cor de mistura</translation>
    </message>
    <message>
        <source>色調補正（%1）</source>
        <translation>Correção de cor (%1)</translation>
    </message>
</context>
<context>
    <name>EffectWindow</name>
    <message>
        <source>エフェクト設定</source>
        <translation>Configurações de efeitos</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>全てリセット</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>背景をリセット</source>
        <translation>Redefinir fundo</translation>
    </message>
    <message>
        <source>モデルをリセット</source>
        <translation>Redefinir modelo</translation>
    </message>
    <message>
        <source>全体をリセット</source>
        <translation>Redefinir geral</translation>
    </message>
</context>
<context>
    <name>LayerController</name>
    <message>
        <source>リセット</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>ShaderController</name>
    <message>
        <source>βマークのついたエフェクトは開発中です。</source>
        <translation>Efeitos marcados com beta estão em desenvolvimento.</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>エフェクトを追加</source>
        <translation>Adicionar efeito</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>パーティクル</source>
        <translation>Partículas</translation>
    </message>
    <message>
        <source>新着</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>特殊効果（%1）</source>
        <translation>Efeitos especiais (%1)</translation>
    </message>
    <message>
        <source>現在設定しているプラグインは将来 &lt;br&gt;使えなくなる可能性があります。</source>
        <translation>O plugin configurado atualmente &lt;br&gt;pode deixar de funcionar no futuro.</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>AmbientLight</name>
    <message>
        <source>ウィンドウ</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>グラデーションを適用</source>
        <translation>Aplicar gradiente</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>参照する画面を選択</source>
        <translation>Selecionar a tela de referência</translation>
    </message>
    <message>
        <source>環境光</source>
        <translation>Iluminação ambiente</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>Posição final</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Posição inicial</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::MotionRecorderContext</name>
    <message>
        <source>モーションを書き出せませんでした。 %1</source>
        <translation>Não foi possível exportar o movimento. %1</translation>
    </message>
    <message>
        <source>動画ファイルを選択</source>
        <translation>Selecionar arquivo de vídeo</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>音声のみ</source>
        <translation>Só áudio</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>実験的機能のため非常に重い可能性があります</source>
        <translation>Este é um recurso experimental e pode ficar muito lento.</translation>
    </message>
    <message>
        <source>録画中...</source>
        <translation>Gravando...</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>MotionRecorderWindow</name>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Criar dados de animação</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示</source>
        <translation>Mostrar parâmetros de física</translation>
    </message>
    <message>
        <source>物理演算パラメータを非表示</source>
        <translation>Ocultar parâmetros de física</translation>
    </message>
    <message>
        <source>対象モデル:</source>
        <translation>Modelo de destino:</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>録画中</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>ファイル読み込み</source>
        <translation>Importar arquivo</translation>
    </message>
    <message>
        <source>スムージング:</source>
        <translation>Suavização:</translation>
    </message>
    <message>
        <source>すべてのパラメータを書き出し対象に選択/解除</source>
        <translation>Selecionar/desmarcar todos os parâmetros a exportar</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>録画したモーションを再生/停止</source>
        <translation>Reproduzir/parar movimento gravado</translation>
    </message>
    <message>
        <source>タイムライン</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>先頭に戻る</source>
        <translation>Voltar ao primeiro quadro</translation>
    </message>
    <message>
        <source>1フレーム前に戻る</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>再生/一時停止</source>
        <translation>Reproduzir/pausar</translation>
    </message>
    <message>
        <source>1フレーム進む</source>
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>末尾に移動</source>
        <translation>Ir ao último quadro</translation>
    </message>
    <message>
        <source>速度:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>ループ再生</source>
        <translation>Reprodução em loop</translation>
    </message>
    <message>
        <source>パラメータを選択してください</source>
        <translation>Selecione um parâmetro</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm.ui</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>Diminuir zoom (linha do tempo)</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>Aumentar zoom (linha do tempo)</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>Diminuir zoom (linha do tempo)</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>Aumentar zoom (linha do tempo)</translation>
    </message>
</context>
<context>
    <name>CollaborationJoin</name>
    <message>
        <source>アジア</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>オーストラリア</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>カナダ（東）</source>
        <translation>Canadá (Leste)</translation>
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
        <translation>Índia</translation>
    </message>
    <message>
        <source>日本</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>南アフリカ</source>
        <translation>África do Sul</translation>
    </message>
    <message>
        <source>南米</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>韓国</source>
        <translation>Coreia do Sul</translation>
    </message>
    <message>
        <source>トルコ</source>
        <translation>Turquia</translation>
    </message>
    <message>
        <source>アラブ首長国連邦</source>
        <translation>Emirados Árabes Unidos</translation>
    </message>
    <message>
        <source>アメリカ（東）</source>
        <translation>EUA (Leste)</translation>
    </message>
    <message>
        <source>アメリカ（西）</source>
        <translation>EUA (Oeste)</translation>
    </message>
    <message>
        <source>アメリカ（南中部）</source>
        <translation>EUA (Centro-Sul)</translation>
    </message>
    <message>
        <source>ロシア</source>
        <translation>Rússia</translation>
    </message>
    <message>
        <source>ロシア（東）</source>
        <translation>Rússia (Leste)</translation>
    </message>
    <message>
        <source>入室に失敗しました。一度切断しますので、再度お試しください。</source>
        <translation>Falha ao entrar na sala. Tente novamente.</translation>
    </message>
    <message>
        <source>入室に失敗しました。部屋の人数が上限を超えています。</source>
        <translation>Falha ao entrar na sala. O número de pessoas excede o limite.</translation>
    </message>
    <message>
        <source>存在しないルームIDが一定回数連続して入力されたため、コラボ機能の使用が3分間ロックされます。&lt;br/&gt;時間を空けて再度お試しください。</source>
        <translation>A função de colaboração está bloqueada por 3 minutos devido a muitas tentativas de conexão a um ID de sala inexistente. &lt;br/&gt;Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>入室に失敗しました。ID等確認の上、再度お試しください。</source>
        <translation>Falha ao entrar na sala. Verifique o ID e tente novamente.</translation>
    </message>
    <message>
        <source>ルームIDが存在しません。</source>
        <translation>O ID da sala não existe.</translation>
    </message>
    <message>
        <source>入室に失敗しました。再度お試しください。</source>
        <translation>Falha ao entrar na sala. Tente novamente.</translation>
    </message>
    <message>
        <source>接続に失敗しました。ネットワーク接続を確認して再度お試しください。</source>
        <translation>Falha na conexão. Verifique sua conexão de rede e tente novamente.</translation>
    </message>
    <message>
        <source>接続エラー</source>
        <translation>Erro de conexão</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm.ui</name>
    <message>
        <source>ルームを作る</source>
        <translation>Criar sala</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>Entrar na sala</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>ID da sala</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* ID da sala inválido</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* O nome de usuário deve ter no máximo 16 caracteres</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* Nome de usuário não definido</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>Enviar dados do modelo</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>O modelo e seus parâmetros serão enviados aos parceiros de colaboração&lt;br&gt;(os dados do modelo são excluídos ao sair da sala)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>Enviar dados de rastreamento</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>Os dados de rastreamento da câmera serão enviados aos parceiros de colaboração&lt;br&gt;(o modelo não é enviado; os parceiros definem o modelo.)</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>Selecionar rastreamento</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* Rastreamento não selecionado</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>Criar sala</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>Participar</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm</name>
    <message>
        <source>ルームを作る</source>
        <translation>Criar sala</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>Entrar na sala</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>ID da sala</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* ID da sala inválido</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* O nome de usuário deve ter no máximo 16 caracteres</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* Nome de usuário não definido</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>Enviar dados do modelo</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>O modelo e seus parâmetros serão enviados aos parceiros de colaboração&lt;br&gt;(os dados do modelo são excluídos ao sair da sala)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>Enviar dados de rastreamento</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>Os dados de rastreamento da câmera serão enviados aos parceiros de colaboração&lt;br&gt;(o modelo não é enviado; os parceiros definem o modelo.)</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>Selecionar rastreamento</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* Rastreamento não selecionado</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>Criar sala</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>Participar</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinWindow</name>
    <message>
        <source>ルームに入る</source>
        <translation>Entrar na sala</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm.ui</name>
    <message>
        <source>ルームID</source>
        <translation>ID da sala</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sincronizar movimento do modelo</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(tudo)</translation>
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
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>Sair da sala de colaboração</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm</name>
    <message>
        <source>ルームID</source>
        <translation>ID da sala</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sincronizar movimento do modelo</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(tudo)</translation>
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
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>Sair da sala de colaboração</translation>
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
        <translation>Sair da sala de colaboração?
Se houver um participante na sala,
você poderá entrar novamente.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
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
        <translation>Sincronizar movimento do modelo</translation>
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
        <translation>Mesma janela</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>Nova janela</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sincronizar movimento do modelo</translation>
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
        <translation>Mesma janela</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>Nova janela</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CollaborationContext</name>
    <message>
        <source>[C901] カメラが選択されていません</source>
        <translation>[C901] Nenhuma câmera selecionada</translation>
    </message>
    <message>
        <source>[C902] ユーザー名が不正です</source>
        <translation>[C902] Nome de usuário inválido</translation>
    </message>
    <message>
        <source>[C903] ルームIDが不正です</source>
        <translation>[C903] ID da sala inválido</translation>
    </message>
    <message>
        <source>[C900] 入室に失敗しました</source>
        <translation>[C900] Falha ao entrar na sala</translation>
    </message>
    <message>
        <source>[C300] ネットワークが不安定のため切断されました。続けるには再接続してください。</source>
        <translation>[C300] Desconectado por instabilidade da rede. Reconecte para continuar.</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption.ui</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>Selecionar modelo de script</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Já existe um arquivo com o mesmo nome</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Criar</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>Selecionar modelo de script</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Já existe um arquivo com o mesmo nome</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Criar</translation>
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
        <translation>Baixar</translation>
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
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>ScriptForm.ui</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>Ativar script</translation>
    </message>
</context>
<context>
    <name>ScriptForm</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>Ativar script</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer.ui</name>
    <message>
        <source>自動スクロール</source>
        <translation>Rolagem automática</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer</name>
    <message>
        <source>自動スクロール</source>
        <translation>Rolagem automática</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>ScriptWindow</name>
    <message>
        <source>スクリプトマネージャー</source>
        <translation>Gerenciador de scripts</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>テンプレートフォルダを開く</source>
        <translation>Abrir pasta de modelos de script</translation>
    </message>
    <message>
        <source>すべて展開</source>
        <translation>Expandir tudo</translation>
    </message>
    <message>
        <source>すべて閉じる</source>
        <translation>Recolher tudo</translation>
    </message>
    <message>
        <source>APIリファレンス</source>
        <translation>Referência da API</translation>
    </message>
    <message>
        <source>テンプレートを選択</source>
        <translation>Selecionar modelo de script</translation>
    </message>
    <message>
        <source>アプリケーション</source>
        <translation>Aplicativo</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ScriptTemplateList</name>
    <message>
        <source>空のテンプレート</source>
        <translation>Modelo de script vazio</translation>
    </message>
</context>
<context>
    <name>AccountManagementWindow</name>
    <message>
        <source>selvo アカウント</source>
        <translation>Conta selvo</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm.ui</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>Usuário selvo:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>Salvar dados de login</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>Usuário selvo:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>Salvar dados de login</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Account::JsInterface</name>
    <message>
        <source>インターネットに接続してください。&lt;br&gt;現在オフラインです。接続を確認しselvo VEVOを再起動してください。</source>
        <translation>Conecte-se à internet.&lt;br&gt;Você está offline. Verifique a conexão e reinicie o selvo VEVO.</translation>
    </message>
    <message>
        <source>認証サーバとの通信に失敗しました。&lt;br&gt;ネットワーク接続を確認しselvo VEVOを再起動してください。</source>
        <translation>Falha na comunicação com o servidor de autenticação.&lt;br&gt;Verifique a conexão de rede e reinicie o selvo VEVO.</translation>
    </message>
    <message>
        <source>処理中です。もしこの画面から変化がない場合、&lt;br/&gt;時間をおいてからselvo VEVOを再起動してください。&lt;br&gt;また、PCの日付・時刻が正しいかご確認ください。</source>
        <translation>Processando.&lt;br&gt;Se esta tela não mudar, reinicie o selvo VEVO depois de algum tempo.&lt;br&gt;Verifique também se a data e a hora do PC estão corretas.</translation>
    </message>
</context>
<context>
    <name>ItemListWindow</name>
    <message>
        <source>マーケット</source>
        <translation>Loja</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Lista de itens</translation>
    </message>
    <message>
        <source>Tavrinアイテム</source>
        <translation>Itens Tavrin</translation>
    </message>
    <message>
        <source>アニメーションアイテム</source>
        <translation>Itens animados</translation>
    </message>
    <message>
        <source>静止画アイテム</source>
        <translation>Itens de imagem estática</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>FPS da animação</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>アイテムを置く</source>
        <translation>Adicionar itens</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>アイテム設定の読込</source>
        <translation>Carregar configurações de itens</translation>
    </message>
    <message>
        <source>アイテムを全てダウンロード</source>
        <translation>Baixar todos os itens</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを非表示</source>
        <translation>Ocultar itens não baixados</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを表示</source>
        <translation>Mostrar itens não baixados</translation>
    </message>
    <message>
        <source>アイテムの削除</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>selvo VEVOからアイテムを削除します。
よろしいですか？</source>
        <translation>O item será excluído do selvo VEVO.
Tem certeza?</translation>
    </message>
    <message>
        <source>アイテムの更新</source>
        <translation>Atualizar item</translation>
    </message>
    <message>
        <source>アイテムを更新します。上書きされますがよろしいですか？</source>
        <translation>O item será atualizado e substituído. Tem certeza?</translation>
    </message>
    <message>
        <source>※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>*Se aparecer sobre seu item original, renomeie a pasta dele.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>アイテム設定の保存</source>
        <translation>Salvar configurações de itens</translation>
    </message>
    <message>
        <source>読み込んだ設定を保存しますか？</source>
        <translation>Salvar as configurações carregadas?</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>新規ウィンドウで開く</source>
        <translation>Abrir em nova janela</translation>
    </message>
    <message>
        <source>同じウィンドウに追加</source>
        <translation>Adicionar à mesma janela</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>モデルを全てダウンロード</source>
        <translation>Baixar todos os modelos</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを非表示</source>
        <translation>Ocultar modelos não baixados</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを表示</source>
        <translation>Mostrar modelos não baixados</translation>
    </message>
    <message>
        <source>モデルの上書き保存</source>
        <translation>Substituir modelo</translation>
    </message>
    <message>
        <source>同名のモデルフォルダが存在します。
上書きしてよろしいですか？</source>
        <translation>Já existe uma pasta de modelo com o mesmo nome.
Deseja substituí-la?</translation>
    </message>
    <message>
        <source>モデルの削除</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>selvo VEVOからモデルを削除します。
よろしいですか？</source>
        <translation>O modelo será excluído do selvo VEVO.
Tem certeza?</translation>
    </message>
    <message>
        <source>モデルの更新</source>
        <translation>Atualizar modelo</translation>
    </message>
    <message>
        <source>モデルを更新します。上書きされますがよろしいですか？</source>
        <translation>O modelo será atualizado e substituído. Tem certeza?</translation>
    </message>
    <message>
        <source>※オリジナルのモデルに表示される場合は、フォルダ名を変更してください。</source>
        <translation>* Se este for seu modelo original, renomeie a pasta dele antes.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Enviar modelo ao iPhone</translation>
    </message>
    <message>
        <source>マーケット</source>
        <translation>Loja</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelContext</name>
    <message>
        <source>[E000]登録に失敗しました。 %1</source>
        <translation>[E000] Falha ao registrar. %1</translation>
    </message>
    <message>
        <source>[E100]モデルの登録解除に失敗しました。 %1</source>
        <translation>[E100] Falha ao cancelar o registro do modelo. %1</translation>
    </message>
    <message>
        <source>[E400]モデルのダウンロードに失敗しました。 %1</source>
        <translation>[E400] Falha ao baixar o modelo. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。</source>
        <translation>[L010] Falha ao carregar.</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100] Falha ao salvar. %1</translation>
    </message>
    <message>
        <source>モデル "%1" を登録しましたが、%2 を読み込めないため開けません</source>
        <translation>O modelo "%1" foi registrado, mas não pode ser aberto: não é possível ler %2</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelList</name>
    <message>
        <source>[E302]モデルアイコンの登録に失敗しました。</source>
        <translation>[E302] Falha ao registrar o ícone do modelo.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::BackgroundContext</name>
    <message>
        <source>不明な画像ファイル形式です</source>
        <translation>Formato de imagem desconhecido</translation>
    </message>
    <message>
        <source>画像ファイルではありません</source>
        <translation>Não é um arquivo de imagem</translation>
    </message>
    <message>
        <source>不明な動画ファイル形式です</source>
        <translation>Formato de vídeo desconhecido</translation>
    </message>
    <message>
        <source>動画ファイルではありません</source>
        <translation>Não é um arquivo de vídeo</translation>
    </message>
    <message>
        <source>[E001] Failed to register item. %1</source>
        <translation>[E001] Falha ao registrar item. %1</translation>
    </message>
    <message>
        <source>[E101] アイテムの削除に失敗しました。 %1</source>
        <translation>[E101] Falha ao excluir item. %1</translation>
    </message>
    <message>
        <source>[E400] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E400] Falha ao baixar o fundo. %1</translation>
    </message>
    <message>
        <source>[E401] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E401] Falha ao baixar o fundo. %1</translation>
    </message>
</context>
<context>
    <name>BackgroundWindow</name>
    <message>
        <source>背景設定</source>
        <translation>Configurações de fundo</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>単色</source>
        <translation>Cor sólida</translation>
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
        <translation>Captura com transparência</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>背景に設定</source>
        <translation>Definir como fundo</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>背景を全てダウンロード</source>
        <translation>Baixar todos os fundos</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を非表示</source>
        <translation>Ocultar fundos não baixados</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を表示</source>
        <translation>Mostrar fundos não baixados</translation>
    </message>
    <message>
        <source>ファイル確認</source>
        <translation>Confirmação de arquivo</translation>
    </message>
    <message>
        <source>ファイルサイズが100MBを超えています。
このファイルを追加しますか？</source>
        <translation>O arquivo tem mais de 100MB. 
Deseja adicioná-lo?</translation>
    </message>
    <message>
        <source>画像の削除</source>
        <translation>Excluir imagem</translation>
    </message>
    <message>
        <source>selvo VEVOから画像を削除します。
よろしいですか？</source>
        <translation>Esta imagem será excluída do selvo VEVO.
Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>背景の更新</source>
        <translation>Atualizar fundo</translation>
    </message>
    <message>
        <source>背景を更新します。上書きされますがよろしいですか？

※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>O fundo será atualizado. Tem certeza de que deseja substituir? 

*Se aparecer em um item original, renomeie a pasta.</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>Não confirmar da próxima vez</translation>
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
        <translation>1. Os registros são usados apenas para investigar o problema relatado e tratados como informação confidencial.</translation>
    </message>
    <message>
        <source>2. 調査のため、同等の守秘義務を負う委託先に開示することがあります。</source>
        <translation>2. Para a investigação, podem ser divulgados a prestadores sujeitos ao mesmo dever de sigilo.</translation>
    </message>
    <message>
        <source>3. 調査結果は、個人を特定できない形で他のユーザーに共有することがあります。</source>
        <translation>3. Os resultados podem ser compartilhados com outros usuários de forma que não identifique ninguém.</translation>
    </message>
</context>
<context>
    <name>ConsistencyWindow</name>
    <message>
        <source>vdi3.json との不整合が検出されました。</source>
        <translation>Foram encontradas inconsistências com vdi3.json.</translation>
    </message>
    <message>
        <source>vdi3.json との不整合は検出されませんでした。</source>
        <translation>Nenhuma inconsistência com vdi3.json foi encontrada.</translation>
    </message>
    <message>
        <source>ここには vdi3.json との不整合について表示されます。</source>
        <translation>As inconsistências com vdi3.json são exibidas aqui.</translation>
    </message>
    <message>
        <source>整合性チェック</source>
        <translation>Verificar consistência</translation>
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
        <translation>Ativar atalhos em segundo plano</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>ポート・IPアドレスとは（Wi-Fi接続）</source>
        <translation>Porta e endereço IP (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続方法について（Wi-Fi接続）</source>
        <translation>Como conectar (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続方法について（USB接続）</source>
        <translation>Como conectar (USB)</translation>
    </message>
    <message>
        <source>テザリングについて（USB接続）</source>
        <translation>Sobre ancoragem (USB)</translation>
    </message>
    <message>
        <source>接続できない時について（Wi-Fi接続）</source>
        <translation>Quando não é possível conectar (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続できない時について（USB接続）</source>
        <translation>Quando não é possível conectar (USB)</translation>
    </message>
    <message>
        <source>保存先について</source>
        <translation>Onde as imagens são salvas</translation>
    </message>
    <message>
        <source>保存形式について</source>
        <translation>Sobre o formato de arquivo</translation>
    </message>
    <message>
        <source>背景透過について</source>
        <translation>Sobre fundos transparentes</translation>
    </message>
    <message>
        <source>簡易撮影機能について</source>
        <translation>Sobre capturas rápidas</translation>
    </message>
    <message>
        <source>バージョン間における互換性について</source>
        <translation>Compatibilidade entre versões</translation>
    </message>
    <message>
        <source>同時接続可能人数について</source>
        <translation>Quantas pessoas podem entrar</translation>
    </message>
    <message>
        <source>コラボ時のモデル送信可能容量について</source>
        <translation>Tamanho do modelo na colaboração</translation>
    </message>
    <message>
        <source>コラボ時のアイテム送信可能最大数について</source>
        <translation>Itens na colaboração</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える機能とは</source>
        <translation>Igualar olhos e sobrancelhas</translation>
    </message>
    <message>
        <source>同期率とは</source>
        <translation>O que é a taxa de sincronia</translation>
    </message>
    <message>
        <source>リップシンク機能とは</source>
        <translation>O que é a sincronização labial</translation>
    </message>
    <message>
        <source>機能説明</source>
        <translation>Como funciona</translation>
    </message>
    <message>
        <source>使い方（簡単）</source>
        <translation>Como usar (básico)</translation>
    </message>
    <message>
        <source>使い方（応用）</source>
        <translation>Como usar (avançado)</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>Como usar</translation>
    </message>
    <message>
        <source>エフェクト機能とは</source>
        <translation>O que são efeitos</translation>
    </message>
    <message>
        <source>プリセットの使い方</source>
        <translation>Usar predefinições</translation>
    </message>
    <message>
        <source>特殊効果の最大数</source>
        <translation>Máximo de efeitos especiais</translation>
    </message>
    <message>
        <source>Vantor連携とは</source>
        <translation>O que é o link com o Vantor</translation>
    </message>
    <message>
        <source>Vantor連携機能の使い方</source>
        <translation>Usar o link com o Vantor</translation>
    </message>
    <message>
        <source>各オプションについて</source>
        <translation>Sobre cada opção</translation>
    </message>
    <message>
        <source>シーン機能とは</source>
        <translation>O que são cenas</translation>
    </message>
    <message>
        <source>シーン機能の使い方</source>
        <translation>Usar cenas</translation>
    </message>
    <message>
        <source>プラグイン機能とは</source>
        <translation>O que são plugins</translation>
    </message>
    <message>
        <source>プラグインダウンロード</source>
        <translation>Baixar plugins</translation>
    </message>
    <message>
        <source>プラグインの使い方</source>
        <translation>Usar plugins</translation>
    </message>
    <message>
        <source>送信方法について</source>
        <translation>Como enviar</translation>
    </message>
    <message>
        <source>送信失敗するときについて</source>
        <translation>Quando o envio falha</translation>
    </message>
    <message>
        <source>IPアドレスはネットワーク上のこのPCの住所、ポートはその中の受付番号です。スマートフォンのアプリに両方を入力すると、同じWi-Fiの中でこのPCに接続できます。</source>
        <translation>O endereço IP é o endereço deste PC na rede e a porta é o número em que ele responde. Digite ambos no app do celular para conectar a este PC na mesma rede Wi-Fi.</translation>
    </message>
    <message>
        <source>PCとスマートフォンを同じWi-Fiにつなぎ、この画面に表示されたIPアドレスとポートをアプリに入力して接続してください。</source>
        <translation>Conecte o PC e o celular à mesma rede Wi-Fi, digite no app o endereço IP e a porta mostrados aqui e conecte.</translation>
    </message>
    <message>
        <source>スマートフォンをUSBケーブルでPCにつなぎ、端末の信頼を許可してからアプリで接続してください。</source>
        <translation>Conecte o celular ao PC com um cabo USB, permita que o dispositivo confie neste PC e conecte pelo app.</translation>
    </message>
    <message>
        <source>USB接続ではスマートフォンのテザリングを使うことがあります。通信量が発生する場合があるため、契約内容をご確認ください。</source>
        <translation>A conexão USB pode usar a ancoragem do celular. Isso pode consumir dados móveis; verifique seu plano.</translation>
    </message>
    <message>
        <source>PCとスマートフォンが同じネットワークにあるか、ファイアウォールがポートを遮断していないかを確認してください。</source>
        <translation>Verifique se o PC e o celular estão na mesma rede e se nenhum firewall bloqueia a porta.</translation>
    </message>
    <message>
        <source>ケーブルを抜き差しし、端末のロックを解除した状態で再度お試しください。</source>
        <translation>Desconecte e reconecte o cabo e tente novamente com o celular desbloqueado.</translation>
    </message>
    <message>
        <source>スクリーンショットはオプションの「スクリーンショットの保存場所」に保存されます。保存場所はいつでも変更できます。</source>
        <translation>As capturas de tela são salvas no local de capturas de tela das opções. Você pode alterá-lo a qualquer momento.</translation>
    </message>
    <message>
        <source>画像はPNG形式で保存されます。</source>
        <translation>As imagens são salvas como arquivos PNG.</translation>
    </message>
    <message>
        <source>背景を透過に設定していると、背景のない画像として保存されます。</source>
        <translation>Com fundo transparente, a imagem é salva sem fundo.</translation>
    </message>
    <message>
        <source>ショートカットキーを設定すると、プレビューを開かずにすぐ撮影できます。</source>
        <translation>Com uma tecla de atalho definida, a imagem é capturada na hora, sem abrir a prévia.</translation>
    </message>
    <message>
        <source>コラボはできるだけ同じバージョンのアプリ同士で行ってください。バージョンが異なると一部の機能が使えないことがあります。</source>
        <translation>Sempre que possível, colabore com a mesma versão do aplicativo. Com versões diferentes, algumas funções podem não funcionar.</translation>
    </message>
    <message>
        <source>1つのルームには最大8人まで参加できます。</source>
        <translation>Até 8 pessoas podem entrar em uma sala.</translation>
    </message>
    <message>
        <source>コラボで送信できるモデルの容量には上限があります。大きすぎるモデルは送信できません。</source>
        <translation>Os modelos enviados na colaboração têm limite de tamanho. Um modelo grande demais não pode ser enviado.</translation>
    </message>
    <message>
        <source>コラボで送信できるアイテムの数には上限があります。</source>
        <translation>O número de itens que podem ser enviados na colaboração é limitado.</translation>
    </message>
    <message>
        <source>左右の目の開閉と眉の動きを揃えて、自然なまばたきにする機能です。</source>
        <translation>Move os dois olhos e sobrancelhas juntos, para uma piscada natural.</translation>
    </message>
    <message>
        <source>左右をどれだけ揃えるかの割合です。値が大きいほど左右が同じ動きになります。</source>
        <translation>O quanto os dois lados se acompanham. Quanto maior o valor, mais parecido eles se movem.</translation>
    </message>
    <message>
        <source>マイクの音声に合わせてモデルの口を動かす機能です。</source>
        <translation>Move a boca do modelo com o som do microfone.</translation>
    </message>
    <message>
        <source>音声の大きさから口の開き具合を求めます。感度を調整すると反応が変わります。</source>
        <translation>A boca abre conforme o volume da voz. A sensibilidade altera a reação.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。</source>
        <translation>Escolha um microfone e ative a sincronização labial.</translation>
    </message>
    <message>
        <source>パラメータごとに反応の強さを調整できます。</source>
        <translation>A intensidade pode ser definida para cada parâmetro.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。パラメータごとに反応の強さを調整できます。</source>
        <translation>Escolha um microfone e ative a sincronização labial. A intensidade pode ser definida para cada parâmetro.</translation>
    </message>
    <message>
        <source>背景やモデルに色調補正や特殊効果をかける機能です。</source>
        <translation>Aplica correção de cor e efeitos especiais ao fundo e aos modelos.</translation>
    </message>
    <message>
        <source>よく使う組み合わせをプリセットとして保存し、いつでも呼び出せます。</source>
        <translation>Salve as combinações que você usa com frequência como predefinições e use-as a qualquer momento.</translation>
    </message>
    <message>
        <source>特殊効果は1つの対象につき10個まで追加できます。</source>
        <translation>Até 10 efeitos especiais podem ser adicionados a um mesmo alvo.</translation>
    </message>
    <message>
        <source>モデル編集ソフトとつないで、編集中のモデルをそのまま動かせる機能です。</source>
        <translation>Conecta-se ao editor de modelos para que o modelo em edição se mova aqui na hora.</translation>
    </message>
    <message>
        <source>編集ソフト側で連携を開始し、この画面から接続してください。</source>
        <translation>Inicie o link no editor e conecte por esta janela.</translation>
    </message>
    <message>
        <source>各オプションで、受け取る情報と送り返す情報を選べます。</source>
        <translation>As opções definem o que é recebido e o que é enviado de volta.</translation>
    </message>
    <message>
        <source>モデル、アイテム、背景の配置をまとめて保存し、切り替えられる機能です。</source>
        <translation>Salva juntos a disposição de modelos, itens e fundo para que você possa alternar entre eles.</translation>
    </message>
    <message>
        <source>シーンを保存し、一覧から選ぶかショートカットキーで呼び出してください。</source>
        <translation>Salve uma cena e escolha-a na lista ou chame-a com sua tecla de atalho.</translation>
    </message>
    <message>
        <source>外部のアプリからselvo VEVOを操作できるようにする機能です。</source>
        <translation>Permite que outros aplicativos controlem o selvo VEVO.</translation>
    </message>
    <message>
        <source>プラグインは配布元のページからダウンロードしてください。</source>
        <translation>Baixe os plugins na página de quem os publica.</translation>
    </message>
    <message>
        <source>プラグインを起動し、接続の許可を求められたら内容を確認して許可してください。</source>
        <translation>Inicie o plugin e, quando ele pedir para conectar, verifique a solicitação e permita.</translation>
    </message>
    <message>
        <source>スマートフォンのアプリと接続した状態で、送信するモデルを選んでください。</source>
        <translation>Com o app do celular conectado, escolha o modelo a enviar.</translation>
    </message>
    <message>
        <source>接続を確認し、スマートフォンの空き容量が足りているかをご確認ください。</source>
        <translation>Verifique a conexão e se o celular tem espaço livre suficiente.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsWindow</name>
    <message>
        <source>モバイル接続 【%1】</source>
        <translation>Conexão móvel [%1]</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Conexão móvel</translation>
    </message>
</context>
<context>
    <name>MobileSettings</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Não conectado</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Aguardando conexão</translation>
    </message>
    <message>
        <source>● 接続済み</source>
        <translation>● Conectado</translation>
    </message>
    <message>
        <source>● 接続エラー</source>
        <translation>● Erro de conexão</translation>
    </message>
    <message>
        <source>● 接続エラー(未検出)</source>
        <translation>● Erro de conexão (não detectado)</translation>
    </message>
    <message>
        <source>● エラー</source>
        <translation>● Erro</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Conexão móvel</translation>
    </message>
    <message>
        <source>USB接続エラー</source>
        <translation>Erro de conexão USB</translation>
    </message>
    <message>
        <source>USB接続を開始できませんでした。
iTunesがインストールされていることをご確認ください。</source>
        <translation>Não foi possível iniciar a conexão USB.
Verifique se o iTunes está instalado.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm.ui</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>Sem endereço de rede (apenas loopback)</translation>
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
        <translation>Porta</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Endereço IP do PC</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>Digite a porta e o endereço IP no selvo VEVO TRACKER.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>Enviar o endereço IP ao TRACKER</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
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
        <translation>Inicie a conexão</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>A conexão USB é um recurso beta.
Pode não funcionar de forma estável.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>Conecte o PC e o iPhone com um cabo USB, toque em Conexão com PC &gt; aba USB (beta) &gt; Conectar por USB no app selvo VEVO TRACKER do iPhone e clique em Conectar por USB no PC.</translation>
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
        <translation>Sem endereço de rede (apenas loopback)</translation>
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
        <translation>Porta</translation>
    </message>
    <message>
        <source>初期値に戻す</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Endereço IP do PC</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>Digite a porta e o endereço IP no selvo VEVO TRACKER.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>Enviar o endereço IP ao TRACKER</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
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
        <translation>Inicie a conexão</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>A conexão USB é um recurso beta.
Pode não funcionar de forma estável.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>Conecte o PC e o iPhone com um cabo USB, toque em Conexão com PC &gt; aba USB (beta) &gt; Conectar por USB no app selvo VEVO TRACKER do iPhone e clique em Conectar por USB no PC.</translation>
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
        <translation>Transferência de modelo</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm.ui</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Enviar modelo ao iPhone</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>Caminho do arquivo</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>Nenhum dispositivo conectado encontrado</translation>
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
        <translation>Enviar modelo ao iPhone</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>Caminho do arquivo</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>Nenhum dispositivo conectado encontrado</translation>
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
        <translation>A página a seguir será aberta no navegador.</translation>
    </message>
    <message>
        <source>マーケットで探す</source>
        <translation>Pesquisar na loja</translation>
    </message>
    <message>
        <source>マーケットで見る</source>
        <translation>Ver na loja</translation>
    </message>
    <message>
        <source>マーケットに接続できません。ネットワークを確認してください。</source>
        <translation>Não é possível conectar à loja. Verifique sua rede.</translation>
    </message>
    <message>
        <source>マーケットの応答がありません。しばらくしてからもう一度お試しください。</source>
        <translation>A loja não responde. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>マーケットの情報が見つかりませんでした。</source>
        <translation>As informações da loja não foram encontradas.</translation>
    </message>
    <message>
        <source>マーケットの情報を取得できませんでした。</source>
        <translation>Não foi possível obter as informações da loja.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Recarregar</translation>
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
        <translation>Informações de atualização</translation>
    </message>
    <message>
        <source>バージョン %1 への更新があります。</source>
        <translation>Há uma atualização para a versão %1.</translation>
    </message>
    <message>
        <source>バージョンの更新はありません。</source>
        <translation>Nenhuma atualização.</translation>
    </message>
    <message>
        <source>ここにはアップデート情報が表示されます。</source>
        <translation>As informações de atualização são exibidas aqui.</translation>
    </message>
    <message>
        <source>バージョンをスキップする</source>
        <translation>Ignorar versão</translation>
    </message>
    <message>
        <source>今すぐ更新</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>最新バージョンです</source>
        <translation>Versão mais recente</translation>
    </message>
    <message>
        <source>ダウンロードページを開く</source>
        <translation>Abrir página de download</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopup</name>
    <message>
        <source>アップデート</source>
        <translation>Atualização</translation>
    </message>
</context>
<context>
    <name>EffectPresetArea</name>
    <message>
        <source>selvo VEVOからエフェクトプリセットを削除します。 
よろしいですか？</source>
        <translation>Esta predefinição de efeitos será excluída do selvo VEVO. 
Deseja continuar?</translation>
    </message>
    <message>
        <source>エフェクトのサムネイル</source>
        <translation>Miniatura do efeito</translation>
    </message>
    <message>
        <source>エフェクトの上書き保存</source>
        <translation>Substituir efeito</translation>
    </message>
    <message>
        <source>エフェクトの削除</source>
        <translation>Excluir efeito</translation>
    </message>
    <message>
        <source>エフェクトプリセットの更新</source>
        <translation>Atualizar predefinição de efeitos</translation>
    </message>
    <message>
        <source>エフェクトプリセットを更新します。上書きしてよろしいですか？ 

※オリジナルのエフェクトプリセットに表示される場合は、フォルダ名を変更してください。</source>
        <translation>Esta predefinição de efeitos será atualizada. Tem certeza de que deseja substituir? 

*Se aparecer em uma predefinição original, renomeie a pasta.</translation>
    </message>
    <message>
        <source>エフェクト名</source>
        <translation>Nome do efeito</translation>
    </message>
    <message>
        <source>エフェクト名を入力</source>
        <translation>Nome do efeito</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>フォルダから読み込む</source>
        <translation>Carregar de pastas</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>プリセット</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>プリセットの保存</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>プリセットを保存</source>
        <translation>Salvar predefinições</translation>
    </message>
    <message>
        <source>プリセットを全てダウンロード</source>
        <translation>Baixar todas as predefinições</translation>
    </message>
    <message>
        <source>プリセットを読み込む</source>
        <translation>Carregar predefinições</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>同名のエフェクトプリセットが存在します。
上書きしてよろしいですか？</source>
        <translation>Já existe uma predefinição de efeitos com o mesmo nome. 
Tem certeza de que deseja substituí-la?</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを表示</source>
        <translation>Mostrar predefinições não baixadas</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを非表示</source>
        <translation>Ocultar predefinições não baixadas</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>Não confirmar da próxima vez</translation>
    </message>
</context>
<context>
    <name>EffectPresetCard</name>
    <message>
        <source>ダウンロード</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::EffectContext</name>
    <message>
        <source>[E003] Failed to register effect. %1</source>
        <translation>[E003] Falha ao registrar o efeito. %1</translation>
    </message>
    <message>
        <source>[E003] Failed to create effect. %1</source>
        <translation>[E003] Falha ao criar o efeito. %1</translation>
    </message>
    <message>
        <source>[E103] Failed to unregister effect. %1</source>
        <translation>[E103] Falha ao cancelar o registro do efeito. %1</translation>
    </message>
    <message>
        <source>[E400] Failed to download effect. %1</source>
        <translation>[E400] Falha ao baixar o efeito. %1</translation>
    </message>
</context>
<context>
    <name>VantorWindow</name>
    <message>
        <source>Vantor 連携</source>
        <translation>Plugin do Vantor</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>警告なしでモデルを上書き・新規追加</source>
        <translation>Substituir ou adicionar modelos sem aviso</translation>
    </message>
    <message>
        <source>パラメータ送信</source>
        <translation>Transmissão de parâmetros</translation>
    </message>
    <message>
        <source>物理演算パラメータの送信</source>
        <translation>Transmissão de parâmetros de física</translation>
    </message>
    <message>
        <source>物理演算設定時のみ送信</source>
        <translation>Enviar só quando a física estiver configurada</translation>
    </message>
    <message>
        <source>Vantor Editor 送信時に遅延をかける</source>
        <translation>Atraso ao enviar ao Vantor Editor</translation>
    </message>
    <message>
        <source>Vantor Editor 書き出し時にモデルを自動読み込み</source>
        <translation>Importar modelos automaticamente ao exportar no Vantor Editor</translation>
    </message>
</context>
<context>
    <name>CopyDialog</name>
    <message>
        <source>Vantor Editor 書き出し通知</source>
        <translation>Aviso de exportação do Vantor Editor</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO に登録してウィンドウに追加しますか？</source>
        <translation>O Tavrin Vantor Editor exportou %1. Deseja registrá-lo no selvo VEVO e adicioná-lo à janela?</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO のモデルを上書きして再読み込みしますか？</source>
        <translation>O Tavrin Vantor Editor exportou %1. Substituir o modelo no selvo VEVO e recarregá-lo?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Sim</translation>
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
        <translation>Porta</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>起動</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>自動起動</source>
        <translation>Iniciar automaticamente</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>プログラムが変更されたため起動できません。</source>
        <translation>O programa foi alterado e não pode ser iniciado.</translation>
    </message>
    <message>
        <source>公式プラグイン</source>
        <translation>Plugins oficiais</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>アップデート</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>すべてのプラグインを削除</source>
        <translation>Remover todos os plugins</translation>
    </message>
    <message>
        <source>このプラグインに selvo VEVO の操作を許可しますか？</source>
        <translation>Permitir que este plugin controle o selvo VEVO?</translation>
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
        <translation>não há espaço livre no disco</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています</source>
        <translation>a cota do disco se esgotou</translation>
    </message>
    <message>
        <source>ファイルがシステムで許される大きさを超えています</source>
        <translation>o arquivo é maior do que o sistema permite</translation>
    </message>
    <message>
        <source>ディスクが読み取り専用です</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>その場所に書き込む権限がありません</source>
        <translation>sem permissão para gravar nesse local</translation>
    </message>
    <message>
        <source>ディスクがエラーを返しました</source>
        <translation>o disco informou um erro</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした</source>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>ファイルを読み込む権限がありません</source>
        <translation>sem permissão para ler o arquivo</translation>
    </message>
    <message>
        <source>ファイルの場所にフォルダーがあります</source>
        <translation>há uma pasta no lugar do arquivo</translation>
    </message>
    <message>
        <source>ファイルが壊れています</source>
        <translation>o arquivo está danificado</translation>
    </message>
    <message>
        <source>ファイルは存在しない場所へのリンクです</source>
        <translation>o arquivo é um link para um local que não existe</translation>
    </message>
    <message>
        <source>設定を書き込めませんでした</source>
        <translation>não foi possível gravar as configurações</translation>
    </message>
    <message>
        <source>設定の一部しかディスクに書き込めませんでした（空き容量が足りない可能性があります）</source>
        <translation>apenas parte das configurações chegou ao disco (ele pode estar cheio)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>ファイルにシーンがありません</source>
        <translation>o arquivo não contém nenhuma cena</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Startup</name>
    <message>
        <source>selvo VEVO はすでに起動しています。</source>
        <translation>O selvo VEVO já está em execução.</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>OFF</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::ScriptGlobalObject</name>
    <message>
        <source>OS標準のアプリケーションで開きますか? 
%1</source>
        <translation>Abrir com o aplicativo padrão do sistema?
%1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::TextEdit</name>
    <message>
        <source>This TextEdit provides autocompletions for words that have more than 3 characters. You can trigger autocompletion using </source>
        <translation>Esta caixa de texto completa automaticamente palavras com mais de 3 caracteres. Você pode acionar o preenchimento automático com </translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::MessageBoxManager</name>
    <message>
        <source>初期化に失敗しました。</source>
        <translation>Falha ao inicializar.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ControlParameterList</name>
    <message>
        <source>[X000] Failed to remove.</source>
        <translation>[X000] Falha ao remover.</translation>
    </message>
    <message>
        <source>[E301] Failed to append.</source>
        <translation>[E301] Falha ao adicionar.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect.</source>
        <translation>[E301] Falha ao conectar.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect. Invalid parameter.</source>
        <translation>[E301] Falha ao conectar. Parâmetro inválido.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect.</source>
        <translation>[E301] Falha ao reconectar.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect. Invalid parameter.</source>
        <translation>[E301] Falha ao reconectar. Parâmetro inválido.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::AutoParameterList</name>
    <message>
        <source>[E301] Failed to append(auto).</source>
        <translation>[E301] Falha ao adicionar (automático).</translation>
    </message>
    <message>
        <source>[E301] Failed to append(auto). Invalid parameter.</source>
        <translation>[E301] Falha ao adicionar (automático). Parâmetro inválido.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto).</source>
        <translation>[E301] Falha ao reconectar (automático).</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Invalid parameter.</source>
        <translation>[E301] Falha ao reconectar (automático). Parâmetro inválido.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Can not remove</source>
        <translation>[E301] Falha ao reconectar (automático). Não é possível remover a conexão.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::PhysicsParameterList</name>
    <message>
        <source>[E301] Failed to append(physics). Invalid call!</source>
        <translation>[E301] Falha ao adicionar (física). Chamada inválida!</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(physics). Invalid call!</source>
        <translation>[E301] Falha ao reconectar (física). Chamada inválida!</translation>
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
        <translation>Abrir arquivo de imagem</translation>
    </message>
    <message>
        <source>Open Item File</source>
        <translation>Abrir arquivo de item</translation>
    </message>
    <message>
        <source>Load Vevo Settings</source>
        <translation>Carregar configurações do Vevo</translation>
    </message>
    <message>
        <source>Save vevo.json</source>
        <translation>Salvar vevo.json</translation>
    </message>
    <message>
        <source>Open Scene json file</source>
        <translation>Abrir arquivo JSON de cena</translation>
    </message>
    <message>
        <source>Export Motion Data</source>
        <translation>Exportar dados de movimento</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::SoundServerConnection</name>
    <message>
        <source>サウンドサーバーとの接続が切れました</source>
        <translation>A conexão com o servidor de som foi perdida</translation>
    </message>
    <message>
        <source>サウンドサーバーが応答しません</source>
        <translation>O servidor de som não responde</translation>
    </message>
    <message>
        <source>サウンドサーバーがこの音声形式を受け付けません</source>
        <translation>O servidor de som não aceita este formato de som</translation>
    </message>
    <message>
        <source>サウンドサーバーのクライアントライブラリが起動しませんでした</source>
        <translation>A biblioteca cliente do servidor de som não foi iniciada</translation>
    </message>
    <message>
        <source>マイクが見つかりません</source>
        <translation>O microfone não foi encontrado</translation>
    </message>
    <message>
        <source>マイクは別のプログラムが使用中です</source>
        <translation>Outro programa está usando o microfone</translation>
    </message>
    <message>
        <source>マイクを使用する権限がありません</source>
        <translation>Não há permissão para usar o microfone</translation>
    </message>
    <message>
        <source>サウンドサーバーがマイクを開けませんでした（エラー %1）</source>
        <translation>O servidor de som não conseguiu abrir o microfone (erro %1)</translation>
    </message>
</context>
<context>
    <name>TutorialVideo</name>
    <message>
        <source>動画のコピーを書き込めませんでした</source>
        <translation>Não foi possível gravar uma cópia do vídeo</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ModelFileQuestion</name>
    <message>
        <source>"%1" はシーンからなくなったため、選んだファイルには何もしませんでした</source>
        <translation>"%1" não está mais na cena, então nada foi feito com o arquivo escolhido</translation>
    </message>
</context>
</TS>
