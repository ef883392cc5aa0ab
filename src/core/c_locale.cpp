/*
 * Creates the locale on the first call and never frees it.
 */
#include "core/c_locale.h"

namespace qv {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace qv
