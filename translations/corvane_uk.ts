<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>ім’я містить символ нового рядка</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>ім’я не в кодуванні UTF-8</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>порожнє ім’я</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>ім’я містить «/» або «\»</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>Не додано до черги (%1): %2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>Вилучено зі списку HTTP (посилання з таким ім’ям вело б в інше місце): %1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>Збій HTTP-сервера: %1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>Забагато одночасних підключень (з %1); нові відхиляються, доки частина з них не закриється</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>Помилка надсилання %1: %2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>Початок передачі: %1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>клієнт не приймав дані %1 с</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>Надсилання %1: %2 MB за сеанс...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>Надсилання завершено: %1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>HTTP-сервер очікує підключень на порту %1, але цей комп’ютер не має адреси в локальній мережі: підключіть його до тієї ж мережі, що й консоль</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>HTTP-сервер запущено за адресою %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>У файлі dbi.config програми DBI в розділі [Network sources] додайте: %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>помилка читання</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>порожній файл</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>лише нулі</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>ZIP-архів</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>контейнер PFS0 (файл .nsp з іншим розширенням)</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>образ картриджа (файл .xci з іншим розширенням)</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>HTML-сторінка</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>невідомі дані</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>пошкоджений заголовок (не знайдено на належному місці: %1)</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>пошкоджений заголовок (%1: записів — %2, таблиця імен — %3)</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>пошкоджений заголовок (%2, запис %1: ім’я лежить за межами таблиці)</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>пошкоджений заголовок (%2, запис %1: кінець за межами будь-якого файлу)</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>контейнер</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>контейнер без вмісту</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>пошкоджений заголовок (таблиця розділів за межами будь-якого файлу)</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>таблиця розділів</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>образ картриджа без розділів</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>розділ «%1»</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>образ картриджа без розділу secure</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Справний</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>Обрізаний: %1, потрібно щонайменше %2</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>Обрізаний: %1 з %2</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>Не файл встановлення: %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Не вдається прочитати: %1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>не файл .nsp, .nsz, .xci або .xcz</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>не вдається визначити розмір</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n файл</numerusform>
            <numerusform>%1 / %n файли</numerusform>
            <numerusform>%1 / %n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>Залишилось: %1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>Швидкість: %1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Час: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

Встановлено: %n файл
Пропущено: %2
Час: %3</numerusform>
            <numerusform>%1

Встановлено: %n файли
Пропущено: %2
Час: %3</numerusform>
            <numerusform>%1

Встановлено: %n файлів
Пропущено: %2
Час: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>Немає дозволу на відкриття USB-пристрою консолі; консолі потрібен драйвер WinUSB (встановіть його для пристрою 057E:3000 за допомогою Zadig) (%1)</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>Немає дозволу на відкриття USB-пристрою консолі; встановіть правило udev packaging/linux/70-corvane-switch.rules і перепід’єднайте кабель (%1)</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>Не вдається відкрити консоль, повторна спроба: %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>невідомий збій</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>Запуск обробника USB...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>Не вдалося підключитися до Switch</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>Критична помилка в потоці USB: %1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>Критична помилка в потоці USB: невідомий збій</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>Підключено до Switch через USB</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>Очікування команд DBI...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>З’єднання USB втрачено. Повторне підключення...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>Помилка циклу команд: %1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>Отримано команду виходу від DBI.</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>Надсилання списку з %n файлу...</numerusform>
            <numerusform>Надсилання списку з %n файлів...</numerusform>
            <numerusform>Надсилання списку з %n файлів...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>Запитаний файл не знайдено в списку: %1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>Switch: вибір файлів скинуто.</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>Надсилання: %1</translation>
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
        <translation>Вибір файлів</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Файли Switch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>Додано %n файл</numerusform>
            <numerusform>Додано %n файли</numerusform>
            <numerusform>Додано %n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Вибір папки</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>Підтримуваних файлів не знайдено</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>Додано %n файл із папки</numerusform>
            <numerusform>Додано %n файли з папки</numerusform>
            <numerusform>Додано %n файлів із папки</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>Схоже, пошкоджений: %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>Ще %n файл, схоже, пошкоджений; кожен такий файл позначено в черзі знаком попередження</numerusform>
            <numerusform>Ще %n файли, схоже, пошкоджені; кожен такий файл позначено в черзі знаком попередження</numerusform>
            <numerusform>Ще %n файлів, схоже, пошкоджені; кожен такий файл позначено в черзі знаком попередження</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>Список файлів очищено</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>Вибрано: %1 з %n файлу, %2 з %3</numerusform>
            <numerusform>Вибрано: %1 з %n файлів, %2 з %3</numerusform>
            <numerusform>Вибрано: %1 з %n файлів, %2 з %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Зберегти пресет</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>Пресети DBI</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>Пресет збережено: %1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Завантажити пресет</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Помилка завантаження: %1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>Пресет завантажено: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>Видалити пресет</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>Помилка: %1: %2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Видалено: %1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>Пакетний файл</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>Пакетні файли</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Нічого не вибрано</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>Немає позначених файлів.</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>Не включено до пакетного файлу (ім’я не можна записати в рядок пакетного файлу): %1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>Пакетний файл збережено: %1</translation>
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
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>Передає файли встановлення Nintendo Switch до DBI через USB або мережу.</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>© 2026 розробники Corvane Qt. Вільна програма під ліцензією GNU General Public License версії 3 або новішої (GPL-3.0-or-later): ви можете поширювати та змінювати її на умовах цієї ліцензії; програма постачається без жодних гарантій.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>Зібрано з використанням Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast і Boost.Asio (BSL-1.0), а також nlohmann/json (MIT).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>Сервер працює. Вийти?</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>Перетягнуто %n файл</numerusform>
            <numerusform>Перетягнуто %n файли</numerusform>
            <numerusform>Перетягнуто %n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>Ззовні: додано %n файл</numerusform>
            <numerusform>Ззовні: додано %n файли</numerusform>
            <numerusform>Ззовні: додано %n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Видалити вибрані</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>Застосовано світлу тему</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>Застосовано темну тему</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>Застосовано тему: %1</translation>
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
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>У черзі</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Ім’я файлу</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>Запустити HTTP</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>Запустити USB</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не підключено</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>Режим HTTP</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>Немає активної передачі</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n файл</numerusform>
            <numerusform>0 / %n файли</numerusform>
            <numerusform>0 / %n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>Залишилось: --:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>Швидкість: 0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Зупинити сервер</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>Зупинити поточний сервер?</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>Очікування Switch...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>Файли не вибрано!</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>Запуск USB-сервера з %n файлом</numerusform>
            <numerusform>Запуск USB-сервера з %n файлами</numerusform>
            <numerusform>Запуск USB-сервера з %n файлами</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>1 позначений файл, схоже, пошкоджений. Усе одно надіслати його?</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>%n позначений файл, схоже, пошкоджений. Усе одно надіслати їх?</numerusform>
            <numerusform>%n позначені файли, схоже, пошкоджені. Усе одно надіслати їх?</numerusform>
            <numerusform>%n позначених файлів, схоже, пошкоджені. Усе одно надіслати їх?</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>Пошкоджені файли</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>USB-сервер зупинено</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>Сервер зупинено</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>Запуск HTTP-сервера з %n файлом на порту %1</numerusform>
            <numerusform>Запуск HTTP-сервера з %n файлами на порту %1</numerusform>
            <numerusform>Запуск HTTP-сервера з %n файлами на порту %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>Немає мережевої адреси (порт %1)</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTP-сервер зупинено</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>USB-сервер несподівано зупинився</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>Switch: послідовність скинуто.</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>Усі передачі завершено!</translation>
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
        <translation>Сеанс завершено!</translation>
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
        <translation>Додати &amp;файли...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Додати &amp;папку...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>&amp;Зберегти як пакетний файл...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>&amp;Автоматична тема</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>&amp;Світла тема</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>&amp;Темна тема</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>&amp;Очистити журнал</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Пресети</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>&amp;Керування пресетами</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Зберегти пресет...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>Завантажити пресет...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>Видалити пресет...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Мова</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Додати файли</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Додати папку</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистити список</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>Пошук файлів...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Пошук файлів</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>Показувати лише файли, в імені яких є цей текст (%1)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистити пошук</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Запустити сервер</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>Черга файлів</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>USB-підключення</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>HTTP-сервер</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0 файлів, усього 0 B</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>Хід передачі</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Поточний:</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>Усього:</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>Журнал подій</translation>
    </message>
</context>
</TS>
