#pragma once
// The "C" locale, made once, for conversions that must not follow the desktop locale.

#include <locale.h>

namespace qv {

locale_t cLocale();

// Makes the "C" locale current for this thread while the object lives.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

}  // namespace qv
