#pragma once
// A control that selects a unit: one combo box, the buttons of a radio group,
// or one check box that switches between two units.

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/form.h"

namespace qv {

struct UnitControl {
    enum class Kind { Combo, Radios, CheckBox };

    UnitControl(int comboId) : ids{comboId}, kind(Kind::Combo) {}
    UnitControl(std::initializer_list<int> radioIds) : ids(radioIds), kind(Kind::Radios) {}
    UnitControl(std::vector<int> radioIds) : ids(std::move(radioIds)), kind(Kind::Radios) {}
    // A check box: unchecked selects the first unit, checked the second.
    static UnitControl checkBox(int id) {
        UnitControl control(id);
        control.kind = Kind::CheckBox;
        return control;
    }

    // The index of the selected unit in form.
    int selectedIndex(const Form& form) const { return selectedIndexOf(form, ids, kind); }

    // The combo's selection, the checked radio (-1 for none), or the check
    // box's state (0 or 1); -1 without ids.
    static int selectedIndexOf(const Form& form, const std::vector<int>& ids, Kind kind) {
        if (ids.empty()) return -1;
        switch (kind) {
            case Kind::Radios: return form.radioIndex(ids);
            case Kind::CheckBox: return form.check(ids.front()) ? 1 : 0;
            case Kind::Combo: break;
        }
        return form.selection(ids.front());
    }

    std::vector<int> ids;
    Kind kind;
};

}  // namespace qv
