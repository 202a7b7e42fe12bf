<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>残り時間：完了</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>名前に改行が含まれています</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>名前が有効なUTF-8ではありません</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>名前が空です</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>名前に「/」または「\」が含まれています</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>キューに追加されませんでした（%1）：%2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>HTTPの一覧に含めませんでした（名前へのリンクが別の場所を指してしまうため）：%1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>HTTPサーバーがクラッシュしました：%1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>同時接続が多すぎます（%1から）。一部の接続が閉じるまで新しい接続を拒否します</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>%1の配信中にエラーが発生しました：%2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>転送を開始：%1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>クライアントが%1秒間データを受信しませんでした</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>%1を送信中：このセッションで%2 MB送信済み...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>送信完了：%1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>HTTPサーバーはポート%1で待ち受けていますが、このコンピューターにはローカルネットワークのアドレスがありません。配信するには本体と同じネットワークに接続してください</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>HTTPサーバーを%1で実行中</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>DBIのdbi.configの[Network sources]の下に次を追加してください：%1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>読み取りに失敗しました</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>空のファイル</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>すべてゼロのデータ</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>ZIPアーカイブ</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>PFS0コンテナー（名前を変えた.nsp）</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>ゲームカードイメージ（名前を変えた.xci）</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>HTMLページ</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>不明なデータ</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>ヘッダーが破損しています（あるべき位置に%1がありません）</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>ヘッダーが破損しています（%1のエントリ数が%2、名前テーブルが%3とされています）</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>ヘッダーが破損しています（%2のエントリ%1の名前がテーブルの範囲外にあります）</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>ヘッダーが破損しています（%2のエントリ%1の終端がファイルとしてありえない位置にあります）</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>コンテナー</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>中身のないコンテナー</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>ヘッダーが破損しています（パーティションテーブルがファイルとしてありえない位置にあります）</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>パーティションテーブル</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>パーティションのないゲームカードイメージ</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>パーティション「%1」</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>secureパーティションのないゲームカードイメージ</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>不完全：%1（本来は%2以上）</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>不完全：%1（本来は%2）</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>インストールファイルではありません：%1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>読み取れません：%1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>.nsp、.nsz、.xci、.xczのいずれのファイルでもありません</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>サイズを読み取れません</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %nファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>残り時間：%1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>速度：%1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>経過時間：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

インストール済み：%n
スキップ：%2
経過時間：%3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>本体のUSBデバイスを開く権限がありません。本体にはWinUSBドライバーが必要です（Zadigでデバイス057E:3000にインストールしてください）（%1）</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>本体のUSBデバイスを開く権限がありません。udevルールpackaging/linux/70-corvane-switch.rulesをインストールし、ケーブルを挿し直してください（%1）</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>本体を開けません。再試行しています：%1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>USBハンドラーを起動しています...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>Switchに接続できませんでした</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>USBスレッドで重大なエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>USBスレッドで重大なエラーが発生しました：不明なエラー</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>USBでSwitchに接続しました</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>DBIのコマンドを待っています...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>USB接続が切断されました。再接続しています...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>コマンドループのエラー：%1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>DBIが終了を要求しました。</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>%n個のファイルのリストを送信しています...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>要求されたファイルがリストにありません：%1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>Switchがファイルの選択をリセットしました。</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>送信中：%1</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>完了：%1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Switchファイル</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>%n個のファイルを追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>対応するファイルが見つかりません</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>フォルダーから%n個のファイルを追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>破損している可能性があります：%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>ほかに%n個のファイルが破損している可能性があります。キューではそれぞれに警告マークが付いています</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>ファイルリストをクリアしました</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>チェック済み：%1 / %nファイル、合計%2 / %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>プリセットの保存</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>DBIプリセット</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>プリセットを保存しました：%1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>プリセットの読み込み</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>読み込みエラー：%1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>プリセットを読み込みました：%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>プリセットの削除</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>エラー：%1：%2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>削除しました：%1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>バッチファイルの保存</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>バッチファイル</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>チェックされたファイルがありません。</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>バッチファイルに含めませんでした（バッチファイルの行にその名前を記述できないため）：%1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>バッチファイルを保存しました：%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corvane Qt v%1</source>
        <translation>Corvane Qt v%1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン%1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>Nintendo SwitchのインストールファイルをUSBまたはネットワーク経由でDBIに配信します。</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>Copyright 2026 Corvane Qt開発者。本ソフトウェアはGNU一般公衆利用許諾書バージョン3以降（GPL-3.0-or-later）に基づくフリーソフトウェアです。その条件に従って共有および改変できます。一切の保証はありません。</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>Qt %1（LGPL-3.0）、libusb（LGPL-2.1-or-later）、Boost.BeastとBoost.Asio（BSL-1.0）、nlohmann/json（MIT）を使用してビルドされています。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>サーバーが実行中です。終了しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>ドロップで%n個のファイルを追加しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>外部：%n個のファイルを追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>ライトテーマを適用しました</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>ダークテーマを適用しました</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>テーマ「%1」を適用しました</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>転送中</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>HTTPを開始</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>USBを開始</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>HTTPモード</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>転送は行われていません</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %nファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>残り時間：--:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>速度：0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>サーバーを停止</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>現在のサーバーを停止しますか？</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>Switchを待っています...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>ファイルがチェックされていません！</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>%n個のファイルでUSBサーバーを開始しています</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>チェックしたファイルのうち1個が破損している可能性があります。このまま配信しますか？</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>チェックしたファイルのうち%n個が破損している可能性があります。このまま配信しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>破損したファイル</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>USBサーバーを停止しました</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>サーバーを停止しました</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>ポート%1で%n個のファイルのHTTPサーバーを開始しています</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>ネットワークアドレスがありません（ポート%1）</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTPサーバーを停止しました</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>USBサーバーが予期せず停止しました</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>スキップしました：%1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>Switchが転送の順序をリセットしました。</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>すべての転送が完了しました！</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>セッションが完了しました！</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>ファイルを追加(&amp;F)...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>フォルダーを追加(&amp;O)...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>バッチファイルとして保存(&amp;B)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>自動テーマ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>ライトテーマ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>ダークテーマ(&amp;D)</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>ログをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>プリセット(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>プリセットの管理(&amp;M)</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>プリセットを保存...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>プリセットを読み込む...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>プリセットを削除...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;G)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>ファイルを検索...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>名前にこのテキストを含むファイルのみを表示します（%1）</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>サーバーを開始</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>ファイルキュー</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>モード：</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>USBバックエンド</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>HTTPサーバー</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0ファイル、合計0 B</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>転送の進行状況</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>現在：</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>全体：</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>アクティビティログ</translation>
    </message>
</context>
</TS>
