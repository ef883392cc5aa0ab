/*
 * Keeps the last written text per field id and marks matches on a copy, so the caller's form keeps
 * its read-only states.
 */
#include "resonance/page_written_texts.h"

namespace qv::resonance {

void PageWrittenTexts::remember(const Form& form, const std::vector<int>& ids) {
    for (int id : ids) texts_[id] = form.text(id);
}

Form PageWrittenTexts::forReading(const Form& form) const {
    Form copy = form;
    for (const auto& [id, text] : texts_)
        if (copy.text(id) == text) copy.setReadOnly(id, true);
    return copy;
}

}  // namespace qv::resonance
