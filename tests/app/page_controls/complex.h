#pragma once
#include "app/page_controls/expected_page.h"

namespace qv::testing {

// The arrow and copy buttons show pictures instead of their captions.
inline const ExpectedPage kExpectedComplex = {
    "Complex",
    {
        {1557, "R", "RLCF <-> Z0 ser"},
        {1549, "L", "RLCF <-> Z0 ser"},
        {1550, "C", "RLCF <-> Z0 ser"},
        {1551, "Freq", "RLCF <-> Z0 ser"},
        {1556, "W(2*pi*F)", "RLCF <-> Z0 ser"},
        {1558, "Z0 Re", "RLCF <-> Z0 ser"},
        {1555, "Z0 Im", "RLCF <-> Z0 ser"},
        {1566, "|Z0|", "RLCF <-> Z0 ser"},
        {1567, "Фаза напряж.", "RLCF <-> Z0 ser"},
        {1561, nullptr, "RLCF <-> Z0 ser"},
        {1562, nullptr, "RLCF <-> Z0 ser"},
        {1559, nullptr, "RLCF <-> Z0 ser"},
        {1560, nullptr, "RLCF <-> Z0 ser"},
        {1565, "L/C Mode", "RLCF <-> Z0 ser"},
        {1568, "Z0 Mode", "RLCF <-> Z0 ser"},
        {1564, nullptr, "RLCF <-> Z0 ser"},
        {1569, nullptr, "RLCF <-> Z0 ser"},
        {1563, "Z1 Re", "Z1, Z2 -->Z3"},
        {1575, "Z1 Im", "Z1, Z2 -->Z3"},
        {1576, "Z2 Re", "Z1, Z2 -->Z3"},
        {1577, "Z2 Im", "Z1, Z2 -->Z3"},
        {1578, "Z3 Re", "Z1, Z2 -->Z3"},
        {1579, "Z3 Im", "Z1, Z2 -->Z3"},
        {1570, "Z0-->Z1", "Z1, Z2 -->Z3"},
        {1571, "Z0-->Z2", "Z1, Z2 -->Z3"},
        {1572, "Z0<--Z1", "Z1, Z2 -->Z3"},
        {1573, "Z0<--Z2", "Z1, Z2 -->Z3"},
        {1574, "Z0<--Z3", "Z1, Z2 -->Z3"},
        {1583, nullptr, "Z1, Z2 -->Z3"},
        {1584, nullptr, "Z1, Z2 -->Z3"},
        {1585, nullptr, "Z1, Z2 -->Z3"},
        {1586, "Z3-->Z1", "Z1, Z2 -->Z3"},
        {1587, "Z3-->Z2", "Z1, Z2 -->Z3"},
        {1580, "Calc Z3", "Z1, Z2 -->Z3"},
        {1582, "Operation", "Z1, Z2 -->Z3"},
        {1548, "L", "Единицы измерения"},
        {1552, "C", "Единицы измерения"},
        {1553, "R/Z", "Единицы измерения"},
        {1554, "Freq", "Единицы измерения"},
        {1178, "Радианы", "Единицы измерения"},
        {1167, "Градусы", "Единицы измерения"},
    },
};

}  // namespace qv::testing
