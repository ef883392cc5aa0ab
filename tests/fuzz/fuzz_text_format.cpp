// The formatter: a double's conversion must be printf's in the "C" locale with
// the exponent widened, digit for digit, whichever way it is made; and a
// format text of any shape (formatDouble) is either applied or replaced by
// "%.*g" at 15, never handed to printf unchecked.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/text_format.h"

namespace {

// Widths and precisions in the program's formats are small numbers; a run of
// more digits would only measure how much memory padding can take.
bool hasLongNumber(const std::string& text) {
    int run = 0;
    for (char c : text) {
        run = (c >= '0' && c <= '9') ? run + 1 : 0;
        if (run > 3) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(double) + 2) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int precision = data[sizeof value] % 48;
    const char conversions[] = "eEfFgG";
    const char conv = conversions[data[sizeof value + 1] % 6];

    // Against printf itself: the program runs its conversions in the "C" locale.
    const std::string conversion = "%." + std::to_string(precision) + conv;
    char expected[512];
    std::snprintf(expected, sizeof expected, conversion.c_str(), value);
    std::string reference = expected;
    if (conv != 'f' && conv != 'F') reference = qv::widenExponent(reference);
    if (qv::format(conversion.c_str(), value) != reference) std::abort();
    if (qv::formatDouble(conversion.c_str(), value) != reference) std::abort();

    // Any format text around a double.
    const std::string fmt(reinterpret_cast<const char*>(data) + sizeof value + 2, size - sizeof value - 2);
    if (std::memchr(fmt.data(), '\0', fmt.size()) || hasLongNumber(fmt)) return 0;
    const std::string shown = qv::formatDouble(fmt.c_str(), value);
    if (!qv::isSingleDoubleFormat(fmt.c_str()) && shown != qv::formatG(value, 15)) std::abort();
    return 0;
}
