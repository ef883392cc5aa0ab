/*
 * Converts calculator register texts to doubles and back, with a separate path for each radix.
 * HEX, OCT and BIN output share one 32-bit pattern, while DEC works on the double itself. A BIN
 * text that is refused leaves *value as it was.
 */
#include "calc/register_codec.h"

#include <cstdint>

#include "calc/calc_ids.h"

#include "core/number_reader.h"
#include "core/text_format.h"
#include "core/text_parse.h"
#include "core/utf8.h"

namespace qv::calc {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void trim(std::string& text) {
    size_t begin = 0;
    while (begin < text.size() && isSpace(text[begin])) ++begin;
    size_t end = text.size();
    while (end > begin && isSpace(text[end - 1])) --end;
    text = text.substr(begin, end - begin);
}

// Going through a signed integer matters, because converting a negative double straight to
// uint32_t is undefined. Here -1.5 becomes -1 and then FFFFFFFF.
uint32_t pattern32(double value) { return static_cast<uint32_t>(truncateToInt32(value)); }

}  // namespace

bool radixFromIndex(int index, Radix* radix) {
    if (index < 0 || index > 3) return false;
    *radix = static_cast<Radix>(index);
    return true;
}

std::string parseRegister(std::string& text, Radix radix, double* value) {
    switch (radix) {
    case Radix::Hex:
        *value = scanHex32(text);
        return {};
    case Radix::Oct:
        *value = scanOct32(text);
        return {};
    case Radix::Bin: {
        trim(text);
        // With at most 32 digits the shifts below lose no bit. An empty text passes and reads as
        // 0.
        if (utf8Length(text) > 32) return calc_messages::kTooLongString;
        uint32_t bits = 0;
        for (char c : text) {
            bits <<= 1;
            if (c != '0' && c != '1') return calc_messages::kErrorSymbol;
            if (c == '1') bits |= 1u;
        }
        *value = bits;
        return {};
    }
    case Radix::Dec:
        break;
    }
    // The engineer's forms first ("4,7", "4k7", "2*pi"); what the number
    // reader refuses is read as before, up to the first character that is no
    // part of a number.
    if (const std::optional<double> engineer = readNumberField(text)) {
        *value = *engineer;
        return {};
    }
    *value = readDouble(text);
    return {};
}

std::string formatRegister(double value, Radix radix, int precision) {
    switch (radix) {
    case Radix::Hex:
        return format("%X", pattern32(value));
    case Radix::Oct:
        return format("%o", pattern32(value));
    case Radix::Bin: {
        uint32_t bits = pattern32(value);
        std::string out;
        // Writes all 32 bits, then drops the leading zeros, so 5 gives "101". Zero has no '1' to
        // start from and keeps its 32 zeros.
        for (int i = 31; i >= 0; --i) out += ((bits >> i) & 1u) ? '1' : '0';
        size_t first = out.find('1');
        return first == std::string::npos ? out : out.substr(first);
    }
    case Radix::Dec:
        break;
    }
    return formatG(value, precision);
}

}  // namespace qv::calc
