/*
 * Wraps the application clipboard for text and pictures; the setters read the clipboard back,
 * since Qt's own setters return nothing.
 */
#include "ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qv::ui {

bool setClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    const QString value = QString::fromStdString(text);
    clipboard->setText(value);
    return clipboard->text() == value;
}

std::string clipboardText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Without a clipboard this gives the same empty string as a clipboard that holds no text.
    return clipboard ? clipboard->text().toStdString() : std::string();
}

bool setClipboardImage(const QImage& image) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || image.isNull()) return false;
    clipboard->setImage(image);
    // Only the size is compared, so pixels or a format changed on the way still count as success.
    return clipboardImageSize() == image.size();
}

std::optional<QSize> clipboardImageSize() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasImage()) return std::nullopt;
    const QImage image = clipboard->image();
    if (image.isNull()) return std::nullopt;
    return image.size();
}

}  // namespace qv::ui
