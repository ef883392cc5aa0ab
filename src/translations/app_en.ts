<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
    <context>
        <name>Quorvit</name>
        <message>
            <source>RC цепи</source>
            <translation>RC circuits</translation>
        </message>
        <message>
            <source>RL цепи</source>
            <translation>RL circuits</translation>
        </message>
        <message>
            <source>Восстановить</source>
            <translation>Restore</translation>
        </message>
        <message>
            <source>Закрыть	Alt+F4</source>
            <translation>Close	Alt+F4</translation>
        </message>
        <message>
            <source>Не удалось сохранить выбор языка.</source>
            <translation>The language choice could not be saved.</translation>
        </message>
        <message>
            <source>Справка, «О программе» и сброс вкладки</source>
            <translation>Help, "About" and resetting the tab</translation>
        </message>
        <message>
            <source>О программе</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Переместить</source>
            <translation>Move</translation>
        </message>
        <message>
            <source>Развернуть</source>
            <translation>Maximize</translation>
        </message>
        <message>
            <source>Размер</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Сбросить вкладку</source>
            <translation>Reset tab</translation>
        </message>
        <message>
            <source>Свернуть</source>
            <translation>Minimize</translation>
        </message>
    </context>
</TS>
