#pragma once
// Reading and writing a register text in the calculator's four radixes.

#include <string>

namespace qv::calc {

// The radix of the registers; the values are those of the radix buttons and
// of the stored record.
enum class Radix { Hex = 0, Dec = 1, Oct = 2, Bin = 3 };

// The radix of a stored radix-button index, or nothing outside 0 .. 3.
bool radixFromIndex(int index, Radix* radix);
inline int radixIndex(Radix radix) { return static_cast<int>(radix); }

// Parses a register text in the given radix into *value. HEX and OCT read a
// 32-bit unsigned number the way scanf reads it. DEC takes what the number
// reader reads (a decimal comma, prefixes that multiply, letter-as-point
// codes, arithmetic) and reads any other text as atof does. None of the
// three fails. BIN first trims white space off both ends of text itself, then takes
// at most 32 characters "0" and "1". Returns the message of a failed BIN
// reading, or an empty string on success (then *value is set).
std::string parseRegister(std::string& text, Radix radix, double* value);

// Writes a register value: DEC with "%.*g" at the given precision; HEX, OCT
// and BIN show the 32-bit pattern of the value truncated toward zero (values
// outside the signed 32-bit range and NaN become -2147483648).
std::string formatRegister(double value, Radix radix, int precision);

}  // namespace qv::calc
