/*
 * Keeps the set of waiting field ids up to date and marks those fields in the form.
 */
#include "resistors/stale_results.h"

#include "core/exchange.h"

namespace qv::resistors {

void StaleResults::modeChanged(Form& form, const std::vector<int>& fields, const std::vector<int>& results) {
    // Erasing comes first, so a field in both lists ends up waiting.
    for (int id : fields) waiting_.erase(id);
    waiting_.insert(results.begin(), results.end());
    show(form);
}

void StaleResults::computed(const std::vector<int>& ids) {
    for (int id : ids) waiting_.erase(id);
}

void StaleResults::show(Form& form) const { markStale(form, std::vector<int>(waiting_.begin(), waiting_.end())); }

}  // namespace qv::resistors
