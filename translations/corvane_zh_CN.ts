<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>剩余时间：已完成</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>文件名中含有换行符</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>文件名不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>文件名为空</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>文件名中含有“/”或“\”</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>未加入队列（%1）：%2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>未列入 HTTP 列表（指向其名称的链接会指向别处）：%1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>HTTP 服务器崩溃：%1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>同时连接过多（来自 %1）；在部分连接关闭前将拒绝新的连接</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>提供 %1 时出错：%2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>开始传输：%1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>客户端已有 %1 秒未接收数据</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>正在发送 %1：本次会话已发送 %2 MB...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>发送完成：%1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>HTTP 服务器正在监听端口 %1，但本机没有局域网地址：请将本机连接到主机所在的网络以提供文件</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>HTTP 服务器运行于 %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>请在 DBI 的 dbi.config 中的 [Network sources] 下添加：%1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>读取失败</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>空文件</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>全为零的数据</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>ZIP 压缩包</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>PFS0 容器（实为改了名的 .nsp）</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>游戏卡带镜像（实为改了名的 .xci）</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>HTML 网页</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>未知数据</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>文件头已损坏（在应有的位置找不到%1）</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>文件头已损坏（%1声称有 %2 个条目和 %3 的名称表）</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>文件头已损坏（%2的第 %1 个条目的名称位于名称表之外）</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>文件头已损坏（%2的第 %1 个条目的结尾超出了任何文件可能的范围）</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>没有内容的容器</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>文件头已损坏（分区表的位置超出了任何文件可能的范围）</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>分区表</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>没有分区的游戏卡带镜像</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>分区“%1”</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>没有安全（secure）分区的游戏卡带镜像</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>完好</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>文件不完整：仅 %1，至少应为 %2</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>文件不完整：仅 %1，应为 %2</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>不是安装文件：%1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>不是 .nsp、.nsz、.xci 或 .xcz 文件</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>无法读取其大小</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>剩余时间：%1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>速度：%1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>用时：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

已安装：%n
已跳过：%2
用时：%3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>无权打开主机的 USB 设备；主机需要 WinUSB 驱动程序（请使用 Zadig 为设备 057E:3000 安装）（%1）</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>无权打开主机的 USB 设备；请安装 udev 规则 packaging/linux/70-corvane-switch.rules 并重新插拔数据线（%1）</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>无法打开主机，正在重试：%1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>正在启动 USB 处理程序...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>无法连接到 Switch</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>USB 线程发生严重错误：%1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>USB 线程发生严重错误：未知错误</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>已通过 USB 连接到 Switch</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>正在等待 DBI 命令...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>USB 连接已断开。正在重新连接...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>命令循环出错：%1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>DBI 请求退出。</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>正在发送包含 %n 个文件的列表...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>列表中找不到请求的文件：%1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>Switch 重置了文件选择。</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>正在发送：%1</translation>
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
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Switch 文件</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>已添加 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>未找到支持的文件</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>已从文件夹添加 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>疑似损坏：%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>另有 %n 个文件疑似损坏；已在队列中用警告标志逐一标出</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>文件列表已清空</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>已勾选：%1 / %n 个文件，共 %2 / %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>DBI 预设</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>已保存预设：%1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>加载预设</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>加载出错：%1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>已加载预设：%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>删除预设</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>错误：%1：%2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>已删除：%1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>保存批处理文件</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>批处理文件</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>未勾选任何文件。</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>未写入批处理文件（批处理命令行无法容纳其名称）：%1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>已保存批处理文件：%1</translation>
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
        <translation>关于</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>通过 USB 或网络向 DBI 提供 Nintendo Switch 安装文件。</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>版权所有 2026 Corvane Qt 开发者。本软件是依据 GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later）发布的自由软件：您可以按照其条款分享和修改本软件；本软件不提供任何担保。</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>基于 Qt %1（LGPL-3.0）、libusb（LGPL-2.1-or-later）、Boost.Beast 和 Boost.Asio（BSL-1.0）以及 nlohmann/json（MIT）构建。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>服务器正在运行。确定要退出吗？</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>已通过拖放添加 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>外部：已添加 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>移除所选项</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>已应用浅色主题</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>已应用深色主题</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>已应用主题“%1”</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>传输中</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>失败</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>启动 HTTP</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>启动 USB</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>HTTP 模式</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>没有正在进行的传输</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>剩余时间：--:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>速度：0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>停止服务器</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>要停止当前服务器吗？</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>正在等待 Switch...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>未勾选任何文件！</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>正在启动 USB 服务器，共 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>1 个已勾选的文件疑似损坏。仍要提供该文件吗？</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>%n 个已勾选的文件疑似损坏。仍要提供这些文件吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>损坏的文件</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>USB 服务器已停止</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>服务器已停止</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>正在端口 %1 上启动 HTTP 服务器，共 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>无网络地址（端口 %1）</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTP 服务器已停止</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>USB 服务器意外停止</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已跳过：%1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>Switch 重置了传输顺序。</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>全部传输已完成！</translation>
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
        <translation>会话已完成！</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>添加文件(&amp;F)...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>添加文件夹(&amp;O)...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>另存为批处理文件(&amp;B)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>自动主题(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>浅色主题(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>深色主题(&amp;D)</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>清空日志(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>预设(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>管理预设(&amp;M)</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>保存预设...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>加载预设...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>删除预设...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;G)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>自动</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>搜索文件...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>搜索文件</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>仅显示名称中包含该文本的文件（%1）</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>启动服务器</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>文件队列</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>USB 后端</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>HTTP 服务器</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0 个文件，共 0 B</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>传输进度</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>当前：</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>总体：</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>活动日志</translation>
    </message>
</context>
</TS>
