<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
    <context>
        <name>Quorvit</name>
        <message>
            <source>%1 полоса</source>
            <translation>Band %1</translation>
        </message>
        <message>
            <source>* - с учетом только теплоемкости
     провода, без теплопередачи</source>
            <translation>* - only the heat capacity of the
     wire, no heat transfer</translation>
        </message>
        <message>
            <source>3 и 4 полосы</source>
            <translation>3 and 4 bands</translation>
        </message>
        <message>
            <source>5 полос</source>
            <translation>5 bands</translation>
        </message>
        <message>
            <source>6 полос</source>
            <translation>6 bands</translation>
        </message>
        <message>
            <source>А</source>
            <translation>A</translation>
        </message>
        <message>
            <source>А/мм^2</source>
            <translation>A/mm²</translation>
        </message>
        <message>
            <source>Алюминий</source>
            <translation>Aluminium</translation>
        </message>
        <message>
            <source>Белый (9)</source>
            <translation>White (9)</translation>
        </message>
        <message>
            <source>В</source>
            <translation>V</translation>
        </message>
        <message>
            <source>Введите сопротивление: 4700, 4.7k или 4k7</source>
            <translation>Enter a resistance: 4700, 4.7k or 4k7</translation>
        </message>
        <message>
            <source>Вт</source>
            <translation>W</translation>
        </message>
        <message>
            <source>ГГц</source>
            <translation>GHz</translation>
        </message>
        <message>
            <source>ГОм</source>
            <translation>GΩ</translation>
        </message>
        <message>
            <source>Гц</source>
            <translation>Hz</translation>
        </message>
        <message>
            <source>Дж</source>
            <translation>J</translation>
        </message>
        <message>
            <source>Диаметр: дюйм</source>
            <translation>Diameter: in</translation>
        </message>
        <message>
            <source>Диаметр: мм</source>
            <translation>Diameter: mm</translation>
        </message>
        <message>
            <source>Длина провода (L)</source>
            <translation>Wire length (L)</translation>
        </message>
        <message>
            <source>Длина,Сечение-&gt;Сопрот.</source>
            <translation>Length,Cross-section-&gt;R</translation>
        </message>
        <message>
            <source>Длина,Сопрот.-&gt;Сечение</source>
            <translation>Length,R-&gt;Cross-section</translation>
        </message>
        <message>
            <source>Длительность импульса</source>
            <translation>Pulse duration</translation>
        </message>
        <message>
            <source>Допустимый ток</source>
            <translation>Allowed current</translation>
        </message>
        <message>
            <source>Желтый (4)</source>
            <translation>Yellow (4)</translation>
        </message>
        <message>
            <source>Закон Ома и мощность</source>
            <translation>Ohm's law and power</translation>
        </message>
        <message>
            <source>Звезда</source>
            <translation>Star</translation>
        </message>
        <message>
            <source>Зеленый (5)</source>
            <translation>Green (5)</translation>
        </message>
        <message>
            <source>Значение не из ряда E24</source>
            <translation>The value is not in the E24 series</translation>
        </message>
        <message>
            <source>Значение не из рядов E24 и E96</source>
            <translation>The value is not in the E24 or E96 series</translation>
        </message>
        <message>
            <source>Золотистый (х0.1)</source>
            <translation>Gold (x0.1)</translation>
        </message>
        <message>
            <source>Импульс тока</source>
            <translation>Current pulse</translation>
        </message>
        <message>
            <source>Кельвина</source>
            <translation>K</translation>
        </message>
        <message>
            <source>Кол-во полос</source>
            <translation>Number of bands</translation>
        </message>
        <message>
            <source>Константан</source>
            <translation>Constantan</translation>
        </message>
        <message>
            <source>Коричневый (1)</source>
            <translation>Brown (1)</translation>
        </message>
        <message>
            <source>Красный (2)</source>
            <translation>Red (2)</translation>
        </message>
        <message>
            <source>МГц</source>
            <translation>MHz</translation>
        </message>
        <message>
            <source>МОм</source>
            <translation>MΩ</translation>
        </message>
        <message>
            <source>Макс. ток (А)</source>
            <translation>Max. current (A)</translation>
        </message>
        <message>
            <source>Манганин</source>
            <translation>Manganin</translation>
        </message>
        <message>
            <source>Материал</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Медь</source>
            <translation>Copper</translation>
        </message>
        <message>
            <source>Мощн. P (Вт)</source>
            <translation>Power P (W)</translation>
        </message>
        <message>
            <source>Мощность,Напряжение</source>
            <translation>Power,Voltage</translation>
        </message>
        <message>
            <source>Нагрев dT (град.) *</source>
            <translation>Heating dT (deg) *</translation>
        </message>
        <message>
            <source>Напряж. U (В)</source>
            <translation>Voltage U (V)</translation>
        </message>
        <message>
            <source>Напряжение шума</source>
            <translation>Noise voltage</translation>
        </message>
        <message>
            <source>Никель</source>
            <translation>Nickel</translation>
        </message>
        <message>
            <source>Нихром</source>
            <translation>Nichrome</translation>
        </message>
        <message>
            <source>Обычно метки смещены к тому краю, с которого начинается считывание. Иногда, когда это не сделано, первая метка шире остальных.
Если нет 4 полосы - точность 20%</source>
            <translation>The bands are usually shifted towards the end they are read from. Sometimes, when they are not, the first band is wider than the others.
Without a 4th band the tolerance is 20%</translation>
        </message>
        <message>
            <source>Ом</source>
            <translation>Ω</translation>
        </message>
        <message>
            <source>Оптимизация делителя</source>
            <translation>Divider optimisation</translation>
        </message>
        <message>
            <source>Оранжевый (3)</source>
            <translation>Orange (3)</translation>
        </message>
        <message>
            <source>Ошибка (%)</source>
            <translation>Error (%)</translation>
        </message>
        <message>
            <source>Параллельное соединение</source>
            <translation>Parallel connection</translation>
        </message>
        <message>
            <source>Плотность тока (А/мм^2)</source>
            <translation>Current density (A/mm²)</translation>
        </message>
        <message>
            <source>Площадь: AWG(USA)</source>
            <translation>Area: AWG(USA)</translation>
        </message>
        <message>
            <source>Площадь: мм^2</source>
            <translation>Area: mm²</translation>
        </message>
        <message>
            <source>Полоса частот</source>
            <translation>Bandwidth</translation>
        </message>
        <message>
            <source>Последовательное и параллельное соединение</source>
            <translation>Series and parallel connection</translation>
        </message>
        <message>
            <source>Последовательное соединение</source>
            <translation>Series connection</translation>
        </message>
        <message>
            <source>Провод</source>
            <translation>Wire</translation>
        </message>
        <message>
            <source>Проводимость</source>
            <translation>Conductance</translation>
        </message>
        <message>
            <source>Проводимость (сим, мсим, мксим)</source>
            <translation>Conductance (S, mS, µS)</translation>
        </message>
        <message>
            <source>Рассчитать R по доп. параметрам</source>
            <translation>Calculate R from the extra parameters</translation>
        </message>
        <message>
            <source>С</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>Серебристый (х0.01)</source>
            <translation>Silver (x0.01)</translation>
        </message>
        <message>
            <source>Серый (8)</source>
            <translation>Grey (8)</translation>
        </message>
        <message>
            <source>Сечение провода (S)</source>
            <translation>Wire cross-section (S)</translation>
        </message>
        <message>
            <source>Сечение,Сопрот.-&gt;Длина</source>
            <translation>Cross-section,R-&gt;Length</translation>
        </message>
        <message>
            <source>Синий (6)</source>
            <translation>Blue (6)</translation>
        </message>
        <message>
            <source>См</source>
            <translation>S</translation>
        </message>
        <message>
            <source>Сопротивление</source>
            <translation>Resistance</translation>
        </message>
        <message>
            <source>Сопротивление (Ом,кОм,МОм)</source>
            <translation>Resistance (Ω,kΩ,MΩ)</translation>
        </message>
        <message>
            <source>Сопротивление провода (R)</source>
            <translation>Wire resistance (R)</translation>
        </message>
        <message>
            <source>Такого допуска нет в этой маркировке</source>
            <translation>This marking has no such tolerance</translation>
        </message>
        <message>
            <source>Такое сопротивление цветом не кодируется</source>
            <translation>This resistance has no colour code</translation>
        </message>
        <message>
            <source>Температура</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <source>Температура (С)</source>
            <translation>Temperature (°C)</translation>
        </message>
        <message>
            <source>Тепловой шум резистора</source>
            <translation>Thermal noise of a resistor</translation>
        </message>
        <message>
            <source>Тип расчета</source>
            <translation>Calculation</translation>
        </message>
        <message>
            <source>Ток (А)</source>
            <translation>Current (A)</translation>
        </message>
        <message>
            <source>Ток шума</source>
            <translation>Noise current</translation>
        </message>
        <message>
            <source>Ток, напряжение, мощность</source>
            <translation>Current, voltage, power</translation>
        </message>
        <message>
            <source>Ток,Мощность</source>
            <translation>Current,Power</translation>
        </message>
        <message>
            <source>Ток,Напряжение</source>
            <translation>Current,Voltage</translation>
        </message>
        <message>
            <source>Треугольник</source>
            <translation>Delta</translation>
        </message>
        <message>
            <source>Треугольник - звезда</source>
            <translation>Delta - star</translation>
        </message>
        <message>
            <source>Фиолетовый (7)</source>
            <translation>Violet (7)</translation>
        </message>
        <message>
            <source>Формулы</source>
            <translation>Formulas</translation>
        </message>
        <message>
            <source>Цвет. кодировка</source>
            <translation>Colour code</translation>
        </message>
        <message>
            <source>Цветовая кодировка резисторов</source>
            <translation>Resistor colour code</translation>
        </message>
        <message>
            <source>Цельсия</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>Черный (0)</source>
            <translation>Black (0)</translation>
        </message>
        <message>
            <source>Эквив. Rpar</source>
            <translation>Equiv. Rpar</translation>
        </message>
        <message>
            <source>Эквив. Rser</source>
            <translation>Equiv. Rser</translation>
        </message>
        <message>
            <source>Энергия E (Дж)</source>
            <translation>Energy E (J)</translation>
        </message>
        <message>
            <source>град</source>
            <translation>deg</translation>
        </message>
        <message>
            <source>дюйм</source>
            <translation>in</translation>
        </message>
        <message>
            <source>кГц</source>
            <translation>kHz</translation>
        </message>
        <message>
            <source>кОм</source>
            <translation>kΩ</translation>
        </message>
        <message>
            <source>км</source>
            <translation>km</translation>
        </message>
        <message>
            <source>м</source>
            <translation>m</translation>
        </message>
        <message>
            <source>мА</source>
            <translation>mA</translation>
        </message>
        <message>
            <source>мВ</source>
            <translation>mV</translation>
        </message>
        <message>
            <source>мОм</source>
            <translation>mΩ</translation>
        </message>
        <message>
            <source>мкА</source>
            <translation>µA</translation>
        </message>
        <message>
            <source>мкВ</source>
            <translation>µV</translation>
        </message>
        <message>
            <source>мксек</source>
            <translation>µs</translation>
        </message>
        <message>
            <source>мм</source>
            <translation>mm</translation>
        </message>
        <message>
            <source>мм^2</source>
            <translation>mm²</translation>
        </message>
        <message>
            <source>мсек</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>нА</source>
            <translation>nA</translation>
        </message>
        <message>
            <source>нВ</source>
            <translation>nV</translation>
        </message>
        <message>
            <source>нсек</source>
            <translation>ns</translation>
        </message>
        <message>
            <source>пА</source>
            <translation>pA</translation>
        </message>
        <message>
            <source>пВ</source>
            <translation>pV</translation>
        </message>
        <message>
            <source>сек</source>
            <translation>s</translation>
        </message>
        <message>
            <source>см</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>фА</source>
            <translation>fA</translation>
        </message>
        <message>
            <source>фВ</source>
            <translation>fV</translation>
        </message>
        <message>
            <source>фут</source>
            <translation>ft</translation>
        </message>
    </context>
</TS>
