#pragma once
// The words of a script line and the escaping of printed texts.

#include <optional>
#include <string>
#include <vector>

namespace qv::app {

// Splits a line into arguments: separated by spaces; an argument in double
// quotes may hold spaces and the escapes \" \\ \n \t. Nothing for an
// unterminated quote.
std::optional<std::vector<std::string>> splitScriptLine(const std::string& line);

// A text as printed: line breaks as \n, tabs as \t, carriage returns as \r.
std::string escapePrinted(const std::string& text);

}  // namespace qv::app
