<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>имя содержит перевод строки</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>имя не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>пустое имя</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>имя содержит «/» или «\»</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>Не добавлен в очередь (%1): %2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>Исключён из списка HTTP (ссылка с таким именем вела бы в другое место): %1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>Сбой HTTP-сервера: %1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>Слишком много одновременных подключений (с %1); новые отклоняются, пока часть из них не закроется</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>Ошибка отправки %1: %2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>Начало передачи: %1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>клиент не принимал данные %1 с</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>Отправка %1: %2 MB за сеанс...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>Отправка завершена: %1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>HTTP-сервер ожидает подключений на порту %1, но у этого компьютера нет адреса в локальной сети: подключите его к той же сети, что и консоль</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>HTTP-сервер запущен по адресу %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>В файле dbi.config программы DBI в разделе [Network sources] добавьте: %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>ошибка чтения</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>пустой файл</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>одни нули</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>ZIP-архив</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>контейнер PFS0 (файл .nsp с другим расширением)</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>образ картриджа (файл .xci с другим расширением)</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>HTML-страница</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>неизвестные данные</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>повреждённый заголовок (на положенном месте отсутствует %1)</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>повреждённый заголовок (%1: записей — %2, таблица имён — %3)</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>повреждённый заголовок (%2, запись %1: имя лежит за пределами таблицы)</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>повреждённый заголовок (%2, запись %1: конец за пределами любого файла)</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>контейнер</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>контейнер без содержимого</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>повреждённый заголовок (таблица разделов за пределами любого файла)</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>таблица разделов</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>образ картриджа без разделов</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>раздел «%1»</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>образ картриджа без раздела secure</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Исправен</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>Обрезан: %1, требуется не менее %2</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>Обрезан: %1 из %2</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>Не установочный файл: %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>не файл .nsp, .nsz, .xci или .xcz</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>не удаётся определить размер</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n файл</numerusform>
            <numerusform>%1 / %n файла</numerusform>
            <numerusform>%1 / %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>Скорость: %1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

Установлено: %n файл
Пропущено: %2
Время: %3</numerusform>
            <numerusform>%1

Установлено: %n файла
Пропущено: %2
Время: %3</numerusform>
            <numerusform>%1

Установлено: %n файлов
Пропущено: %2
Время: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>Нет прав на открытие USB-устройства консоли; для консоли нужен драйвер WinUSB (установите его для устройства 057E:3000 с помощью Zadig) (%1)</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>Нет прав на открытие USB-устройства консоли; установите правило udev packaging/linux/70-corvane-switch.rules и переподключите кабель (%1)</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>Не удаётся открыть консоль, повторная попытка: %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>неизвестный сбой</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>Запуск обработчика USB...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>Не удалось подключиться к Switch</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>Критическая ошибка в потоке USB: %1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>Критическая ошибка в потоке USB: неизвестный сбой</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>Подключено к Switch по USB</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>Ожидание команд DBI...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>USB-соединение потеряно. Повторное подключение...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>Ошибка цикла команд: %1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>Получена команда выхода от DBI.</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>Отправка списка из %n файла...</numerusform>
            <numerusform>Отправка списка из %n файлов...</numerusform>
            <numerusform>Отправка списка из %n файлов...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>Запрошенный файл не найден в списке: %1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>Switch: выбор файлов сброшен.</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>Отправка: %1</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Завершено: %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation>Выбор файлов</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Файлы Switch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>Добавлен %n файл</numerusform>
            <numerusform>Добавлено %n файла</numerusform>
            <numerusform>Добавлено %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>Поддерживаемые файлы не найдены</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>Добавлен %n файл из папки</numerusform>
            <numerusform>Добавлено %n файла из папки</numerusform>
            <numerusform>Добавлено %n файлов из папки</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>Похоже, повреждён: %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>Ещё %n файл, похоже, повреждён; каждый такой файл отмечен в очереди значком предупреждения</numerusform>
            <numerusform>Ещё %n файла, похоже, повреждены; каждый такой файл отмечен в очереди значком предупреждения</numerusform>
            <numerusform>Ещё %n файлов, похоже, повреждены; каждый такой файл отмечен в очереди значком предупреждения</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>Список файлов очищен</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>Выбрано: %1 из %n файла, %2 из %3</numerusform>
            <numerusform>Выбрано: %1 из %n файлов, %2 из %3</numerusform>
            <numerusform>Выбрано: %1 из %n файлов, %2 из %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранить пресет</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>Пресеты DBI</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>Пресет сохранён: %1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Загрузить пресет</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>Пресет загружен: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>Удалить пресет</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>Ошибка: %1: %2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Удалено: %1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>Пакетный файл</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>Пакетные файлы</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>Нет отмеченных файлов.</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>Не включён в пакетный файл (имя нельзя записать в строку пакетного файла): %1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>Пакетный файл сохранён: %1</translation>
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
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>Передаёт установочные файлы Nintendo Switch в DBI по USB или по сети.</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>© 2026 разработчики Corvane Qt. Свободная программа под лицензией GNU General Public License версии 3 или более поздней (GPL-3.0-or-later): вы можете распространять и изменять её на условиях этой лицензии; программа предоставляется без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>Собрано с использованием Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast и Boost.Asio (BSL-1.0), а также nlohmann/json (MIT).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>Сервер работает. Выйти?</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>Перетащен %n файл</numerusform>
            <numerusform>Перетащено %n файла</numerusform>
            <numerusform>Перетащено %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>Извне: добавлен %n файл</numerusform>
            <numerusform>Извне: добавлено %n файла</numerusform>
            <numerusform>Извне: добавлено %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>Применена светлая тема</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>Применена тёмная тема</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>Применена тема: %1</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>Запустить HTTP</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>Запустить USB</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>Режим HTTP</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>Нет активной передачи</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n файл</numerusform>
            <numerusform>0 / %n файла</numerusform>
            <numerusform>0 / %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>Осталось: --:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>Скорость: 0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Остановить сервер</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>Остановить текущий сервер?</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>Ожидание Switch...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>Файлы не выбраны!</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>Запуск USB-сервера с %n файлом</numerusform>
            <numerusform>Запуск USB-сервера с %n файлами</numerusform>
            <numerusform>Запуск USB-сервера с %n файлами</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>1 отмеченный файл, похоже, повреждён. Всё равно отправить его?</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>%n отмеченный файл, похоже, повреждён. Всё равно отправить их?</numerusform>
            <numerusform>%n отмеченных файла, похоже, повреждены. Всё равно отправить их?</numerusform>
            <numerusform>%n отмеченных файлов, похоже, повреждены. Всё равно отправить их?</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>Повреждённые файлы</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>USB-сервер остановлен</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>Сервер остановлен</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>Запуск HTTP-сервера с %n файлом на порту %1</numerusform>
            <numerusform>Запуск HTTP-сервера с %n файлами на порту %1</numerusform>
            <numerusform>Запуск HTTP-сервера с %n файлами на порту %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>Нет сетевого адреса (порт %1)</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTP-сервер остановлен</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>USB-сервер неожиданно остановился</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Пропущен: %1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>Switch: последовательность сброшена.</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>Все передачи завершены!</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>Сеанс завершён!</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>Добавить &amp;файлы...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Добавить &amp;папку...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>&amp;Сохранить как пакетный файл...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>&amp;Автоматическая тема</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>&amp;Светлая тема</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>&amp;Тёмная тема</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>&amp;Очистить журнал</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Пресеты</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>&amp;Управление пресетами</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Сохранить пресет...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>Загрузить пресет...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>Удалить пресет...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>Поиск файлов...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>Показывать только файлы, в имени которых есть этот текст (%1)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Запустить сервер</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>Очередь файлов</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>USB-подключение</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>HTTP-сервер</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0 файлов, всего 0 B</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>Ход передачи</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Текущий:</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>Журнал событий</translation>
    </message>
</context>
</TS>
