<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
    <context>
        <name>Quorvit</name>
        <message>
            <source>Вперёд</source>
            <translation>Forward</translation>
        </message>
        <message>
            <source>Единицы измерения</source>
            <translation>Units</translation>
        </message>
        <message>
            <source>Назад</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Параллельный контур</source>
            <translation>Parallel circuit</translation>
        </message>
        <message>
            <source>Перевод единиц</source>
            <translation>Unit conversion</translation>
        </message>
        <message>
            <source>Последовательный контур</source>
            <translation>Series circuit</translation>
        </message>
        <message>
            <source>Предыдущая показанная страница</source>
            <translation>The page shown before this one</translation>
        </message>
        <message>
            <source>Расчет сопротивлений проводов</source>
            <translation>Wire resistance</translation>
        </message>
        <message>
            <source>Следующая страница, с которой вернулись назад</source>
            <translation>The page you went back from</translation>
        </message>
        <message>
            <source>Содержание</source>
            <translation>Contents</translation>
        </message>
        <message>
            <source>Список страниц справки</source>
            <translation>List of the help pages</translation>
        </message>
        <message>
            <source>Справка Quorvit</source>
            <translation>Quorvit Help</translation>
        </message>
        <message>
            <source>Формулы RC цепей</source>
            <translation>RC circuit formulas</translation>
        </message>
        <message>
            <source>Формулы для емкости</source>
            <translation>Capacitance formulas</translation>
        </message>
        <message>
            <source>Формулы простых индуктивностей</source>
            <translation>Simple inductance formulas</translation>
        </message>
        <message>
            <source>Формулы расчета индуктивностей</source>
            <translation>Inductance formulas</translation>
        </message>
    </context>
</TS>
