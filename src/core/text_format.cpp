/*
 * Builds text from a printf format by splitting it into conversions and giving numeric ones to
 * vsnprintf singly, while width and the '-' and '0' flags are held back. widenExponent() may
 * lengthen a piece before pad() applies what was held back, so the width counts the final text.
 * format() is the only place that takes the caller's arguments, and its CLocaleScope lives until
 * it returns, so the vsnprintf calls happen inside it. formatDouble() and formatG() both go
 * through format(), the former with its caller's format only once isSingleDoubleFormat() accepts
 * it.
 */
#include "core/text_format.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "core/c_locale.h"

namespace qv {

namespace {

// Formats one conversion with its single argument. The stack buffer serves short results; a longer
// one, such as "%f" of 1e300 with its 308 characters, takes a second pass into a string of the
// length the first pass reported.
std::string printfPiece(const char* conversion, ...) {
    va_list args;
    va_start(args, conversion);
    va_list copy;
    // The first vsnprintf uses up args, so the second pass needs a copy made beforehand.
    va_copy(copy, args);
    char small[128];
    int n = vsnprintf(small, sizeof small, conversion, args);
    va_end(args);
    std::string out;
    if (n < 0) {
        out.clear();
    } else if (static_cast<size_t>(n) < sizeof small) {
        out.assign(small, static_cast<size_t>(n));
    } else {
        // One byte more than the text, for the terminator vsnprintf writes; it is cut off again
        // afterwards.
        out.resize(static_cast<size_t>(n) + 1);
        vsnprintf(&out[0], out.size(), conversion, copy);
        out.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    return out;
}

// strchr also finds the terminating zero, so c must not be '\0'; format() leaves its loop before
// passing one on.
bool isFloatConversion(char c) { return std::strchr("eEfFgGaA", c) != nullptr; }
bool isNumericConversion(char c) { return std::strchr("diuoxXeEfFgGaA", c) != nullptr; }

// Pads a finished conversion to the field width, as printf would have.
std::string pad(std::string text, int width, bool left, bool zeros, char conv) {
    if (width <= 0 || static_cast<int>(text.size()) >= width) return text;
    size_t fill = static_cast<size_t>(width) - text.size();
    // The letters i and n occur only in "inf" and "nan" among numeric results; those are filled
    // with spaces, because zeros in front would garble them.
    bool finite = text.find_first_of("inIN") == std::string::npos;
    if (left) return text + std::string(fill, ' ');
    if (zeros && isNumericConversion(conv) && finite) {
        // Zeros go behind a sign and a 0x prefix: "-5" in width 5 becomes "-0005", and "0x1f" in
        // width 8 becomes "0x00001f".
        size_t at = 0;
        if (at < text.size() && (text[at] == '-' || text[at] == '+' || text[at] == ' ')) ++at;
        if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) at += 2;
        return text.insert(at, fill, '0');
    }
    return std::string(fill, ' ') + text;
}

}  // namespace

std::string widenExponent(const std::string& text) {
    size_t e = text.find_first_of("eE");
    if (e == std::string::npos || e == 0 || e + 1 >= text.size()) return text;
    size_t digits = e + 1;
    if (text[digits] == '+' || text[digits] == '-') ++digits;
    size_t end = digits;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // For "2.5e-7" digits is 5 and end is 6, so count is 1 and two zeros go in: "2.5e-007". Three
    // or more digits are left alone.
    size_t count = end - digits;
    if (count == 0 || count >= 3) return text;
    std::string out = text;
    out.insert(digits, 3 - count, '0');
    return out;
}

std::string format(const char* fmt, ...) {
    CLocaleScope cLocaleScope;
    va_list args;
    va_start(args, fmt);
    std::string out;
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
        while (*p && std::strchr("-+ #0", *p)) flags += *p++;
        int width = 0;
        bool left = flags.find('-') != std::string::npos;
        if (*p == '*') {
            width = va_arg(args, int);
            // As in printf, a negative '*' width means left alignment in a field of its magnitude.
            if (width < 0) {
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
        while (*p && std::strchr("hlLzjt", *p)) length += *p++;
        char conv = *p;
        // A format that ends inside a conversion stops here, and that unfinished part adds nothing
        // to the output.
        if (!conv) break;
        ++p;
        bool zeros = flags.find('0') != std::string::npos;
        std::string conversion = "%";
        // The piece is made without a width, so '-' and '0' would have no use here; pad() honours
        // them later. "%08.3f" of -2.5 is converted as "%.3f" to "-2.500", then padded to
        // "-002.500".
        for (char f : flags)
            if (f != '0' && f != '-') conversion += f;
        // A negative '*' precision counts as not given, as in printf.
        if (hasPrecision && precision >= 0) conversion += "." + std::to_string(precision);
        std::string piece;
        switch (conv) {
        case 'd':
        case 'i':
            // The type named in va_arg must match what the caller passed, or this and later
            // arguments are misread. Types shorter than int arrive promoted to int, so h and hh
            // take the last branch.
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
            // The precision of a string is a limit in bytes, not characters.
            if (hasPrecision && precision >= 0 && piece.size() > static_cast<size_t>(precision))
                piece.resize(static_cast<size_t>(precision));
            break;
        }
        case 'p':
            piece = printfPiece("%p", va_arg(args, void*));
            break;
        default:
            if (isFloatConversion(conv)) {
                // A long double must be fetched as one but is then narrowed, so the piece is
                // converted without the L modifier.
                double v = (length == "L") ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
                piece = printfPiece((conversion + conv).c_str(), v);
                if (conv != 'f' && conv != 'F') piece = widenExponent(piece);
            } else {
                piece = std::string("%") + conv;  // unknown conversion: written as it stands
            }
            break;
        }
        // '-' overrides '0', as in printf.
        out += pad(piece, width, left, zeros && !left, conv);
    }
    va_end(args);
    return out;
}

// Guards format() against reading arguments that were not passed. A '*' is refused because it
// would take an int, while "%%" takes nothing and is not counted: "%1.4g%%" passes, "%d" and "%g
// %g" do not.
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
        // Returning on the terminator also keeps the loop's own ++p from stepping past the end of
        // a format such as "5%".
        if (!*p || !std::strchr("eEfFgG", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

std::string formatDouble(const char* fmt, double value) {
    if (!isSingleDoubleFormat(fmt)) return formatG(value, 15);
    return format(fmt, value);
}

std::string formatG(double value, int precision) { return format("%.*g", precision, value); }

}  // namespace qv
