/*
 * Expected controls of the "ParLCR" tab, kept as data and compared with the built page by
 * PageControls. The comparison runs both ways: a row without its widget fails, and so does a
 * widget with a control id but no row, so a control added to or dropped from the page needs the
 * same change here.
 */
#pragma once
#include "app/page_controls/expected_page.h"

namespace qv::testing {

// Texts are compared exactly, so the trailing space in "Im Z " and the double spaces in the graph
// captions count. The group is the nearest box only, hence "Freq Scale" for Lin and Log. No text
// is nullptr, so every row's caption is checked.
inline const ExpectedPage kExpectedParLcr = {
    "ParLCR",
    {
        // The parameters: each edit is named by the radio beside it.
        {1181, "L", "Calc. Par"},
        {1149, "C", "Calc. Par"},
        {1150, "F(F0)", "Calc. Par"},
        {1130, "L", "Calc. Par"},
        {1131, "C", "Calc. Par"},
        {1132, "F(F0)", "Calc. Par"},
        {1182, "Q", "Fixed Par"},
        {1152, "R", "Fixed Par"},
        {1133, "Q", "Fixed Par"},
        {1134, "R", "Fixed Par"},
        {1180, "Calculate", ""},
        {1160, "Rхар(sqrt(L/C))", ""},
        {1163, "F0 (fund. freq)", ""},
        {1153, "| Zmax |", ""},
        {1151, "F(Zmax)", ""},
        {1154, "F low", ""},
        {1157, "F high", ""},
        {1548, "L", "Единицы измерения"},
        {1549, "C", "Единицы измерения"},
        {1550, "R", "Единицы измерения"},
        {1551, "Freq", "Единицы измерения"},
        {1178, "Радианы", ""},
        {1167, "Градусы", ""},
        {1171, "Формулы", ""},
        {1137, "Freq", "Calc At Freq point"},
        {1143, "Calculate", "Calc At Freq point"},
        {1138, "Im Z ", "Calc At Freq point"},
        {1139, "Re Z", "Calc At Freq point"},
        {1140, "| Z |", "Calc At Freq point"},
        {1141, "Phase", "Calc At Freq point"},
        {1183, "Ic/I0", "Calc At Freq point"},
        {1144, "Start Freq", "Graph View"},
        {1145, "End Freq", "Graph View"},
        {1146, "Num Points", "Graph View"},
        {1179, "Lin", "Freq Scale"},
        {1169, "Log", "Freq Scale"},
        {1410, "Вывод | Z |  и фазы", "Graph View"},
        {1411, "Вывод Ic/I0  и фазы", "Graph View"},
        {1412, "Вывод | Z |  и Ic/I0", "Graph View"},
        {1148, "Show Graph", "Graph View"},
        {1147, "Create File", "Graph View"},
    },
};

}  // namespace qv::testing
