/*
 * Turns a combo item's mask into read-only flags, bit by bit: circle item 1 has 61, freeing only
 * field 1.
 */
#include "geometry/geometry_read_only.h"

namespace qv::geometry {

void applyReadOnly(Form& form, const ReadOnlyRule& rule, int item) {
    if (item < 0 || static_cast<size_t>(item) >= rule.itemCount) return;
    const unsigned mask = rule.masks[item];
    for (size_t i = 0; i < rule.fieldCount; ++i) form.setReadOnly(rule.fields[i], ((mask >> i) & 1u) != 0);
}

}  // namespace qv::geometry
