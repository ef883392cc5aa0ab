// The locale-free readers of src/core: every one takes any text; a whole-text
// reading has a value only when the text is one finite number, and that value
// written with 17 digits reads back the same.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/text_format.h"
#include "core/text_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double prefix = qv::readDouble(text);
    (void)qv::readInt(text);
    (void)qv::scanHex32(text);
    (void)qv::scanOct32(text);
    (void)qv::truncateToInt32(prefix);
    long long truncated = 0;
    (void)qv::truncateInRange(prefix, -2147483648LL, 2147483647LL, &truncated);

    const std::optional<double> whole = qv::parseWholeDouble(text);
    if (whole) {
        if (!std::isfinite(*whole)) std::abort();
        const std::optional<double> back = qv::parseWholeDouble(qv::formatG(*whole, 17));
        if (!back || *back != *whole) std::abort();
    }
    const std::optional<long long> integer = qv::parseWholeInteger(text);
    if (integer) {
        const std::optional<long long> back = qv::parseWholeInteger(std::to_string(*integer));
        if (!back || *back != *integer) std::abort();
    }
    return 0;
}
