/*
 * Moves plain text between UTF-8 strings and the system clipboard.
 */
#include "ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qv::ui {

bool setClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    const QString value = QString::fromStdString(text);
    clipboard->setText(value);
    // setText reports no failure, so the text is read back and compared to learn whether the
    // clipboard took it.
    return clipboard->text() == value;
}

std::string clipboardText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}

}  // namespace qv::ui
