#pragma once
// The texts a page last wrote into its numeric fields.
//
// A result that is not finite ("inf" in Q after R = 1e-320) is the page's own
// text, not a typing error. Where a mode change turns that field into an
// input, the text still stands as the page wrote it, and refusing it would
// block every later command until the user typed over it. A field whose text
// is still the page's own therefore reads as a read-only result does: it
// never fails, and a text the reader refuses leaves the member as it was,
// the value the page wrote. Anything the user typed is read strictly.

#include <map>
#include <string>
#include <vector>

#include "core/form.h"

namespace qv::resonance {

class PageWrittenTexts {
public:
    // Takes the texts of ids as the page has just written them.
    void remember(const Form& form, const std::vector<int>& ids);
    // form, with every field whose text is still the page's own read-only.
    Form forReading(const Form& form) const;

private:
    std::map<int, std::string> texts_;
};

}  // namespace qv::resonance
