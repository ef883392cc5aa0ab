/*
 * Shows a message box or a save dialog and waits for the user, or, given an observer, hands it the
 * translated text or the proposed name and opens no window.
 */
#include "ui/standard_dialogs.h"
#include "ui/translation.h"

#include <QFileDialog>
#include <QMessageBox>

#include "ui/automation.h"

namespace qv::ui {

void showMessage(QWidget* parent, const QString& text, AutomationObserver* observer) {
    if (observer) {
        observer->messageShown(tr(text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, "Quorvit", tr(text), QMessageBox::Ok, parent);
    box.exec();
}

std::optional<std::string> askSaveFileName(QWidget* parent, const SaveFileRequest& request,
                                           AutomationObserver* observer) {
    const QString proposed = QString::fromStdString(request.defaultName);
    if (observer) {
        std::optional<QString> answer = observer->saveFileDialog(proposed);
        if (!answer) return std::nullopt;
        return answer->toStdString();
    }
    QStringList filters;
    // Each filter becomes "description (pattern)"; "*.*" turns into "*", since as a wildcard it
    // would leave out names without a dot.
    for (const auto& [description, pattern] : request.filters)
        filters << tr(description) + " (" + QString::fromStdString(pattern == "*.*" ? "*" : pattern) +
                       ")";
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // Added to a name typed without a suffix.
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace qv::ui
