#include "calc/register_codec.h"

#include <cstdint>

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

uint32_t pattern32(double value) { return static_cast<uint32_t>(truncateToInt32(value)); }

}  // namespace

std::string parseRegister(std::string& text, int radix, double* value) {
    switch (radix) {
    case kRadixHex:
        *value = scanHex32(text);
        return {};
    case kRadixOct:
        *value = scanOct32(text);
        return {};
    case kRadixBin: {
        trim(text);
        if (utf8Length(text) > 32) return kTooLongString;
        uint32_t bits = 0;
        for (char c : text) {
            bits <<= 1;
            if (c != '0' && c != '1') return kErrorSymbol;
            if (c == '1') bits |= 1u;
        }
        *value = bits;
        return {};
    }
    default:
        *value = readDouble(text);
        return {};
    }
}

std::string formatRegister(double value, int radix, int precision) {
    switch (radix) {
    case kRadixHex:
        return format("%X", pattern32(value));
    case kRadixOct:
        return format("%o", pattern32(value));
    case kRadixBin: {
        uint32_t bits = pattern32(value);
        std::string out;
        for (int i = 31; i >= 0; --i) out += ((bits >> i) & 1u) ? '1' : '0';
        size_t first = out.find('1');
        return first == std::string::npos ? out : out.substr(first);
    }
    default:
        return formatG(value, precision);
    }
}

}  // namespace qv::calc
