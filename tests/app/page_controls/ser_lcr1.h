#pragma once
#include "app/page_controls/expected_page.h"

namespace qv::testing {

// The tab's sections carry no titles; the unit selectors no labels of their own.
inline const ExpectedPage kExpectedSerLcr1 = {
    "SerLCR1",
    {
        {1520, "L", ""},
        {1522, "R1", ""},
        {1524, "R2", ""},
        {1526, "R3", ""},
        {1528, "C", ""},
        {1530, "Test Freq", ""},
        {1537, nullptr, ""},
        {1538, nullptr, ""},
        {1541, nullptr, ""},
        {1542, nullptr, ""},
        {1539, nullptr, ""},
        {1540, nullptr, ""},
        {1532, "Calc", ""},
        {1534, "F0 (reson)", ""},
        {1535, "Mod Z0", ""},
        {1533, "Mod U1/U0", ""},
        {1536, "Mod U2/U0", ""},
        {1544, "Phase U1 (from U0)", ""},
        {1545, "Mod Common Cur", ""},
        {1550, "Phase Common Cur (from U0)", ""},
        {1144, "StartFreq", ""},
        {1145, "EndFreq", ""},
        {1546, "NumPoints", ""},
        {1547, "LogScale", ""},
        {1548, "PhGrad", ""},
        {1549, "GraphType", ""},
        {1543, "Graph", ""},
    },
};

}  // namespace qv::testing
