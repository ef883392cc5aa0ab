#pragma once
// Number-to-text conversions used everywhere in the program.
//
// All of them use the C library's printf conversions in the "C" locale, so a
// desktop locale with a decimal comma never changes the output, and they write
// the exponent of %e/%g conversions with at least three digits (1e+020,
// 1.5E-007), the form every stored and shown number of this program uses.
// A field width applies to the finished text: "%8.2g" of 166 is "1.7e+002".

#include <string>

namespace qv {

// printf-style formatting. Supports the flags "-+ #0", width and precision
// (also as '*'), the length modifiers h, l, ll, z, and the conversions
// d i u o x X c s e E f F g G %. Arguments are taken as printf takes them.
std::string format(const char* fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// A format holding exactly one conversion of a double (e E f F g G, with
// flags, width and precision as digits, optionally the length 'l'), with any
// other text around it ("%1.4g сек", "%10.4g"), applied to value. A format of
// any other shape is not handed to printf: the value is then written with
// "%.*g" at precision 15.
std::string formatDouble(const char* fmt, double value);
// True when fmt has the shape formatDouble hands to printf.
bool isSingleDoubleFormat(const char* fmt);

// "%.*g" with the given number of significant digits.
std::string formatG(double value, int precision);

// Widens the exponent of a number text to at least three digits:
// "1e+20" -> "1e+020", "-1.5E-7" -> "-1.5E-007". Other text is returned as is.
std::string widenExponent(const std::string& numberText);

}  // namespace qv
