#pragma once
// The system clipboard as the program uses it: plain text and pictures.

#include <QImage>
#include <QSize>
#include <optional>
#include <string>

namespace qv::ui {

// Puts a UTF-8 text on the clipboard as plain text; false when the clipboard
// did not take it.
bool setClipboardText(const std::string& text);
// The plain text on the clipboard, UTF-8.
std::string clipboardText();

// Puts a picture on the clipboard; false when the clipboard did not take it.
bool setClipboardImage(const QImage& image);
// The size in pixels of the picture on the clipboard; nothing when it holds none.
std::optional<QSize> clipboardImageSize();

}  // namespace qv::ui
