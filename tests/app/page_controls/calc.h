#pragma once
#include "app/page_controls/expected_page.h"

namespace qv::testing {

// The page as it starts: DEC, InvFun, Hyp and Zreg off, so the keys show
// their first captions.
inline const ExpectedPage kExpectedCalc = [] {
    ExpectedPage page{"Calc", {}};
    auto& c = page.controls;
    c = {
        // Registers and the keys beside them.
        {1000, "X\n(oper1)", ""},
        {1001, "Y\n(oper2)", ""},
        {1002, "Z\n(result)", ""},
        {1003, "BkSpc", ""},
        {1004, "Clear X", ""},
        {1005, "Clear All", ""},
        {1013, "X->Y", ""},
        {1014, "X<->Y", ""},
        {1015, "X<->Z", ""},
        {1062, "Z->X", ""},
        {1063, "Z->Y", ""},
        {1026, "Y + X", ""},
        {1027, "Y - X", ""},
        {1028, "Y * X", ""},
        {1029, "Y / X", ""},
        {1058, "+/-", ""},
        {1059, ",", ""},
        {1060, "", ""},  // shows its icon instead of the caption
        {1061, "PI", ""},
        {6, "Undo", ""},
        {8, "Redo", ""},
        {5, "SaveState", ""},
        {1197, "Memory Data", ""},
        // Functions.
        {1030, "1/ X", "Func"},
        {1031, "X !", "Func"},
        {1039, "Ln", "Func"},
        {1040, "Log", "Func"},
        {1036, "X^Y", "Func"},
        {1037, "X^3", "Func"},
        {1038, "X^2", "Func"},
        {1041, "InvFun", "Func"},
        // Trigonometry and the angle unit.
        {1011, "RAD", "Trigon"},
        {1012, "Grad", "Trigon"},
        {1035, "Hyp", "Trigon"},
        {1032, "Sin", "Trigon"},
        {1033, "Cos", "Trigon"},
        {1034, "Tan", "Trigon"},
        // Memory.
        {1021, "X->m0", "Memory Oper"},
        {1022, "m0->X", "Memory Oper"},
        // Relabelled at start from the Zreg table, whose texts have no spaces.
        {1016, "m0+=X", "Memory Oper"},
        {1017, "m0-=X", "Memory Oper"},
        {1020, "X->m_", "Memory Oper"},
        {1018, "m_->X", "Memory Oper"},
        {1019, "m_<->X", "Memory Oper"},
        {1006, "Clear M_", "Memory Oper"},
        // Radix.
        {1007, "HEX", "Radix"},
        {1008, "DEC", "Radix"},
        {1009, "OCT", "Radix"},
        {1010, "BIN", "Radix"},
        // Options.
        {1023, "Zreg", "Options"},
        {1024, "AutoClrX", "Options"},
        {1025, "AutoZ->Y", "Options"},
        {1067, "Precision(dig)", "Options"},
    };
    // The digit keys: key d has id 1042 + d and shows 0 ... 9, A ... F.
    static const char* const digits[16] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                           "8", "9", "A", "B", "C", "D", "E", "F"};
    for (int d = 0; d < 16; ++d) c.push_back({1042 + d, digits[d], ""});
    return page;
}();

}  // namespace qv::testing
