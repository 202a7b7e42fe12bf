<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The plural texts in Russian (one, few, many), for the window's tests: they
     do not wait for the real catalogue. -->
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n файл</numerusform>
            <numerusform>%1 / %n файла</numerusform>
            <numerusform>%1 / %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

Установлен %n файл
Пропущено: %2
Время: %3</numerusform>
            <numerusform>%1

Установлено %n файла
Пропущено: %2
Время: %3</numerusform>
            <numerusform>%1

Установлено %n файлов
Пропущено: %2
Время: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <translation>
            <numerusform>Выбрано: %1 / %n файл, %2 / %3 всего</numerusform>
            <numerusform>Выбрано: %1 / %n файла, %2 / %3 всего</numerusform>
            <numerusform>Выбрано: %1 / %n файлов, %2 / %3 всего</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message numerus="yes">
        <source>0 / %n files</source>
        <translation>
            <numerusform>0 / %n файл</numerusform>
            <numerusform>0 / %n файла</numerusform>
            <numerusform>0 / %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>Сеанс завершён!</translation>
    </message>
</context>
</TS>
