/*
 * Keeps the set of waiting ids and puts the mark into the form for them; computed() changes only
 * the set.
 */
#include "core/stale_results.h"

#include <algorithm>

#include "core/exchange.h"

namespace qv {

void StaleResults::modeChanged(Form& form, const std::vector<int>& fields, const std::vector<int>& results) {
    // Erasing first lets an id in both lists end up waiting.
    for (int id : fields) waiting_.erase(id);
    waiting_.insert(results.begin(), results.end());
    show(form);
}

void StaleResults::waitOnly(Form& form, const std::vector<int>& results, const Form& written) {
    // A copy, because modeChanged() erases from waiting_ while walking it. With 1 and 2 waiting
    // and results 2 and 3, field 1 gets its text back.
    const std::vector<int> before(waiting_.begin(), waiting_.end());
    for (int id : before)
        if (std::find(results.begin(), results.end(), id) == results.end()) form.setText(id, written.text(id));
    modeChanged(form, before, results);
}

void StaleResults::add(Form& form, const std::vector<int>& ids) {
    waiting_.insert(ids.begin(), ids.end());
    markStale(form, ids);
}

void StaleResults::computed(const std::vector<int>& ids) {
    for (int id : ids) waiting_.erase(id);
}

void StaleResults::showAsInput(Form& form, int id, const std::string& text) {
    waiting_.erase(id);
    // Only the mark is replaced; any other text stays.
    if (form.text(id) == kStaleText) form.setText(id, text);
}

void StaleResults::show(Form& form) const { markStale(form, std::vector<int>(waiting_.begin(), waiting_.end())); }

}  // namespace qv
