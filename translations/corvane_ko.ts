<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>남은 시간: 완료</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>이름에 줄 바꿈 문자가 있음</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>이름이 올바른 UTF-8이 아님</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>이름이 비어 있음</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>이름에 &quot;/&quot; 또는 &quot;\&quot;가 있음</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>대기열에서 제외됨(%1): %2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>HTTP 목록에서 제외됨(이름으로 만든 링크가 다른 곳을 가리키게 됨): %1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>HTTP 서버 충돌: %1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>동시 연결이 너무 많음(%1에서). 일부 연결이 닫힐 때까지 새 연결을 거부함</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>%1 제공 중 오류: %2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>전송 시작: %1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>클라이언트가 %1초 동안 데이터를 받지 않음</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>%1 전송 중: 이번 세션에서 %2 MB 전송됨...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>전송 완료: %1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>HTTP 서버가 포트 %1에서 대기 중이지만 이 컴퓨터에 로컬 네트워크 주소가 없습니다. 파일을 제공하려면 본체와 같은 네트워크에 연결하십시오</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>HTTP 서버 실행 중: %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>DBI의 dbi.config에서 [Network sources] 아래에 다음을 추가하십시오: %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>읽기 실패</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>빈 파일</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>0으로만 채워진 데이터</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>ZIP 압축 파일</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>PFS0 컨테이너(이름만 바뀐 .nsp)</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>게임 카드 이미지(이름만 바뀐 .xci)</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>HTML 페이지</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>알 수 없는 데이터</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>손상된 헤더(있어야 할 위치에 %1 없음)</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>손상된 헤더(%1에 항목 %2개와 %3 크기의 이름 테이블이 있다고 기록됨)</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>손상된 헤더(%2의 %1번째 항목 이름이 테이블 범위를 벗어남)</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>손상된 헤더(%2의 %1번째 항목이 파일이 가질 수 있는 범위를 넘어서 끝남)</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>컨테이너</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>내용이 없는 컨테이너</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>손상된 헤더(파티션 테이블이 파일이 가질 수 있는 범위를 넘어섬)</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>파티션 테이블</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>파티션이 없는 게임 카드 이미지</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>파티션 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>secure 파티션이 없는 게임 카드 이미지</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>잘린 파일: %1(최소 %2여야 함)</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>잘린 파일: %1(%2여야 함)</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>설치 파일이 아님: %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>.nsp, .nsz, .xci, .xcz 파일이 아님</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>크기를 읽을 수 없음</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n개 파일</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>남은 시간: %1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>속도: %1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>경과 시간: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

설치됨: %n
건너뜀: %2
경과 시간: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>본체의 USB 장치를 열 권한이 없습니다. 본체에 WinUSB 드라이버가 필요합니다(Zadig로 장치 057E:3000에 설치하십시오) (%1)</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>본체의 USB 장치를 열 권한이 없습니다. udev 규칙 packaging/linux/70-corvane-switch.rules를 설치하고 케이블을 다시 연결하십시오 (%1)</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>본체를 열 수 없어 다시 시도하는 중: %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>USB 핸들러 시작 중...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>Switch에 연결하지 못함</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>USB 스레드에서 심각한 오류 발생: %1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>USB 스레드에서 심각한 오류 발생: 알 수 없는 오류</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>USB로 Switch에 연결됨</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>DBI 명령 대기 중...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>USB 연결이 끊어졌습니다. 다시 연결하는 중...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>명령 루프 오류: %1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>DBI가 종료를 요청했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>파일 %n개의 목록 전송 중...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>요청한 파일이 목록에 없음: %1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>Switch가 파일 선택을 초기화했습니다.</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>전송 중: %1</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>완료: %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Switch 파일</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>모든 파일</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>파일 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>지원되는 파일을 찾을 수 없음</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>폴더에서 파일 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>손상된 것 같음: %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>파일 %n개가 더 손상된 것 같습니다. 대기열에서 각 파일에 경고 표시가 붙어 있습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>파일 목록 지움</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>체크됨: %1 / %n개 파일, 총 %2 / %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>프리셋 저장</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>DBI 프리셋</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>프리셋 저장됨: %1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>프리셋 불러오기</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>불러오기 오류: %1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>프리셋 불러옴: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>프리셋 삭제</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>오류: %1: %2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>삭제됨: %1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>배치 파일 저장</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>배치 파일</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>선택 없음</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>체크된 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>배치 파일에서 제외됨(배치 파일의 줄에 이름을 담을 수 없음): %1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>배치 파일 저장됨: %1</translation>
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
        <translation>정보</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>USB 또는 네트워크를 통해 DBI에 Nintendo Switch 설치 파일을 제공합니다.</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>Copyright 2026 Corvane Qt 개발자. GNU 일반 공중 사용 허가서 버전 3 이상(GPL-3.0-or-later)에 따른 자유 소프트웨어입니다. 해당 조건에 따라 공유하고 수정할 수 있으며, 어떠한 보증도 제공되지 않습니다.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>Qt %1(LGPL-3.0), libusb(LGPL-2.1-or-later), Boost.Beast 및 Boost.Asio(BSL-1.0), nlohmann/json(MIT)으로 빌드되었습니다.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>서버가 실행 중입니다. 종료하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>끌어 놓은 파일 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>외부: 파일 %n개 추가됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>선택 항목 제거</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>밝은 테마 적용됨</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>어두운 테마 적용됨</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>&apos;%1&apos; 테마 적용됨</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>전송 중</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>실패</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>HTTP 시작</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>USB 시작</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>HTTP 모드</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>진행 중인 전송 없음</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n개 파일</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>남은 시간: --:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>속도: 0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>서버 중지</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>현재 서버를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>Switch 대기 중...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>체크된 파일이 없습니다!</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>파일 %n개로 USB 서버 시작 중</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>체크한 파일 1개가 손상된 것 같습니다. 그래도 제공하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>체크한 파일 %n개가 손상된 것 같습니다. 그래도 제공하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>손상된 파일</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>USB 서버 중지됨</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>서버 중지됨</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>포트 %1에서 파일 %n개로 HTTP 서버 시작 중</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>네트워크 주소 없음(포트 %1)</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTP 서버 중지됨</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>USB 서버가 예기치 않게 중지됨</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>건너뜀: %1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>Switch가 전송 순서를 초기화했습니다.</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>모든 전송 완료!</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation>완료</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>세션 완료!</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>파일 추가(&amp;F)...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>폴더 추가(&amp;O)...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>배치 파일로 저장(&amp;B)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>자동 테마(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>밝은 테마(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>어두운 테마(&amp;D)</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>로그 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>프리셋(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>프리셋 관리(&amp;M)</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>프리셋 저장...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>프리셋 불러오기...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>프리셋 삭제...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>언어(&amp;G)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>자동</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>목록 지우기</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>파일 검색...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>파일 검색</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>이름에 입력한 텍스트가 포함된 파일만 표시(%1)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>서버 시작</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>파일 대기열</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>USB 백엔드</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>HTTP 서버</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>파일 0개, 총 0 B</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>전송 진행률</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>현재:</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>전체:</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>활동 로그</translation>
    </message>
</context>
</TS>
