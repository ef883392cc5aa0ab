#pragma once
// The field catalogue of a page: for every numeric field, the quantity it
// holds and the unit it is shown in, either fixed or set by a unit selector.
//
// A page model declares it beside its exchange table. The number reader takes
// the unit from it, so that a typed prefix or unit ("4k7", "100nF") is read as
// an absolute value and given in the unit the field shows; the page takes the
// unit symbol from it for the unit beside a field and for its tooltip.

#include <string>
#include <vector>

#include "core/form.h"
#include "core/number_reader.h"
#include "core/unit_control.h"

namespace qv {

class FieldCatalogue {
public:
    struct Entry {
        int id = 0;
        Quantity quantity = Quantity::None;
        std::vector<DisplayUnit> units;     // one fixed unit, or one per selector item
        std::vector<int> selectorIds;       // empty for a fixed unit or none
        UnitControl::Kind selectorKind = UnitControl::Kind::Combo;
        bool unitShownBeside = false;       // the page shows the unit in a label of its own
    };

    // A numeric field without a unit (a count, a ratio, a factor).
    FieldCatalogue& plain(int id);
    // A field shown in one unit. shownBeside: the page adds the unit's symbol
    // beside the field (where no label or selector shows it yet).
    FieldCatalogue& fixed(int id, DisplayUnit unit, bool shownBeside = false);
    // A field whose unit a selector sets: units[i] for the selector's item i.
    FieldCatalogue& selected(int id, const UnitControl& selector, std::vector<DisplayUnit> units,
                             bool shownBeside = false);
    // The same selector and units for several fields.
    FieldCatalogue& selected(std::initializer_list<int> ids, const UnitControl& selector,
                             const std::vector<DisplayUnit>& units, bool shownBeside = false);

    const Entry* find(int id) const;
    const std::vector<Entry>& entries() const { return entries_; }

    // The unit field id is shown in as the form stands now: the selector's
    // item (the nearest one for an index outside), the fixed unit, or none.
    DisplayUnit unitOf(int id, const Form& form) const;

private:
    std::vector<Entry> entries_;
};

// Decimal units of one quantity from a first symbol's exponent in steps of
// three: unitSeries(Quantity::Resistance, {"мОм", "Ом", "кОм", "МОм"}, -3).
std::vector<DisplayUnit> unitSeries(Quantity quantity, const std::vector<std::string>& symbols, int firstExponent,
                                    int step = 3);

}  // namespace qv
