/*
 * Turns a typed resistance into the chart cells that encode it. lookUpColourCode reads the text,
 * splits the value into a two- or three-digit significand and a power of ten, checks the
 * significand against the standard series and the tolerance against the scheme, and then fills the
 * marks and their colour words. Each refusal returns before the first mark is added, so a result
 * with a message has no marks.
 */
#include "resistors/colour_code_lookup.h"

#include <cmath>

#include "core/number_reader.h"
#include "core/translation.h"
#include "resistors/standard_series.h"

namespace qv::resistors {

namespace {

// The multiplier bands run from silver (10^-2) to white (10^9).
constexpr int kLowestExponent = -2;
constexpr int kHighestExponent = 9;

// Valid for -2 to 9, which the caller has checked: 0 to 9 are the digit colours themselves, -1 is
// gold (10) and -2 silver (11).
int multiplierRow(int exponent) { return exponent >= 0 ? exponent : (exponent == -1 ? 10 : 11); }

bool inSeries(int seriesIndex, double mantissa) {
    const SeriesTable& s = standardSeries(seriesIndex);
    // The tolerance is relative to the listed value, so a mantissa that division left slightly off
    // still matches.
    for (size_t i = 0; i < s.count; ++i)
        if (std::fabs(mantissa - s.values[i]) <= kSeriesValueTolerance * s.values[i]) return true;
    return false;
}

// "Желтый (4)" is "Желтый", in the language shown.
std::string colourWord(int row) {
    const std::string caption = translated(colourCodeRows()[static_cast<size_t>(row)].caption);
    const size_t bracket = caption.find(" (");
    return bracket == std::string::npos ? caption : caption.substr(0, bracket);
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // A character that is not blank was found above, so the search from the end finds one as well.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

const std::vector<ToleranceChoice>& colourCodeTolerances() {
    static const std::vector<ToleranceChoice> choices = {
        {"20 %", -1, -2}, {"10 %", 11, 11}, {"5 %", 10, 10}, {"2 %", -2, 2},     {"1 %", -2, 1},
        {"0.5 %", -2, 5}, {"0.25 %", -2, 6}, {"0.1 %", -2, 7}, {"0.05 %", -2, 8},
    };
    return choices;
}

const FieldCatalogue& colourCodeLookupCatalogue() {
    static const FieldCatalogue catalogue =
        FieldCatalogue().fixed(kLookupValueField, DisplayUnit::decimal(Quantity::Resistance, QV_TR("Ом"), 0));
    return catalogue;
}

std::optional<double> readResistanceText(const std::string& text) {
    // The field is entered by colourCodeLookupCatalogue itself, with a single fixed unit, and that
    // unit is the one used here.
    return readNumberField(text, colourCodeLookupCatalogue().find(kLookupValueField)->units.front());
}

ColourCodeLookup lookUpColourCode(BandScheme scheme, const std::string& text, int tolerance) {
    namespace m = colour_lookup_messages;
    ColourCodeLookup result;
    // Blank text returns the empty result, without the message that unreadable text gets.
    if (trimmed(text).empty()) return result;
    const std::optional<double> ohms = readResistanceText(text);
    if (!ohms) {
        result.message = m::kNotANumber;
        return result;
    }
    const auto& choices = colourCodeTolerances();
    if (tolerance < 0 || static_cast<size_t>(tolerance) >= choices.size()) tolerance = kDefaultTolerance;
    const bool threeDigits = scheme != BandScheme::ThreeOrFour;
    const int digits = threeDigits ? 3 : 2;

    const double v = *ohms;
    // Written as a negation so that NaN is refused too, before the logarithm.
    if (!(v > 0) || !std::isfinite(v)) {
        result.message = m::kOutOfRange;
        return result;
    }
    // v = significand * 10^exponent with a significand of exactly `digits` digits.
    const int exponent = static_cast<int>(std::floor(std::log10(v) + 1e-12)) - (digits - 1);
    if (exponent < kLowestExponent || exponent > kHighestExponent) {
        result.message = m::kOutOfRange;
        return result;
    }
    const double significand = std::round(v / std::pow(10.0, exponent));
    // Refuses a value with more digits than the scheme carries: 4750 with two digits rounds to 48,
    // and 4800 is not 4750. With three digits it is 475 and passes.
    if (std::fabs(significand * std::pow(10.0, exponent) - v) > 1e-9 * v) {
        result.message = threeDigits ? m::kNotInE24OrE96 : m::kNotInE24;
        return result;
    }
    const double mantissa = significand / std::pow(10.0, digits - 1);  // 1 <= mantissa < 10
    // Series 4 counts only when there are three digits.
    const bool listed = inSeries(2, mantissa) || (threeDigits && inSeries(4, mantissa));
    if (!listed) {
        result.message = threeDigits ? m::kNotInE24OrE96 : m::kNotInE24;
        return result;
    }
    const int toleranceRow = threeDigits ? choices[tolerance].rowFiveOrSix : choices[tolerance].rowThreeOrFour;
    if (toleranceRow == -2) {
        result.message = m::kNoSuchTolerance;
        return result;
    }

    // The bands fill from the left, in the order colourCodeLabel expects. 4700 at 5 % with four
    // bands gives rows 4, 7, 2 and 10.
    int band = 0;
    long long rest = static_cast<long long>(significand);  // below 1000: exact
    for (int d = digits - 1; d >= 0; --d) {
        const long long power = d == 2 ? 100 : (d == 1 ? 10 : 1);
        result.marks.push_back({band++, static_cast<int>(rest / power)});
        rest %= power;
    }
    result.marks.push_back({band++, multiplierRow(exponent)});
    // Row -1 (20 %) adds no mark, which leaves a three-band code.
    if (toleranceRow >= 0) result.marks.push_back({band++, toleranceRow});
    if (scheme == BandScheme::Six) result.marks.push_back({5, kLookupCoefficientRow});
    for (const BandMark& mark : result.marks) {
        if (!result.words.empty()) result.words += ", ";
        result.words += colourWord(mark.row);
    }
    return result;
}

}  // namespace qv::resistors
