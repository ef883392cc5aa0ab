#pragma once
// The message box and the save-file dialog, as every window of the program
// shows them (or, in script mode, as the script answers them).

#include <QWidget>
#include <optional>
#include <string>

#include "core/page_host.h"

namespace qv::ui {

class AutomationObserver;

// Modal message box titled "Quorvit" with one OK button; with an observer,
// the observer is told instead.
void showMessage(QWidget* parent, const QString& text, AutomationObserver* observer = nullptr);

// The save-file dialog: proposed name, default extension and filters of the
// request, confirmation before an existing file is overwritten. Nothing when
// the user cancelled. With an observer, the observer answers.
std::optional<std::string> askSaveFileName(QWidget* parent, const SaveFileRequest& request,
                                           AutomationObserver* observer = nullptr);

}  // namespace qv::ui
