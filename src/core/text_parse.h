#pragma once
// Text-to-number conversions, independent of the desktop locale.

#include <cstdint>
#include <optional>
#include <string>

namespace qv {

// atof: leading white space, optional sign, digits with an optional '.' and an
// optional exponent; reading stops at the first other character; nothing
// readable gives 0. Hexadecimal, "inf" and "nan" texts are not numbers here.
double readDouble(const std::string& text);

// atoi: optional white space, optional sign, decimal digits; no digits give 0.
// Values beyond the 32-bit range saturate.
int32_t readInt(const std::string& text);

// scanf "%X" / "%o" into a 32-bit unsigned: white space, optional sign,
// optional 0x prefix (hex only), digits; stops at the first other character;
// the value is kept modulo 2^32 and a minus sign negates it modulo 2^32.
uint32_t scanHex32(const std::string& text);
uint32_t scanOct32(const std::string& text);

// Whole-field readings used by field exchange: the text, white space around it
// aside, must be exactly one number, otherwise there is no value. A number
// too large for a double ("1e309", "-1e400") has no value either.
std::optional<double> parseWholeDouble(const std::string& text);
std::optional<long long> parseWholeInteger(const std::string& text);

// Truncates toward zero to a signed 32-bit integer. Values at or beyond the
// range, and NaN, give -2147483648 (no undefined cast is involved).
int32_t truncateToInt32(double value);

// True when the double truncated toward zero fits into [lo, hi]; then *out gets it.
bool truncateInRange(double value, long long lo, long long hi, long long* out);

}  // namespace qv
