/*
 * Counts and cuts UTF-8 text by characters and converts it to and from code page 1251. Both
 * conversions run through one iconv loop that puts a question mark in place of what cannot be
 * converted, so bad input does not stop the conversion.
 */
#include "core/utf8.h"

#include <cerrno>
#include <iconv.h>

namespace qv {

size_t utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string utf8Left(const std::string& text, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Byte i starts character n, so the cut falls between characters: for "Гн" and n = 1
            // it is at byte 2.
            if (count == n) return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

namespace {

// Converts with iconv; an unconvertible input sequence of `skip` bytes becomes
// `replacement` in the output.
std::string convert(const char* to, const char* from, const std::string& in, const std::string& replacement,
                    bool utf8Input) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    std::string out;
    char buffer[256];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        // Output made before an error is kept, so it is appended before the result is examined.
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (r == static_cast<size_t>(-1)) {
            // The buffer was full: iconv has moved src on, and the next pass goes on from there.
            if (errno == E2BIG) continue;
            // Invalid or incomplete sequence: replace one character and go on.
            out += replacement;
            size_t skip = 1;
            if (utf8Input)
                while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
            src += skip;
            srcLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string utf8ToCp1251(const std::string& text) { return convert("CP1251", "UTF-8", text, "?", true); }

std::string cp1251ToUtf8(const std::string& bytes) { return convert("UTF-8", "CP1251", bytes, "?", false); }

}  // namespace qv
