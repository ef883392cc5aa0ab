/*
 * Gives the controls of the tab their numeric ids and their texts. The page creates its widgets
 * with these ids, and the model reads, writes and shows the fields through the same ids, so both
 * sides have to use one set. The arrays also carry meaning in their order: the position of a combo
 * item is the number the model turns into the chosen case, and the position of a field decides its
 * label and its bit in the read-only masks. Reordering one array means reordering everything
 * indexed like it.
 */
#pragma once
// Control ids and captions of the "Geometry" tab, shared by its model and its page.

#include <array>

#include "core/translation.h"

namespace qv::geometry {

namespace geometry_ids {
// Circle and sphere.
inline constexpr int kRadius = 1497;
inline constexpr int kDiameter = 1499;
inline constexpr int kCircumference = 1500;
inline constexpr int kCircleArea = 1501;
inline constexpr int kSphereSurface = 1502;
inline constexpr int kSphereVolume = 1503;
inline constexpr int kCircleFormulas = 1504;  // has no action
inline constexpr int kCircleGiven = 1505;
inline constexpr int kCircleCalculate = 1506;

// Cartesian and polar coordinates.
inline constexpr int kX = 1498;
inline constexpr int kY = 1508;
inline constexpr int kPolarR = 1509;
inline constexpr int kPolarF = 1510;
inline constexpr int kPolarMode = 1507;
inline constexpr int kPolarCalculate = 1511;
inline constexpr int kPolarRadians = 1512;
inline constexpr int kPolarUnitNote = 1513;

// Rectangle and square: six fields in layout order and their labels.
inline constexpr int kRectField1 = 1516;
inline constexpr int kRectField2 = 1517;
inline constexpr int kRectField3 = 1520;
inline constexpr int kRectField4 = 1522;
inline constexpr int kRectField5 = 1524;
inline constexpr int kRectField6 = 1526;
inline constexpr int kRectLabel1 = 1518;
inline constexpr int kRectLabel2 = 1519;
inline constexpr int kRectLabel3 = 1521;
inline constexpr int kRectLabel4 = 1523;
inline constexpr int kRectLabel5 = 1525;
inline constexpr int kRectLabel6 = 1527;
inline constexpr int kSquare = 1514;
inline constexpr int kRectGiven = 1515;
inline constexpr int kRectCalculate = 1528;
inline constexpr int kRectRadians = 1529;

// Static pictures.
inline constexpr int kPolarPicture = 222;
inline constexpr int kRectanglePicture = 223;

// The ids are not consecutive, so code walks this array instead of counting up from the first id.
// Bit i of a rectangle mask stands for entry i.
inline constexpr std::array<int, 6> kRectFields = {kRectField1, kRectField2, kRectField3,
                                                   kRectField4, kRectField5, kRectField6};
// Entry i labels entry i of kRectFields; the two arrays must stay the same length and order.
inline constexpr std::array<int, 6> kRectLabels = {kRectLabel1, kRectLabel2, kRectLabel3,
                                                   kRectLabel4, kRectLabel5, kRectLabel6};
}  // namespace geometry_ids

namespace geometry_captions {
inline const char* const kCircleGroup = QV_TR("Окружность, сфера");
inline const char* const kPolarGroup = QV_TR("Декартовы и полярные координаты");
inline const char* const kRectangleGroup = QV_TR("Прямоугольник, квадрат");
inline const char* const kGivenParameter = QV_TR("Задаваемый параметр");
inline const char* const kGivenParameters = QV_TR("Задаваемые параметры");
inline const char* const kCalculate = "Calculate";
inline const char* const kFormulas = QV_TR("Формулы");
inline const char* const kRadians = QV_TR("Радианы");
inline const char* const kSquare = QV_TR("Квадрат");
// The range agrees with the check in polarRefusal, which accepts an angle of exactly 180 at either
// end.
inline const char* const kPolarNoteDegrees = QV_TR("градусы\n(-180..+180)");
inline const char* const kPolarNoteRadians = QV_TR("Радианы\n(-pi..+pi)");

// Used twice by the page: as the combo's items and as the labels of the six fields, so the order
// must also match the field list.
inline constexpr std::array<const char*, 6> kCircleItems = {
    QV_TR("Радиус"),        QV_TR("Диаметр"),              QV_TR("Длина окружности"),
    QV_TR("Площадь круга"), QV_TR("Площ. поверхн. сферы"), QV_TR("Объем сферы")};
// The model casts the index to PolarMode and picks the mask at the same index: item 2, "R,X -->
// F,Y(+/-)", goes with mask 10.
inline constexpr std::array<const char*, 6> kPolarItems = {
    "X,Y --> R,F", "R,F --> X,Y", "R,X --> F,Y(+/-)", "R,Y --> F,X(+/-)", "F,X --> R,Y", "F,Y --> R,X"};
inline constexpr std::array<const char*, 4> kPolarLabels = {"X", "Y", "R", "F"};
// Ten items, one for each entry of the rectangle masks and in the same order.
inline constexpr std::array<const char*, 10> kRectangleItems = {
    QV_TR("Стороны"),
    QV_TR("Сторона и диагональ"),
    QV_TR("Сторона и угол к диаг."),
    QV_TR("Сторона и периметр"),
    QV_TR("Сторона и площадь"),
    QV_TR("Диагональ и угол к диаг."),
    QV_TR("Диагональ и периметр"),
    QV_TR("Диагональ и площадь"),
    QV_TR("Угол к диаг. и периметр"),
    QV_TR("Угол к диаг. и площадь"),
};
inline constexpr std::array<const char*, 4> kSquareItems = {QV_TR("Сторона"), QV_TR("Диагональ"),
                                                            QV_TR("Периметр"), QV_TR("Площадь")};

// Labels of the six rectangle fields in each layout.
inline constexpr std::array<const char*, 6> kRectangleLabels = {
    QV_TR("Сторона 1"),       QV_TR("Сторона 2"), QV_TR("Диагональ"),
    QV_TR("Угол к диаг.(F)"), QV_TR("Периметр"),  QV_TR("Площадь")};
// Four quantities only; the last two entries belong to fields that the square layout hides.
inline constexpr std::array<const char*, 6> kSquareLabels = {
    QV_TR("Сторона"), QV_TR("Диагональ"), QV_TR("Периметр"), QV_TR("Площадь"), "", ""};
}  // namespace geometry_captions

}  // namespace qv::geometry
