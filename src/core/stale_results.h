#pragma once
// The results of a page that were not computed in the mode now in force.
//
// When a mode changes, the fields that are results in the new mode show the
// stale mark "--" until a calculation of that mode fills them; fields that
// are inputs in the new mode keep their text. A page writes all its members
// back after every command, so the mark is put back after each write for
// the fields still waiting.

#include <set>
#include <string>
#include <vector>

#include "core/form.h"

namespace qv {

class StaleResults {
public:
    // A mode that governs fields changed: of them, exactly results wait now.
    // Shows the mark in every waiting field.
    void modeChanged(Form& form, const std::vector<int>& fields, const std::vector<int>& results);
    // Exactly results wait now; a field that stops waiting shows its text in
    // written (the form as the page writes it) again.
    void waitOnly(Form& form, const std::vector<int>& results, const Form& written);
    // ids wait as well; their mark is shown at once.
    void add(Form& form, const std::vector<int>& ids);
    // A calculation filled ids.
    void computed(const std::vector<int>& ids);
    // A field that has become an input stops waiting, and shows text instead of the mark.
    void showAsInput(Form& form, int id, const std::string& text);
    // Shows the mark in every waiting field (after the members were written).
    void show(Form& form) const;

    bool waiting(int id) const { return waiting_.count(id) != 0; }
    const std::set<int>& ids() const { return waiting_; }

private:
    std::set<int> waiting_;
};

}  // namespace qv
