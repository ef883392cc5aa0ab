/*
 * Expands printf-style formats one conversion at a time, so that exponents can be widened before
 * any padding is added. format copies plain text, parses each conversion, fetches its argument,
 * builds the unpadded piece and pads that to the field width last. Finite doubles without flags go
 * through std::to_chars, other numbers through vsnprintf. formatDouble and formatG both end in
 * format, formatDouble only after checking that its text consumes exactly one double.
 */
#include "core/text_format.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/c_locale.h"

namespace qv {

namespace {

// The caller must pass one argument of exactly the type that conversion names, because nothing
// checks it here. A short result is taken from the stack buffer; a longer one is formatted a
// second time into a string of the length the first pass reported.
std::string printfPiece(const char* conversion, ...) {
    va_list args;
    va_start(args, conversion);
    va_list copy;
    // The first vsnprintf uses up args, so the second pass needs a copy made before it.
    va_copy(copy, args);
    char small[128];
    int n = vsnprintf(small, sizeof small, conversion, args);
    va_end(args);
    std::string out;
    if (n < 0) {
        out.clear();
    } else if (static_cast<size_t>(n) < sizeof small) {
        // n leaves out the terminator: 127 characters still fit into small, 128 take the other
        // branch.
        out.assign(small, static_cast<size_t>(n));
    } else {
        // One extra character gives vsnprintf room for its terminator, which the second resize
        // cuts off again.
        out.resize(static_cast<size_t>(n) + 1);
        vsnprintf(&out[0], out.size(), conversion, copy);
        out.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    return out;
}

// True when c is one of the characters of set (never for '\0'); a loop the
// compiler unrolls, cheaper than strchr for these few characters.
bool isOneOf(char c, const char* set) {
    for (; *set; ++set)
        if (*set == c) return true;
    return false;
}

bool isFloatConversion(char c) { return isOneOf(c, "eEfFgGaA"); }
bool isNumericConversion(char c) { return isOneOf(c, "diuoxXeEfFgGaA"); }

// Pads a finished conversion to the field width, as printf would have.
std::string pad(std::string text, int width, bool left, bool zeros, char conv) {
    if (width <= 0 || static_cast<int>(text.size()) >= width) return text;
    size_t fill = static_cast<size_t>(width) - text.size();
    // An "inf" or "nan" contains one of these letters and is filled with blanks even when zeros
    // are asked for.
    bool finite = text.find_first_of("inIN") == std::string::npos;
    if (left) return text + std::string(fill, ' ');
    if (zeros && isNumericConversion(conv) && finite) {
        size_t at = 0;
        // Zeros go between the sign and the digits: "-1.5" at width 8 gets a fill of 4 and becomes
        // "-00001.5".
        if (at < text.size() && (text[at] == '-' || text[at] == '+' || text[at] == ' ')) ++at;
        // A hex prefix stays in front as well: "0xff" at width 8 becomes "0x0000ff".
        if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) at += 2;
        return text.insert(at, fill, '0');
    }
    return std::string(fill, ' ') + text;
}

// printf's e, E, f, F, g and G conversions of a finite double without flags,
// through std::to_chars, which converts exactly as printf does in the "C"
// locale but without its arbitrary-precision arithmetic: the sweep files
// format tens of thousands of numbers at once. False where printf is needed
// (a flag, a value that is not finite, a precision beyond a double's digits).
bool convertFinite(double v, char conv, bool hasPrecision, int precision, std::string& piece) {
    if (!std::isfinite(v)) return false;
    // A negative precision, possible through '*', counts as none given, and printf's default is 6.
    if (!hasPrecision || precision < 0) precision = 6;
    if (precision > 40) return false;
    std::chars_format style = std::chars_format::general;
    if (conv == 'e' || conv == 'E') style = std::chars_format::scientific;
    if (conv == 'f' || conv == 'F') style = std::chars_format::fixed;
    // The longest result: "%.40f" of -1.8e308, 1 + 309 + 1 + 40 characters.
    char text[400];
    const std::to_chars_result done = std::to_chars(text, text + sizeof text, v, style, precision);
    if (done.ec != std::errc()) return false;
    piece.assign(text, done.ptr);
    // std::to_chars writes a lower-case 'e' only. F needs no such step, since a finite fixed
    // result holds no letters.
    if (conv == 'E' || conv == 'G')
        for (char& c : piece)
            if (c == 'e') c = 'E';
    return true;
}

// Fills up the digits after the first 'e' or 'E'. In "2e+05" the digits start at 3 and count is 2,
// so one zero is inserted there: "2e+005".
void widenExponentInPlace(std::string& text) {
    size_t e = 0;
    while (e < text.size() && text[e] != 'e' && text[e] != 'E') ++e;
    // An 'e' at the very start or end of the text cannot introduce an exponent.
    if (e == text.size() || e == 0 || e + 1 >= text.size()) return;
    size_t digits = e + 1;
    if (text[digits] == '+' || text[digits] == '-') ++digits;
    size_t end = digits;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    size_t count = end - digits;
    // Exponents of three digits, such as "1e+300", are already wide enough.
    if (count == 0 || count >= 3) return;
    text.insert(digits, 3 - count, '0');
}

// "%" with the flags that printf applies itself (padding is applied to the
// finished text) and the precision.
std::string printfConversion(const std::string& flags, bool hasPrecision, int precision) {
    std::string conversion = "%";
    for (char f : flags)
        if (f != '0' && f != '-') conversion += f;
    // A negative precision is left out, which printf treats the same way.
    if (hasPrecision && precision >= 0) conversion += "." + std::to_string(precision);
    return conversion;
}

}  // namespace

std::string widenExponent(const std::string& text) {
    std::string out = text;
    widenExponentInPlace(out);
    return out;
}

std::string format(const char* fmt, ...) {
    // Must stand before the first conversion, because vsnprintf takes its decimal point from the
    // current locale.
    CLocaleScope cLocaleScope;
    va_list args;
    va_start(args, fmt);
    std::string out;
    // Room for a row of numbers without growing the text on the way.
    out.reserve(std::strlen(fmt) + 48);
    const char* p = fmt;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        std::string flags;
        while (isOneOf(*p, "-+ #0")) flags += *p++;
        int width = 0;
        bool left = flags.find('-') != std::string::npos;
        if (*p == '*') {
            // Arguments are consumed in printf's order: a '*' width, then a '*' precision, then
            // the value.
            width = va_arg(args, int);
            if (width < 0) {
                // A negative '*' width means left alignment within its magnitude.
                left = true;
                width = -width;
            }
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
        }
        bool hasPrecision = false;
        int precision = 0;
        if (*p == '.') {
            hasPrecision = true;
            ++p;
            if (*p == '*') {
                precision = va_arg(args, int);
                ++p;
            } else {
                while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
            }
        }
        std::string length;
        while (isOneOf(*p, "hlLzjt")) length += *p++;
        char conv = *p;
        // A format that ends inside a conversion drops that unfinished conversion and keeps the
        // text built so far.
        if (!conv) break;
        ++p;
        bool zeros = flags.find('0') != std::string::npos;
        // The conversion handed to printf: flags (padding aside) and precision.
        std::string conversion;
        // For e, f and g without flags the string stays empty, which tells the float branch below
        // to try convertFinite first.
        if (!isFloatConversion(conv) || !flags.empty() || conv == 'a' || conv == 'A') conversion = printfConversion(flags, hasPrecision, precision);
        std::string piece;
        switch (conv) {
        case 'd':
        case 'i':
            // The type given to va_arg has to agree with both the length modifier and the suffix
            // added here, otherwise this and later arguments are misread.
            if (length == "ll" || length == "j") piece = printfPiece((conversion + "lld").c_str(), va_arg(args, long long));
            else if (length == "l") piece = printfPiece((conversion + "ld").c_str(), va_arg(args, long));
            else if (length == "z" || length == "t") piece = printfPiece((conversion + "td").c_str(), va_arg(args, ptrdiff_t));
            else piece = printfPiece((conversion + "d").c_str(), va_arg(args, int));
            break;
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            std::string c(1, conv);
            if (length == "ll" || length == "j") piece = printfPiece((conversion + "ll" + c).c_str(), va_arg(args, unsigned long long));
            else if (length == "l") piece = printfPiece((conversion + "l" + c).c_str(), va_arg(args, unsigned long));
            else if (length == "z" || length == "t") piece = printfPiece((conversion + "z" + c).c_str(), va_arg(args, size_t));
            else piece = printfPiece((conversion + c).c_str(), va_arg(args, unsigned));
            break;
        }
        case 'c':
            piece = std::string(1, static_cast<char>(va_arg(args, int)));
            break;
        case 's': {
            const char* s = va_arg(args, const char*);
            piece = s ? s : "(null)";
            if (hasPrecision && precision >= 0 && piece.size() > static_cast<size_t>(precision))
                piece.resize(static_cast<size_t>(precision));
            break;
        }
        case 'p':
            piece = printfPiece("%p", va_arg(args, void*));
            break;
        default:
            if (isFloatConversion(conv)) {
                // A long double must be fetched as such, but is narrowed because both paths below
                // take a double.
                double v = (length == "L") ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
                if (!conversion.empty() || !convertFinite(v, conv, hasPrecision, precision, piece)) {
                    // Reached with an empty conversion when convertFinite declined, so the printf
                    // text is only built now.
                    if (conversion.empty()) conversion = printfConversion(flags, hasPrecision, precision);
                    piece = printfPiece((conversion + conv).c_str(), v);
                }
                if (conv != 'f' && conv != 'F') widenExponentInPlace(piece);
            } else {
                // No value is taken from args, so the next conversion reads the argument that
                // follows.
                piece = std::string("%") + conv;  // unknown conversion: written as it stands
            }
            break;
        }
        // Padding comes after widening: "%12.2e" of 12345 yields "1.23e+04", then "1.23e+004",
        // then three leading blanks.
        if (width > 0 && piece.size() < static_cast<size_t>(width)) piece = pad(std::move(piece), width, left, zeros && !left, conv);
        out += piece;
    }
    va_end(args);
    return out;
}

// Accepts only formats that consume a single double. A '*' fails the letter test, since it would
// take an int that formatDouble does not pass.
bool isSingleDoubleFormat(const char* fmt) {
    if (!fmt) return false;
    int conversions = 0;
    for (const char* p = fmt; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (*p == 'l') ++p;
        // The end of the text is tested first because strchr also finds the terminating zero of
        // its set.
        if (!*p || !std::strchr("eEfFgG", *p)) return false;
        ++conversions;
    }
    // A text without a conversion is refused too.
    return conversions == 1;
}

// The check also keeps a null fmt away from format, which reads it at once.
std::string formatDouble(const char* fmt, double value) {
    if (!isSingleDoubleFormat(fmt)) return formatG(value, 15);
    return format(fmt, value);
}

// Precisions above 40 take the printf path; a negative one gives 6 digits.
std::string formatG(double value, int precision) { return format("%.*g", precision, value); }

}  // namespace qv
