#pragma once
// The words of a script line: the script mode reads its lines with it, and the
// help reads its worked examples, which are script lines too.

#include <optional>
#include <string>
#include <vector>

namespace qv {

// Splits a line into arguments: separated by spaces; an argument in double
// quotes may hold spaces and the escapes \" \\ \n \t. Nothing for an
// unterminated quote.
std::optional<std::vector<std::string>> splitScriptLine(const std::string& line);

}  // namespace qv
