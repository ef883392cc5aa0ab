<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
    <context>
        <name>Quorvit</name>
        <message>
            <source>Al (мкГн)</source>
            <translation>Al (µH)</translation>
        </message>
        <message>
            <source>Вариант</source>
            <translation>Variant</translation>
        </message>
        <message>
            <source>Внешн. сторона A</source>
            <translation>Outer side A</translation>
        </message>
        <message>
            <source>Внешн.диам. экрана d2</source>
            <translation>Shield outer dia. d2</translation>
        </message>
        <message>
            <source>Внешн.диаметр</source>
            <translation>Outer diameter</translation>
        </message>
        <message>
            <source>Внутр. диаметр</source>
            <translation>Inner diameter</translation>
        </message>
        <message>
            <source>Внутр. сторона B</source>
            <translation>Inner side B</translation>
        </message>
        <message>
            <source>Внутр.Диам.намотки D</source>
            <translation>Inner winding dia. D</translation>
        </message>
        <message>
            <source>Внутр.диам. экрана d1</source>
            <translation>Shield inner dia. d1</translation>
        </message>
        <message>
            <source>Высота катушки A</source>
            <translation>Coil height A</translation>
        </message>
        <message>
            <source>Высота над плоск. H</source>
            <translation>Height above plane H</translation>
        </message>
        <message>
            <source>Выход за диапазон действия формулы (H&gt;0.11*A)</source>
            <translation>Outside the formula's range (H&gt;0.11*A)</translation>
        </message>
        <message>
            <source>Гн</source>
            <translation>H</translation>
        </message>
        <message>
            <source>Два провода</source>
            <translation>Two wires</translation>
        </message>
        <message>
            <source>Диам.внешн.сферы D</source>
            <translation>Outer sphere dia. D</translation>
        </message>
        <message>
            <source>Диам.внешн.цилиндра D</source>
            <translation>Outer cylinder dia. D</translation>
        </message>
        <message>
            <source>Диам.внутр.сферы d</source>
            <translation>Inner sphere dia. d</translation>
        </message>
        <message>
            <source>Диам.внутр.цилиндра d</source>
            <translation>Inner cylinder dia. d</translation>
        </message>
        <message>
            <source>Диаметр внутр.жилы d0</source>
            <translation>Inner conductor dia. d0</translation>
        </message>
        <message>
            <source>Диаметр катушки d</source>
            <translation>Coil diameter d</translation>
        </message>
        <message>
            <source>Диаметр контура D</source>
            <translation>Loop diameter D</translation>
        </message>
        <message>
            <source>Диаметр намотки D</source>
            <translation>Winding diameter D</translation>
        </message>
        <message>
            <source>Диаметр провода D</source>
            <translation>Wire diameter D</translation>
        </message>
        <message>
            <source>Диаметр провода d</source>
            <translation>Wire diameter d</translation>
        </message>
        <message>
            <source>Диаметр проводов D</source>
            <translation>Wire diameter D</translation>
        </message>
        <message>
            <source>Диаметр серд.</source>
            <translation>Core diameter</translation>
        </message>
        <message>
            <source>Диаметр сердечника</source>
            <translation>Core diameter</translation>
        </message>
        <message>
            <source>Диаметр сферы D</source>
            <translation>Sphere diameter D</translation>
        </message>
        <message>
            <source>Диаметр тора D</source>
            <translation>Torus diameter D</translation>
        </message>
        <message>
            <source>Длина кабеля L (Не показ)</source>
            <translation>Cable length L (not drawn)</translation>
        </message>
        <message>
            <source>Длина катушки L</source>
            <translation>Coil length L</translation>
        </message>
        <message>
            <source>Длина контура B</source>
            <translation>Loop length B</translation>
        </message>
        <message>
            <source>Длина магн. пути</source>
            <translation>Magnetic path length</translation>
        </message>
        <message>
            <source>Длина пластины A</source>
            <translation>Plate length A</translation>
        </message>
        <message>
            <source>Длина провода L</source>
            <translation>Wire length L</translation>
        </message>
        <message>
            <source>Длина провода L(Не показ)</source>
            <translation>Wire length L (not drawn)</translation>
        </message>
        <message>
            <source>Длина проводов L (Не показ)</source>
            <translation>Wire length L (not drawn)</translation>
        </message>
        <message>
            <source>Длина проводов L(Не показ)</source>
            <translation>Wire length L (not drawn)</translation>
        </message>
        <message>
            <source>Длина цилиндров L</source>
            <translation>Cylinder length L</translation>
        </message>
        <message>
            <source>Ед. измерения</source>
            <translation>Units</translation>
        </message>
        <message>
            <source>Ед.Изм.</source>
            <translation>Units</translation>
        </message>
        <message>
            <source>Емкость</source>
            <translation>Capacitance</translation>
        </message>
        <message>
            <source>Емкость (pF)</source>
            <translation>Capacitance (pF)</translation>
        </message>
        <message>
            <source>Зазор</source>
            <translation>Gap</translation>
        </message>
        <message>
            <source>Известно Al серд.</source>
            <translation>Core Al known</translation>
        </message>
        <message>
            <source>Индуктивность</source>
            <translation>Inductance</translation>
        </message>
        <message>
            <source>КВ-10</source>
            <translation>KV-10</translation>
        </message>
        <message>
            <source>КВ-14</source>
            <translation>KV-14</translation>
        </message>
        <message>
            <source>КВ-5</source>
            <translation>KV-5</translation>
        </message>
        <message>
            <source>КВ-6</source>
            <translation>KV-6</translation>
        </message>
        <message>
            <source>КВ-8</source>
            <translation>KV-8</translation>
        </message>
        <message>
            <source>Катушки без сердечника</source>
            <translation>Air-core coils</translation>
        </message>
        <message>
            <source>Катушки с сердечником</source>
            <translation>Coils on a core</translation>
        </message>
        <message>
            <source>Коакс. линия</source>
            <translation>Coaxial line</translation>
        </message>
        <message>
            <source>Коаксиальный</source>
            <translation>Coaxial</translation>
        </message>
        <message>
            <source>Кругл. контур из кругл. провода</source>
            <translation>Round loop of round wire</translation>
        </message>
        <message>
            <source>Кругл. контур из прямоуг. провода</source>
            <translation>Round loop of rectangular wire</translation>
        </message>
        <message>
            <source>Круглый провод</source>
            <translation>Round wire</translation>
        </message>
        <message>
            <source>Линия из кругл. проводов</source>
            <translation>Line of two round wires</translation>
        </message>
        <message>
            <source>Линия из прямоуг. проводов</source>
            <translation>Line of two rectangular bars</translation>
        </message>
        <message>
            <source>Макс. магн. инд. Bmax (mT)</source>
            <translation>Max. flux density Bmax (mT)</translation>
        </message>
        <message>
            <source>Многослойная круглая катушка</source>
            <translation>Multilayer round coil</translation>
        </message>
        <message>
            <source>Многослойная прямоуг. катушка</source>
            <translation>Multilayer rectangular coil</translation>
        </message>
        <message>
            <source>ОдиночнаяСфера</source>
            <translation>Single sphere</translation>
        </message>
        <message>
            <source>Однослойная круглая катушка</source>
            <translation>Single-layer round coil</translation>
        </message>
        <message>
            <source>Однослойная прямоуг. катушка</source>
            <translation>Single-layer rectangular coil</translation>
        </message>
        <message>
            <source>Отн. магн. прон. серд.</source>
            <translation>Core rel. permeability</translation>
        </message>
        <message>
            <source>Отн.Диэл. прониц. среды</source>
            <translation>Rel. permittivity of medium</translation>
        </message>
        <message>
            <source>Плоская спираль</source>
            <translation>Flat spiral</translation>
        </message>
        <message>
            <source>Плоский квадрат</source>
            <translation>Flat square spiral</translation>
        </message>
        <message>
            <source>Плоско-Паралл.</source>
            <translation>Parallel plates</translation>
        </message>
        <message>
            <source>Площадь серд.</source>
            <translation>Core area</translation>
        </message>
        <message>
            <source>Площадь сердечника</source>
            <translation>Core area</translation>
        </message>
        <message>
            <source>Площадь сечения</source>
            <translation>Cross-section</translation>
        </message>
        <message>
            <source>Провод.над плоск.</source>
            <translation>Wire over plane</translation>
        </message>
        <message>
            <source>Прямоуг. контур из кругл. провода</source>
            <translation>Rectangular loop of round wire</translation>
        </message>
        <message>
            <source>Прямоуг. провод</source>
            <translation>Rectangular wire</translation>
        </message>
        <message>
            <source>Расст. между пров. H</source>
            <translation>Wire spacing H</translation>
        </message>
        <message>
            <source>Расст. между проводами H</source>
            <translation>Wire spacing H</translation>
        </message>
        <message>
            <source>Расст.между пласт. H</source>
            <translation>Plate spacing H</translation>
        </message>
        <message>
            <source>Средн. диам. серд.</source>
            <translation>Mean core diameter</translation>
        </message>
        <message>
            <source>Средн. диаметр серд.</source>
            <translation>Mean core diameter</translation>
        </message>
        <message>
            <source>Средн. длина магнитного пути серд.</source>
            <translation>Mean magnetic path length</translation>
        </message>
        <message>
            <source>Средний диаметр тора D</source>
            <translation>Mean torus diameter D</translation>
        </message>
        <message>
            <source>Стандартные материалы</source>
            <translation>Standard materials</translation>
        </message>
        <message>
            <source>Стандартные сердечники</source>
            <translation>Standard cores</translation>
        </message>
        <message>
            <source>Сферический</source>
            <translation>Spherical</translation>
        </message>
        <message>
            <source>Толщина намотки H</source>
            <translation>Winding thickness H</translation>
        </message>
        <message>
            <source>Толщина провода B</source>
            <translation>Wire thickness B</translation>
        </message>
        <message>
            <source>Толщина проводов B</source>
            <translation>Bar thickness B</translation>
        </message>
        <message>
            <source>Толщина сердечника</source>
            <translation>Core thickness</translation>
        </message>
        <message>
            <source>Тороид. катушка кругл. сечения</source>
            <translation>Toroid, round cross-section</translation>
        </message>
        <message>
            <source>Тороид. катушка прямоуг. сечения</source>
            <translation>Toroid, rectangular cross-section</translation>
        </message>
        <message>
            <source>Формулы</source>
            <translation>Formulas</translation>
        </message>
        <message>
            <source>Число витков</source>
            <translation>Number of turns</translation>
        </message>
        <message>
            <source>Шаг намотки H</source>
            <translation>Winding pitch H</translation>
        </message>
        <message>
            <source>Ширина и толщ. серд.</source>
            <translation>Width and thickness</translation>
        </message>
        <message>
            <source>Ширина катушки B</source>
            <translation>Coil width B</translation>
        </message>
        <message>
            <source>Ширина контура A</source>
            <translation>Loop width A</translation>
        </message>
        <message>
            <source>Ширина пластины B</source>
            <translation>Plate width B</translation>
        </message>
        <message>
            <source>Ширина провода A</source>
            <translation>Wire width A</translation>
        </message>
        <message>
            <source>Ширина проводов A</source>
            <translation>Bar width A</translation>
        </message>
        <message>
            <source>Ширина сердечника</source>
            <translation>Core width</translation>
        </message>
        <message>
            <source>м</source>
            <translation>m</translation>
        </message>
        <message>
            <source>м²</source>
            <translation>m²</translation>
        </message>
        <message>
            <source>мГн</source>
            <translation>mH</translation>
        </message>
        <message>
            <source>мкГн</source>
            <translation>µH</translation>
        </message>
        <message>
            <source>мм</source>
            <translation>mm</translation>
        </message>
        <message>
            <source>мм²</source>
            <translation>mm²</translation>
        </message>
        <message>
            <source>нГн</source>
            <translation>nH</translation>
        </message>
        <message>
            <source>см</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>см²</source>
            <translation>cm²</translation>
        </message>
    </context>
</TS>
