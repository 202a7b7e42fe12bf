<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The plural texts in Polish (one, few, many), for the window's tests: they
     do not wait for the real catalogue. -->
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n plik</numerusform>
            <numerusform>%1 / %n pliki</numerusform>
            <numerusform>%1 / %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

Zainstalowano %n plik
Pominięto: %2
Czas: %3</numerusform>
            <numerusform>%1

Zainstalowano %n pliki
Pominięto: %2
Czas: %3</numerusform>
            <numerusform>%1

Zainstalowano %n plików
Pominięto: %2
Czas: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <translation>
            <numerusform>Zaznaczono: %1 / %n plik, %2 / %3 łącznie</numerusform>
            <numerusform>Zaznaczono: %1 / %n pliki, %2 / %3 łącznie</numerusform>
            <numerusform>Zaznaczono: %1 / %n plików, %2 / %3 łącznie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message numerus="yes">
        <source>0 / %n files</source>
        <translation>
            <numerusform>0 / %n plik</numerusform>
            <numerusform>0 / %n pliki</numerusform>
            <numerusform>0 / %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>Sesja zakończona!</translation>
    </message>
</context>
</TS>
