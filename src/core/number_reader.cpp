#include "core/number_reader.h"
#include "core/translation.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/c_locale.h"
#include "core/constants.h"
#include "core/text_parse.h"
#include "core/angles.h"
#include "core/arithmetic.h"

namespace qv {

namespace {

// ---- Code points -------------------------------------------------------

// The text as code points; false for text that is not valid UTF-8.
bool decodeUtf8(const std::string& text, std::u32string& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) return false;
        char32_t cp = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next >> 6) != 0x2) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return true;
}

std::u32string toCodePoints(const std::string& utf8) {
    std::u32string cps;
    decodeUtf8(utf8, cps);
    return cps;
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r'; }

// Letters that may stand in a prefix, a unit or the name pi.
bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0x0400 && c <= 0x04FF) || c == 0x00B5 ||
           c == 0x03BC || c == 0x03A9 || c == 0x2126 || c == 0x03C0 || c == 0x00B0 || c == 0x00B2 || c == 0x00B3;
}

// ---- Prefixes and units ------------------------------------------------

struct Prefix {
    const char32_t* text;
    int exponent;
    bool alone;  // may stand without a unit after it (centi may not)
};

const Prefix kPrefixes[] = {
    {U"f", -15, true}, {U"p", -12, true}, {U"n", -9, true},  {U"u", -6, true},  {U"\u00B5", -6, true},
    {U"\u03BC", -6, true}, {U"m", -3, true}, {U"c", -2, false}, {U"k", 3, true},   {U"K", 3, true},
    {U"M", 6, true},   {U"G", 9, true},   {U"T", 12, true},   {U"п", -12, true}, {U"н", -9, true},
    {U"мк", -6, true}, {U"м", -3, true},  {U"с", -2, false},  {U"к", 3, true},   {U"К", 3, true},
    {U"М", 6, true},   {U"Г", 9, true},   {U"Т", 12, true},
};

const Prefix* findPrefix(const std::u32string& text) {
    for (const Prefix& p : kPrefixes)
        if (text == p.text) return &p;
    return nullptr;
}

struct BaseUnit {
    const char32_t* text;
    int power = 1;         // a prefix counts this often (mm² is (10^-3)^2 m²)
    double mantissa = 1;   // SI units in one of this unit
};

std::vector<BaseUnit> baseUnits(Quantity quantity) {
    switch (quantity) {
        case Quantity::Resistance:
            return {{U"\u03A9"}, {U"\u2126"}, {U"Ohm"}, {U"ohm"}, {U"Om"}, {U"Ом"}, {U"ом"}};
        case Quantity::Conductance: return {{U"S"}, {U"См"}};
        case Quantity::Capacitance: return {{U"F"}, {U"Ф"}};
        // "G" is the henry as the RL tab labels it ("uG", "mG", "G").
        case Quantity::Inductance: return {{U"H"}, {U"Гн"}, {U"G"}};
        case Quantity::Frequency: return {{U"Hz"}, {U"Гц"}};
        case Quantity::Time: return {{U"s"}, {U"с"}, {U"сек"}};
        case Quantity::Voltage: return {{U"V"}, {U"В"}};
        case Quantity::Current: return {{U"A"}, {U"А"}};
        case Quantity::Power: return {{U"W"}, {U"Вт"}};
        case Quantity::Length: return {{U"m"}, {U"м"}};
        case Quantity::Area: return {{U"m\u00B2", 2}, {U"м\u00B2", 2}};
        case Quantity::Volume: return {{U"m\u00B3", 3}, {U"м\u00B3", 3}};
        case Quantity::Angle:
            return {{U"rad"}, {U"рад"}, {U"\u00B0", 1, kRadiansPerDegree}, {U"град", 1, kRadiansPerDegree}};
        case Quantity::Temperature: return {{U"K"}, {U"К"}};
        case Quantity::Decibel: return {{U"dB"}, {U"дБ"}};
        case Quantity::None:
        case Quantity::Other: break;
    }
    return {};
}

bool endsWith(const std::u32string& text, const std::u32string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A multiple of an SI unit: mantissa * 10^exponent.
struct Multiple {
    double mantissa = 1;
    int exponent = 0;
};

// What a suffix typed after a number stands for in a field of this unit:
// nothing (empty), the display unit, "R" (ohms), a base unit with or without
// a prefix, or a prefix alone.
std::optional<Multiple> suffixMultiple(const std::u32string& suffix, const DisplayUnit& unit) {
    // The field's own unit, as the source names it or as its label shows it
    // in the language shown ("С" is "°C" in English).
    if (!unit.symbol.empty() && (suffix == toCodePoints(unit.symbol) || suffix == toCodePoints(translated(unit.symbol))))
        return Multiple{unit.mantissa, unit.exponent};
    if (suffix == U"R" && (unit.quantity == Quantity::Resistance || unit.quantity == Quantity::None))
        return Multiple{};
    for (const BaseUnit& base : baseUnits(unit.quantity)) {
        const std::u32string baseText = base.text;
        if (suffix == baseText) return Multiple{base.mantissa, 0};
        if (endsWith(suffix, baseText)) {
            const Prefix* prefix = findPrefix(suffix.substr(0, suffix.size() - baseText.size()));
            if (prefix) return Multiple{base.mantissa, prefix->exponent * base.power};
        }
    }
    const Prefix* prefix = findPrefix(suffix);
    if (prefix && prefix->alone) return Multiple{1, prefix->exponent};
    return std::nullopt;
}

// x * 10^exponent, exact for the powers a double holds exactly.
double timesPowerOf10(double x, int exponent) {
    int magnitude = exponent < 0 ? -exponent : exponent;
    double power = 1;
    while (magnitude > 22) {
        x = exponent < 0 ? x / 1e22 : x * 1e22;
        magnitude -= 22;
    }
    for (int k = 0; k < magnitude; ++k) power *= 10;
    return exponent < 0 ? x / power : x * power;
}

// ---- The text as operands and operators ----------------------------------

struct Operand {
    double number = 0;             // as typed, before its multiple
    std::optional<Multiple> unit;  // the multiple a prefix or unit gave it
};

struct Expression {
    std::string muText;            // the text handed to the expression library
    std::vector<Operand> operands; // named v0, v1, ... in muText
    bool operatorsSeen = false;    // anything but one signed operand
    bool negative = false;         // a single operand's leading minus
};

class Lexer {
public:
    Lexer(const std::u32string& text, const DisplayUnit& unit) : t_(text), unit_(unit) {}

    std::optional<Expression> run() {
        Expression e;
        int signs = 0;
        while (i_ < t_.size()) {
            const char32_t c = t_[i_];
            if (isSpace(c)) {
                ++i_;
                continue;
            }
            const char op = operatorOf(c);
            if (op) {
                // One leading sign before the only operand keeps the exact path.
                if ((op == '-' || op == '+') && e.operands.empty() && signs == 0 && !e.operatorsSeen) {
                    ++signs;
                    e.negative = op == '-';
                } else {
                    e.operatorsSeen = true;
                }
                e.muText += op;
                ++i_;
                continue;
            }
            if (isDigit(c) || c == U'.') {
                if (!number(e)) return std::nullopt;
                continue;
            }
            if (isLetter(c)) {
                const std::u32string word = letters();
                if (word == U"pi" || word == U"\u03C0") {
                    e.muText += "pi";
                    e.operatorsSeen = true;
                    continue;
                }
                // "R47": the letter R as the point, with no whole part.
                if (word == U"R" && i_ < t_.size() && isDigit(t_[i_])) {
                    if (!fraction(e, "0", U"R")) return std::nullopt;
                    continue;
                }
                return std::nullopt;
            }
            return std::nullopt;
        }
        if (e.operands.size() != 1) e.operatorsSeen = true;
        return e;
    }

private:
    static char operatorOf(char32_t c) {
        switch (c) {
            case U'+': return '+';
            case U'-':
            case 0x2212: return '-';
            case U'*':
            case 0x00D7:
            case 0x00B7: return '*';
            case U'/':
            case 0x00F7: return '/';
            case U'^': return '^';
            case U'(': return '(';
            case U')': return ')';
            default: return 0;
        }
    }

    std::u32string letters() {
        std::u32string word;
        while (i_ < t_.size() && isLetter(t_[i_])) word.push_back(t_[i_++]);
        return word;
    }

    std::string digits() {
        std::string out;
        while (i_ < t_.size() && isDigit(t_[i_])) out.push_back(static_cast<char>(t_[i_++]));
        return out;
    }

    // A number: digits with an optional point and exponent, then an optional
    // suffix; digits, a prefix (or R) and digits read as a letter-as-point code.
    bool number(Expression& e) {
        std::string text = digits();
        bool integerOnly = true;
        if (i_ < t_.size() && t_[i_] == U'.') {
            ++i_;
            text += '.';
            text += digits();
            integerOnly = false;
        }
        if (text == ".") return false;
        if (i_ < t_.size() && (t_[i_] == U'e' || t_[i_] == U'E')) {
            size_t j = i_ + 1;
            if (j < t_.size() && (t_[j] == U'+' || t_[j] == U'-')) ++j;
            if (j < t_.size() && isDigit(t_[j])) {
                text += 'e';
                for (size_t k = i_ + 1; k < j; ++k) text += static_cast<char>(t_[k]);
                i_ = j;
                text += digits();
                integerOnly = false;
            }
        }
        if (integerOnly) {
            // "4k7", "2R2", "1M5": letters followed at once by digits.
            const size_t mark = i_;
            const std::u32string word = letters();
            if (!word.empty() && i_ < t_.size() && isDigit(t_[i_])) {
                const Prefix* prefix = findPrefix(word);
                if (word == U"R" || (prefix && prefix->alone)) return fraction(e, text, word);
                return false;
            }
            i_ = mark;
        }
        return operand(e, text, suffix());
    }

    // The digits after a letter that stands for the point, and the unit after them.
    bool fraction(Expression& e, const std::string& whole, const std::u32string& point) {
        const std::string text = whole + "." + digits();
        std::u32string unit = letters();
        // R stands for ohms as well as for the point; a prefix stays a prefix.
        unit = point == U"R" ? (unit.empty() ? U"R" : U"R" + unit) : point + unit;
        return operand(e, text, unit);
    }

    // The letters after a number, white space between them allowed.
    std::u32string suffix() {
        size_t j = i_;
        while (j < t_.size() && isSpace(t_[j])) ++j;
        if (j >= t_.size() || !isLetter(t_[j])) return {};
        const size_t mark = i_;
        i_ = j;
        std::u32string word = letters();
        if (word == U"pi" || word == U"\u03C0") {
            i_ = mark;  // "2 pi" is two operands side by side: the expression library refuses it
            return {};
        }
        return word;
    }

    bool operand(Expression& e, const std::string& text, const std::u32string& suffix) {
        Operand o;
        o.number = strtod_l(text.c_str(), nullptr, cLocale());
        if (!std::isfinite(o.number)) return false;
        if (!suffix.empty()) {
            o.unit = suffixMultiple(suffix, unit_);
            if (!o.unit) return false;
        }
        e.muText += "v" + std::to_string(e.operands.size());
        e.operands.push_back(o);
        return true;
    }

    const std::u32string& t_;
    const DisplayUnit& unit_;
    size_t i_ = 0;
};

// A comma between two digits is a decimal point when the text has no point.
void acceptDecimalComma(std::u32string& text) {
    if (text.find(U'.') != std::u32string::npos) return;
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == U',' && isDigit(text[i - 1]) && isDigit(text[i + 1])) text[i] = U'.';
}

// The SI value of an operand (a bare number counts as the SI unit).
double siValue(const Operand& o) {
    if (!o.unit) return o.number;
    return timesPowerOf10(o.number * o.unit->mantissa, o.unit->exponent);
}

std::optional<double> evaluate(const Expression& e, const DisplayUnit& unit) {
    bool absolute = false;
    for (const Operand& o : e.operands) absolute = absolute || o.unit.has_value();

    // One operand: straight into the display unit, one exact power of ten.
    if (!e.operatorsSeen && e.operands.size() == 1) {
        const Operand& o = e.operands.front();
        double value = o.number;
        if (o.unit) {
            value = timesPowerOf10(value * (o.unit->mantissa / unit.mantissa), o.unit->exponent - unit.exponent);
        }
        return e.negative ? -value : value;
    }

    std::vector<double> values;
    values.reserve(e.operands.size());
    for (const Operand& o : e.operands) values.push_back(absolute ? siValue(o) : o.number);
    std::optional<double> computed = evaluateArithmetic(e.muText, values, kPi);
    if (!computed) return std::nullopt;
    double result = *computed;
    if (absolute) result = timesPowerOf10(result / unit.mantissa, -unit.exponent);
    return result;
}

}  // namespace

const char* quantityName(Quantity quantity) {
    switch (quantity) {
        case Quantity::Resistance: return QV_TR("Сопротивление");
        case Quantity::Conductance: return QV_TR("Проводимость");
        case Quantity::Capacitance: return QV_TR("Емкость");
        case Quantity::Inductance: return QV_TR("Индуктивность");
        case Quantity::Frequency: return QV_TR("Частота");
        case Quantity::Time: return QV_TR("Время");
        case Quantity::Voltage: return QV_TR("Напряжение");
        case Quantity::Current: return QV_TR("Ток");
        case Quantity::Power: return QV_TR("Мощность");
        case Quantity::Length: return QV_TR("Длина");
        case Quantity::Area: return QV_TR("Площадь");
        case Quantity::Volume: return QV_TR("Объем");
        case Quantity::Angle: return QV_TR("Угол");
        case Quantity::Temperature: return QV_TR("Температура");
        case Quantity::Decibel: return QV_TR("Уровень");
        case Quantity::Other: return QV_TR("Величина");
        case Quantity::None: break;
    }
    return QV_TR("Число");
}

DisplayUnit DisplayUnit::decimal(Quantity quantity, std::string symbol, int exponent) {
    return {quantity, std::move(symbol), 1, exponent};
}

DisplayUnit DisplayUnit::scaled(Quantity quantity, std::string symbol, double factor) {
    return {quantity, std::move(symbol), factor, 0};
}

std::optional<double> readNumberField(const std::string& text, const DisplayUnit& unit) {
    if (std::optional<double> plain = parseWholeDouble(text)) return plain;
    if (text.size() > kMaxExpressionLength) return std::nullopt;
    std::u32string cps;
    if (!decodeUtf8(text, cps)) return std::nullopt;
    acceptDecimalComma(cps);
    std::optional<Expression> expression = Lexer(cps, unit).run();
    if (!expression || expression->muText.empty()) return std::nullopt;
    if (!(unit.mantissa > 0) || !std::isfinite(unit.mantissa)) return std::nullopt;
    std::optional<double> value = evaluate(*expression, unit);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<long long> readIntegerField(const std::string& text) {
    if (std::optional<long long> plain = parseWholeInteger(text)) return plain;
    const std::optional<double> value = readNumberField(text);
    constexpr double kLimit = 9007199254740992.0;  // 2^53: every whole double up to it is exact
    if (!value || std::trunc(*value) != *value || std::fabs(*value) > kLimit) return std::nullopt;
    return static_cast<long long>(*value);
}

}  // namespace qv
