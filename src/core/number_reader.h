#pragma once
// The one reader of every numeric field: a number as an engineer types it.
//
// First the plain whole-text reading (parseWholeDouble), unchanged bit for
// bit. When that finds no number, the text is read as engineers write values:
// a decimal comma ("4,7"), an SI prefix after the number ("100n", "2.2u",
// "4.7к"), a letter standing for the point ("4k7", "2R2", "R47", "1M5"), the
// unit typed after the value ("4.7kΩ", "4.7 кОм", "100nF", "2mm"), and
// arithmetic with + - * / ^, parentheses and pi ("1/(2*pi*1k*100n)").
//
// A prefix or a typed unit makes the value absolute: the text is read as a
// quantity and given back in the field's display unit ("4k7" is 4.7 in a kΩ
// field and 4700 in an Ω field). In a field without a unit a prefix simply
// multiplies. A suffix equal to the field's own unit symbol is that unit
// ("2m" in a length field is 2 metres, in a resistance field 2 mΩ).
// Anything not read whole, or a result that is not finite, has no value.

#include <optional>
#include <string>

namespace qv {

// What a numeric field holds, for the units that may be typed into it.
enum class Quantity {
    None,  // counts, ratios, turns, factors: no unit, prefixes multiply
    Resistance,
    Conductance,
    Capacitance,
    Inductance,
    Frequency,
    Time,
    Voltage,
    Current,
    Power,
    Length,
    Area,
    Volume,
    Angle,
    Temperature,
    Decibel,
    Other,  // a quantity without typed units (offset or non-SI units): prefixes multiply
};

// The quantity's name as a field tooltip shows it ("Сопротивление").
const char* quantityName(Quantity quantity);

// The unit a field's number is shown in: mantissa * 10^exponent SI units,
// with the symbol the page shows for it. Decimal units keep mantissa 1, so
// that the conversion of a prefix into the display unit is one exact power
// of ten.
struct DisplayUnit {
    Quantity quantity = Quantity::None;
    std::string symbol;
    double mantissa = 1;
    int exponent = 0;

    // A decimal unit: 10^exponent SI units ("кОм" is 3, "нФ" is -9).
    static DisplayUnit decimal(Quantity quantity, std::string symbol, int exponent);
    // Any other unit: factor SI units (a degree is pi/180 radians).
    static DisplayUnit scaled(Quantity quantity, std::string symbol, double factor);
    // A field without a unit.
    static DisplayUnit none() { return {}; }

    bool hasUnit() const { return quantity != Quantity::None; }
};

// The longest text the engineer's forms are read from; longer texts that are
// not plain numbers are refused.
inline constexpr size_t kMaxExpressionLength = 1000;

// The value of a numeric field's text in its display unit, or none.
std::optional<double> readNumberField(const std::string& text, const DisplayUnit& unit = DisplayUnit::none());

// The value of an integer field's text: a plain integer (parseWholeInteger),
// or an engineer's form whose value is a whole number within +-2^53.
std::optional<long long> readIntegerField(const std::string& text);

}  // namespace qv
