<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Los</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Start auto geotagging</source>
        <translation>Automatisch geotaggen</translation>
    </message>
</context>
</TS>
