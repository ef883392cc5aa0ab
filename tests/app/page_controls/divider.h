#pragma once
#include "app/page_controls/expected_page.h"

namespace qv::testing {

// The "VoltDivider" tab: the two fixed parameters (a field is named by the
// radio beside it), the divider's commands and results, the series, and the
// composite resistance.
inline const ExpectedPage kExpectedDivider = {
    "VoltDivider",
    {
        {1188, "R1", "Fixed R"},
        {1184, "R1", "Fixed R"},
        {1189, "R2", "Fixed R"},
        {1185, "R2", "Fixed R"},
        {1192, "R1+R2", "Fixed R"},
        {1191, "R1+R2", "Fixed R"},
        {1195, "U0 (*)", "Fixed R"},
        {1217, "U1 (*)", "Fixed R"},

        {1151, "K (U0/U1)", "Fixed K"},
        {1187, "K (U0/U1)", "Fixed K"},
        {1190, "1/K (U1/U0)", "Fixed K"},
        {1186, "1/K (U1/U0)", "Fixed K"},
        {1198, "U0 and U1", "Fixed K"},
        {1196, "U0", "Fixed K"},
        {1197, "U1", "Fixed K"},

        {1194, "Round R1", ""},
        {1199, "Round R2", ""},
        {2, "Calculate", ""},
        {9, "Optimize", ""},
        {1206, "ShowList", ""},
        {1200, "R input", ""},
        {1201, "R output", ""},
        {1202, "K error, %", ""},
        {1203, "U1 error, %", ""},
        {1204, "U0 error, %", ""},
        {1433, "* R1 and R2 fixed. Must be set U0 (or U1). Calc K and U1(U0)", ""},
        {1193, "Series", ""},
        {1215, nullptr, ""},

        {1205, "R needed", "Composite R by two Parallel or two Serial resistors"},
        {4, "Calculate", "Composite R by two Parallel or two Serial resistors"},
        {7, "Optimize", "Composite R by two Parallel or two Serial resistors"},
        {1207, "ShowList", "Composite R by two Parallel or two Serial resistors"},
        {1208, "Parallel", "Composite R by two Parallel or two Serial resistors"},
        {1209, "R2par", "Composite R by two Parallel or two Serial resistors"},
        {1214, "Par Result", "Composite R by two Parallel or two Serial resistors"},
        {1210, "Par Error", "Composite R by two Parallel or two Serial resistors"},
        {1211, "Serial", "Composite R by two Parallel or two Serial resistors"},
        {1212, "R2ser", "Composite R by two Parallel or two Serial resistors"},
        {1216, "Ser Result", "Composite R by two Parallel or two Serial resistors"},
        {1213, "Ser Error", "Composite R by two Parallel or two Serial resistors"},
    },
};

}  // namespace qv::testing
