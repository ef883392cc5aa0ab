#pragma once
// The system clipboard as the program uses it: plain text.

#include <string>

namespace qv::ui {

// Puts a UTF-8 text on the clipboard as plain text; false when the clipboard
// did not take it.
bool setClipboardText(const std::string& text);
// The plain text on the clipboard, UTF-8.
std::string clipboardText();

}  // namespace qv::ui
