<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="ja">
<context>
    <name>Tavrin::Selvo::Vevo::Qml::OptionContext</name>
    <message>
        <source>パラメータが見つかりません。</source>
        <translation>Parameter tidak ditemukan.</translation>
    </message>
    <message>
        <source>作成に失敗しました。</source>
        <translation>Gagal membuat.</translation>
    </message>
    <message>
        <source>送信に失敗しました。</source>
        <translation>Gagal mengirim.</translation>
    </message>
    <message>
        <source>送信に成功しました。ご協力ありがとうございます。</source>
        <translation>Berhasil dikirim. Terima kasih atas kerja samanya.</translation>
    </message>
    <message>
        <source>選択なし</source>
        <translation>Tidak ada pilihan</translation>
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
        <translation>300 (disarankan untuk cetak)</translation>
    </message>
    <message>
        <source>3秒</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>72 (Web表示用推奨)</source>
        <translation>72 (disarankan untuk web)</translation>
    </message>
    <message>
        <source>A4・横 (297 x 210mm)</source>
        <translation>A4 / lanskap (297 x 210mm)</translation>
    </message>
    <message>
        <source>A4・縦 (210 x 297mm)</source>
        <translation>A4 / potret (210 x 297mm)</translation>
    </message>
    <message>
        <source>A5・横 (210 x 148mm)</source>
        <translation>A5 / lanskap (210 x 148mm)</translation>
    </message>
    <message>
        <source>A5・縦 (148 x 210mm)</source>
        <translation>A5 / potret (148 x 210mm)</translation>
    </message>
    <message>
        <source>A6・横 (148 x 105mm)</source>
        <translation>A6 / lanskap (148 x 105mm)</translation>
    </message>
    <message>
        <source>A6・縦 (105 x 148mm)</source>
        <translation>A6 / potret (105 x 148mm)</translation>
    </message>
    <message>
        <source>B5・横 (257 x 182mm)</source>
        <translation>B5 / lanskap (257 x 182mm)</translation>
    </message>
    <message>
        <source>B5・縦 (182 x 257mm)</source>
        <translation>B5 / potret (182 x 257mm)</translation>
    </message>
    <message>
        <source>B6・横 (182 x 128mm)</source>
        <translation>B6 / lanskap (182 x 128mm)</translation>
    </message>
    <message>
        <source>B6・縦 (128 x 182mm)</source>
        <translation>B6 / potret (128 x 182mm)</translation>
    </message>
    <message>
        <source>OBSやスクリーンショットに出力する画像の解像度を設定します。</source>
        <translation>Mengatur resolusi gambar yang dikirim ke OBS dan tangkapan layar.</translation>
    </message>
    <message>
        <source>OBSプラグインを有効にする</source>
        <translation>Aktifkan plugin OBS</translation>
    </message>
    <message>
        <source>Spout2 を有効にする</source>
        <translation>Aktifkan Spout2</translation>
    </message>
    <message>
        <source>Syphon を有効にする</source>
        <translation>Aktifkan Syphon</translation>
    </message>
    <message>
        <source>vdi3.json との整合性をチェックする</source>
        <translation>Periksa kesesuaian dengan vdi3.json</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* Nama pengguna maksimal 16 karakter</translation>
    </message>
    <message>
        <source>アイテムの場所</source>
        <translation>Lokasi item</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Sesuaikan dengan jendela</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる（推奨）</source>
        <translation>Sesuaikan dengan jendela (disarankan)</translation>
    </message>
    <message>
        <source>ウィンドウを最前面で固定する</source>
        <translation>Jendela selalu di atas</translation>
    </message>
    <message>
        <source>ウィンドウサイズを固定する</source>
        <translation>Kunci ukuran jendela</translation>
    </message>
    <message>
        <source>エフェクトの場所</source>
        <translation>Lokasi efek</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>カスタム</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>カスタム解像度</source>
        <translation>Resolusi kustom</translation>
    </message>
    <message>
        <source>サポート</source>
        <translation>Dukungan</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Tangkapan layar</translation>
    </message>
    <message>
        <source>スクリーンショットの保存場所</source>
        <translation>Lokasi tangkapan layar</translation>
    </message>
    <message>
        <source>タイマー設定</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>ドラッグ時に物理演算を適用</source>
        <translation>Terapkan fisika saat diseret</translation>
    </message>
    <message>
        <source>ファイルの場所</source>
        <translation>Lokasi file</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>プロフィール</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>マスクが綺麗に描画される代わりに、GPU への負荷が高まります。</source>
        <translation>Mask digambar lebih rapi, dengan beban GPU lebih tinggi.</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさ</source>
        <translation>Ukuran tekstur mask</translation>
    </message>
    <message>
        <source>マスクテクスチャの大きさを変更します。</source>
        <translation>Mengubah ukuran tekstur mask.</translation>
    </message>
    <message>
        <source>モデルの場所</source>
        <translation>Lokasi model</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>レンダリング解像度</source>
        <translation>Resolusi rendering</translation>
    </message>
    <message>
        <source>ログ情報には使用環境の情報が含まれます。サポートへの提出に同意しますか？</source>
        <translation>Informasi log mencakup detail lingkungan Anda. Setuju mengirimkannya ke dukungan?</translation>
    </message>
    <message>
        <source>印刷用解像度</source>
        <translation>Resolusi cetak</translation>
    </message>
    <message>
        <source>印刷用設定</source>
        <translation>Pengaturan cetak</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Telusuri</translation>
    </message>
    <message>
        <source>向き</source>
        <translation>Arah</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Kekuatan</translation>
    </message>
    <message>
        <source>描画FPS</source>
        <translation>FPS gambar</translation>
    </message>
    <message>
        <source>提出用のログ情報を作成</source>
        <translation>Buat zip log untuk dikirim</translation>
    </message>
    <message>
        <source>物理演算FPS</source>
        <translation>FPS fisika</translation>
    </message>
    <message>
        <source>物理演算に重力を適用</source>
        <translation>Terapkan gravitasi ke fisika</translation>
    </message>
    <message>
        <source>物理演算に風を適用</source>
        <translation>Terapkan angin ke fisika</translation>
    </message>
    <message>
        <source>移動ディレイ</source>
        <translation>Jeda gerakan</translation>
    </message>
    <message>
        <source>背景画像の場所</source>
        <translation>Lokasi gambar latar</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最大値を上回っています。</source>
        <translation>Resolusi tidak dapat diatur.
Melebihi nilai maksimum yang mungkin.</translation>
    </message>
    <message>
        <source>解像度が設定できません。
設定可能な最小値を下回っています。</source>
        <translation>Resolusi tidak dapat diatur.
Di bawah nilai minimum yang mungkin.</translation>
    </message>
    <message>
        <source>詳細設定</source>
        <translation>Pengaturan lanjutan</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Terapkan</translation>
    </message>
    <message>
        <source>Vantor ウィンドウを開く</source>
        <translation>Buka jendela Vantor</translation>
    </message>
    <message>
        <source>selvo VEVOが非アクティブ時でもショートカットが反応するようになります。</source>
        <translation>Pintasan tetap merespons meskipun selvo VEVO tidak aktif.</translation>
    </message>
    <message>
        <source>selvo アカウント設定を開く</source>
        <translation>Buka jendela akun selvo</translation>
    </message>
    <message>
        <source>※ OSの設定から許可が必要です</source>
        <translation>*Perlu izin dari pengaturan OS</translation>
    </message>
    <message>
        <source>※ アクセシビリティの許可有効</source>
        <translation>*Izin aksesibilitas valid</translation>
    </message>
    <message>
        <source>アイテム一覧ウィンドウを開く</source>
        <translation>Buka jendela daftar item</translation>
    </message>
    <message>
        <source>アイテム操作ウィンドウを開く</source>
        <translation>Buka jendela pengelolaan item</translation>
    </message>
    <message>
        <source>ウィンドウ</source>
        <translation>Jendela</translation>
    </message>
    <message>
        <source>エフェクトウィンドウを開く</source>
        <translation>Buka jendela efek</translation>
    </message>
    <message>
        <source>オプションウィンドウを開く</source>
        <translation>Buka jendela opsi</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>カメラウィンドウを開く</source>
        <translation>Buka jendela kamera</translation>
    </message>
    <message>
        <source>カメラリセット（両手）</source>
        <translation>Atur ulang kedua tangan</translation>
    </message>
    <message>
        <source>カメラリセット（右手）</source>
        <translation>Atur ulang tangan kanan</translation>
    </message>
    <message>
        <source>カメラリセット（左手）</source>
        <translation>Atur ulang tangan kiri</translation>
    </message>
    <message>
        <source>カメラリセット（顔）</source>
        <translation>Atur ulang wajah</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>コラボウィンドウを開く</source>
        <translation>Buka jendela kolaborasi</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>ショートカット (アプリ)</source>
        <translation>Pintasan (aplikasi)</translation>
    </message>
    <message>
        <source>ショートカット (シーン)</source>
        <translation>Pintasan (adegan)</translation>
    </message>
    <message>
        <source>ショートカット (モデル)</source>
        <translation>Pintasan (model)</translation>
    </message>
    <message>
        <source>シーンウィンドウを開く</source>
        <translation>Buka jendela adegan</translation>
    </message>
    <message>
        <source>スクリプトウィンドウを開く</source>
        <translation>Buka jendela skrip</translation>
    </message>
    <message>
        <source>パラメータ設定ウィンドウを開く</source>
        <translation>Buka jendela pengaturan parameter</translation>
    </message>
    <message>
        <source>プラグインウィンドウを開く</source>
        <translation>Buka jendela plugin</translation>
    </message>
    <message>
        <source>モデルウィンドウを開く</source>
        <translation>Buka jendela model</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Gerakan</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Bersihkan gerakan</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Hentikan gerakan</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>一部のショートカットはアクティブ時のみ反応します。</source>
        <translation>Beberapa pintasan hanya merespons saat aplikasi aktif.</translation>
    </message>
    <message>
        <source>個別に設定することもできます。</source>
        <translation>Dapat juga diatur untuk tiap pintasan.</translation>
    </message>
    <message>
        <source>全体リセット</source>
        <translation>Atur ulang semua</translation>
    </message>
    <message>
        <source>同意する</source>
        <translation>Setuju</translation>
    </message>
    <message>
        <source>同意事項</source>
        <translation>Ketentuan persetujuan</translation>
    </message>
    <message>
        <source>次のアイテムを選択</source>
        <translation>Pilih item berikutnya</translation>
    </message>
    <message>
        <source>次のモデルを選択</source>
        <translation>Pilih model berikutnya</translation>
    </message>
    <message>
        <source>画面最大化</source>
        <translation>Layar penuh</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Aktifkan pintasan di latar belakang</translation>
    </message>
    <message>
        <source>背景ウィンドウを開く</source>
        <translation>Buka jendela latar</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Ekspresi</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Bersihkan ekspresi</translation>
    </message>
    <message>
        <source>表情・モーションウィンドウを開く</source>
        <translation>Buka jendela ekspresi/gerakan</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Rekam</translation>
    </message>
</context>
<context>
    <name>AppOptionWindow</name>
    <message>
        <source>オプション</source>
        <translation>Opsi</translation>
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
        <translation>Versi</translation>
    </message>
    <message>
        <source>利用規約</source>
        <translation>Ketentuan penggunaan</translation>
    </message>
    <message>
        <source>ライブラリ一覧</source>
        <translation>Pustaka</translation>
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
        <translation>Aplikasi tidak berakhir dengan normal terakhir kali. Bantu kami dengan mengirim log kesalahan.</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Tip: roda mouse mengubah ukuran model</translation>
    </message>
    <message>
        <source>モデルが編集されました。
閉じる前に"%1"の変更を保存しますか？</source>
        <translation>Model telah diedit. 
Simpan perubahan "%1" sebelum menutup?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に"%1"を保存しますか？</source>
        <translation>File telah diedit. 
Simpan "%1" sebelum menutup?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
閉じる前に以下のファイルを保存しますか？</source>
        <translation>File telah diedit. 
Simpan file berikut sebelum menutup?</translation>
    </message>
    <message>
        <source>モデルが編集されました。
シーンを切り替える前に"%1"の変更を保存しますか？</source>
        <translation>Model telah diedit. 
Simpan perubahan "%1" sebelum mengganti adegan?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に"%1"を保存しますか？</source>
        <translation>File telah diedit. 
Simpan "%1" sebelum mengganti adegan?</translation>
    </message>
    <message>
        <source>ファイルが編集されました。
シーンを切り替える前に以下のファイルを保存しますか？</source>
        <translation>File telah diedit. 
Simpan file berikut sebelum mengganti adegan?</translation>
    </message>
    <message>
        <source>保存確認</source>
        <translation>Konfirmasi simpan</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Jangan simpan</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>次回ログイン時の自動入力設定</source>
        <translation>Isi otomatis untuk login berikutnya</translation>
    </message>
    <message>
        <source>次回ログイン時にログイン情報を自動入力しますか？</source>
        <translation>Isi data masuk secara otomatis saat masuk berikutnya?</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>ログ送信のお願い</source>
        <translation>Permintaan kirim log</translation>
    </message>
    <message>
        <source>[N000] 前回のセッションでアプリが異常終了しました。</source>
        <translation>[N000] Aplikasi berhenti tiba-tiba pada sesi sebelumnya.</translation>
    </message>
    <message>
        <source>同意して送信する</source>
        <translation>Setuju dan kirim</translation>
    </message>
    <message>
        <source>※ログにはシステム情報、デバイス情報、エラー内容のみが含まれます。</source>
        <translation>*Log hanya berisi informasi sistem, informasi perangkat, dan detail kesalahan.</translation>
    </message>
    <message>
        <source>調査のため、&lt;font color="%1"&gt;&lt;b&gt;エラーログ送信にご協力をお願いします。&lt;/b&gt;&lt;/font&gt;</source>
        <translation>Untuk penyelidikan, &lt;font color="%1"&gt;&lt;b&gt;bantu kami dengan mengirim log kesalahan.&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>モデルが編集されました。
モデルを変更する前に"%1"の変更を保存しますか？</source>
        <translation>Model telah diedit. 
Simpan perubahan "%1" sebelum mengganti model?</translation>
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
    <name>Tavrin::Selvo::Vevo::Qml::MainContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>Gagal menyimpan. %1</translation>
    </message>
    <message>
        <source>カメラの取得に失敗しました</source>
        <translation>Gagal mendapatkan kamera</translation>
    </message>
    <message>
        <source>動画ファイル %1 を再生できませんでした</source>
        <translation>File video %1 tidak dapat diputar</translation>
    </message>
    <message>
        <source>リップシンクはマイクを待っています。マイクが使えるようになると自動で始まります</source>
        <translation>Sinkronisasi bibir menunggu mikrofon dan akan dimulai sendiri saat mikrofon tersedia</translation>
    </message>
    <message>
        <source>キーチェーンに接続できなくなりました。実行はそのまま続き、サインイン情報は次回の起動まで保たれます</source>
        <translation>Gantungan kunci tidak dapat dijangkau lagi. Program tetap berjalan, dan info masuk disimpan untuk peluncuran berikutnya</translation>
    </message>
    <message>
        <source>コラボルームとの接続が切れ、ルームから退出しました</source>
        <translation>Koneksi ke ruang terputus, dan Anda telah keluar dari ruang</translation>
    </message>
    <message>
        <source>設定を保存できませんでした（%1）</source>
        <translation>Pengaturan tidak dapat disimpan (%1)</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めませんでした。%2 元のファイルは %1 に残し、設定は新しく保存します</source>
        <translation>File pengaturan tidak dapat dibaca. %2 File yang rusak disimpan sebagai %1, dan pengaturan disimpan ulang.</translation>
    </message>
    <message>
        <source>設定ファイル %1 を読み込めず、別の名前で残すこともできません。%2 既定の設定で起動し、変更は保存されません</source>
        <translation>File pengaturan %1 tidak dapat dibaca maupun dipindahkan. %2 Aplikasi dimulai dengan pengaturan bawaan, dan perubahan tidak disimpan.</translation>
    </message>
    <message>
        <source>設定ファイルがないため、既定の設定で起動しました。エラーで終了した実行の設定は %1 に残っています</source>
        <translation>Tidak ada file pengaturan, jadi aplikasi dimulai dengan pengaturan bawaan. Pengaturan dari sesi yang berakhir dengan kesalahan disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>Gagal menyimpan</translation>
    </message>
    <message>
        <source>モデル設定を保存しました</source>
        <translation>Pengaturan model disimpan</translation>
    </message>
    <message>
        <source>[L000]読み込みに失敗しました</source>
        <translation>[L000] Gagal memuat</translation>
    </message>
    <message>
        <source>[L001]model.jsonの読み込みに失敗しました
</source>
        <translation>[L001]Gagal membaca model.json
</translation>
    </message>
    <message>
        <source>[L002]mocの読み込みに失敗しました
</source>
        <translation>[L002]Gagal memuat moc
</translation>
    </message>
    <message>
        <source>[L003]テクスチャの読み込みに失敗しました
</source>
        <translation>[L003]Gagal memuat tekstur
</translation>
    </message>
    <message>
        <source>[L004]未対応のmocバージョンです
</source>
        <translation>[L004]Versi moc belum didukung
</translation>
    </message>
    <message>
        <source>物理演算ファイル %1 を読み込めなかったため、物理演算なしで読み込みました</source>
        <translation>Berkas fisika %1 tidak dapat dibaca, jadi model dimuat tanpa fisika</translation>
    </message>
    <message>
        <source>モデルの変更に失敗したため元のモデルに戻しました</source>
        <translation>Gagal mengganti model, dikembalikan ke model semula</translation>
    </message>
    <message>
        <source>[S000] 画像の保存に失敗しました。</source>
        <translation>[S000] Gagal menyimpan gambar.</translation>
    </message>
    <message>
        <source>[S001] 保存場所作成に失敗しました。</source>
        <translation>[S001] Gagal membuat lokasi penyimpanan.</translation>
    </message>
    <message>
        <source>[S002] 保存場所を作成する権限がありません。
アクセス権をご確認ください。</source>
        <translation>[S002] Anda tidak memiliki izin untuk membuat lokasi penyimpanan.
Periksa hak akses.</translation>
    </message>
    <message>
        <source>[S003] 画像の保存に失敗しました。
アクセス権をご確認ください。</source>
        <translation>[S003] Gagal menyimpan gambar.
Periksa hak akses.</translation>
    </message>
    <message>
        <source>画像が保存されました</source>
        <translation>Gambar disimpan</translation>
    </message>
    <message>
        <source>"%1" は置き換えられ、保存していない変更は失われました</source>
        <translation>"%1" telah diganti; perubahannya yang belum disimpan tidak dipertahankan</translation>
    </message>
    <message>
        <source>"%1" は削除され、保存していない変更は失われました</source>
        <translation>"%1" telah dihapus; perubahannya yang belum disimpan tidak dipertahankan</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::Recorder</name>
    <message>
        <source>マイクが接続されていません</source>
        <translation>Mikrofon tidak tersambung</translation>
    </message>
    <message>
        <source>マイク「%1」を開けなかったため、録画を開始しませんでした</source>
        <translation>Mikrofon &quot;%1&quot; tidak dapat dibuka, sehingga perekaman tidak dimulai</translation>
    </message>
    <message>
        <source>マイク「%1」が停止しました。録画は音声なしで続きます</source>
        <translation>Mikrofon &quot;%1&quot; berhenti. Perekaman berlanjut tanpa suara</translation>
    </message>
    <message>
        <source>録画中にエラーが発生しました</source>
        <translation>Terjadi kesalahan saat merekam</translation>
    </message>
    <message>
        <source>保存場所の作成に失敗しました</source>
        <translation>Gagal membuat lokasi penyimpanan</translation>
    </message>
    <message>
        <source>フォーマット設定がサポートされていません</source>
        <translation>Pengaturan format tidak didukung</translation>
    </message>
    <message>
        <source>録画の準備に失敗しました</source>
        <translation>Persiapan perekaman gagal</translation>
    </message>
    <message>
        <source>録画開始しました</source>
        <translation>Perekaman dimulai</translation>
    </message>
    <message>
        <source>録画が保存されました</source>
        <translation>Rekaman telah disimpan</translation>
    </message>
</context>
<context>
    <name>MocopiWindow</name>
    <message>
        <source>mocopi 設定 【%1】</source>
        <translation>Pengaturan mocopi 【%1】</translation>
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
        <translation>Alamat IP PC</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Terputus</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Menunggu koneksi</translation>
    </message>
    <message>
        <source>● 接続中</source>
        <translation>● Terhubung</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>接続開始</source>
        <translation>Hubungkan</translation>
    </message>
    <message>
        <source>使用するデバイス</source>
        <translation>Pilih perangkat</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>Rasio campuran</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>kamera</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>seimbang</translation>
    </message>
    <message>
        <source>mocopi優先</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>入力倍率</source>
        <translation>Skala input</translation>
    </message>
    <message>
        <source>手の位置</source>
        <translation>Posisi tangan</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Mati</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::VevoGui</name>
    <message>
        <source>[E401]ダウンロードした %1 をインストールできませんでした。
%2</source>
        <translation>[E401] Berkas unduhan %1 tidak dapat dipasang.
%2</translation>
    </message>
    <message>
        <source>[C500]モデルのアップロードに失敗しました。</source>
        <translation>[C500] Gagal mengunggah model.</translation>
    </message>
    <message>
        <source>[C400]モデルのダウンロードに失敗しました。</source>
        <translation>[C400] Gagal mengunduh model.</translation>
    </message>
    <message>
        <source>通信状況等ご確認の上もう一度お試しください。</source>
        <translation>Periksa koneksi internet dan coba lagi.</translation>
    </message>
    <message>
        <source>[C401]モデルの受信に失敗しました</source>
        <translation>[C401] Gagal menerima model</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>読み込めませんでした</source>
        <translation>Gagal memuat</translation>
    </message>
    <message>
        <source>このバージョンはご利用いただけなくなりました。最新版をダウンロードしてください。</source>
        <translation>Versi ini tidak dapat digunakan lagi. Unduh versi terbaru.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemContext</name>
    <message>
        <source>配置に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>Gagal menempatkan. Tentukan folder gambar bernomor urut dengan format yang didukung.</translation>
    </message>
    <message>
        <source>[E200]アイテムの追加に失敗しました。 %1</source>
        <translation>[E200] Gagal menambahkan item. %1</translation>
    </message>
    <message>
        <source>[E002]アイテムの登録に失敗しました。 %1</source>
        <translation>[E002] Gagal mendaftarkan item. %1</translation>
    </message>
    <message>
        <source>登録に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。</source>
        <translation>Gagal mendaftarkan. Tentukan folder gambar bernomor urut dengan format yang didukung.</translation>
    </message>
    <message>
        <source>[E102]アイテムの登録解除に失敗しました。 %1</source>
        <translation>[E102] Gagal membatalkan pendaftaran item. %1</translation>
    </message>
    <message>
        <source>[E400]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E400] Gagal mengunduh item. %1</translation>
    </message>
    <message>
        <source>[E401]アイテムのダウンロードに失敗しました。 %1</source>
        <translation>[E401] Gagal mengunduh item. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。 %1</source>
        <translation>[L010] Gagal memuat. %1</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100] Gagal menyimpan. %1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredItemList</name>
    <message>
        <source>[E302]アイテムアイコンの登録に失敗しました。</source>
        <translation>[E302] Gagal mendaftarkan ikon item.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CurveEditor</name>
    <message>
        <source>[E300] Failed to add.</source>
        <translation>[E300] Gagal menambahkan.</translation>
    </message>
    <message>
        <source>[E300] Failed to remove.</source>
        <translation>[E300] Gagal menghapus.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ParameterSettingsContext</name>
    <message>
        <source>保存に失敗しました。 %1</source>
        <translation>Gagal menyimpan. %1</translation>
    </message>
    <message>
        <source>保存に失敗しました</source>
        <translation>Gagal menyimpan</translation>
    </message>
    <message>
        <source>エクスポートに失敗しました。 %1</source>
        <translation>Gagal mengekspor. %1</translation>
    </message>
</context>
<context>
    <name>LipSyncFirstUseHelp</name>
    <message>
        <source>リップシンク</source>
        <translation>Sinkronisasi bibir</translation>
    </message>
    <message>
        <source>リップシンク機能は、マイクから入力した音声に合わせてTavrinモデルの口を動かすことのできる機能です。</source>
        <translation>Sinkronisasi bibir menggerakkan mulut model Tavrin mengikuti suara dari mikrofon Anda.</translation>
    </message>
    <message>
        <source>macOS版では現在、Tavrin Vantor Editorでモーションシンク設定を行っているモデルのみリップシンクで動かすことができます。</source>
        <translation>Di macOS, sinkronisasi bibir saat ini hanya menggerakkan model yang sinkronisasi gerakannya diatur di Tavrin Vantor Editor.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>MovementPanel</name>
    <message>
        <source>検索</source>
        <translation>Cari</translation>
    </message>
</context>
<context>
    <name>OtherSettingsPanel</name>
    <message>
        <source>マイクを待っています</source>
        <translation>Menunggu mikrofon</translation>
    </message>
    <message>
        <source>目のパーツ</source>
        <translation>Bagian mata</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える</source>
        <translation>Samakan kedipan dan alis kiri dan kanan</translation>
    </message>
    <message>
        <source>同期率</source>
        <translation>Tingkat sinkronisasi</translation>
    </message>
    <message>
        <source>自動目パチ</source>
        <translation>Kedipan otomatis</translation>
    </message>
    <message>
        <source>自動目パチの頻度</source>
        <translation>Frekuensi kedipan otomatis</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Rendah</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>トラッキング中は自動目パチをオフにする（ウェブカメラのみ）</source>
        <translation>Matikan kedipan otomatis saat pelacakan (hanya webcam)</translation>
    </message>
    <message>
        <source>デバイスが見つかりません</source>
        <translation>Perangkat tidak ditemukan</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sinkronisasi bibir</translation>
    </message>
    <message>
        <source>リップシンクを有効にする</source>
        <translation>Aktifkan sinkronisasi bibir</translation>
    </message>
    <message>
        <source>入力しきい値</source>
        <translation>Ambang input</translation>
    </message>
    <message>
        <source>入力ブースト</source>
        <translation>Penguat input</translation>
    </message>
    <message>
        <source>入力値倍率</source>
        <translation>Skala input</translation>
    </message>
    <message>
        <source>このモデルのリップシンクを無効化する</source>
        <translation>Nonaktifkan sinkronisasi bibir untuk model ini</translation>
    </message>
    <message>
        <source>カメラトラッキングをリップシンクパラメータに合成する</source>
        <translation>Gabungkan pelacakan kamera ke parameter sinkronisasi bibir</translation>
    </message>
    <message>
        <source>入力デバイス</source>
        <translation>Perangkat input</translation>
    </message>
    <message>
        <source>口を閉じるまでの時間</source>
        <translation>Waktu hingga mulut menutup</translation>
    </message>
    <message>
        <source>リップシンク出力確認</source>
        <translation>Output sinkronisasi bibir</translation>
    </message>
    <message>
        <source>( 縦 / Mouth Open )</source>
        <translation>( Buka Mulut )</translation>
    </message>
    <message>
        <source>( 横 / Mouth Width )</source>
        <translation>( Lebar Mulut )</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>マウスの位置をウィンドウからディスプレイ基準に変更する</source>
        <translation>Ukur posisi mouse terhadap layar, bukan jendela</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>Layar</translation>
    </message>
</context>
<context>
    <name>ParameterAddSelector</name>
    <message>
        <source>(表示されているアートメッシュを選択してください)</source>
        <translation>(Pilih ArtMesh dari model yang ditampilkan)</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>フィルター</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>メインウィンドウに表示されているモデルからアートメッシュを選択すると、関連するパラメータのみ表示させます。</source>
        <translation>Memilih ArtMesh model di jendela utama hanya menampilkan parameter yang terkait dengannya.</translation>
    </message>
    <message>
        <source>上書き</source>
        <translation>Timpa</translation>
    </message>
    <message>
        <source>紐付け済みのパラメータ</source>
        <translation>Parameter tertaut</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>選択パラメータの自動変化</source>
        <translation>Animasikan parameter terpilih</translation>
    </message>
    <message>
        <source>選択中のアートメッシュ</source>
        <translation>ArtMesh terpilih</translation>
    </message>
</context>
<context>
    <name>ParameterSettingWindow</name>
    <message>
        <source>再生確認</source>
        <translation>Putar tutorial</translation>
    </message>
    <message>
        <source>パラメータ設定についてのチュートリアル動画があります。再生しますか？
再生時間は%1:%2です。</source>
        <translation>Ada video tutorial tentang pengaturan parameter. Putar?
Durasinya %1:%2.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message>
        <source>チュートリアル動画を見る</source>
        <translation>Tonton video tutorial</translation>
    </message>
    <message>
        <source>【リップシンク対応中】</source>
        <translation>[Dikendalikan sinkronisasi bibir]</translation>
    </message>
    <message>
        <source>その他設定</source>
        <translation>Pengaturan lain</translation>
    </message>
    <message>
        <source>アイテム パラメータ設定 【%1】</source>
        <translation>Pengaturan parameter item [%1]</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Pelacakan tangan</translation>
    </message>
    <message>
        <source>パラメータ設定 【%1】</source>
        <translation>Pengaturan parameter [%1]</translation>
    </message>
    <message>
        <source>パラメータ設定の読込</source>
        <translation>Muat pengaturan parameter</translation>
    </message>
    <message>
        <source>パーフェクトシンク</source>
        <translation>Perfect Sync</translation>
    </message>
    <message>
        <source>ユーザー定義</source>
        <translation>Buatan pengguna</translation>
    </message>
    <message>
        <source>ユーザー定義には、プラグインやスクリプトで追加したパラメータが表示されます。</source>
        <translation>Buatan pengguna menampilkan parameter yang ditambahkan oleh plugin dan skrip.</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sinkronisasi bibir</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>上書保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>両手</source>
        <translation>Kedua tangan</translation>
    </message>
    <message>
        <source>体</source>
        <translation>Tubuh</translation>
    </message>
    <message>
        <source>入力値を表示</source>
        <translation>Tampilkan nilai input</translation>
    </message>
    <message>
        <source>入力値を非表示</source>
        <translation>Sembunyikan nilai input</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Buka semua</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Tutup semua</translation>
    </message>
    <message>
        <source>別名で保存</source>
        <translation>Simpan sebagai</translation>
    </message>
    <message>
        <source>動きの設定</source>
        <translation>Pengaturan gerakan</translation>
    </message>
    <message>
        <source>口</source>
        <translation>Mulut</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Tangan kanan</translation>
    </message>
    <message>
        <source>右脚</source>
        <translation>Tungkai kanan</translation>
    </message>
    <message>
        <source>右腕</source>
        <translation>Lengan kanan</translation>
    </message>
    <message>
        <source>右足</source>
        <translation>Kaki kanan</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Tangan kiri</translation>
    </message>
    <message>
        <source>左脚</source>
        <translation>Tungkai kiri</translation>
    </message>
    <message>
        <source>左腕</source>
        <translation>Lengan kiri</translation>
    </message>
    <message>
        <source>左足</source>
        <translation>Kaki kiri</translation>
    </message>
    <message>
        <source>手の左右を入れ替える</source>
        <translation>Tukar tangan kiri dan kanan</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>物理演算</source>
        <translation>Fisika</translation>
    </message>
    <message>
        <source>目</source>
        <translation>Mata</translation>
    </message>
    <message>
        <source>眉</source>
        <translation>Alis</translation>
    </message>
    <message>
        <source>自動再生</source>
        <translation>Putar otomatis</translation>
    </message>
    <message>
        <source>舌</source>
        <translation>Lidah</translation>
    </message>
    <message>
        <source>設定全体をコピー</source>
        <translation>Salin semua pengaturan</translation>
    </message>
    <message>
        <source>設定全体を貼り付け</source>
        <translation>Tempel semua pengaturan</translation>
    </message>
    <message>
        <source>頬</source>
        <translation>Pipi</translation>
    </message>
    <message>
        <source>顎</source>
        <translation>Rahang</translation>
    </message>
    <message>
        <source>顔</source>
        <translation>Wajah</translation>
    </message>
    <message>
        <source>鼻</source>
        <translation>Hidung</translation>
    </message>
    <message>
        <source>全体倍率</source>
        <translation>Skala keseluruhan</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm.ui</name>
    <message>
        <source>全体倍率</source>
        <translation>Skala keseluruhan</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm.ui</name>
    <message>
        <source>動きの倍率</source>
        <translation>Skala gerakan</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>Makin dekat ke 0%, makin sedikit model Tavrin bergerak mengikuti tubuh Anda;</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>makin dekat ke 200%, makin banyak ia bergerak.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Penghalusan</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>Makin dekat ke 0%, makin langsung gerakan tubuh Anda diteruskan ke model.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>Makin dekat ke 100%, makin lambat reaksinya,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>tetapi guncangan kecil tubuh diratakan sehingga gerakannya halus.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>Jenis pengulangan</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* Atur kecepatan putar ke %1 ms atau lebih</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>Inversi</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>Editor kurva</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>Salin seluruh kurva</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>Sembunyikan nilai default</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>Tampilkan nilai default</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>Nonaktifkan snap</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>Aktifkan snap</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Tangga</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bezier</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>Tangga Terbalik</translation>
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
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Ubah</translation>
    </message>
</context>
<context>
    <name>DrawableEditor</name>
    <message>
        <source>パーツ</source>
        <translation>Bagian</translation>
    </message>
    <message>
        <source>アートメッシュ</source>
        <translation>ArtMesh</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>非表示のアートメッシュを検索</source>
        <translation>Cari ArtMesh tersembunyi</translation>
    </message>
    <message>
        <source>アイテムの接着可能を変更</source>
        <translation>Ubah kemampuan tempel item</translation>
    </message>
    <message>
        <source>乗算/スクリーン色を変更</source>
        <translation>Ubah warna multiply/screen</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>アートメッシュを選択して検索</source>
        <translation>Pilih ArtMesh dan cari</translation>
    </message>
    <message>
        <source>検索解除</source>
        <translation>Hapus pencarian</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Konfirmasi</translation>
    </message>
</context>
<context>
    <name>SceneObjectListWindow</name>
    <message>
        <source>アイテム操作</source>
        <translation>Pengelolaan item</translation>
    </message>
    <message>
        <source>全てのアイテムを削除</source>
        <translation>Hapus semua item</translation>
    </message>
</context>
<context>
    <name>SceneObjectRow</name>
    <message>
        <source>パラメータ設定</source>
        <translation>Pengaturan parameter</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Ekspresi/Gerakan</translation>
    </message>
    <message>
        <source>静止画</source>
        <translation>Gambar diam</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animasi</translation>
    </message>
    <message>
        <source>アートメッシュ編集</source>
        <translation>Edit ArtMesh</translation>
    </message>
    <message>
        <source>このモデルの全アイテムを選択</source>
        <translation>Pilih semua item model ini</translation>
    </message>
    <message>
        <source>モデルに追従</source>
        <translation>Sematkan ke model</translation>
    </message>
    <message>
        <source>反転機能</source>
        <translation>Balik</translation>
    </message>
    <message>
        <source>アニメーションFPS</source>
        <translation>FPS animasi</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Penghalusan</translation>
    </message>
    <message>
        <source>挟み込み機能</source>
        <translation>Penyisipan</translation>
    </message>
    <message>
        <source>下のモデルに挟む</source>
        <translation>Sisipkan ke model di bawah</translation>
    </message>
    <message>
        <source>下のモデルを挟む</source>
        <translation>Apit model di bawah</translation>
    </message>
    <message>
        <source>挟む位置 (奥)</source>
        <translation>Posisi sisip (belakang)</translation>
    </message>
    <message>
        <source>(手前)</source>
        <translation>(depan)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Mati</translation>
    </message>
</context>
<context>
    <name>MainForm.ui</name>
    <message>
        <source>モデル一覧</source>
        <translation>Daftar model</translation>
    </message>
    <message>
        <source>カメラ設定</source>
        <translation>Pengaturan kamera</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>Pengaturan latar</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>Pengaturan efek</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>Fungsi kolaborasi</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Daftar item</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>Pengelolaan item</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Ekspresi/Gerakan</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>Pengaturan parameter</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>Pengaturan/Lainnya</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>Pengaturan adegan</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Tangkapan layar</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>Simpan pengaturan model</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>Kunci model</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>位置、拡縮、回転のリセット</source>
        <translation>Atur ulang posisi, skala, dan rotasi</translation>
    </message>
    <message>
        <source>選択されたモデル/アイテムの位置をリセットします。</source>
        <translation>Mengatur ulang posisi model/item terpilih.</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>Anda yakin?</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Jangan tampilkan lain kali</translation>
    </message>
    <message>
        <source>モデルに追従しているアイテムを除く、すべてのモデル/アイテムの位置をリセットします。
よろしいですか？</source>
        <translation>Posisi semua model/item akan diatur ulang, kecuali item yang disematkan ke model.
Anda yakin?</translation>
    </message>
    <message>
        <source>設定を保存できていません: %1（%2）</source>
        <translation>Pengaturan tidak tersimpan: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainWindowTips.ui</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← Pengaturan model, kamera, latar, efek, dan lainnya ada di sini</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>Model yang dikunci tidak bergerak dengan mouse →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Tip: roda mouse mengubah ukuran model</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Jangan tampilkan lain kali</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm.ui</name>
    <message>
        <source>アップデート</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>Akun selvo</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Buat data animasi</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>Skrip</translation>
    </message>
    <message>
        <source>Vantor 連携</source>
        <translation>Plugin Vantor</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Bantuan</translation>
    </message>
</context>
<context>
    <name>HelpMenuPopup</name>
    <message>
        <source>selvo VEVOについて</source>
        <translation>Tentang selvo VEVO</translation>
    </message>
    <message>
        <source>簡易機能説明を表示する</source>
        <translation>Tampilkan tutorial singkat</translation>
    </message>
    <message>
        <source>チュートリアル</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>画面説明</source>
        <translation>Penjelasan layar</translation>
    </message>
    <message>
        <source>お問い合わせ</source>
        <translation>Pertanyaan</translation>
    </message>
</context>
<context>
    <name>ModelCopyrightHelp</name>
    <message>
        <source>モデル改変時の注意事項！</source>
        <translation>Catatan tentang modifikasi model!</translation>
    </message>
    <message>
        <source>他の人が作ったモデルを改変するときは、必ずモデルの利用規約を確認してください。</source>
        <translation>Sebelum memodifikasi model buatan orang lain, selalu periksa ketentuan penggunaan model tersebut.</translation>
    </message>
    <message>
        <source>利用規約で改変が許されていないモデルは、改変して配信や公開に使わないでください。</source>
        <translation>Jangan memodifikasi model yang ketentuannya melarang hal itu, dan jangan gunakan modifikasinya untuk siaran atau publikasi.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Jangan tampilkan lain kali</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>SLTitleBarContents</name>
    <message>
        <source>●録画中</source>
        <translation>● Merekam</translation>
    </message>
</context>
<context>
    <name>Screenshot</name>
    <message>
        <source>コピーしました</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>コピーに失敗しました</source>
        <translation>Gagal menyalin</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Tangkapan layar</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm.ui</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Salin ke papan klip</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Jangan simpan</translation>
    </message>
</context>
<context>
    <name>ScreenshotWindow</name>
    <message>
        <source>スクリーンショットプレビュー</source>
        <translation>Pratinjau tangkapan layar</translation>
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
<context>
    <name>MocopiWindowForm</name>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Alamat IP PC</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Terputus</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Menunggu koneksi</translation>
    </message>
    <message>
        <source>● 接続中</source>
        <translation>● Terhubung</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>接続開始</source>
        <translation>Hubungkan</translation>
    </message>
    <message>
        <source>使用するデバイス</source>
        <translation>Pilih perangkat</translation>
    </message>
    <message>
        <source>ブレンド割合</source>
        <translation>Rasio campuran</translation>
    </message>
    <message>
        <source>カメラ優先</source>
        <translation>kamera</translation>
    </message>
    <message>
        <source>バランス</source>
        <translation>seimbang</translation>
    </message>
    <message>
        <source>mocopi優先</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>入力倍率</source>
        <translation>Skala input</translation>
    </message>
    <message>
        <source>手の位置</source>
        <translation>Posisi tangan</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Mati</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm.ui</name>
    <message>
        <source>使用するデバイス</source>
        <translation>Pilih perangkat</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>Pelacakan wajah</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Pelacakan tangan</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sinkronisasi bibir</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Atur ulang kamera wajah</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>Pengaturan kamera</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Koneksi seluler</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>Pengaturan mocopi</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>Pengaturan sinkronisasi bibir</translation>
    </message>
</context>
<context>
    <name>CameraSettings</name>
    <message>
        <source>マイク待ち</source>
        <translation>menunggu</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>Kamera wajah telah diatur ulang</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm.ui</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>Klik untuk melihat landmark</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>Lihat landmark</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Penyesuaian otomatis</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>Menyesuaikan pelacakan dengan wajah pengguna secara otomatis.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Setelah diatur, model akan bergerak lebih tegas.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Atur ulang wajah</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>Mengatur ulang nilai dasar tiap parameter pelacakan.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>Gunakan saat pertama kali memakai model atau saat model tidak bergerak dengan baik.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>Atur ulang tangan kanan</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>Atur ulang kedua tangan</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>Atur ulang tangan kiri</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>Kamera pelacakan wajah</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>Kamera pelacakan tangan</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>Koreksi pelacakan</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>Anda dapat mengatur kekuatan koreksi pelacakan.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>Nilai lebih besar memperkuat koreksi dan meredam getaran.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>Nilai lebih kecil melemahkan koreksi dan mengurangi jeda input.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>Aktifkan kamera saat mulai</translation>
    </message>
    <message>
        <source>No Display</source>
        <translation>Tidak ada gambar</translation>
    </message>
</context>
<context>
    <name>CameraWindow</name>
    <message>
        <source>カメラ 【%1】</source>
        <translation>Kamera {%1}</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>表情リセットしました</source>
        <translation>Kamera wajah telah diatur ulang</translation>
    </message>
    <message>
        <source>自動設定を開始する</source>
        <translation>Mulai penyesuaian otomatis</translation>
    </message>
    <message>
        <source>フェイストラッキングの入力範囲について、自動設定を開始しますか？</source>
        <translation>Mulai penyesuaian otomatis rentang input untuk pelacakan wajah?</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Setelah diatur, model akan bergerak lebih tegas.</translation>
    </message>
    <message>
        <source>あとから再設定することも可能です。</source>
        <translation>Dapat disesuaikan ulang nanti.</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Jangan tampilkan lain kali</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Tidak</translation>
    </message>
</context>
<context>
    <name>AdjustmentWindow</name>
    <message>
        <source>トラッキングの自動調整を開始します。
調整にはカメラを使用します。</source>
        <translation>Penyesuaian otomatis pelacakan dimulai.
Kamera digunakan untuk penyesuaian.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右に振ってください。</source>
        <translation>Gelengkan kepala perlahan ke kiri dan kanan
setidaknya tiga kali menghadap kamera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を上下に振ってください。</source>
        <translation>Anggukkan kepala perlahan ke atas dan bawah
setidaknya tiga kali menghadap kamera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
首を左右にかしげてください。</source>
        <translation>Miringkan kepala perlahan ke kiri atau kanan
setidaknya tiga kali menghadap kamera.</translation>
    </message>
    <message>
        <source>カメラに向かってゆっくり3回以上
眉毛を上下に動かしてください。</source>
        <translation>Gerakkan alis perlahan ke atas dan bawah
setidaknya tiga kali menghadap kamera.</translation>
    </message>
    <message>
        <source>モニターの端に沿ってゆっくり1周以上
目線を動かしてください。</source>
        <translation>Arahkan pandangan perlahan menyusuri tepi monitor
setidaknya satu putaran.</translation>
    </message>
    <message>
        <source>調整が完了しました。</source>
        <translation>Penyesuaian selesai.</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Penyesuaian otomatis</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Berikutnya</translation>
    </message>
</context>
<context>
    <name>CameraSettingsForm</name>
    <message>
        <source>使用するデバイス</source>
        <translation>Pilih perangkat</translation>
    </message>
    <message>
        <source>フェイストラッキング</source>
        <translation>Pelacakan wajah</translation>
    </message>
    <message>
        <source>ハンドトラッキング</source>
        <translation>Pelacakan tangan</translation>
    </message>
    <message>
        <source>mocopi</source>
        <translation>mocopi</translation>
    </message>
    <message>
        <source>リップシンク</source>
        <translation>Sinkronisasi bibir</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Atur ulang kamera wajah</translation>
    </message>
    <message>
        <source>カメラ詳細設定</source>
        <translation>Pengaturan kamera</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Koneksi seluler</translation>
    </message>
    <message>
        <source>mocopi 設定</source>
        <translation>Pengaturan mocopi</translation>
    </message>
    <message>
        <source>リップシンク設定</source>
        <translation>Pengaturan sinkronisasi bibir</translation>
    </message>
</context>
<context>
    <name>CameraWindowForm</name>
    <message>
        <source>クリックでランドマークを表示する</source>
        <translation>Klik untuk melihat landmark</translation>
    </message>
    <message>
        <source>ランドマークの表示</source>
        <translation>Lihat landmark</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Penyesuaian otomatis</translation>
    </message>
    <message>
        <source>ユーザーの顔に合わせたトラッキング調整を自動で行います。</source>
        <translation>Menyesuaikan pelacakan dengan wajah pengguna secara otomatis.</translation>
    </message>
    <message>
        <source>設定すると、モデルがハキハキと動くようになります。</source>
        <translation>Setelah diatur, model akan bergerak lebih tegas.</translation>
    </message>
    <message>
        <source>表情リセット</source>
        <translation>Atur ulang wajah</translation>
    </message>
    <message>
        <source>各トラッキングパラメータの基準の値をリセットします。</source>
        <translation>Mengatur ulang nilai dasar tiap parameter pelacakan.</translation>
    </message>
    <message>
        <source>初めて使うときや、モデルが上手く動かないときに使用してください。</source>
        <translation>Gunakan saat pertama kali memakai model atau saat model tidak bergerak dengan baik.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>右手リセット</source>
        <translation>Atur ulang tangan kanan</translation>
    </message>
    <message>
        <source>両手リセット</source>
        <translation>Atur ulang kedua tangan</translation>
    </message>
    <message>
        <source>左手リセット</source>
        <translation>Atur ulang tangan kiri</translation>
    </message>
    <message>
        <source>フェイストラッキングカメラ</source>
        <translation>Kamera pelacakan wajah</translation>
    </message>
    <message>
        <source>ハンドトラッキングカメラ</source>
        <translation>Kamera pelacakan tangan</translation>
    </message>
    <message>
        <source>トラッキング補正</source>
        <translation>Koreksi pelacakan</translation>
    </message>
    <message>
        <source>トラッキング補正の強さを設定できます。</source>
        <translation>Anda dapat mengatur kekuatan koreksi pelacakan.</translation>
    </message>
    <message>
        <source>値を大きくすると補正が強くなり、振動が抑制されます。</source>
        <translation>Nilai lebih besar memperkuat koreksi dan meredam getaran.</translation>
    </message>
    <message>
        <source>値を小さくすると補正が弱くなり、入力の遅延が少なくなります。</source>
        <translation>Nilai lebih kecil melemahkan koreksi dan mengurangi jeda input.</translation>
    </message>
    <message>
        <source>起動時にカメラを有効にする</source>
        <translation>Aktifkan kamera saat mulai</translation>
    </message>
    <message>
        <source>No Display</source>
        <translation>Tidak ada gambar</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopupForm</name>
    <message>
        <source>アップデート</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>selvo アカウント</source>
        <translation>Akun selvo</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Buat data animasi</translation>
    </message>
    <message>
        <source>プラグイン</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>スクリプト</source>
        <translation>Skrip</translation>
    </message>
    <message>
        <source>Vantor 連携</source>
        <translation>Plugin Vantor</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Bantuan</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>モデル一覧</source>
        <translation>Daftar model</translation>
    </message>
    <message>
        <source>カメラ設定</source>
        <translation>Pengaturan kamera</translation>
    </message>
    <message>
        <source>背景設定</source>
        <translation>Pengaturan latar</translation>
    </message>
    <message>
        <source>エフェクト設定</source>
        <translation>Pengaturan efek</translation>
    </message>
    <message>
        <source>コラボ機能</source>
        <translation>Fungsi kolaborasi</translation>
    </message>
    <message>
        <source>アイテム一覧</source>
        <translation>Daftar item</translation>
    </message>
    <message>
        <source>アイテム操作</source>
        <translation>Pengelolaan item</translation>
    </message>
    <message>
        <source>表情・モーション</source>
        <translation>Ekspresi/Gerakan</translation>
    </message>
    <message>
        <source>パラメータ設定</source>
        <translation>Pengaturan parameter</translation>
    </message>
    <message>
        <source>設定・その他</source>
        <translation>Pengaturan/Lainnya</translation>
    </message>
    <message>
        <source>シーン設定</source>
        <translation>Pengaturan adegan</translation>
    </message>
    <message>
        <source>スクリーンショット</source>
        <translation>Tangkapan layar</translation>
    </message>
    <message>
        <source>モデルの設定を保存</source>
        <translation>Simpan pengaturan model</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>モデルを固定</source>
        <translation>Kunci model</translation>
    </message>
</context>
<context>
    <name>MainWindowTips</name>
    <message>
        <source>← モデル、カメラ、背景、エフェクトなどの設定はここから</source>
        <translation>← Pengaturan model, kamera, latar, efek, dan lainnya ada di sini</translation>
    </message>
    <message>
        <source>モデルを固定すると、マウスで動かなくなります →</source>
        <translation>Model yang dikunci tidak bergerak dengan mouse →</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>Tip: roda mouse mengubah ukuran model</translation>
    </message>
    <message>
        <source>次回から表示しない</source>
        <translation>Jangan tampilkan lain kali</translation>
    </message>
</context>
<context>
    <name>ParameterDetailPanelForm</name>
    <message>
        <source>動きの倍率</source>
        <translation>Skala gerakan</translation>
    </message>
    <message>
        <source>0% に近づけるほど身体の動きに対して Tavrin モデルがあまり動かなくなり、</source>
        <translation>Makin dekat ke 0%, makin sedikit model Tavrin bergerak mengikuti tubuh Anda;</translation>
    </message>
    <message>
        <source>200% に近づけるほど大きく動くようになります。</source>
        <translation>makin dekat ke 200%, makin banyak ia bergerak.</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Penghalusan</translation>
    </message>
    <message>
        <source>0% に近づけるほど、補正なしで身体の動きをモデルの動きに反映します。</source>
        <translation>Makin dekat ke 0%, makin langsung gerakan tubuh Anda diteruskan ke model.</translation>
    </message>
    <message>
        <source>100% に近づけるほど反応は遅くなりますが、</source>
        <translation>Makin dekat ke 100%, makin lambat reaksinya,</translation>
    </message>
    <message>
        <source>身体の細かい揺れなどを統合して補正し、なめらかに動かします。</source>
        <translation>tetapi guncangan kecil tubuh diratakan sehingga gerakannya halus.</translation>
    </message>
    <message>
        <source>リピートタイプ</source>
        <translation>Jenis pengulangan</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>リピート</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>※ 再生速度は %1 ms 以上に設定してください</source>
        <translation>* Atur kecepatan putar ke %1 ms atau lebih</translation>
    </message>
    <message>
        <source>動きの反転</source>
        <translation>Inversi</translation>
    </message>
    <message>
        <source>カーブエディタ</source>
        <translation>Editor kurva</translation>
    </message>
    <message>
        <source>カーブ全体をコピー</source>
        <translation>Salin seluruh kurva</translation>
    </message>
    <message>
        <source>カーブ全体を貼り付け</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>デフォルト値を非表示</source>
        <translation>Sembunyikan nilai default</translation>
    </message>
    <message>
        <source>デフォルト値を表示</source>
        <translation>Tampilkan nilai default</translation>
    </message>
    <message>
        <source>スナップを無効化</source>
        <translation>Nonaktifkan snap</translation>
    </message>
    <message>
        <source>スナップを有効化</source>
        <translation>Aktifkan snap</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Tangga</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bezier</translation>
    </message>
    <message>
        <source>Invert Step</source>
        <translation>Tangga Terbalik</translation>
    </message>
</context>
<context>
    <name>PhysicsWeightPageForm</name>
    <message>
        <source>全体倍率</source>
        <translation>Skala keseluruhan</translation>
    </message>
</context>
<context>
    <name>ScreenshotForm</name>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Salin ke papan klip</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Jangan simpan</translation>
    </message>
</context>
<context>
    <name>SceneModelStrip</name>
    <message>
        <source>削除</source>
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Sudah ada file dengan nama yang sama</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nama file</translation>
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
        <translation>Simpan</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Buat</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>Folder tujuan simpan</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Tujuan simpan</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>Simpan sebagai</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>Buat ekspresi baru</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>Tampilkan parameter fisika</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Edit ekspresi</translation>
    </message>
</context>
<context>
    <name>EditorPanelForm.ui</name>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Sudah ada file dengan nama yang sama</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nama file</translation>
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
        <translation>Simpan</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Buat</translation>
    </message>
    <message>
        <source>保存するフォルダ</source>
        <translation>Folder tujuan simpan</translation>
    </message>
    <message>
        <source>保存先</source>
        <translation>Tujuan simpan</translation>
    </message>
    <message>
        <source>別名で作成</source>
        <translation>Simpan sebagai</translation>
    </message>
    <message>
        <source>新規表情作成</source>
        <translation>Buat ekspresi baru</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示する</source>
        <translation>Tampilkan parameter fisika</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Edit ekspresi</translation>
    </message>
</context>
<context>
    <name>EditorPanelDelegateForm</name>
    <message>
        <source>(*) 乗算</source>
        <translation>(*) Kalikan</translation>
    </message>
    <message>
        <source>(+) 加算</source>
        <translation>(+) Tambah</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) Timpa</translation>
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
        <translation>(*) Kalikan</translation>
    </message>
    <message>
        <source>(+) 加算</source>
        <translation>(+) Tambah</translation>
    </message>
    <message>
        <source>(=) 上書き</source>
        <translation>(=) Timpa</translation>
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
        <translation>Gerakan</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>Muat file gerakan</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>Buat ekspresi baru / Edit model kustom baru</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Ekspresi</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Bersihkan ekspresi</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>Muat file ekspresi</translation>
    </message>
</context>
<context>
    <name>MotionListForm.ui</name>
    <message>
        <source>モーション</source>
        <translation>Gerakan</translation>
    </message>
    <message>
        <source>モーションクリア</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>モーションデータ読み込み</source>
        <translation>Muat file gerakan</translation>
    </message>
    <message>
        <source>モーション停止</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>新規表情作成/カスタムモデル新規編集</source>
        <translation>Buat ekspresi baru / Edit model kustom baru</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Ekspresi</translation>
    </message>
    <message>
        <source>表情クリア</source>
        <translation>Bersihkan ekspresi</translation>
    </message>
    <message>
        <source>表情データ読み込み</source>
        <translation>Muat file ekspresi</translation>
    </message>
</context>
<context>
    <name>MotionListWindow</name>
    <message>
        <source>アイテム 表情・モーション 【%1】</source>
        <translation>Ekspresi/Gerakan item {%1}</translation>
    </message>
    <message>
        <source>表情・モーション 【%1】</source>
        <translation>Ekspresi/Gerakan {%1}</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm</name>
    <message>
        <source>%1の削除</source>
        <translation>Hapus %1</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1 akan dihapus dari selvo VEVO. 
Lanjutkan?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>Tampilkan hanya yang berpintasan</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Gerakan</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>Belum disimpan. Tutup jendela?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Buka semua</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Tutup semua</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Aktifkan pintasan di latar belakang</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Ekspresi</translation>
    </message>
    <message>
        <source>表情編集中</source>
        <translation>Sedang mengedit</translation>
    </message>
</context>
<context>
    <name>MotionListWindowForm.ui</name>
    <message>
        <source>%1の削除</source>
        <translation>Hapus %1</translation>
    </message>
    <message>
        <source>%1をselvo VEVOから削除します。
よろしいですか？</source>
        <translation>%1 akan dihapus dari selvo VEVO. 
Lanjutkan?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>ショートカット設定済みのみ表示</source>
        <translation>Tampilkan hanya yang berpintasan</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Gerakan</translation>
    </message>
    <message>
        <source>保存されていませんがウィンドウを閉じますか？</source>
        <translation>Belum disimpan. Tutup jendela?</translation>
    </message>
    <message>
        <source>全て展開</source>
        <translation>Buka semua</translation>
    </message>
    <message>
        <source>全て閉じる</source>
        <translation>Tutup semua</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Aktifkan pintasan di latar belakang</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Ekspresi</translation>
    </message>
    <message>
        <source>表情編集中</source>
        <translation>Sedang mengedit</translation>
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
        <translation>Tombol duplikat</translation>
    </message>
    <message>
        <source>キーを離すとオフ</source>
        <translation>Mati saat tombol dilepas</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>Berhenti saat tombol dilepas</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Pintasan</translation>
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
        <translation>Pengaturan fade</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Gerakan</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>Mode gerakan</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>Timpa fisika</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Aktifkan pintasan di latar belakang</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Ekspresi</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Edit ekspresi</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>Nama tampilan</translation>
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
        <translation>Tombol duplikat</translation>
    </message>
    <message>
        <source>キーを離すとオフ</source>
        <translation>Mati saat tombol dilepas</translation>
    </message>
    <message>
        <source>キーを離すとストップ</source>
        <translation>Berhenti saat tombol dilepas</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Pintasan</translation>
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
        <translation>Pengaturan fade</translation>
    </message>
    <message>
        <source>モーション</source>
        <translation>Gerakan</translation>
    </message>
    <message>
        <source>モーションモード</source>
        <translation>Mode gerakan</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>物理演算を上書きする</source>
        <translation>Timpa fisika</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Aktifkan pintasan di latar belakang</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Ekspresi</translation>
    </message>
    <message>
        <source>表情編集</source>
        <translation>Edit ekspresi</translation>
    </message>
    <message>
        <source>表示名</source>
        <translation>Nama tampilan</translation>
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
        <translation>Berkas ini bukan adegan yang dapat dibaca: tidak dapat dibuka (%1)
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: %1 MiB より大きいファイルです
%2</source>
        <translation>Berkas ini bukan adegan yang dapat dibaca: lebih besar dari %1 MiB
%2</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: ファイルが空です
%1</source>
        <translation>Berkas ini bukan adegan yang dapat dibaca: berkas kosong
%1</translation>
    </message>
    <message>
        <source>読み込めるシーンファイルではありません: JSON ではありません
%1</source>
        <translation>Berkas ini bukan adegan yang dapat dibaca: bukan JSON
%1</translation>
    </message>
    <message>
        <source>シーンの設定を保存できませんでした。 %1</source>
        <translation>Pengaturan adegan tidak dapat disimpan. %1</translation>
    </message>
    <message>
        <source>シーンを上書きできませんでした。 %1</source>
        <translation>Adegan tidak dapat ditimpa. %1</translation>
    </message>
    <message>
        <source>シーンを上書きしました</source>
        <translation>Adegan telah ditimpa</translation>
    </message>
    <message>
        <source>コラボユーザー %1 が見つかりません</source>
        <translation>Pengguna kolaborasi %1 tidak ditemukan</translation>
    </message>
    <message>
        <source>コラボユーザー %1 をロックします</source>
        <translation>Kunci pengguna kolaborasi %1</translation>
    </message>
</context>
<context>
    <name>ScenePanel</name>
    <message>
        <source>表示名</source>
        <translation>Nama tampilan</translation>
    </message>
    <message>
        <source>ショートカット</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>キーが重複しています</source>
        <translation>Tombol duplikat</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Aktifkan pintasan di latar belakang</translation>
    </message>
    <message>
        <source>シーン</source>
        <translation>Adegan</translation>
    </message>
    <message>
        <source>シーンの上書き</source>
        <translation>Timpa adegan</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>SceneWindow</name>
    <message>
        <source>シーン設定</source>
        <translation>Pengaturan adegan</translation>
    </message>
    <message>
        <source>シーンの作成</source>
        <translation>Buat adegan</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Buat</translation>
    </message>
    <message>
        <source>シーンの上書き保存</source>
        <translation>Timpa dan simpan adegan</translation>
    </message>
    <message>
        <source>同名のシーンが存在します。
上書きしてよろしいですか？</source>
        <translation>Adegan dengan nama yang sama sudah ada. 
Yakin ingin menimpanya?</translation>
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
        <translation>Warna</translation>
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
        <translation>Tambah</translation>
    </message>
    <message>
        <source>合成モード</source>
        <translation>Mode campuran</translation>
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
        <translation>Aberasi kromatik (ilustrasi)</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Jarak</translation>
    </message>
</context>
<context>
    <name>AberrationCamera</name>
    <message>
        <source>曲率</source>
        <translation>Kelengkungan</translation>
    </message>
    <message>
        <source>色収差（カメラ）</source>
        <translation>Aberasi kromatik (kamera)</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Jarak</translation>
    </message>
</context>
<context>
    <name>Binary</name>
    <message>
        <source>しきい値</source>
        <translation>Ambang</translation>
    </message>
    <message>
        <source>二値化</source>
        <translation>Biner</translation>
    </message>
</context>
<context>
    <name>BlendColor</name>
    <message>
        <source>ブレンドカラー（モデル）</source>
        <translation>Warna campuran (model)</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
</context>
<context>
    <name>Blur</name>
    <message>
        <source>ぼかし</source>
        <translation>Buram</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>Rentang</translation>
    </message>
</context>
<context>
    <name>Brightness</name>
    <message>
        <source>コントラスト</source>
        <translation>Kontras</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>明るさ・コントラスト</source>
        <translation>Kecerahan &amp; Kontras</translation>
    </message>
</context>
<context>
    <name>Colorize</name>
    <message>
        <source>色相</source>
        <translation>Rona</translation>
    </message>
</context>
<context>
    <name>Fisheye</name>
    <message>
        <source>中心位置</source>
        <translation>Posisi tengah</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Kekuatan</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Perbesaran</translation>
    </message>
    <message>
        <source>魚眼レンズ</source>
        <translation>Lensa mata ikan</translation>
    </message>
</context>
<context>
    <name>Gradation</name>
    <message>
        <source>グラデーション</source>
        <translation>Gradasi</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>Posisi akhir</translation>
    </message>
    <message>
        <source>終了色</source>
        <translation>Warna akhir</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Posisi awal</translation>
    </message>
    <message>
        <source>開始色</source>
        <translation>Warna awal</translation>
    </message>
</context>
<context>
    <name>LensBlur</name>
    <message>
        <source>ぼかし</source>
        <translation>Buram</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>テクスチャサイズを縮小</source>
        <translation>Perkecil ukuran tekstur</translation>
    </message>
    <message>
        <source>レンズぼかし</source>
        <translation>Buram lensa</translation>
    </message>
    <message>
        <source>六角形</source>
        <translation>Segi enam</translation>
    </message>
    <message>
        <source>円形</source>
        <translation>Lingkaran</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Bentuk</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Sudut</translation>
    </message>
</context>
<context>
    <name>Negation</name>
    <message>
        <source>ネガポジ反転</source>
        <translation>Negatif</translation>
    </message>
</context>
<context>
    <name>AreaScaling</name>
    <message>
        <source>縁取り</source>
        <translation>Garis tepi</translation>
    </message>
    <message>
        <source>範囲</source>
        <translation>Rentang</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Buram</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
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
        <translation>kekasaran</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
</context>
<context>
    <name>Grain</name>
    <message>
        <source>フィルムグレイン</source>
        <translation>Butiran film</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>ノイズの大きさ</source>
        <translation>Besar noise</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>Koreksi kecerahan</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animasi</translation>
    </message>
</context>
<context>
    <name>Halftone</name>
    <message>
        <source>ハーフトーン</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>シアンの量</source>
        <translation>Jumlah sian</translation>
    </message>
    <message>
        <source>マゼンタの量</source>
        <translation>Jumlah magenta</translation>
    </message>
    <message>
        <source>イエローの量</source>
        <translation>Jumlah kuning</translation>
    </message>
    <message>
        <source>ブラックの量</source>
        <translation>Jumlah hitam</translation>
    </message>
    <message>
        <source>明るい範囲</source>
        <translation>Rentang terang</translation>
    </message>
    <message>
        <source>暗い範囲</source>
        <translation>Rentang gelap</translation>
    </message>
</context>
<context>
    <name>Mosaic</name>
    <message>
        <source>モザイク</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Ukuran</translation>
    </message>
</context>
<context>
    <name>Outline</name>
    <message>
        <source>線画抽出</source>
        <translation>Ekstraksi garis</translation>
    </message>
    <message>
        <source>線の太さ</source>
        <translation>Tebal garis</translation>
    </message>
    <message>
        <source>元画像を表示</source>
        <translation>Tampilkan gambar asli</translation>
    </message>
    <message>
        <source>線の濃さ</source>
        <translation>Kepekatan garis</translation>
    </message>
</context>
<context>
    <name>Shadow</name>
    <message>
        <source>影</source>
        <translation>Bayangan</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Jarak</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
</context>
<context>
    <name>TextureSynthesis</name>
    <message>
        <source>テクスチャ合成</source>
        <translation>Komposisi tekstur</translation>
    </message>
    <message>
        <source>画像の表示方法</source>
        <translation>Tampilan gambar</translation>
    </message>
    <message>
        <source>引き伸ばし</source>
        <translation>Regangkan</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maksimalkan</translation>
    </message>
    <message>
        <source>タイル</source>
        <translation>Ubin</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>Pilih gambar</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Gambar</translation>
    </message>
</context>
<context>
    <name>Vignette</name>
    <message>
        <source>ビネット</source>
        <translation>Vinyet</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Kekuatan</translation>
    </message>
    <message>
        <source>最大ぼかし</source>
        <translation>Buram maksimum</translation>
    </message>
    <message>
        <source>最大色収差</source>
        <translation>Aberasi kromatik maksimum</translation>
    </message>
</context>
<context>
    <name>NestedBlurSlider</name>
    <message>
        <source>範囲</source>
        <translation>Rentang</translation>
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
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
</context>
<context>
    <name>Diffusion</name>
    <message>
        <source>ディフュージョン</source>
        <translation>Difusi</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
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
        <translation>Ambang</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparansi</translation>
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
        <translation>Kekuatan</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparansi</translation>
    </message>
</context>
<context>
    <name>Backlight</name>
    <message>
        <source>バックライト</source>
        <translation>Cahaya latar</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Kekuatan</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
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
        <translation>siklus</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Saturasi</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>発光</source>
        <translation>pendaran</translation>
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
        <translation>Posisi X sumber cahaya</translation>
    </message>
    <message>
        <source>光源の位置 Y</source>
        <translation>Posisi Y sumber cahaya</translation>
    </message>
    <message>
        <source>光度</source>
        <translation>Intensitas cahaya</translation>
    </message>
    <message>
        <source>揺れ</source>
        <translation>Guncangan</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>光条を表示</source>
        <translation>Tampilkan pancaran difraksi</translation>
    </message>
    <message>
        <source>光条の数</source>
        <translation>Jumlah berkas cahaya</translation>
    </message>
    <message>
        <source>光条の長さ</source>
        <translation>Panjang berkas cahaya</translation>
    </message>
    <message>
        <source>レンズフレア（ベール）を表示</source>
        <translation>Tampilkan lens flare (selubung)</translation>
    </message>
    <message>
        <source>ゴーストを表示</source>
        <translation>Tampilkan ghost</translation>
    </message>
    <message>
        <source>ゴーストの形</source>
        <translation>Bentuk ghost</translation>
    </message>
    <message>
        <source>ゴーストの大きさ</source>
        <translation>Ukuran ghost</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）を表示</source>
        <translation>Tampilkan lens flare (tepi)</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の大きさ</source>
        <translation>Ukuran lens flare (tepi)</translation>
    </message>
    <message>
        <source>レンズフレア（エッジ）の強さ</source>
        <translation>Kekuatan lens flare (tepi)</translation>
    </message>
</context>
<context>
    <name>CameraMap</name>
    <message>
        <source>簡易カメラマップ</source>
        <translation>Peta kamera sederhana</translation>
    </message>
    <message>
        <source>消失点を表示</source>
        <translation>Tampilkan titik hilang</translation>
    </message>
    <message>
        <source>消失点 X</source>
        <translation>Titik hilang X</translation>
    </message>
    <message>
        <source>消失点 Y</source>
        <translation>Titik hilang Y</translation>
    </message>
    <message>
        <source>移動 X</source>
        <translation>Gerakan X</translation>
    </message>
    <message>
        <source>移動 Y</source>
        <translation>Gerakan Y</translation>
    </message>
</context>
<context>
    <name>CameraShake</name>
    <message>
        <source>手ぶれ</source>
        <translation>Guncangan kamera</translation>
    </message>
    <message>
        <source>ズーム</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>揺れの速さ X</source>
        <translation>Kecepatan guncangan X</translation>
    </message>
    <message>
        <source>揺れの速さ Y</source>
        <translation>Kecepatan guncangan Y</translation>
    </message>
    <message>
        <source>揺れの大きさ X</source>
        <translation>Besar guncangan X</translation>
    </message>
    <message>
        <source>揺れの大きさ Y</source>
        <translation>Besar guncangan Y</translation>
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
        <translation>Kekuatan</translation>
    </message>
    <message>
        <source>色収差</source>
        <translation>aberasi kromatik</translation>
    </message>
    <message>
        <source>ずれ X</source>
        <translation>Pergeseran X</translation>
    </message>
    <message>
        <source>ずれ Y</source>
        <translation>Pergeseran Y</translation>
    </message>
</context>
<context>
    <name>EditableParticleItem</name>
    <message>
        <source>パーティクル</source>
        <translation>Partikel</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>画像を選択</source>
        <translation>Pilih gambar</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>速度 X</source>
        <translation>Kecepatan X</translation>
    </message>
    <message>
        <source>速度 X のばらつき</source>
        <translation>Variasi kecepatan X</translation>
    </message>
    <message>
        <source>速度 Y</source>
        <translation>Kecepatan Y</translation>
    </message>
    <message>
        <source>速度 Y のばらつき</source>
        <translation>Variasi kecepatan Y</translation>
    </message>
    <message>
        <source>加速度 X</source>
        <translation>Percepatan X</translation>
    </message>
    <message>
        <source>加速度 X のばらつき</source>
        <translation>Variasi percepatan X</translation>
    </message>
    <message>
        <source>加速度 Y</source>
        <translation>Percepatan Y</translation>
    </message>
    <message>
        <source>加速度 Y のばらつき</source>
        <translation>Variasi percepatan Y</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>寿命</source>
        <translation>Masa hidup</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>大きさのばらつき</source>
        <translation>Variasi ukuran</translation>
    </message>
    <message>
        <source>自動回転</source>
        <translation>Rotasi otomatis</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Rotasi</translation>
    </message>
    <message>
        <source>回転のばらつき</source>
        <translation>Variasi rotasi</translation>
    </message>
    <message>
        <source>エミッター X</source>
        <translation>Emitor X</translation>
    </message>
    <message>
        <source>エミッター Y</source>
        <translation>Emitor Y</translation>
    </message>
    <message>
        <source>エミッター W</source>
        <translation>Emitor W</translation>
    </message>
    <message>
        <source>エミッター H</source>
        <translation>Emitor H</translation>
    </message>
    <message>
        <source>乱流</source>
        <translation>Turbulensi</translation>
    </message>
</context>
<context>
    <name>EditableParticle</name>
    <message>
        <source>編集可能パーティクル</source>
        <translation>Partikel yang dapat diedit</translation>
    </message>
    <message>
        <source>パーティクルを追加</source>
        <translation>Tambah partikel</translation>
    </message>
</context>
<context>
    <name>Smoke</name>
    <message>
        <source>煙</source>
        <translation>Asap</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Kecepatan</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Sudut</translation>
    </message>
</context>
<context>
    <name>RainWindow</name>
    <message>
        <source>雨の窓</source>
        <translation>Jendela hujan</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Buram</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>雪</source>
        <translation>Salju</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Kecepatan</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>Terlihat: Kecil</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>Terlihat: Sedang</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>Terlihat: Besar</translation>
    </message>
</context>
<context>
    <name>Dust</name>
    <message>
        <source>ほこり</source>
        <translation>Debu</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>表示 (小)</source>
        <translation>Terlihat: Kecil</translation>
    </message>
    <message>
        <source>表示 (中)</source>
        <translation>Terlihat: Sedang</translation>
    </message>
    <message>
        <source>表示 (大)</source>
        <translation>Terlihat: Besar</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Kecepatan</translation>
    </message>
    <message>
        <source>強度</source>
        <translation>Intensitas</translation>
    </message>
</context>
<context>
    <name>Confetti</name>
    <message>
        <source>紙吹雪</source>
        <translation>Konfeti</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Kecepatan</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Lebar</translation>
    </message>
    <message>
        <source>回転の速さ</source>
        <translation>Kecepatan rotasi</translation>
    </message>
</context>
<context>
    <name>Comet</name>
    <message>
        <source>流れ星</source>
        <translation>Bintang jatuh</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Kecepatan</translation>
    </message>
    <message>
        <source>量</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Saturasi</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Kecerahan</translation>
    </message>
</context>
<context>
    <name>AfterImage</name>
    <message>
        <source>残像</source>
        <translation>Bayangan sisa</translation>
    </message>
    <message>
        <source>ぼかし</source>
        <translation>Buram</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>opasitas</translation>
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
        <translation>Aberasi kromatik</translation>
    </message>
    <message>
        <source>色収差の強さ</source>
        <translation>Kekuatan aberasi kromatik</translation>
    </message>
    <message>
        <source>画面の歪み</source>
        <translation>Distorsi layar</translation>
    </message>
    <message>
        <source>歪みの強さ</source>
        <translation>Kekuatan distorsi</translation>
    </message>
    <message>
        <source>モニター風</source>
        <translation>Gaya monitor</translation>
    </message>
    <message>
        <source>走査線</source>
        <translation>Garis pindai</translation>
    </message>
    <message>
        <source>走査線の速さ</source>
        <translation>Kecepatan garis pindai</translation>
    </message>
    <message>
        <source>走査線の合成量</source>
        <translation>Jumlah campuran garis pindai</translation>
    </message>
    <message>
        <source>走査線の太さ</source>
        <translation>Ukuran garis pindai</translation>
    </message>
    <message>
        <source>ノイズ (ちらつき)</source>
        <translation>Noise (kedip)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ)</source>
        <translation>Noise (geser)</translation>
    </message>
    <message>
        <source>ノイズ (ずれ) の移動時間</source>
        <translation>Waktu tempuh noise (geser)</translation>
    </message>
</context>
<context>
    <name>Posterize</name>
    <message>
        <source>ポスタリゼーション</source>
        <translation>Posterisasi</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>Koreksi kecerahan</translation>
    </message>
    <message>
        <source>階調</source>
        <translation>gradasi nada</translation>
    </message>
</context>
<context>
    <name>RadialBlur</name>
    <message>
        <source>ぼかしの強さ</source>
        <translation>Intensitas buram</translation>
    </message>
    <message>
        <source>ぼかし（放射）</source>
        <translation>Buram (radial)</translation>
    </message>
</context>
<context>
    <name>Saturation</name>
    <message>
        <source>彩度</source>
        <translation>Saturasi</translation>
    </message>
</context>
<context>
    <name>Sharpen</name>
    <message>
        <source>シャープネス</source>
        <translation>Ketajaman</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Kekuatan</translation>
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
        <translation>Batal</translation>
    </message>
    <message>
        <source>スポイト</source>
        <translation>Pipet</translation>
    </message>
    <message>
        <source>彩度の許容範囲</source>
        <translation>Toleransi saturasi</translation>
    </message>
    <message>
        <source>明度の許容範囲</source>
        <translation>Toleransi kecerahan</translation>
    </message>
    <message>
        <source>置換前</source>
        <translation>Sebelum</translation>
    </message>
    <message>
        <source>置換後</source>
        <translation>Sesudah</translation>
    </message>
    <message>
        <source>色相の許容範囲</source>
        <translation>Toleransi rona</translation>
    </message>
    <message>
        <source>色置換</source>
        <translation>Tukar warna</translation>
    </message>
</context>
<context>
    <name>TintTritone</name>
    <message>
        <source>カラートーン</source>
        <translation>Nada warna</translation>
    </message>
    <message>
        <source>シャドウ</source>
        <translation>Bayangan</translation>
    </message>
    <message>
        <source>トーン数</source>
        <translation>Jumlah nada</translation>
    </message>
    <message>
        <source>ハイライト</source>
        <translation>Sorotan</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>中間色</source>
        <translation>Nada tengah</translation>
    </message>
</context>
<context>
    <name>Woble</name>
    <message>
        <source>ゆらぎ</source>
        <translation>Goyangan</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Kekuatan</translation>
    </message>
    <message>
        <source>複雑さ</source>
        <translation>Kompleksitas</translation>
    </message>
</context>
<context>
    <name>ColorCorrectionController</name>
    <message>
        <source>ブレンドカラー</source>
        <translation>Warna campuran</translation>
    </message>
    <message>
        <source>色調補正（%1）</source>
        <translation>Koreksi warna (%1)</translation>
    </message>
</context>
<context>
    <name>EffectWindow</name>
    <message>
        <source>エフェクト設定</source>
        <translation>Pengaturan efek</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>Keseluruhan</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Latar</translation>
    </message>
    <message>
        <source>全てリセット</source>
        <translation>Atur ulang semua</translation>
    </message>
    <message>
        <source>背景をリセット</source>
        <translation>Atur ulang latar</translation>
    </message>
    <message>
        <source>モデルをリセット</source>
        <translation>Atur ulang model</translation>
    </message>
    <message>
        <source>全体をリセット</source>
        <translation>Atur ulang keseluruhan</translation>
    </message>
</context>
<context>
    <name>LayerController</name>
    <message>
        <source>リセット</source>
        <translation>Atur ulang</translation>
    </message>
</context>
<context>
    <name>ShaderController</name>
    <message>
        <source>βマークのついたエフェクトは開発中です。</source>
        <translation>Efek bertanda beta masih dalam pengembangan.</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>エフェクトを追加</source>
        <translation>Tambah efek</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>パーティクル</source>
        <translation>Partikel</translation>
    </message>
    <message>
        <source>新着</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>特殊効果（%1）</source>
        <translation>Efek khusus (%1)</translation>
    </message>
    <message>
        <source>現在設定しているプラグインは将来 &lt;br&gt;使えなくなる可能性があります。</source>
        <translation>Plugin yang diatur saat ini &lt;br&gt;mungkin tidak dapat digunakan di masa mendatang.</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Tambah</translation>
    </message>
</context>
<context>
    <name>AmbientLight</name>
    <message>
        <source>ウィンドウ</source>
        <translation>Jendela</translation>
    </message>
    <message>
        <source>グラデーションを適用</source>
        <translation>Terapkan gradasi</translation>
    </message>
    <message>
        <source>ディスプレイ</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opasitas</translation>
    </message>
    <message>
        <source>参照する画面を選択</source>
        <translation>Pilih layar referensi</translation>
    </message>
    <message>
        <source>環境光</source>
        <translation>Pencahayaan lingkungan</translation>
    </message>
    <message>
        <source>終了位置</source>
        <translation>Posisi akhir</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Sudut</translation>
    </message>
    <message>
        <source>開始位置</source>
        <translation>Posisi awal</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::MotionRecorderContext</name>
    <message>
        <source>モーションを書き出せませんでした。 %1</source>
        <translation>Gerakan tidak dapat diekspor. %1</translation>
    </message>
    <message>
        <source>動画ファイルを選択</source>
        <translation>Pilih file video</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>dtk</translation>
    </message>
    <message>
        <source>音声のみ</source>
        <translation>Hanya audio</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Perhatian</translation>
    </message>
    <message>
        <source>実験的機能のため非常に重い可能性があります</source>
        <translation>Ini fitur pra-rilis dan mungkin berjalan sangat lambat.</translation>
    </message>
    <message>
        <source>録画中...</source>
        <translation>Merekam...</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Hentikan</translation>
    </message>
</context>
<context>
    <name>MotionRecorderWindow</name>
    <message>
        <source>アニメーションデータ作成</source>
        <translation>Buat data animasi</translation>
    </message>
    <message>
        <source>物理演算パラメータを表示</source>
        <translation>Tampilkan parameter fisika</translation>
    </message>
    <message>
        <source>物理演算パラメータを非表示</source>
        <translation>Sembunyikan parameter fisika</translation>
    </message>
    <message>
        <source>対象モデル:</source>
        <translation>Model target:</translation>
    </message>
    <message>
        <source>録画</source>
        <translation>Rekam</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>録画中</source>
        <translation>Merekam</translation>
    </message>
    <message>
        <source>ファイル読み込み</source>
        <translation>Impor file</translation>
    </message>
    <message>
        <source>スムージング:</source>
        <translation>Penghalusan:</translation>
    </message>
    <message>
        <source>すべてのパラメータを書き出し対象に選択/解除</source>
        <translation>Pilih/batalkan semua parameter yang akan diekspor</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>録画したモーションを再生/停止</source>
        <translation>Putar/hentikan gerakan yang direkam</translation>
    </message>
    <message>
        <source>タイムライン</source>
        <translation>Linimasa</translation>
    </message>
    <message>
        <source>先頭に戻る</source>
        <translation>Kembali ke frame pertama</translation>
    </message>
    <message>
        <source>1フレーム前に戻る</source>
        <translation>Frame sebelumnya</translation>
    </message>
    <message>
        <source>再生/一時停止</source>
        <translation>Putar/jeda</translation>
    </message>
    <message>
        <source>1フレーム進む</source>
        <translation>Frame berikutnya</translation>
    </message>
    <message>
        <source>末尾に移動</source>
        <translation>Ke frame terakhir</translation>
    </message>
    <message>
        <source>速度:</source>
        <translation>Kecepatan:</translation>
    </message>
    <message>
        <source>ループ再生</source>
        <translation>Putar berulang</translation>
    </message>
    <message>
        <source>パラメータを選択してください</source>
        <translation>Pilih parameter</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm.ui</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>Perkecil (linimasa)</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>Perbesar (linimasa)</translation>
    </message>
</context>
<context>
    <name>MotionCanvasForm</name>
    <message>
        <source>タイムラインを縮小表示</source>
        <translation>Perkecil (linimasa)</translation>
    </message>
    <message>
        <source>タイムラインを拡大表示</source>
        <translation>Perbesar (linimasa)</translation>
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
        <translation>Kanada (Timur)</translation>
    </message>
    <message>
        <source>中国本土</source>
        <translation>Tiongkok Daratan</translation>
    </message>
    <message>
        <source>ヨーロッパ</source>
        <translation>Eropa</translation>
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
        <translation>Jepang</translation>
    </message>
    <message>
        <source>南アフリカ</source>
        <translation>Afrika Selatan</translation>
    </message>
    <message>
        <source>南米</source>
        <translation>Amerika Selatan</translation>
    </message>
    <message>
        <source>韓国</source>
        <translation>Korea Selatan</translation>
    </message>
    <message>
        <source>トルコ</source>
        <translation>Turkiye</translation>
    </message>
    <message>
        <source>アラブ首長国連邦</source>
        <translation>Uni Emirat Arab</translation>
    </message>
    <message>
        <source>アメリカ（東）</source>
        <translation>Amerika (Timur)</translation>
    </message>
    <message>
        <source>アメリカ（西）</source>
        <translation>Amerika (Barat)</translation>
    </message>
    <message>
        <source>アメリカ（南中部）</source>
        <translation>Amerika (Tengah Selatan)</translation>
    </message>
    <message>
        <source>ロシア</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>ロシア（東）</source>
        <translation>Rusia (Timur)</translation>
    </message>
    <message>
        <source>入室に失敗しました。一度切断しますので、再度お試しください。</source>
        <translation>Gagal masuk ke ruang. Coba lagi.</translation>
    </message>
    <message>
        <source>入室に失敗しました。部屋の人数が上限を超えています。</source>
        <translation>Gagal masuk ke ruang. Jumlah orang di ruang melebihi batas.</translation>
    </message>
    <message>
        <source>存在しないルームIDが一定回数連続して入力されたため、コラボ機能の使用が3分間ロックされます。&lt;br/&gt;時間を空けて再度お試しください。</source>
        <translation>Fungsi kolaborasi dikunci selama 3 menit karena terlalu banyak percobaan menyambung ke ID ruang yang tidak ada. &lt;br/&gt;Coba lagi nanti.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>入室に失敗しました。ID等確認の上、再度お試しください。</source>
        <translation>Gagal masuk ke ruang. Periksa ID Anda, dll., lalu coba lagi.</translation>
    </message>
    <message>
        <source>ルームIDが存在しません。</source>
        <translation>ID ruang tidak ada.</translation>
    </message>
    <message>
        <source>入室に失敗しました。再度お試しください。</source>
        <translation>Gagal masuk ke ruang. Coba lagi.</translation>
    </message>
    <message>
        <source>接続に失敗しました。ネットワーク接続を確認して再度お試しください。</source>
        <translation>Gagal terhubung. Periksa koneksi jaringan Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>接続エラー</source>
        <translation>Kesalahan koneksi</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm.ui</name>
    <message>
        <source>ルームを作る</source>
        <translation>Buat ruang</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>Gabung ke ruang</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>ID ruang</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* ID ruang tidak valid</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* Nama pengguna maksimal 16 karakter</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* Nama pengguna belum diatur</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>Kirim data model</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>Model dan data parameternya akan dikirim ke rekan kolaborasi&lt;br&gt;(Data model dihapus saat Anda keluar dari ruang)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>Kirim data pelacakan</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>Data pelacakan kamera akan dikirim ke rekan kolaborasi&lt;br&gt;(Data model tidak dikirim; rekan kolaborasi yang mengatur modelnya.)</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>Pilih pelacakan</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* Pelacakan belum dipilih</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>Buat ruang</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>Gabung</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinForm</name>
    <message>
        <source>ルームを作る</source>
        <translation>Buat ruang</translation>
    </message>
    <message>
        <source>ルームに参加</source>
        <translation>Gabung ke ruang</translation>
    </message>
    <message>
        <source>ルームID</source>
        <translation>ID ruang</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>※ ルームIDが不正な値です</source>
        <translation>* ID ruang tidak valid</translation>
    </message>
    <message>
        <source>サーバー</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>ユーザー名</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>※ ユーザー名は16文字以内である必要があります</source>
        <translation>* Nama pengguna maksimal 16 karakter</translation>
    </message>
    <message>
        <source>※ ユーザー名が設定されていません</source>
        <translation>* Nama pengguna belum diatur</translation>
    </message>
    <message>
        <source>モデルデータ送信</source>
        <translation>Kirim data model</translation>
    </message>
    <message>
        <source>コラボ相手にモデルとそのパラメータデータを送信します&lt;br&gt;（退出時に、送信したモデルデータは削除されます）</source>
        <translation>Model dan data parameternya akan dikirim ke rekan kolaborasi&lt;br&gt;(Data model dihapus saat Anda keluar dari ruang)</translation>
    </message>
    <message>
        <source>トラッキングデータ送信</source>
        <translation>Kirim data pelacakan</translation>
    </message>
    <message>
        <source>コラボ相手にカメラのトラッキングデータを送信します&lt;br&gt;（モデルは送信されず、コラボ相手がモデルを設定します）</source>
        <translation>Data pelacakan kamera akan dikirim ke rekan kolaborasi&lt;br&gt;(Data model tidak dikirim; rekan kolaborasi yang mengatur modelnya.)</translation>
    </message>
    <message>
        <source>トラッキングを選択</source>
        <translation>Pilih pelacakan</translation>
    </message>
    <message>
        <source>※ トラッキングが選択されていません</source>
        <translation>* Pelacakan belum dipilih</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>ルーム作成</source>
        <translation>Buat ruang</translation>
    </message>
    <message>
        <source>参加する</source>
        <translation>Gabung</translation>
    </message>
</context>
<context>
    <name>CollaborationJoinWindow</name>
    <message>
        <source>ルームに入る</source>
        <translation>Masuk ruang</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm.ui</name>
    <message>
        <source>ルームID</source>
        <translation>ID ruang</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sinkronkan gerakan model</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(keseluruhan)</translation>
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
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>Keluar dari ruang kolaborasi</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomForm</name>
    <message>
        <source>ルームID</source>
        <translation>ID ruang</translation>
    </message>
    <message>
        <source>コピーしました</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sinkronkan gerakan model</translation>
    </message>
    <message>
        <source>(全体)</source>
        <translation>(keseluruhan)</translation>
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
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>コラボルームからの退出</source>
        <translation>Keluar dari ruang kolaborasi</translation>
    </message>
</context>
<context>
    <name>CollaborationRoomWindow</name>
    <message>
        <source>コラボルーム</source>
        <translation>Ruang</translation>
    </message>
    <message>
        <source>退出確認</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>コラボルームから退出しますか？
ルーム内に参加者がいる場合は、
再入室できます。</source>
        <translation>Keluar dari ruang kolaborasi?
Jika masih ada peserta di ruang,
Anda dapat bergabung kembali.</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm.ui</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sinkronkan gerakan model</translation>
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
        <translation>Jendela yang sama</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>Jendela baru</translation>
    </message>
</context>
<context>
    <name>CollaborationUserDelegateForm</name>
    <message>
        <source>モデル移動の同期</source>
        <translation>Sinkronkan gerakan model</translation>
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
        <translation>Jendela yang sama</translation>
    </message>
    <message>
        <source>別ウィンドウ</source>
        <translation>Jendela baru</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::CollaborationContext</name>
    <message>
        <source>[C901] カメラが選択されていません</source>
        <translation>[C901] Tidak ada kamera yang dipilih</translation>
    </message>
    <message>
        <source>[C902] ユーザー名が不正です</source>
        <translation>[C902] Nama pengguna tidak valid</translation>
    </message>
    <message>
        <source>[C903] ルームIDが不正です</source>
        <translation>[C903] ID ruang tidak valid</translation>
    </message>
    <message>
        <source>[C900] 入室に失敗しました</source>
        <translation>[C900] Gagal masuk ke ruang</translation>
    </message>
    <message>
        <source>[C300] ネットワークが不安定のため切断されました。続けるには再接続してください。</source>
        <translation>[C300] Terputus karena jaringan tidak stabil. Hubungkan ulang untuk melanjutkan.</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption.ui</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>Pilih templat</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nama file</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Sudah ada file dengan nama yang sama</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Buat</translation>
    </message>
</context>
<context>
    <name>ScriptCreateOption</name>
    <message>
        <source>テンプレートを選択</source>
        <translation>Pilih templat</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nama file</translation>
    </message>
    <message>
        <source>※ 同じ名前のファイルが存在します</source>
        <translation>* Sudah ada file dengan nama yang sama</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Buat</translation>
    </message>
</context>
<context>
    <name>ScriptDownloadOption.ui</name>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Unduh</translation>
    </message>
</context>
<context>
    <name>ScriptDownloadOption</name>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Unduh</translation>
    </message>
</context>
<context>
    <name>ScriptForm.ui</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>Aktifkan skrip</translation>
    </message>
</context>
<context>
    <name>ScriptForm</name>
    <message>
        <source>スクリプトを有効にする</source>
        <translation>Aktifkan skrip</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer.ui</name>
    <message>
        <source>自動スクロール</source>
        <translation>Gulir otomatis</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>Bungkus teks</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Bersihkan</translation>
    </message>
</context>
<context>
    <name>ScriptLogViewer</name>
    <message>
        <source>自動スクロール</source>
        <translation>Gulir otomatis</translation>
    </message>
    <message>
        <source>折り返し</source>
        <translation>Bungkus teks</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Bersihkan</translation>
    </message>
</context>
<context>
    <name>ScriptWindow</name>
    <message>
        <source>スクリプトマネージャー</source>
        <translation>Pengelola skrip</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Buat</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Muat ulang</translation>
    </message>
    <message>
        <source>テンプレートフォルダを開く</source>
        <translation>Buka folder templat</translation>
    </message>
    <message>
        <source>すべて展開</source>
        <translation>Buka semua</translation>
    </message>
    <message>
        <source>すべて閉じる</source>
        <translation>Tutup semua</translation>
    </message>
    <message>
        <source>APIリファレンス</source>
        <translation>Referensi API</translation>
    </message>
    <message>
        <source>テンプレートを選択</source>
        <translation>Pilih templat</translation>
    </message>
    <message>
        <source>アプリケーション</source>
        <translation>Aplikasi</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ScriptTemplateList</name>
    <message>
        <source>空のテンプレート</source>
        <translation>Templat kosong</translation>
    </message>
</context>
<context>
    <name>AccountManagementWindow</name>
    <message>
        <source>selvo アカウント</source>
        <translation>Akun selvo</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm.ui</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>Nama pengguna selvo:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>Simpan info masuk</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>AccountManagementForm</name>
    <message>
        <source>selvo ユーザー名:</source>
        <translation>Nama pengguna selvo:</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>ログイン情報を保存する</source>
        <translation>Simpan info masuk</translation>
    </message>
    <message>
        <source>ログアウト</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>Account::JsInterface</name>
    <message>
        <source>インターネットに接続してください。&lt;br&gt;現在オフラインです。接続を確認しselvo VEVOを再起動してください。</source>
        <translation>Sambungkan ke internet.&lt;br&gt;Anda sedang offline. Periksa koneksi dan mulai ulang selvo VEVO.</translation>
    </message>
    <message>
        <source>認証サーバとの通信に失敗しました。&lt;br&gt;ネットワーク接続を確認しselvo VEVOを再起動してください。</source>
        <translation>Komunikasi dengan server autentikasi gagal.&lt;br&gt;Periksa koneksi jaringan dan mulai ulang selvo VEVO.</translation>
    </message>
    <message>
        <source>処理中です。もしこの画面から変化がない場合、&lt;br/&gt;時間をおいてからselvo VEVOを再起動してください。&lt;br&gt;また、PCの日付・時刻が正しいかご確認ください。</source>
        <translation>Sedang diproses.&lt;br&gt;Jika layar ini tidak berubah, mulai ulang selvo VEVO setelah beberapa saat.&lt;br&gt;Pastikan juga tanggal dan waktu di PC Anda benar.</translation>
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
        <translation>Daftar item</translation>
    </message>
    <message>
        <source>Tavrinアイテム</source>
        <translation>Item Tavrin</translation>
    </message>
    <message>
        <source>アニメーションアイテム</source>
        <translation>Item animasi</translation>
    </message>
    <message>
        <source>静止画アイテム</source>
        <translation>Item gambar diam</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Cari</translation>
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
        <translation>FPS animasi</translation>
    </message>
    <message>
        <source>スムージング</source>
        <translation>Penghalusan</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>アイテムを置く</source>
        <translation>Tambah item</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>アイテム設定の読込</source>
        <translation>Muat pengaturan item</translation>
    </message>
    <message>
        <source>アイテムを全てダウンロード</source>
        <translation>Unduh semua item</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを非表示</source>
        <translation>Sembunyikan item yang belum diunduh</translation>
    </message>
    <message>
        <source>未ダウンロードのアイテムを表示</source>
        <translation>Tampilkan item yang belum diunduh</translation>
    </message>
    <message>
        <source>アイテムの削除</source>
        <translation>Hapus item</translation>
    </message>
    <message>
        <source>selvo VEVOからアイテムを削除します。
よろしいですか？</source>
        <translation>Item akan dihapus dari selvo VEVO.
Anda yakin?</translation>
    </message>
    <message>
        <source>アイテムの更新</source>
        <translation>Perbarui item</translation>
    </message>
    <message>
        <source>アイテムを更新します。上書きされますがよろしいですか？</source>
        <translation>Item akan diperbarui dan ditimpa. Anda yakin?</translation>
    </message>
    <message>
        <source>※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>*Jika muncul di atas item asli Anda, ganti nama foldernya.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message>
        <source>アイテム設定の保存</source>
        <translation>Simpan pengaturan item</translation>
    </message>
    <message>
        <source>読み込んだ設定を保存しますか？</source>
        <translation>Simpan pengaturan yang dimuat?</translation>
    </message>
</context>
<context>
    <name>ModelListWindow</name>
    <message>
        <source>モデル一覧</source>
        <translation>Daftar model</translation>
    </message>
    <message>
        <source>モデル</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>新規ウィンドウで開く</source>
        <translation>Buka di jendela baru</translation>
    </message>
    <message>
        <source>同じウィンドウに追加</source>
        <translation>Tambah ke jendela yang sama</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>モデルを全てダウンロード</source>
        <translation>Unduh semua model</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを非表示</source>
        <translation>Sembunyikan model yang belum diunduh</translation>
    </message>
    <message>
        <source>未ダウンロードのモデルを表示</source>
        <translation>Tampilkan model yang belum diunduh</translation>
    </message>
    <message>
        <source>モデルの上書き保存</source>
        <translation>Timpa model</translation>
    </message>
    <message>
        <source>同名のモデルフォルダが存在します。
上書きしてよろしいですか？</source>
        <translation>Folder model dengan nama yang sama sudah ada.
Ingin menimpanya?</translation>
    </message>
    <message>
        <source>モデルの削除</source>
        <translation>Hapus model</translation>
    </message>
    <message>
        <source>selvo VEVOからモデルを削除します。
よろしいですか？</source>
        <translation>Model akan dihapus dari selvo VEVO.
Anda yakin?</translation>
    </message>
    <message>
        <source>モデルの更新</source>
        <translation>Perbarui model</translation>
    </message>
    <message>
        <source>モデルを更新します。上書きされますがよろしいですか？</source>
        <translation>Model akan diperbarui dan ditimpa. Anda yakin?</translation>
    </message>
    <message>
        <source>※オリジナルのモデルに表示される場合は、フォルダ名を変更してください。</source>
        <translation>* Jika ini model asli Anda, ganti dulu nama foldernya.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Kirim model ke iPhone</translation>
    </message>
    <message>
        <source>マーケット</source>
        <translation>Marketplace</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Buka folder</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelContext</name>
    <message>
        <source>[E000]登録に失敗しました。 %1</source>
        <translation>[E000] Gagal mendaftarkan. %1</translation>
    </message>
    <message>
        <source>[E100]モデルの登録解除に失敗しました。 %1</source>
        <translation>[E100] Gagal membatalkan pendaftaran model. %1</translation>
    </message>
    <message>
        <source>[E400]モデルのダウンロードに失敗しました。 %1</source>
        <translation>[E400] Gagal mengunduh model. %1</translation>
    </message>
    <message>
        <source>[L010]読み込みに失敗しました。</source>
        <translation>[L010] Gagal memuat.</translation>
    </message>
    <message>
        <source>[L100]保存に失敗しました。 %1</source>
        <translation>[L100] Gagal menyimpan. %1</translation>
    </message>
    <message>
        <source>モデル "%1" を登録しましたが、%2 を読み込めないため開けません</source>
        <translation>Model "%1" telah didaftarkan, tetapi tidak dapat dibuka: %2 tidak dapat dibaca</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::RegisteredModelList</name>
    <message>
        <source>[E302]モデルアイコンの登録に失敗しました。</source>
        <translation>[E302] Gagal mendaftarkan ikon model.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::BackgroundContext</name>
    <message>
        <source>不明な画像ファイル形式です</source>
        <translation>Format file gambar tidak dikenal</translation>
    </message>
    <message>
        <source>画像ファイルではありません</source>
        <translation>Bukan file gambar</translation>
    </message>
    <message>
        <source>不明な動画ファイル形式です</source>
        <translation>Format file video tidak dikenal</translation>
    </message>
    <message>
        <source>動画ファイルではありません</source>
        <translation>Bukan file video</translation>
    </message>
    <message>
        <source>[E001] Failed to register item. %1</source>
        <translation>[E001] Gagal mendaftarkan item. %1</translation>
    </message>
    <message>
        <source>[E101] アイテムの削除に失敗しました。 %1</source>
        <translation>[E101] Gagal menghapus item. %1</translation>
    </message>
    <message>
        <source>[E400] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E400] Gagal mengunduh latar. %1</translation>
    </message>
    <message>
        <source>[E401] 背景のダウンロードに失敗しました。 %1</source>
        <translation>[E401] Gagal mengunduh latar. %1</translation>
    </message>
</context>
<context>
    <name>BackgroundWindow</name>
    <message>
        <source>背景設定</source>
        <translation>Pengaturan latar</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>単色</source>
        <translation>Warna tunggal</translation>
    </message>
    <message>
        <source>透過</source>
        <translation>Transparan</translation>
    </message>
    <message>
        <source>動画</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>透過背景</source>
        <translation>Transparan</translation>
    </message>
    <message>
        <source>キャプチャ透過</source>
        <translation>Tangkap transparansi</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>背景に設定</source>
        <translation>Jadikan latar</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>背景を全てダウンロード</source>
        <translation>Unduh semua latar</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を非表示</source>
        <translation>Sembunyikan latar yang belum diunduh</translation>
    </message>
    <message>
        <source>未ダウンロードの背景を表示</source>
        <translation>Tampilkan latar yang belum diunduh</translation>
    </message>
    <message>
        <source>ファイル確認</source>
        <translation>Konfirmasi file</translation>
    </message>
    <message>
        <source>ファイルサイズが100MBを超えています。
このファイルを追加しますか？</source>
        <translation>Ukuran file melebihi 100MB. 
Tambahkan file ini?</translation>
    </message>
    <message>
        <source>画像の削除</source>
        <translation>Hapus gambar</translation>
    </message>
    <message>
        <source>selvo VEVOから画像を削除します。
よろしいですか？</source>
        <translation>Gambar ini akan dihapus dari selvo VEVO.
Yakin ingin melanjutkan?</translation>
    </message>
    <message>
        <source>背景の更新</source>
        <translation>Pembaruan latar</translation>
    </message>
    <message>
        <source>背景を更新します。上書きされますがよろしいですか？

※オリジナルのアイテムに表示される場合は、フォルダ名を変更してください。</source>
        <translation>Latar akan diperbarui. Yakin ingin menimpa? 

*Ganti nama folder jika muncul di item asli.</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>Jangan konfirmasi lain kali</translation>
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
        <translation>1. Informasi log hanya digunakan untuk menyelidiki masalah yang Anda laporkan dan diperlakukan sebagai informasi rahasia.</translation>
    </message>
    <message>
        <source>2. 調査のため、同等の守秘義務を負う委託先に開示することがあります。</source>
        <translation>2. Untuk penyelidikan, informasi dapat diungkapkan kepada kontraktor yang terikat kewajiban kerahasiaan yang sama.</translation>
    </message>
    <message>
        <source>3. 調査結果は、個人を特定できない形で他のユーザーに共有することがあります。</source>
        <translation>3. Hasilnya dapat dibagikan kepada pengguna lain dalam bentuk yang tidak mengidentifikasi siapa pun.</translation>
    </message>
</context>
<context>
    <name>ConsistencyWindow</name>
    <message>
        <source>vdi3.json との不整合が検出されました。</source>
        <translation>Ditemukan ketidaksesuaian dengan vdi3.json.</translation>
    </message>
    <message>
        <source>vdi3.json との不整合は検出されませんでした。</source>
        <translation>Tidak ditemukan ketidaksesuaian dengan vdi3.json.</translation>
    </message>
    <message>
        <source>ここには vdi3.json との不整合について表示されます。</source>
        <translation>Ketidaksesuaian dengan vdi3.json ditampilkan di sini.</translation>
    </message>
    <message>
        <source>整合性チェック</source>
        <translation>Periksa kesesuaian</translation>
    </message>
</context>
<context>
    <name>ShortcutRow</name>
    <message>
        <source>キーが重複しています</source>
        <translation>Tombol duplikat</translation>
    </message>
    <message>
        <source>画面非アクティブ時にショートカットを有効にする</source>
        <translation>Aktifkan pintasan di latar belakang</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>ポート・IPアドレスとは（Wi-Fi接続）</source>
        <translation>Port dan alamat IP (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続方法について（Wi-Fi接続）</source>
        <translation>Cara menghubungkan (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続方法について（USB接続）</source>
        <translation>Cara menghubungkan (USB)</translation>
    </message>
    <message>
        <source>テザリングについて（USB接続）</source>
        <translation>Tentang tethering (USB)</translation>
    </message>
    <message>
        <source>接続できない時について（Wi-Fi接続）</source>
        <translation>Saat tidak bisa terhubung (Wi-Fi)</translation>
    </message>
    <message>
        <source>接続できない時について（USB接続）</source>
        <translation>Saat tidak bisa terhubung (USB)</translation>
    </message>
    <message>
        <source>保存先について</source>
        <translation>Lokasi penyimpanan gambar</translation>
    </message>
    <message>
        <source>保存形式について</source>
        <translation>Tentang format file</translation>
    </message>
    <message>
        <source>背景透過について</source>
        <translation>Tentang latar transparan</translation>
    </message>
    <message>
        <source>簡易撮影機能について</source>
        <translation>Tentang jepretan cepat</translation>
    </message>
    <message>
        <source>バージョン間における互換性について</source>
        <translation>Kompatibilitas antarversi</translation>
    </message>
    <message>
        <source>同時接続可能人数について</source>
        <translation>Berapa orang yang bisa bergabung</translation>
    </message>
    <message>
        <source>コラボ時のモデル送信可能容量について</source>
        <translation>Ukuran model dalam kolaborasi</translation>
    </message>
    <message>
        <source>コラボ時のアイテム送信可能最大数について</source>
        <translation>Item dalam kolaborasi</translation>
    </message>
    <message>
        <source>左右の目パチと眉を揃える機能とは</source>
        <translation>Menyamakan kedua mata dan alis</translation>
    </message>
    <message>
        <source>同期率とは</source>
        <translation>Apa itu tingkat sinkronisasi</translation>
    </message>
    <message>
        <source>リップシンク機能とは</source>
        <translation>Apa itu sinkronisasi bibir</translation>
    </message>
    <message>
        <source>機能説明</source>
        <translation>Cara kerjanya</translation>
    </message>
    <message>
        <source>使い方（簡単）</source>
        <translation>Cara pakai (dasar)</translation>
    </message>
    <message>
        <source>使い方（応用）</source>
        <translation>Cara pakai (lanjutan)</translation>
    </message>
    <message>
        <source>使い方</source>
        <translation>Cara pakai</translation>
    </message>
    <message>
        <source>エフェクト機能とは</source>
        <translation>Apa itu efek</translation>
    </message>
    <message>
        <source>プリセットの使い方</source>
        <translation>Menggunakan preset</translation>
    </message>
    <message>
        <source>特殊効果の最大数</source>
        <translation>Jumlah maksimum efek khusus</translation>
    </message>
    <message>
        <source>Vantor連携とは</source>
        <translation>Apa itu tautan Vantor</translation>
    </message>
    <message>
        <source>Vantor連携機能の使い方</source>
        <translation>Menggunakan tautan Vantor</translation>
    </message>
    <message>
        <source>各オプションについて</source>
        <translation>Tentang tiap opsi</translation>
    </message>
    <message>
        <source>シーン機能とは</source>
        <translation>Apa itu adegan</translation>
    </message>
    <message>
        <source>シーン機能の使い方</source>
        <translation>Menggunakan adegan</translation>
    </message>
    <message>
        <source>プラグイン機能とは</source>
        <translation>Apa itu plugin</translation>
    </message>
    <message>
        <source>プラグインダウンロード</source>
        <translation>Mengunduh plugin</translation>
    </message>
    <message>
        <source>プラグインの使い方</source>
        <translation>Menggunakan plugin</translation>
    </message>
    <message>
        <source>送信方法について</source>
        <translation>Cara mengirim</translation>
    </message>
    <message>
        <source>送信失敗するときについて</source>
        <translation>Saat pengiriman gagal</translation>
    </message>
    <message>
        <source>IPアドレスはネットワーク上のこのPCの住所、ポートはその中の受付番号です。スマートフォンのアプリに両方を入力すると、同じWi-Fiの中でこのPCに接続できます。</source>
        <translation>Alamat IP adalah alamat PC ini di jaringan, dan port adalah nomor tempat PC menjawab. Masukkan keduanya di aplikasi ponsel untuk terhubung ke PC ini dalam Wi-Fi yang sama.</translation>
    </message>
    <message>
        <source>PCとスマートフォンを同じWi-Fiにつなぎ、この画面に表示されたIPアドレスとポートをアプリに入力して接続してください。</source>
        <translation>Sambungkan PC dan ponsel ke Wi-Fi yang sama, lalu masukkan alamat IP dan port yang ditampilkan di sini ke aplikasi dan hubungkan.</translation>
    </message>
    <message>
        <source>スマートフォンをUSBケーブルでPCにつなぎ、端末の信頼を許可してからアプリで接続してください。</source>
        <translation>Sambungkan ponsel ke PC dengan kabel USB, izinkan perangkat memercayai PC ini, lalu hubungkan dari aplikasi.</translation>
    </message>
    <message>
        <source>USB接続ではスマートフォンのテザリングを使うことがあります。通信量が発生する場合があるため、契約内容をご確認ください。</source>
        <translation>Koneksi USB mungkin memakai tethering ponsel. Ini dapat memakai data seluler, jadi periksa paket Anda.</translation>
    </message>
    <message>
        <source>PCとスマートフォンが同じネットワークにあるか、ファイアウォールがポートを遮断していないかを確認してください。</source>
        <translation>Pastikan PC dan ponsel berada di jaringan yang sama dan tidak ada firewall yang memblokir port.</translation>
    </message>
    <message>
        <source>ケーブルを抜き差しし、端末のロックを解除した状態で再度お試しください。</source>
        <translation>Cabut dan pasang kembali kabel, lalu coba lagi dengan ponsel tidak terkunci.</translation>
    </message>
    <message>
        <source>スクリーンショットはオプションの「スクリーンショットの保存場所」に保存されます。保存場所はいつでも変更できます。</source>
        <translation>Tangkapan layar disimpan di lokasi tangkapan layar pada opsi. Anda dapat mengubahnya kapan saja.</translation>
    </message>
    <message>
        <source>画像はPNG形式で保存されます。</source>
        <translation>Gambar disimpan sebagai file PNG.</translation>
    </message>
    <message>
        <source>背景を透過に設定していると、背景のない画像として保存されます。</source>
        <translation>Dengan latar transparan, gambar disimpan tanpa latar.</translation>
    </message>
    <message>
        <source>ショートカットキーを設定すると、プレビューを開かずにすぐ撮影できます。</source>
        <translation>Dengan tombol pintasan yang diatur, gambar langsung diambil tanpa membuka pratinjau.</translation>
    </message>
    <message>
        <source>コラボはできるだけ同じバージョンのアプリ同士で行ってください。バージョンが異なると一部の機能が使えないことがあります。</source>
        <translation>Sebisa mungkin, berkolaborasilah dengan versi aplikasi yang sama. Dengan versi berbeda, beberapa fungsi mungkin tidak berjalan.</translation>
    </message>
    <message>
        <source>1つのルームには最大8人まで参加できます。</source>
        <translation>Hingga 8 orang dapat bergabung dalam satu ruang.</translation>
    </message>
    <message>
        <source>コラボで送信できるモデルの容量には上限があります。大きすぎるモデルは送信できません。</source>
        <translation>Model yang dikirim dalam kolaborasi memiliki batas ukuran. Model yang terlalu besar tidak dapat dikirim.</translation>
    </message>
    <message>
        <source>コラボで送信できるアイテムの数には上限があります。</source>
        <translation>Jumlah item yang dapat dikirim dalam kolaborasi terbatas.</translation>
    </message>
    <message>
        <source>左右の目の開閉と眉の動きを揃えて、自然なまばたきにする機能です。</source>
        <translation>Menggerakkan kedua mata dan alis bersamaan untuk kedipan yang alami.</translation>
    </message>
    <message>
        <source>左右をどれだけ揃えるかの割合です。値が大きいほど左右が同じ動きになります。</source>
        <translation>Seberapa dekat kedua sisi saling mengikuti. Makin tinggi nilainya, makin mirip gerakannya.</translation>
    </message>
    <message>
        <source>マイクの音声に合わせてモデルの口を動かす機能です。</source>
        <translation>Menggerakkan mulut model mengikuti suara mikrofon.</translation>
    </message>
    <message>
        <source>音声の大きさから口の開き具合を求めます。感度を調整すると反応が変わります。</source>
        <translation>Mulut terbuka sesuai kerasnya suara. Sensitivitas mengubah reaksinya.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。</source>
        <translation>Pilih mikrofon dan aktifkan sinkronisasi bibir.</translation>
    </message>
    <message>
        <source>パラメータごとに反応の強さを調整できます。</source>
        <translation>Kekuatannya dapat diatur untuk tiap parameter.</translation>
    </message>
    <message>
        <source>マイクを選び、リップシンクをオンにしてください。パラメータごとに反応の強さを調整できます。</source>
        <translation>Pilih mikrofon dan aktifkan sinkronisasi bibir. Kekuatannya dapat diatur untuk tiap parameter.</translation>
    </message>
    <message>
        <source>背景やモデルに色調補正や特殊効果をかける機能です。</source>
        <translation>Menerapkan koreksi warna dan efek khusus ke latar dan model.</translation>
    </message>
    <message>
        <source>よく使う組み合わせをプリセットとして保存し、いつでも呼び出せます。</source>
        <translation>Simpan kombinasi yang sering dipakai sebagai preset dan panggil kapan saja.</translation>
    </message>
    <message>
        <source>特殊効果は1つの対象につき10個まで追加できます。</source>
        <translation>Hingga 10 efek khusus dapat ditambahkan ke satu target.</translation>
    </message>
    <message>
        <source>モデル編集ソフトとつないで、編集中のモデルをそのまま動かせる機能です。</source>
        <translation>Terhubung ke editor model sehingga model yang sedang diedit langsung bergerak di sini.</translation>
    </message>
    <message>
        <source>編集ソフト側で連携を開始し、この画面から接続してください。</source>
        <translation>Mulai tautan di editor, lalu hubungkan dari jendela ini.</translation>
    </message>
    <message>
        <source>各オプションで、受け取る情報と送り返す情報を選べます。</source>
        <translation>Opsi menentukan apa yang diterima dan apa yang dikirim balik.</translation>
    </message>
    <message>
        <source>モデル、アイテム、背景の配置をまとめて保存し、切り替えられる機能です。</source>
        <translation>Menyimpan susunan model, item, dan latar sekaligus agar Anda dapat beralih di antaranya.</translation>
    </message>
    <message>
        <source>シーンを保存し、一覧から選ぶかショートカットキーで呼び出してください。</source>
        <translation>Simpan adegan, lalu pilih dari daftar atau panggil dengan tombol pintasannya.</translation>
    </message>
    <message>
        <source>外部のアプリからselvo VEVOを操作できるようにする機能です。</source>
        <translation>Memungkinkan aplikasi lain mengendalikan selvo VEVO.</translation>
    </message>
    <message>
        <source>プラグインは配布元のページからダウンロードしてください。</source>
        <translation>Unduh plugin dari halaman penerbitnya.</translation>
    </message>
    <message>
        <source>プラグインを起動し、接続の許可を求められたら内容を確認して許可してください。</source>
        <translation>Jalankan plugin dan, saat diminta terhubung, periksa permintaannya lalu izinkan.</translation>
    </message>
    <message>
        <source>スマートフォンのアプリと接続した状態で、送信するモデルを選んでください。</source>
        <translation>Dengan aplikasi ponsel terhubung, pilih model yang akan dikirim.</translation>
    </message>
    <message>
        <source>接続を確認し、スマートフォンの空き容量が足りているかをご確認ください。</source>
        <translation>Periksa koneksi dan pastikan ruang kosong ponsel cukup.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsWindow</name>
    <message>
        <source>モバイル接続 【%1】</source>
        <translation>Koneksi seluler [%1]</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Koneksi seluler</translation>
    </message>
</context>
<context>
    <name>MobileSettings</name>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>● 未接続</source>
        <translation>● Tidak terhubung</translation>
    </message>
    <message>
        <source>● 接続待機中</source>
        <translation>● Menunggu koneksi</translation>
    </message>
    <message>
        <source>● 接続済み</source>
        <translation>● Terhubung</translation>
    </message>
    <message>
        <source>● 接続エラー</source>
        <translation>● Kesalahan koneksi</translation>
    </message>
    <message>
        <source>● 接続エラー(未検出)</source>
        <translation>● Kesalahan koneksi (tidak terdeteksi)</translation>
    </message>
    <message>
        <source>● エラー</source>
        <translation>● Kesalahan</translation>
    </message>
    <message>
        <source>モバイル接続</source>
        <translation>Koneksi seluler</translation>
    </message>
    <message>
        <source>USB接続エラー</source>
        <translation>Kesalahan koneksi USB</translation>
    </message>
    <message>
        <source>USB接続を開始できませんでした。
iTunesがインストールされていることをご確認ください。</source>
        <translation>Koneksi USB tidak dapat dimulai.
Pastikan iTunes sudah terpasang.</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm.ui</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>Tidak ada alamat jaringan (hanya loopback)</translation>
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
        <translation>Kembalikan ke default</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Alamat IP PC</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>Masukkan port dan alamat IP di selvo VEVO TRACKER.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>Kirim alamat IP ke TRACKER</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>Wi-Fiで接続</source>
        <translation>Hubungkan via Wi-Fi</translation>
    </message>
    <message>
        <source>接続中のiPhone</source>
        <translation>iPhone terhubung</translation>
    </message>
    <message>
        <source>接続を開始してください</source>
        <translation>Mulai koneksi</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>Koneksi USB adalah fitur beta.
Mungkin tidak berjalan stabil.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>Sambungkan PC dan iPhone dengan kabel USB, ketuk Koneksi PC &gt; tab USB (beta) &gt; Hubungkan via USB di aplikasi iPhone selvo VEVO TRACKER, lalu klik Hubungkan via USB di PC.</translation>
    </message>
    <message>
        <source>USBで接続</source>
        <translation>Hubungkan via USB</translation>
    </message>
</context>
<context>
    <name>MobileSettingsForm</name>
    <message>
        <source>ネットワークアドレスがありません（ループバックのみ）</source>
        <translation>Tidak ada alamat jaringan (hanya loopback)</translation>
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
        <translation>Kembalikan ke default</translation>
    </message>
    <message>
        <source>PC IPアドレス</source>
        <translation>Alamat IP PC</translation>
    </message>
    <message>
        <source>selvo VEVO TRACKERにポートとIPアドレスを入力してください。</source>
        <translation>Masukkan port dan alamat IP di selvo VEVO TRACKER.</translation>
    </message>
    <message>
        <source>TRACKERにIPアドレスを送信する</source>
        <translation>Kirim alamat IP ke TRACKER</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>接続停止</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>Wi-Fiで接続</source>
        <translation>Hubungkan via Wi-Fi</translation>
    </message>
    <message>
        <source>接続中のiPhone</source>
        <translation>iPhone terhubung</translation>
    </message>
    <message>
        <source>接続を開始してください</source>
        <translation>Mulai koneksi</translation>
    </message>
    <message>
        <source>USB接続機能はβ版での実装です。
動作が安定しない場合がございます。</source>
        <translation>Koneksi USB adalah fitur beta.
Mungkin tidak berjalan stabil.</translation>
    </message>
    <message>
        <source>PCとiPhoneをUSBケーブルでつなげ、iPhoneアプリselvo VEVO TRACKERで PC接続 &gt; USB(β版)タブ &gt; USBで接続 をタップ後、PC側で USBで接続 をクリックしてください。</source>
        <translation>Sambungkan PC dan iPhone dengan kabel USB, ketuk Koneksi PC &gt; tab USB (beta) &gt; Hubungkan via USB di aplikasi iPhone selvo VEVO TRACKER, lalu klik Hubungkan via USB di PC.</translation>
    </message>
    <message>
        <source>USBで接続</source>
        <translation>Hubungkan via USB</translation>
    </message>
</context>
<context>
    <name>SendModelToMobile</name>
    <message>
        <source>モデル送信機能</source>
        <translation>Transfer model</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm.ui</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Kirim model ke iPhone</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>Nama model</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>Jalur file</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>Tujuan</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>Perangkat terhubung tidak ditemukan</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Kirim</translation>
    </message>
</context>
<context>
    <name>SendModelToMobileForm</name>
    <message>
        <source>モデルをiPhoneに送信</source>
        <translation>Kirim model ke iPhone</translation>
    </message>
    <message>
        <source>モデル名</source>
        <translation>Nama model</translation>
    </message>
    <message>
        <source>ファイルパス</source>
        <translation>Jalur file</translation>
    </message>
    <message>
        <source>送信先</source>
        <translation>Tujuan</translation>
    </message>
    <message>
        <source>接続中のデバイスが見つかりません</source>
        <translation>Perangkat terhubung tidak ditemukan</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Kirim</translation>
    </message>
</context>
<context>
    <name>MarketplacePage</name>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>ブラウザで次のページを開きます。</source>
        <translation>Halaman berikut akan dibuka di browser Anda.</translation>
    </message>
    <message>
        <source>マーケットで探す</source>
        <translation>Cari di marketplace</translation>
    </message>
    <message>
        <source>マーケットで見る</source>
        <translation>Lihat di marketplace</translation>
    </message>
    <message>
        <source>マーケットに接続できません。ネットワークを確認してください。</source>
        <translation>Tidak dapat terhubung ke marketplace. Periksa jaringan Anda.</translation>
    </message>
    <message>
        <source>マーケットの応答がありません。しばらくしてからもう一度お試しください。</source>
        <translation>Marketplace tidak merespons. Coba lagi nanti.</translation>
    </message>
    <message>
        <source>マーケットの情報が見つかりませんでした。</source>
        <translation>Informasi marketplace tidak ditemukan.</translation>
    </message>
    <message>
        <source>マーケットの情報を取得できませんでした。</source>
        <translation>Tidak dapat mengambil informasi marketplace.</translation>
    </message>
    <message>
        <source>今後表示しない</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Muat ulang</translation>
    </message>
    <message>
        <source>残り %1 / %2</source>
        <translation>Sisa %1 / %2</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Buka</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>アップデート情報</source>
        <translation>Info pembaruan</translation>
    </message>
    <message>
        <source>バージョン %1 への更新があります。</source>
        <translation>Ada pembaruan untuk versi %1.</translation>
    </message>
    <message>
        <source>バージョンの更新はありません。</source>
        <translation>Tidak ada pembaruan.</translation>
    </message>
    <message>
        <source>ここにはアップデート情報が表示されます。</source>
        <translation>Info pembaruan ditampilkan di sini.</translation>
    </message>
    <message>
        <source>バージョンをスキップする</source>
        <translation>Lewati versi</translation>
    </message>
    <message>
        <source>今すぐ更新</source>
        <translation>Perbarui sekarang</translation>
    </message>
    <message>
        <source>最新バージョンです</source>
        <translation>Versi terbaru</translation>
    </message>
    <message>
        <source>ダウンロードページを開く</source>
        <translation>Buka halaman unduhan</translation>
    </message>
</context>
<context>
    <name>ExtraMenuPopup</name>
    <message>
        <source>アップデート</source>
        <translation>Pembaruan</translation>
    </message>
</context>
<context>
    <name>EffectPresetArea</name>
    <message>
        <source>selvo VEVOからエフェクトプリセットを削除します。 
よろしいですか？</source>
        <translation>Preset efek ini akan dihapus dari selvo VEVO. 
Lanjutkan?</translation>
    </message>
    <message>
        <source>エフェクトのサムネイル</source>
        <translation>Gambar mini efek</translation>
    </message>
    <message>
        <source>エフェクトの上書き保存</source>
        <translation>Timpa efek</translation>
    </message>
    <message>
        <source>エフェクトの削除</source>
        <translation>Hapus efek</translation>
    </message>
    <message>
        <source>エフェクトプリセットの更新</source>
        <translation>Perbarui preset efek</translation>
    </message>
    <message>
        <source>エフェクトプリセットを更新します。上書きしてよろしいですか？ 

※オリジナルのエフェクトプリセットに表示される場合は、フォルダ名を変更してください。</source>
        <translation>Preset efek ini akan diperbarui. Yakin ingin menimpa? 

*Ganti nama folder jika muncul di preset efek asli.</translation>
    </message>
    <message>
        <source>エフェクト名</source>
        <translation>Nama efek</translation>
    </message>
    <message>
        <source>エフェクト名を入力</source>
        <translation>Nama efek</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>フォルダから読み込む</source>
        <translation>Muat dari folder</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>プリセット</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>プリセットの保存</source>
        <translation>Simpan preset</translation>
    </message>
    <message>
        <source>プリセットを保存</source>
        <translation>Simpan preset</translation>
    </message>
    <message>
        <source>プリセットを全てダウンロード</source>
        <translation>Unduh semua preset</translation>
    </message>
    <message>
        <source>プリセットを読み込む</source>
        <translation>Muat preset</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>同名のエフェクトプリセットが存在します。
上書きしてよろしいですか？</source>
        <translation>Preset efek dengan nama yang sama sudah ada. 
Yakin ingin menimpanya?</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを表示</source>
        <translation>Tampilkan preset yang belum diunduh</translation>
    </message>
    <message>
        <source>未ダウンロードのプリセットを非表示</source>
        <translation>Sembunyikan preset yang belum diunduh</translation>
    </message>
    <message>
        <source>次回から確認しない</source>
        <translation>Jangan konfirmasi lain kali</translation>
    </message>
</context>
<context>
    <name>EffectPresetCard</name>
    <message>
        <source>ダウンロード</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Perbarui</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::EffectContext</name>
    <message>
        <source>[E003] Failed to register effect. %1</source>
        <translation>[E003] Gagal mendaftarkan efek. %1</translation>
    </message>
    <message>
        <source>[E003] Failed to create effect. %1</source>
        <translation>[E003] Gagal membuat efek. %1</translation>
    </message>
    <message>
        <source>[E103] Failed to unregister effect. %1</source>
        <translation>[E103] Gagal membatalkan pendaftaran efek. %1</translation>
    </message>
    <message>
        <source>[E400] Failed to download effect. %1</source>
        <translation>[E400] Gagal mengunduh efek. %1</translation>
    </message>
</context>
<context>
    <name>VantorWindow</name>
    <message>
        <source>Vantor 連携</source>
        <translation>Plugin Vantor</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>警告なしでモデルを上書き・新規追加</source>
        <translation>Timpa atau tambah model tanpa peringatan</translation>
    </message>
    <message>
        <source>パラメータ送信</source>
        <translation>Pengiriman parameter</translation>
    </message>
    <message>
        <source>物理演算パラメータの送信</source>
        <translation>Pengiriman parameter fisika</translation>
    </message>
    <message>
        <source>物理演算設定時のみ送信</source>
        <translation>Kirim hanya jika fisika diatur</translation>
    </message>
    <message>
        <source>Vantor Editor 送信時に遅延をかける</source>
        <translation>Jeda saat mengirim ke Vantor Editor</translation>
    </message>
    <message>
        <source>Vantor Editor 書き出し時にモデルを自動読み込み</source>
        <translation>Impor model otomatis saat mengekspor di Vantor Editor</translation>
    </message>
</context>
<context>
    <name>CopyDialog</name>
    <message>
        <source>Vantor Editor 書き出し通知</source>
        <translation>Notifikasi ekspor Vantor Editor</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO に登録してウィンドウに追加しますか？</source>
        <translation>Tavrin Vantor Editor telah mengekspor %1. Daftarkan ke selvo VEVO dan tambahkan ke jendela?</translation>
    </message>
    <message>
        <source>Tavrin Vantor Editor で %1 が書き出されました。selvo VEVO のモデルを上書きして再読み込みしますか？</source>
        <translation>Tavrin Vantor Editor telah mengekspor %1. Timpa model selvo VEVO dan muat ulang?</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Ya</translation>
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
        <translation>Port</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>起動</source>
        <translation>Jalankan</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>自動起動</source>
        <translation>Jalankan otomatis</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>プログラムが変更されたため起動できません。</source>
        <translation>Program telah berubah dan tidak dapat dijalankan.</translation>
    </message>
    <message>
        <source>公式プラグイン</source>
        <translation>Plugin resmi</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>アップデート</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>すべてのプラグインを削除</source>
        <translation>Hapus semua plugin</translation>
    </message>
    <message>
        <source>このプラグインに selvo VEVO の操作を許可しますか？</source>
        <translation>Izinkan plugin ini mengendalikan selvo VEVO?</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>許可する</source>
        <translation>Izinkan</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::FileWriting</name>
    <message>
        <source>ディスクの空き容量がありません</source>
        <translation>ruang disk tidak cukup</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています</source>
        <translation>kuota disk sudah habis</translation>
    </message>
    <message>
        <source>ファイルがシステムで許される大きさを超えています</source>
        <translation>file lebih besar dari yang diizinkan sistem</translation>
    </message>
    <message>
        <source>ディスクが読み取り専用です</source>
        <translation>disk hanya dapat dibaca</translation>
    </message>
    <message>
        <source>その場所に書き込む権限がありません</source>
        <translation>tidak ada izin untuk menulis di sana</translation>
    </message>
    <message>
        <source>ディスクがエラーを返しました</source>
        <translation>disk melaporkan kesalahan</translation>
    </message>
    <message>
        <source>ファイルを書き込めませんでした</source>
        <translation>file tidak dapat ditulis</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした</source>
        <translation>file tidak dapat dibaca</translation>
    </message>
    <message>
        <source>ファイルを読み込む権限がありません</source>
        <translation>tidak ada izin untuk membaca file</translation>
    </message>
    <message>
        <source>ファイルの場所にフォルダーがあります</source>
        <translation>ada folder di tempat file tersebut</translation>
    </message>
    <message>
        <source>ファイルが壊れています</source>
        <translation>file rusak</translation>
    </message>
    <message>
        <source>ファイルは存在しない場所へのリンクです</source>
        <translation>file adalah tautan ke tempat yang tidak ada</translation>
    </message>
    <message>
        <source>設定を書き込めませんでした</source>
        <translation>pengaturan tidak dapat ditulis</translation>
    </message>
    <message>
        <source>設定の一部しかディスクに書き込めませんでした（空き容量が足りない可能性があります）</source>
        <translation>hanya sebagian pengaturan yang tersimpan ke disk (disk mungkin penuh)</translation>
    </message>
    <message>
        <source>ファイルが空です</source>
        <translation>file kosong</translation>
    </message>
    <message>
        <source>ファイルにシーンがありません</source>
        <translation>file tidak berisi adegan</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Startup</name>
    <message>
        <source>selvo VEVO はすでに起動しています。</source>
        <translation>selvo VEVO sudah berjalan.</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <source>OFF</source>
        <translation>Mati</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Framework::ScriptGlobalObject</name>
    <message>
        <source>OS標準のアプリケーションで開きますか? 
%1</source>
        <translation>Buka dengan aplikasi bawaan sistem?
%1</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::TextEdit</name>
    <message>
        <source>This TextEdit provides autocompletions for words that have more than 3 characters. You can trigger autocompletion using </source>
        <translation>Kotak teks ini melengkapi otomatis kata yang lebih dari 3 karakter. Picu pelengkapan otomatis dengan </translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::MessageBoxManager</name>
    <message>
        <source>初期化に失敗しました。</source>
        <translation>Gagal menginisialisasi.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ControlParameterList</name>
    <message>
        <source>[X000] Failed to remove.</source>
        <translation>[X000] Gagal menghapus.</translation>
    </message>
    <message>
        <source>[E301] Failed to append.</source>
        <translation>[E301] Gagal menambahkan.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect.</source>
        <translation>[E301] Gagal menghubungkan.</translation>
    </message>
    <message>
        <source>[E301] Failed to connect. Invalid parameter.</source>
        <translation>[E301] Gagal menghubungkan. Parameter tidak valid.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect.</source>
        <translation>[E301] Gagal menghubungkan ulang.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect. Invalid parameter.</source>
        <translation>[E301] Gagal menghubungkan ulang. Parameter tidak valid.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::AutoParameterList</name>
    <message>
        <source>[E301] Failed to append(auto).</source>
        <translation>[E301] Gagal menambahkan (otomatis).</translation>
    </message>
    <message>
        <source>[E301] Failed to append(auto). Invalid parameter.</source>
        <translation>[E301] Gagal menambahkan (otomatis). Parameter tidak valid.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto).</source>
        <translation>[E301] Gagal menghubungkan ulang (otomatis).</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Invalid parameter.</source>
        <translation>[E301] Gagal menghubungkan ulang (otomatis). Parameter tidak valid.</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(auto). Can not remove</source>
        <translation>[E301] Gagal menghubungkan ulang (otomatis). Koneksi tidak dapat dihapus.</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::PhysicsParameterList</name>
    <message>
        <source>[E301] Failed to append(physics). Invalid call!</source>
        <translation>[E301] Gagal menambahkan (fisika). Panggilan tidak valid!</translation>
    </message>
    <message>
        <source>[E301] Failed to reconnect(physics). Invalid call!</source>
        <translation>[E301] Gagal menghubungkan ulang (fisika). Panggilan tidak valid!</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::QtEx::FileDialog</name>
    <message>
        <source>Open model3.json</source>
        <translation>Buka model3.json</translation>
    </message>
    <message>
        <source>Open Image file</source>
        <translation>Buka berkas gambar</translation>
    </message>
    <message>
        <source>Open Item File</source>
        <translation>Buka berkas item</translation>
    </message>
    <message>
        <source>Load Vevo Settings</source>
        <translation>Muat pengaturan Vevo</translation>
    </message>
    <message>
        <source>Save vevo.json</source>
        <translation>Simpan vevo.json</translation>
    </message>
    <message>
        <source>Open Scene json file</source>
        <translation>Buka berkas JSON adegan</translation>
    </message>
    <message>
        <source>Export Motion Data</source>
        <translation>Ekspor data gerakan</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::SoundServerConnection</name>
    <message>
        <source>サウンドサーバーとの接続が切れました</source>
        <translation>Koneksi ke server suara terputus</translation>
    </message>
    <message>
        <source>サウンドサーバーが応答しません</source>
        <translation>Server suara tidak merespons</translation>
    </message>
    <message>
        <source>サウンドサーバーがこの音声形式を受け付けません</source>
        <translation>Server suara tidak menerima format suara ini</translation>
    </message>
    <message>
        <source>サウンドサーバーのクライアントライブラリが起動しませんでした</source>
        <translation>Pustaka klien server suara tidak dapat dimulai</translation>
    </message>
    <message>
        <source>マイクが見つかりません</source>
        <translation>Mikrofon tidak ditemukan</translation>
    </message>
    <message>
        <source>マイクは別のプログラムが使用中です</source>
        <translation>Mikrofon sedang digunakan oleh program lain</translation>
    </message>
    <message>
        <source>マイクを使用する権限がありません</source>
        <translation>Tidak ada izin untuk menggunakan mikrofon</translation>
    </message>
    <message>
        <source>サウンドサーバーがマイクを開けませんでした（エラー %1）</source>
        <translation>Server suara tidak dapat membuka mikrofon (galat %1)</translation>
    </message>
</context>
<context>
    <name>TutorialVideo</name>
    <message>
        <source>動画のコピーを書き込めませんでした</source>
        <translation>Salinan video tidak dapat ditulis</translation>
    </message>
</context>
<context>
    <name>Tavrin::Selvo::Vevo::Qml::ModelFileQuestion</name>
    <message>
        <source>"%1" はシーンからなくなったため、選んだファイルには何もしませんでした</source>
        <translation>"%1" sudah tidak ada di adegan, jadi berkas yang dipilih tidak digunakan</translation>
    </message>
</context>
</TS>
