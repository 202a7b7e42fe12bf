<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- A few German texts, for the tests of the language menu: they do not wait
     for the real catalogue. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ServerManager</name>
    <message>
        <source>Start USB</source>
        <translation>USB starten</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
</context>
</TS>
