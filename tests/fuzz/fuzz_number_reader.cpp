// The number reader of every field: any text in any of a field's units. A
// value it gives is finite; a plain number reads bit for bit as the
// whole-text reading does; an integer field's value from an engineer's form is whole; and a value
// written back as the page writes it ("%.15g" is not exact, "%.17g" is)
// reads again as the same number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/number_reader.h"
#include "core/text_format.h"
#include "core/text_parse.h"

namespace {

const qv::DisplayUnit kUnits[] = {
    qv::DisplayUnit::none(),
    qv::DisplayUnit::decimal(qv::Quantity::Resistance, "кОм", 3),
    qv::DisplayUnit::decimal(qv::Quantity::Capacitance, "нФ", -9),
    qv::DisplayUnit::decimal(qv::Quantity::Frequency, "Гц", 0),
    qv::DisplayUnit::decimal(qv::Quantity::Length, "мм", -3),
    qv::DisplayUnit::decimal(qv::Quantity::Area, "мм²", -6),
    qv::DisplayUnit::scaled(qv::Quantity::Angle, "°", 3.141592653589793 / 180),
    qv::DisplayUnit::decimal(qv::Quantity::Time, "мксек", -6),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const qv::DisplayUnit& unit = kUnits[data[0] % (sizeof kUnits / sizeof kUnits[0])];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<double> value = qv::readNumberField(text, unit);
    if (value && !std::isfinite(*value)) std::abort();
    if (const std::optional<double> plain = qv::parseWholeDouble(text)) {
        if (!value || std::memcmp(&*value, &*plain, sizeof(double)) != 0) std::abort();
    }
    if (value) {
        const std::optional<double> back = qv::readNumberField(qv::formatG(*value, 17), unit);
        if (!back || *back != *value) std::abort();
    }
    // An integer from an engineer's form is whole and within the exact range of a double.
    const std::optional<long long> integer = qv::readIntegerField(text);
    if (integer && !qv::parseWholeInteger(text)) {
        if (std::fabs(static_cast<double>(*integer)) > 9007199254740992.0) std::abort();
        const std::optional<double> asNumber = qv::readNumberField(text);
        if (!asNumber || *asNumber != static_cast<double>(*integer)) std::abort();
    }
    return 0;
}
