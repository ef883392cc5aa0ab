/*
 * Reads numbers by walking an index over the text, with character tests of its own that no locale
 * can change. For doubles, scanDecimal() first measures the number and only that stretch reaches
 * strtod_l, so hexadecimal, "inf" and "nan" spellings are never offered to it. The read and scan
 * functions take a leading number and ignore what follows, whereas the parseWhole functions give
 * no value unless the entire text is used up. The truncate functions start from a double and check
 * its range before casting.
 */
#include "core/text_parse.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/c_locale.h"

namespace qv {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t skipSpaces(const std::string& t, size_t i) {
    while (i < t.size() && isSpace(t[i])) ++i;
    return i;
}

// Length of the decimal number starting at i (sign, digits, point, exponent); 0 when none.
size_t scanDecimal(const std::string& t, size_t i) {
    size_t start = i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    // A lone sign or point is no number, but "5." and ".5" are, since digits on either side count.
    if (digits == 0) return 0;
    // The exponent is taken only when a digit follows it: "2e+5" has length 4, while "2e+" has
    // length 1 and leaves "e+" unread.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && isDigit(t[j])) {
            while (j < t.size() && isDigit(t[j])) ++j;
            i = j;
        }
    }
    return i - start;
}

double convertDecimal(const std::string& number) { return strtod_l(number.c_str(), nullptr, cLocale()); }

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Larger than any radix used here, so the digit loop stops at such a character.
    return 99;
}

uint32_t scanRadix32(const std::string& t, unsigned radix) {
    size_t i = skipSpaces(t, 0);
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // The prefix is skipped only when a hex digit follows. "0x1F" gives 31; in "0xg" the zero is
    // read as the number and reading stops at the x.
    if (radix == 16 && i + 2 < t.size() + 1 && i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X') &&
        i + 2 < t.size() && digitValue(t[i + 2]) < 16)
        i += 2;
    uint32_t value = 0;
    while (i < t.size() && static_cast<unsigned>(digitValue(t[i])) < radix) {
        // Unsigned arithmetic wraps, so hex "123456789" leaves 0x23456789.
        value = value * radix + static_cast<uint32_t>(digitValue(t[i]));
        ++i;
    }
    return negative ? static_cast<uint32_t>(0u - value) : value;
}

}  // namespace

double readDouble(const std::string& text) {
    size_t i = skipSpaces(text, 0);
    size_t n = scanDecimal(text, i);
    if (n == 0) return 0.0;
    return convertDecimal(text.substr(i, n));
}

int32_t readInt(const std::string& text) {
    size_t i = skipSpaces(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    while (i < text.size() && isDigit(text[i])) {
        // Past 2^40 further digits are skipped without being added. The value is already far
        // outside 32 bits, so it still saturates below, and the long long cannot overflow.
        if (value <= 1LL << 40) value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

uint32_t scanHex32(const std::string& text) { return scanRadix32(text, 16); }
uint32_t scanOct32(const std::string& text) { return scanRadix32(text, 8); }

std::optional<double> parseWholeDouble(const std::string& text) {
    size_t i = skipSpaces(text, 0);
    size_t n = scanDecimal(text, i);
    if (n == 0) return std::nullopt;
    if (skipSpaces(text, i + n) != text.size()) return std::nullopt;
    // A number beyond the range of a double would come back as infinity and
    // be written as "inf", which no later reading takes: refuse it here.
    double value = convertDecimal(text.substr(i, n));
    if (std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<long long> parseWholeInteger(const std::string& text) {
    size_t i = skipSpaces(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    size_t digits = 0;
    long long value = 0;
    while (i < text.size() && isDigit(text[i])) {
        // Leaves room for any next digit. The largest magnitude accepted is therefore
        // 9223372036854775799, slightly below LLONG_MAX, and negating it cannot overflow.
        if (value > (LLONG_MAX - 9) / 10) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        ++i, ++digits;
    }
    if (digits == 0 || skipSpaces(text, i) != text.size()) return std::nullopt;
    return negative ? -value : value;
}

int32_t truncateToInt32(double value) {
    // The limits are exclusive and one beyond the range at the lower end, because -2147483648.9
    // still truncates to a valid value. The negated form also catches NaN, for which both
    // comparisons are false.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(value);
}

bool truncateInRange(double value, long long lo, long long hi, long long* out) {
    // NaN would pass both range comparisons below and reach the cast.
    if (std::isnan(value)) return false;
    double t = std::trunc(value);
    // The truncated value is compared, so 10.9 fits a hi of 10 and -0.5 fits a lo of 0.
    if (t < static_cast<double>(lo) || t > static_cast<double>(hi)) return false;
    // lo..hi lie within +-2^62 for every caller, so the cast is exact and defined.
    if (out) *out = static_cast<long long>(t);
    return true;
}

}  // namespace qv
