/*
 * Keeps one program-wide lookup function, through which translated and withUnit pass their texts.
 */
#include "core/translation.h"

#include <atomic>

namespace qv {

namespace {
std::atomic<TextLookup> installedLookup{nullptr};
}  // namespace

void setTextLookup(TextLookup lookup) { installedLookup.store(lookup); }

std::string translated(const char* source) {
    if (!source) return {};
    // Loaded once, so that the null test and the call use the same pointer even if setTextLookup
    // runs in between.
    const TextLookup lookup = installedLookup.load();
    return lookup ? lookup(source) : std::string(source);
}

std::string translated(const std::string& source) { return translated(source.c_str()); }

std::string withUnit(const std::string& number, const char* unit) {
    if (!unit || !*unit) return number;
    return number + " " + translated(unit);
}

}  // namespace qv
