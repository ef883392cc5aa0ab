<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
    <context>
        <name>Quorvit</name>
        <message>
            <source>Error: Напряжение не положительно</source>
            <translation>Error: Voltage is not positive</translation>
        </message>
        <message>
            <source>P, мВт</source>
            <translation>P, mW</translation>
        </message>
        <message>
            <source>R, Ом</source>
            <translation>R, Ω</translation>
        </message>
        <message>
            <source>U, В</source>
            <translation>U, V</translation>
        </message>
        <message>
            <source>Ампер/метр</source>
            <translation>A/m</translation>
        </message>
        <message>
            <source>Бар</source>
            <translation>bar</translation>
        </message>
        <message>
            <source>В</source>
            <translation>V</translation>
        </message>
        <message>
            <source>В</source>
            <comment>conversion target</comment>
            <translation>To</translation>
        </message>
        <message>
            <source>Вес(Сила)</source>
            <translation>Force</translation>
        </message>
        <message>
            <source>ВолновоеЧисло(1/см)</source>
            <translation>Wavenumber (1/cm)</translation>
        </message>
        <message>
            <source>Вт</source>
            <translation>W</translation>
        </message>
        <message>
            <source>Гаусс</source>
            <translation>G</translation>
        </message>
        <message>
            <source>Давление</source>
            <translation>Pressure</translation>
        </message>
        <message>
            <source>Джоуль</source>
            <translation>J</translation>
        </message>
        <message>
            <source>Длина</source>
            <translation>Length</translation>
        </message>
        <message>
            <source>Из</source>
            <translation>From</translation>
        </message>
        <message>
            <source>Кельвина</source>
            <translation>K</translation>
        </message>
        <message>
            <source>Лош.сила.</source>
            <translation>hp (metric)</translation>
        </message>
        <message>
            <source>Магн.индукция</source>
            <translation>Flux density</translation>
        </message>
        <message>
            <source>Мощность</source>
            <translation>Power</translation>
        </message>
        <message>
            <source>Нанометр</source>
            <translation>nm</translation>
        </message>
        <message>
            <source>Напряж.магн.поля</source>
            <translation>Field strength</translation>
        </message>
        <message>
            <source>Ньютон</source>
            <translation>N</translation>
        </message>
        <message>
            <source>Ом</source>
            <translation>Ω</translation>
        </message>
        <message>
            <source>Отношение мощностей (дБ=10*log(P1/P2))</source>
            <translation>Power ratio (dB=10*log(P1/P2))</translation>
        </message>
        <message>
            <source>Отношение напряжений (дБ=20*log(U1/U2))</source>
            <translation>Voltage ratio (dB=20*log(U1/U2))</translation>
        </message>
        <message>
            <source>Паскаль (н/м^2)</source>
            <translation>Pa (N/m²)</translation>
        </message>
        <message>
            <source>Площадь</source>
            <translation>Area</translation>
        </message>
        <message>
            <source>Спектрометрия</source>
            <translation>Spectrometry</translation>
        </message>
        <message>
            <source>Температура</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <source>Тесла</source>
            <translation>T</translation>
        </message>
        <message>
            <source>Тип расчета</source>
            <translation>Calculation</translation>
        </message>
        <message>
            <source>Торр (мм.рт.столба)</source>
            <translation>Torr (mmHg)</translation>
        </message>
        <message>
            <source>Фаренгейта</source>
            <translation>°F</translation>
        </message>
        <message>
            <source>Формулы</source>
            <translation>Formulas</translation>
        </message>
        <message>
            <source>Цельсия</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>Электрон*Вольт</source>
            <translation>eV</translation>
        </message>
        <message>
            <source>Энергия</source>
            <translation>Energy</translation>
        </message>
        <message>
            <source>Эрстед</source>
            <translation>Oe</translation>
        </message>
        <message>
            <source>ангстрем</source>
            <translation>Å</translation>
        </message>
        <message>
            <source>атмосфера (кгС/см^2)</source>
            <translation>at (kgf/cm²)</translation>
        </message>
        <message>
            <source>грамм</source>
            <translation>gf</translation>
        </message>
        <message>
            <source>дБ</source>
            <translation>dB</translation>
        </message>
        <message>
            <source>дин</source>
            <translation>dyn</translation>
        </message>
        <message>
            <source>дюйм</source>
            <translation>in</translation>
        </message>
        <message>
            <source>дюйм^2</source>
            <translation>in²</translation>
        </message>
        <message>
            <source>калория</source>
            <translation>cal</translation>
        </message>
        <message>
            <source>кгС*м</source>
            <translation>kgf·m</translation>
        </message>
        <message>
            <source>кгС*м/сек</source>
            <translation>kgf·m/s</translation>
        </message>
        <message>
            <source>килограмм(С)</source>
            <translation>kgf</translation>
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
            <source>м^2</source>
            <translation>m²</translation>
        </message>
        <message>
            <source>мВт</source>
            <translation>mW</translation>
        </message>
        <message>
            <source>мил</source>
            <translation>mil</translation>
        </message>
        <message>
            <source>миля(морск)</source>
            <translation>nmi (nautical mile)</translation>
        </message>
        <message>
            <source>мм</source>
            <translation>mm</translation>
        </message>
        <message>
            <source>мм.водяного столба</source>
            <translation>mmH2O</translation>
        </message>
        <message>
            <source>мм^2</source>
            <translation>mm²</translation>
        </message>
        <message>
            <source>см</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>см^2</source>
            <translation>cm²</translation>
        </message>
        <message>
            <source>унция</source>
            <translation>ozf</translation>
        </message>
        <message>
            <source>фунт</source>
            <translation>lbf</translation>
        </message>
        <message>
            <source>фунт/дюйм^2</source>
            <translation>psi (lbf/in²)</translation>
        </message>
        <message>
            <source>фут</source>
            <translation>ft</translation>
        </message>
        <message>
            <source>фут^2</source>
            <translation>ft²</translation>
        </message>
        <message>
            <source>электрон*вольт</source>
            <translation>eV</translation>
        </message>
        <message>
            <source>эрг</source>
            <translation>erg</translation>
        </message>
        <message>
            <source>ярд</source>
            <translation>yd</translation>
        </message>
        <message>
            <source>ярд^2</source>
            <translation>yd²</translation>
        </message>
    </context>
</TS>
