#pragma once
// The results of a page that were not computed in the mode now in force.
//
// When a mode changes, the fields that are results in the new mode show the
// stale mark "--" until a calculation of that mode fills them; fields that
// are inputs in the new mode keep their text. A page writes all its members
// back after every command, so the mark is put back after each write for
// the fields still waiting.

#include <set>
#include <vector>

#include "core/form.h"

namespace qv::resistors {

class StaleResults {
public:
    // A mode that governs fields changed: of them, exactly results wait now.
    void modeChanged(Form& form, const std::vector<int>& fields, const std::vector<int>& results);
    // A calculation filled ids.
    void computed(const std::vector<int>& ids);
    // Shows the mark in every waiting field (after the members were written).
    void show(Form& form) const;

    bool waiting(int id) const { return waiting_.count(id) != 0; }

private:
    std::set<int> waiting_;
};

}  // namespace qv::resistors
