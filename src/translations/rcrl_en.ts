<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
    <context>
        <name>Quorvit</name>
        <message>
            <source>C,T,dU,R--&gt;U0(через резистор)</source>
            <translation>C,T,dU,R--&gt;U0(through resistor)</translation>
        </message>
        <message>
            <source>C,T,dU,U0--&gt;R(через резистор)</source>
            <translation>C,T,dU,U0--&gt;R(through resistor)</translation>
        </message>
        <message>
            <source>C,T,dU--&gt;I (ток)</source>
            <translation>C,T,dU--&gt;I (current)</translation>
        </message>
        <message>
            <source>F нуля</source>
            <translation>F null</translation>
        </message>
        <message>
            <source>F среза</source>
            <translation>F cutoff</translation>
        </message>
        <message>
            <source>G</source>
            <translation>H</translation>
        </message>
        <message>
            <source>Grad</source>
            <translation>deg</translation>
        </message>
        <message>
            <source>L,T,R,dI--&gt;U(через резистор)</source>
            <translation>L,T,R,dI--&gt;U(through resistor)</translation>
        </message>
        <message>
            <source>L,T,dI--&gt;U(без резистора)</source>
            <translation>L,T,dI--&gt;U(no resistor)</translation>
        </message>
        <message>
            <source>L,U(R),T--&gt;dI(оба вар.)</source>
            <translation>L,U(R),T--&gt;dI(both modes)</translation>
        </message>
        <message>
            <source>L,U(R),dI--&gt;T(оба вар.)</source>
            <translation>L,U(R),dI--&gt;T(both modes)</translation>
        </message>
        <message>
            <source>Om</source>
            <translation>Ω</translation>
        </message>
        <message>
            <source>RC цепи</source>
            <translation>RC circuits</translation>
        </message>
        <message>
            <source>RL цепи</source>
            <translation>RL circuits</translation>
        </message>
        <message>
            <source>Rad</source>
            <translation>rad</translation>
        </message>
        <message>
            <source>U(R),T,dI--&gt;L(оба вар.)</source>
            <translation>U(R),T,dI--&gt;L(both modes)</translation>
        </message>
        <message>
            <source>mG</source>
            <translation>mH</translation>
        </message>
        <message>
            <source>uF</source>
            <translation>µF</translation>
        </message>
        <message>
            <source>uG</source>
            <translation>µH</translation>
        </message>
        <message>
            <source>А</source>
            <translation>A</translation>
        </message>
        <message>
            <source>В</source>
            <translation>V</translation>
        </message>
        <message>
            <source>Вариант</source>
            <translation>Variant</translation>
        </message>
        <message>
            <source>Вычисл. парам.</source>
            <translation>Solve for</translation>
        </message>
        <message>
            <source>Графики напряжения U1 и его фазы. Линейная шкала частоты</source>
            <translation>Voltage U1 and its phase. Linear frequency scale</translation>
        </message>
        <message>
            <source>Графики напряжения U1 и его фазы. Логарифмическая шкала частоты</source>
            <translation>Voltage U1 and its phase. Logarithmic frequency scale</translation>
        </message>
        <message>
            <source>Графики напряжения и фазы. Линейная шкала частоты</source>
            <translation>Voltage and phase. Linear frequency scale</translation>
        </message>
        <message>
            <source>Графики напряжения и фазы. Логарифмическая шкала частоты</source>
            <translation>Voltage and phase. Logarithmic frequency scale</translation>
        </message>
        <message>
            <source>Двойной Т-мост</source>
            <translation>Twin-T bridge</translation>
        </message>
        <message>
            <source>Дифференцирующая цепь</source>
            <translation>Differentiating circuit</translation>
        </message>
        <message>
            <source>Ед. времени</source>
            <translation>Time unit</translation>
        </message>
        <message>
            <source>Ед. напряж.</source>
            <translation>Voltage unit</translation>
        </message>
        <message>
            <source>Ед. тока</source>
            <translation>Current unit</translation>
        </message>
        <message>
            <source>Заряд емкости</source>
            <translation>Capacitor charge</translation>
        </message>
        <message>
            <source>Интегрирующая цепь</source>
            <translation>Integrating circuit</translation>
        </message>
        <message>
            <source>МOm</source>
            <translation>MΩ</translation>
        </message>
        <message>
            <source>Мост Вина</source>
            <translation>Wien bridge</translation>
        </message>
        <message>
            <source>Напряжение</source>
            <translation>Voltage</translation>
        </message>
        <message>
            <source>Напряжение U1</source>
            <translation>Voltage U1</translation>
        </message>
        <message>
            <source>Нарастание тока в индуктивности</source>
            <translation>Current rise in an inductor</translation>
        </message>
        <message>
            <source>Не положительное значение переменной</source>
            <translation>Zero or negative parameter value</translation>
        </message>
        <message>
            <source>Недостижимое условие:I&gt;=U/R</source>
            <translation>Unreachable condition: I&gt;=U/R</translation>
        </message>
        <message>
            <source>Ошибка выбора режима</source>
            <translation>Wrong mode for this calculation</translation>
        </message>
        <message>
            <source>Пост. времени (L/R)</source>
            <translation>Time constant (L/R)</translation>
        </message>
        <message>
            <source>Пост. времени (R*C)</source>
            <translation>Time constant (R*C)</translation>
        </message>
        <message>
            <source>Простые RC цепи</source>
            <translation>Simple RC circuits</translation>
        </message>
        <message>
            <source>Простые RL цепи</source>
            <translation>Simple RL circuits</translation>
        </message>
        <message>
            <source>Тип расчета</source>
            <translation>Calculation</translation>
        </message>
        <message>
            <source>Током</source>
            <translation>By current</translation>
        </message>
        <message>
            <source>Фаза U1</source>
            <translation>Phase U1</translation>
        </message>
        <message>
            <source>Формулы</source>
            <translation>Formulas</translation>
        </message>
        <message>
            <source>Через резистор</source>
            <translation>Through resistor</translation>
        </message>
        <message>
            <source>кOm</source>
            <translation>kΩ</translation>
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
            <source>сек</source>
            <translation>s</translation>
        </message>
    </context>
</TS>
