/*
 * Builds a page's table of field units and answers which unit a field is shown in. The builders
 * append one entry per id and return the catalogue for chaining. unitOf() reads the selector from
 * the form on each call, so a new choice takes effect without rebuilding the table.
 */
#include "core/field_catalogue.h"

#include <algorithm>

namespace qv {

FieldCatalogue& FieldCatalogue::plain(int id) {
    Entry e;
    e.id = id;
    entries_.push_back(std::move(e));
    return *this;
}

FieldCatalogue& FieldCatalogue::fixed(int id, DisplayUnit unit, bool shownBeside) {
    Entry e;
    e.id = id;
    // Must precede the next line, which moves the unit away.
    e.quantity = unit.quantity;
    e.units = {std::move(unit)};
    e.unitShownBeside = shownBeside;
    entries_.push_back(std::move(e));
    return *this;
}

FieldCatalogue& FieldCatalogue::selected(int id, const UnitControl& selector, std::vector<DisplayUnit> units,
                                         bool shownBeside) {
    Entry e;
    e.id = id;
    // The first unit speaks for the whole list, so all units of one selector should share a
    // quantity.
    e.quantity = units.empty() ? Quantity::None : units.front().quantity;
    e.units = std::move(units);
    e.selectorIds = selector.ids;
    e.selectorKind = selector.kind;
    e.unitShownBeside = shownBeside;
    entries_.push_back(std::move(e));
    return *this;
}

FieldCatalogue& FieldCatalogue::selected(std::initializer_list<int> ids, const UnitControl& selector,
                                         const std::vector<DisplayUnit>& units, bool shownBeside) {
    for (int id : ids) selected(id, selector, units, shownBeside);
    return *this;
}

const FieldCatalogue::Entry* FieldCatalogue::find(int id) const {
    // The first entry wins when an id was added twice. The returned pointer lasts only until the
    // next builder call, which may reallocate the entries.
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

DisplayUnit FieldCatalogue::unitOf(int id, const Form& form) const {
    const Entry* e = find(id);
    if (!e || e->units.empty()) return DisplayUnit::none();
    if (e->selectorIds.empty()) return e->units.front();
    const int index = UnitControl::selectedIndexOf(form, e->selectorIds, e->selectorKind);
    const int last = static_cast<int>(e->units.size()) - 1;
    // With three units, index -1 (nothing chosen) gives the first and index 5 the third. The empty
    // list was ruled out above, so last is at least 0.
    return e->units[static_cast<size_t>(std::clamp(index, 0, last))];
}

std::vector<DisplayUnit> unitSeries(Quantity quantity, const std::vector<std::string>& symbols, int firstExponent,
                                    int step) {
    std::vector<DisplayUnit> units;
    int exponent = firstExponent;
    for (const std::string& symbol : symbols) {
        units.push_back(DisplayUnit::decimal(quantity, symbol, exponent));
        exponent += step;
    }
    return units;
}

}  // namespace qv
