#pragma once
// UTF-8 helpers and the conversion to and from the 8-bit code page 1251 in
// which the calculator's stored record keeps its texts.

#include <string>

namespace qv {

// Number of characters (code points) of a UTF-8 text.
size_t utf8Length(const std::string& text);
// The first n characters of a UTF-8 text.
std::string utf8Left(const std::string& text, size_t n);

// UTF-8 to code page 1251; characters the code page lacks become '?'.
std::string utf8ToCp1251(const std::string& text);
// Code page 1251 to UTF-8.
std::string cp1251ToUtf8(const std::string& bytes);

}  // namespace qv
