#pragma once
#include "app/page_controls/expected_page.h"

namespace qv::testing {

// The "Units" tab as it first shows: length from мм to мил, the dBm
// calculator from the power, the voltage ratio.
inline const ExpectedPage kExpectedUnits = {
    "Units",
    {
        // The converter.
        {1213, nullptr, ""},  // the tab control of the categories
        {1246, "Из", ""},
        {1247, nullptr, ""},  // named by its unit combo
        {1248, "В", ""},
        {1249, nullptr, ""},
        {1214, "Calc", ""},
        {1215, "InvCalc", ""},
        {1216, "Формулы", ""},
        // Power levels in dBm.
        {1231, "Тип расчета", "dBm"},
        {1228, nullptr, "dBm"},
        {1229, nullptr, "dBm"},
        {1230, nullptr, "dBm"},
        {1233, nullptr, "dBm"},
        {1232, "Calculate", "dBm"},
        // Decibel ratios.
        {1506, "Отношение напряжений (дБ=20*log(U1/U2))", "дБ"},
        {1507, "Отношение мощностей (дБ=10*log(P1/P2))", "дБ"},
        {1508, "U1", "дБ"},
        {1509, "U2", "дБ"},
        {1234, "U1", "дБ"},
        {1235, "U2", "дБ"},
        {1238, nullptr, "дБ"},
        {1236, "Calculate", "дБ"},
        {1237, "InvCalc to 1", "дБ"},
        {1239, "InvCalc to 2", "дБ"},
    },
};

}  // namespace qv::testing
