<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
    <context>
        <name>Quorvit</name>
        <message>
            <source>Готово</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>Новый текст</source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>Пустой</source>
            <translation></translation>
        </message>
        <message>
            <source>%1.4g мксек</source>
            <translation>%1.4f µs</translation>
        </message>
        <message>
            <source>Шаг %d из %d</source>
            <translation>Step %d</translation>
        </message>
        <message>
            <source>100%% за %1</source>
            <translation>100% in %1</translation>
        </message>
        <message>
            <source>Файл %1</source>
            <translation>File %1 %2</translation>
        </message>
        <message>
            <source>%6.2f мкВ</source>
            <translation>%6.2f µV</translation>
        </message>
        <message>
            <source>Удалённый</source>
            <translation type="vanished">Removed</translation>
        </message>
    </context>
</TS>
