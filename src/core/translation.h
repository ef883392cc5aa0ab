#pragma once
// Texts the user sees, in the program's source language (Russian), and their
// lookup in the language shown.
//
// A model marks each such text with QV_TR("..."): the mark changes nothing in
// the code, it only tells lupdate (scripts/update_translations.sh) to list the
// text for translation. Whole texts (messages, captions, combo items, window
// titles) are translated where they reach the widgets; a piece composed into a
// longer text (a unit word after a number) is translated by the model with
// translated() as it composes, so the number and its format never change.

#include <string>

#define QV_TR(text) text

namespace qv {

// Gives the text shown for a source text; installed once by the window side.
using TextLookup = std::string (*)(const char* source);
void setTextLookup(TextLookup lookup);

// The source text in the language shown: the source itself while no lookup is
// installed (the unit tests) or the lookup knows no translation.
std::string translated(const char* source);
std::string translated(const std::string& source);

// A number text followed by its unit word in the language shown ("1.5 мксек",
// "1.5 µs"); the number alone when the unit is empty.
std::string withUnit(const std::string& number, const char* unit);

}  // namespace qv
