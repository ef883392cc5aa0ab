#pragma once
// The message box and the save-file dialog, as every window of the program
// shows them (or, in script mode, as the script answers them).

#include <QWidget>
#include <optional>
#include <string>

#include "core/page_host.h"

namespace qv::ui {

// Modal message box titled "Quorvit" with one OK button.
void showMessage(QWidget* parent, const QString& text);

// The save-file dialog: proposed name, default extension and filters of the
// request, confirmation before an existing file is overwritten. Nothing when
// the user cancelled.
std::optional<std::string> askSaveFileName(QWidget* parent, const SaveFileRequest& request);

}  // namespace qv::ui
