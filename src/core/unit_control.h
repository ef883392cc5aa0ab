#pragma once
// A control that selects a unit: one combo box, or the buttons of a radio group.

#include <initializer_list>
#include <utility>
#include <vector>

namespace qv {

struct UnitControl {
    UnitControl(int comboId) : ids{comboId}, radios(false) {}
    UnitControl(std::initializer_list<int> radioIds) : ids(radioIds), radios(true) {}
    UnitControl(std::vector<int> radioIds) : ids(std::move(radioIds)), radios(true) {}
    std::vector<int> ids;
    bool radios;
};

}  // namespace qv
