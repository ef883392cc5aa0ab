#pragma once
// The words of a script line and the escaping of printed texts.

#include <string>

#include "core/script_words.h"

namespace qv::app {

using qv::splitScriptLine;

// A text as printed: line breaks as \n, tabs as \t, carriage returns as \r.
std::string escapePrinted(const std::string& text);

}  // namespace qv::app
