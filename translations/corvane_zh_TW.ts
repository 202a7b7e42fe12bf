<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>剩餘時間：已完成</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>檔名中含有換行字元</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>檔名不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>檔名為空</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>檔名中含有「/」或「\」</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>未加入佇列（%1）：%2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>未列入 HTTP 清單（指向其名稱的連結會指向別處）：%1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>HTTP 伺服器異常終止：%1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>同時連線過多（來自 %1）；在部分連線關閉前將拒絕新的連線</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>提供 %1 時發生錯誤：%2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>開始傳輸：%1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>用戶端已有 %1 秒未接收資料</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>正在傳送 %1：本次工作階段已傳送 %2 MB...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>傳送完成：%1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>HTTP 伺服器正在監聽連接埠 %1，但這台電腦沒有區域網路位址：請將電腦連上主機所在的網路以提供檔案</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>HTTP 伺服器執行於 %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>請在 DBI 的 dbi.config 中的 [Network sources] 下新增：%1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>讀取失敗</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>空白檔案</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>全為零的資料</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>ZIP 壓縮檔</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>PFS0 容器（實為改了名稱的 .nsp）</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>遊戲卡匣映像檔（實為改了名稱的 .xci）</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>HTML 網頁</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>未知資料</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>標頭已損毀（在應有的位置找不到%1）</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>標頭已損毀（%1聲稱有 %2 個項目及 %3 的名稱表）</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>標頭已損毀（%2的第 %1 個項目的名稱位於名稱表之外）</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>標頭已損毀（%2的第 %1 個項目的結尾超出任何檔案可能的範圍）</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>沒有內容的容器</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>標頭已損毀（分割表的位置超出任何檔案可能的範圍）</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>分割表</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>沒有分割區的遊戲卡匣映像檔</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>分割區「%1」</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>沒有安全（secure）分割區的遊戲卡匣映像檔</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>完好</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>檔案不完整：僅 %1，至少應為 %2</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>檔案不完整：僅 %1，應為 %2</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>不是安裝檔：%1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>不是 .nsp、.nsz、.xci 或 .xcz 檔案</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>無法讀取其大小</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>剩餘時間：%1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>速度：%1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>耗時：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

已安裝：%n
已略過：%2
耗時：%3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>沒有開啟主機 USB 裝置的權限；主機需要 WinUSB 驅動程式（請使用 Zadig 為裝置 057E:3000 安裝）（%1）</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>沒有開啟主機 USB 裝置的權限；請安裝 udev 規則 packaging/linux/70-corvane-switch.rules，並重新插拔傳輸線（%1）</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>無法開啟主機，正在重試：%1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>正在啟動 USB 處理常式...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>無法連線到 Switch</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>USB 執行緒發生嚴重錯誤：%1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>USB 執行緒發生嚴重錯誤：未知錯誤</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>已透過 USB 連線到 Switch</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>正在等待 DBI 指令...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>USB 連線已中斷。正在重新連線...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>指令迴圈錯誤：%1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>DBI 要求結束。</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>正在傳送包含 %n 個檔案的清單...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>清單中找不到要求的檔案：%1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>Switch 重設了檔案選擇。</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>正在傳送：%1</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>已完成：%1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation>選取檔案</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Switch 檔案</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>已新增 %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>找不到支援的檔案</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>已從資料夾新增 %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>疑似損毀：%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>另有 %n 個檔案疑似損毀；已在佇列中以警告標誌逐一標示</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>已清除檔案清單</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>已勾選：%1 / %n 個檔案，共 %2 / %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>儲存預設集</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>DBI 預設集</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>已儲存預設集：%1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>載入預設集</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>載入時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>已載入預設集：%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>刪除預設集</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>錯誤：%1：%2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>已刪除：%1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>儲存批次檔</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>批次檔</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未選取</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>未勾選任何檔案。</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>未寫入批次檔（批次檔的指令列無法容納其名稱）：%1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>已儲存批次檔：%1</translation>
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
        <translation>關於</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>透過 USB 或網路將 Nintendo Switch 安裝檔提供給 DBI。</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>版權所有 2026 Corvane Qt 開發者。本軟體為依據 GNU 通用公共授權條款第 3 版或更新版本（GPL-3.0-or-later）發布的自由軟體：您可依其條款分享及修改本軟體；本軟體不提供任何擔保。</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>以 Qt %1（LGPL-3.0）、libusb（LGPL-2.1-or-later）、Boost.Beast 與 Boost.Asio（BSL-1.0）及 nlohmann/json（MIT）建置。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>伺服器正在執行。確定要結束嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>已透過拖放新增 %n 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>外部：已新增 %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>移除選取項目</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>已套用淺色佈景主題</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>已套用深色佈景主題</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>已套用佈景主題「%1」</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>傳輸中</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>啟動 HTTP</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>啟動 USB</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>HTTP 模式</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>沒有進行中的傳輸</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>剩餘時間：--:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>速度：0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>停止伺服器</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>要停止目前的伺服器嗎？</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>正在等待 Switch...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>未勾選任何檔案！</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>正在啟動 USB 伺服器，共 %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>1 個已勾選的檔案疑似損毀。仍要提供此檔案嗎？</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>%n 個已勾選的檔案疑似損毀。仍要提供這些檔案嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>損毀的檔案</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>USB 伺服器已停止</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>伺服器已停止</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>正在連接埠 %1 上啟動 HTTP 伺服器，共 %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>無網路位址（連接埠 %1）</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTP 伺服器已停止</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>USB 伺服器意外停止</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已略過：%1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>Switch 重設了傳輸順序。</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>所有傳輸皆已完成！</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>工作階段已完成！</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>新增檔案(&amp;F)...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>新增資料夾(&amp;O)...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>另存為批次檔(&amp;B)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>自動佈景主題(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>淺色佈景主題(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>深色佈景主題(&amp;D)</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>清除記錄(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>預設集(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>管理預設集(&amp;M)</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>儲存預設集...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>載入預設集...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>刪除預設集...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>語言(&amp;G)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清除清單</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>搜尋檔案...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>搜尋檔案</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>僅顯示名稱包含該文字的檔案（%1）</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>清除搜尋</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>啟動伺服器</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>檔案佇列</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>USB 後端</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>HTTP 伺服器</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0 個檔案，共 0 B</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>傳輸進度</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>目前：</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>整體：</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>活動記錄</translation>
    </message>
</context>
</TS>
