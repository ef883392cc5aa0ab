<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
    <context>
        <name>Quorvit</name>
        <message>
            <source>Все файлы *.*</source>
            <translation>All files *.*</translation>
        </message>
        <message>
            <source>График</source>
            <translation>Graph</translation>
        </message>
        <message>
            <source>Данные</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Допуск</source>
            <translation>Tolerance</translation>
        </message>
        <message>
            <source>Номинал, Ом</source>
            <translation>Value, Ω</translation>
        </message>
        <message>
            <source>Цвета номинала</source>
            <translation>Colours of the value</translation>
        </message>
    </context>
</TS>
