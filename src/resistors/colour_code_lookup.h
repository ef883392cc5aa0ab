#pragma once
// The colour code of a resistance: which cell of each band of the chart its
// digits, multiplier, tolerance (and, with six bands, temperature
// coefficient) take, and the colours in words. A value that the scheme's
// digits cannot carry, or that is not in the standard series of that
// precision, is said so and marks nothing.

#include <optional>
#include <string>
#include <vector>

#include "core/field_catalogue.h"
#include "core/translation.h"
#include "resistors/colour_code_chart.h"

namespace qv::resistors {

// The tolerance choices under the value field, in order.
struct ToleranceChoice {
    const char* caption;  // "5 %"
    int rowThreeOrFour;   // its colour row on a 3- or 4-band resistor; -1: none (no band), -2: not marked so
    int rowFiveOrSix;     // on a 5- or 6-band resistor
};
const std::vector<ToleranceChoice>& colourCodeTolerances();
// The choice the field starts with: 5 %.
inline constexpr int kDefaultTolerance = 2;

// A six-band resistor is looked up with this temperature coefficient (brown, 100 ppm).
inline constexpr int kLookupCoefficientRow = 1;

struct BandMark {
    int band = 0;  // 0 to 5
    int row = 0;   // 0 to 11
};

struct ColourCodeLookup {
    std::vector<BandMark> marks;  // band by band; empty when nothing is marked
    std::string words;            // "Желтый, Фиолетовый, Красный, Золотистый"
    std::string message;          // why nothing is marked; empty when marked or nothing typed
};

namespace colour_lookup_messages {
inline const char* const kNotANumber = QV_TR("Введите сопротивление: 4700, 4.7k или 4k7");
inline const char* const kOutOfRange = QV_TR("Такое сопротивление цветом не кодируется");
inline const char* const kNotInE24 = QV_TR("Значение не из ряда E24");
inline const char* const kNotInE24OrE96 = QV_TR("Значение не из рядов E24 и E96");
inline const char* const kNoSuchTolerance = QV_TR("Такого допуска нет в этой маркировке");
}  // namespace colour_lookup_messages

// The value field of the look-up, and its entry of the field catalogue: a
// resistance shown in ohms, so that "4k7", "4,7" and "4.7kΩ" read as in every
// other resistance field.
inline constexpr int kLookupValueField = 1510;
const FieldCatalogue& colourCodeLookupCatalogue();

// The look-up of the field's text (see readResistanceText) with tolerance
// choice tolerance (an index into colourCodeTolerances()). An empty text
// marks nothing and says nothing.
ColourCodeLookup lookUpColourCode(BandScheme scheme, const std::string& text, int tolerance);

// The field's value in ohms, read by the shared number reader with the
// field's catalogue entry. Nothing for a text it does not read whole.
std::optional<double> readResistanceText(const std::string& text);

}  // namespace qv::resistors
