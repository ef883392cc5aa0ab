<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
    <context>
        <name>Quorvit</name>
        <message>
            <source> Периметр меньше удвоенной стороны</source>
            <translation>Perimeter is less than twice the side</translation>
        </message>
        <message>
            <source>Error: Координата X больше радиуса</source>
            <translation>Error: X coordinate is greater than the radius</translation>
        </message>
        <message>
            <source>Error: Координата Y больше радиуса</source>
            <translation>Error: Y coordinate is greater than the radius</translation>
        </message>
        <message>
            <source>Error: Нет решений при F&gt;0 и Y&lt;0
и при F &lt;0.0 и Y&gt;0;</source>
            <translation>Error: No solution for F&gt;0 with Y&lt;0
nor for F&lt;0.0 with Y&gt;0</translation>
        </message>
        <message>
            <source>Error: Нет решений при |F|&gt;90 и X&gt;0
и при |F|&lt;90 и X&lt;0;</source>
            <translation>Error: No solution for |F|&gt;90 with X&gt;0
nor for |F|&lt;90 with X&lt;0</translation>
        </message>
        <message>
            <source>Error: Объем сферы не положителен</source>
            <translation>Error: Sphere volume is not positive</translation>
        </message>
        <message>
            <source>Error: Площадь окружности не положительная</source>
            <translation>Error: Circle area is not positive</translation>
        </message>
        <message>
            <source>Error: Площадь поверхности сферы не положительная</source>
            <translation>Error: Sphere surface area is not positive</translation>
        </message>
        <message>
            <source>Error: Радиус не Радиус отрицателен</source>
            <translation>Error: Radius is negative</translation>
        </message>
        <message>
            <source>Error: Радиус отрицателен</source>
            <translation>Error: Radius is negative</translation>
        </message>
        <message>
            <source>Error: Угол за пределами +/- 180</source>
            <translation>Error: Angle outside +/- 180</translation>
        </message>
        <message>
            <source>Error: Угол равен +/-90</source>
            <translation>Error: Angle equals +/-90</translation>
        </message>
        <message>
            <source>Error: Угол равен 0 или +/-180</source>
            <translation>Error: Angle equals 0 or +/-180</translation>
        </message>
        <message>
            <source>Декартовы и полярные координаты</source>
            <translation>Cartesian and polar coordinates</translation>
        </message>
        <message>
            <source>Диагональ</source>
            <translation>Diagonal</translation>
        </message>
        <message>
            <source>Диагональ больше чем 0.5*периметраили меньше 0.5*периметра/sqrt(2) - нет решения</source>
            <translation>Diagonal greater than 0.5*perimeter or less than 0.5*perimeter/sqrt(2) - no solution</translation>
        </message>
        <message>
            <source>Диагональ и периметр</source>
            <translation>Diagonal and perimeter</translation>
        </message>
        <message>
            <source>Диагональ и площадь</source>
            <translation>Diagonal and area</translation>
        </message>
        <message>
            <source>Диагональ и угол к диаг.</source>
            <translation>Diagonal and angle to diag.</translation>
        </message>
        <message>
            <source>Диагональ или периметр не положительны</source>
            <translation>Diagonal or perimeter is not positive</translation>
        </message>
        <message>
            <source>Диагональ или площадь не положительны</source>
            <translation>Diagonal or area is not positive</translation>
        </message>
        <message>
            <source>Диагональ или угол не положительны или угол больше или равен 90 град.</source>
            <translation>Diagonal or angle is not positive, or the angle is 90 deg. or more</translation>
        </message>
        <message>
            <source>Диагональ менее sqrt(2.0*площадь) - нет решения</source>
            <translation>Diagonal less than sqrt(2.0*area) - no solution</translation>
        </message>
        <message>
            <source>Диагональ не положительна</source>
            <translation>Diagonal is not positive</translation>
        </message>
        <message>
            <source>Диаметр</source>
            <translation>Diameter</translation>
        </message>
        <message>
            <source>Длина окружности</source>
            <translation>Circumference</translation>
        </message>
        <message>
            <source>Задаваемые параметры</source>
            <translation>Given quantities</translation>
        </message>
        <message>
            <source>Задаваемый параметр</source>
            <translation>Given quantity</translation>
        </message>
        <message>
            <source>Квадрат</source>
            <translation>Square</translation>
        </message>
        <message>
            <source>Объем сферы</source>
            <translation>Sphere volume</translation>
        </message>
        <message>
            <source>Окружность, сфера</source>
            <translation>Circle, sphere</translation>
        </message>
        <message>
            <source>Периметр</source>
            <translation>Perimeter</translation>
        </message>
        <message>
            <source>Периметр или угол не положительны или угол больше 90 град.</source>
            <translation>Perimeter or angle is not positive, or the angle is more than 90 deg.</translation>
        </message>
        <message>
            <source>Периметр не положителен</source>
            <translation>Perimeter is not positive</translation>
        </message>
        <message>
            <source>Площ. поверхн. сферы</source>
            <translation>Sphere surface area</translation>
        </message>
        <message>
            <source>Площадь</source>
            <translation>Area</translation>
        </message>
        <message>
            <source>Площадь или угол не положительны или угол больше или равен 90 град.</source>
            <translation>Area or angle is not positive, or the angle is 90 deg. or more</translation>
        </message>
        <message>
            <source>Площадь круга</source>
            <translation>Circle area</translation>
        </message>
        <message>
            <source>Площадь не положительна</source>
            <translation>Area is not positive</translation>
        </message>
        <message>
            <source>Прямоугольник, квадрат</source>
            <translation>Rectangle, square</translation>
        </message>
        <message>
            <source>Радианы</source>
            <translation>Radians</translation>
        </message>
        <message>
            <source>Радианы
(-pi..+pi)</source>
            <translation>Radians
(-pi..+pi)</translation>
        </message>
        <message>
            <source>Радиус</source>
            <translation>Radius</translation>
        </message>
        <message>
            <source>Сторона</source>
            <translation>Side</translation>
        </message>
        <message>
            <source>Сторона 1</source>
            <translation>Side 1</translation>
        </message>
        <message>
            <source>Сторона 2</source>
            <translation>Side 2</translation>
        </message>
        <message>
            <source>Сторона больше диагонали</source>
            <translation>Side is greater than the diagonal</translation>
        </message>
        <message>
            <source>Сторона и диагональ</source>
            <translation>Side and diagonal</translation>
        </message>
        <message>
            <source>Сторона и периметр</source>
            <translation>Side and perimeter</translation>
        </message>
        <message>
            <source>Сторона и площадь</source>
            <translation>Side and area</translation>
        </message>
        <message>
            <source>Сторона и угол к диаг.</source>
            <translation>Side and angle to diag.</translation>
        </message>
        <message>
            <source>Сторона или диагональ не положительны</source>
            <translation>Side or diagonal is not positive</translation>
        </message>
        <message>
            <source>Сторона или периметр не положительны</source>
            <translation>Side or perimeter is not positive</translation>
        </message>
        <message>
            <source>Сторона или площадь не положительны</source>
            <translation>Side or area is not positive</translation>
        </message>
        <message>
            <source>Сторона или угол не положительны или угол больше или равен 90 град.</source>
            <translation>Side or angle is not positive, or the angle is 90 deg. or more</translation>
        </message>
        <message>
            <source>Сторона не положительна</source>
            <translation>Side is not positive</translation>
        </message>
        <message>
            <source>Стороны</source>
            <translation>Sides</translation>
        </message>
        <message>
            <source>Стороны не положительны</source>
            <translation>Sides are not positive</translation>
        </message>
        <message>
            <source>Угол к диаг. и периметр</source>
            <translation>Angle to diag. and perimeter</translation>
        </message>
        <message>
            <source>Угол к диаг. и площадь</source>
            <translation>Angle to diag. and area</translation>
        </message>
        <message>
            <source>Угол к диаг.(F)</source>
            <translation>Angle to diag. (F)</translation>
        </message>
        <message>
            <source>Формулы</source>
            <translation>Formulas</translation>
        </message>
        <message>
            <source>градусы
(-180..+180)</source>
            <translation>Degrees
(-180..+180)</translation>
        </message>
    </context>
</TS>
