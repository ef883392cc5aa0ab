#pragma once
// Hooks through which the script mode watches and answers the windows. The
// observer is handed to whoever shows a window; where none is given (a normal
// run) the windows behave as usual.

#include <QDialog>
#include <QString>
#include <optional>

class QMenu;
class QPoint;

namespace qv::ui {

class AutomationObserver {
public:
    virtual ~AutomationObserver() = default;
    // A message box would appear; the observer reports it and the box is not shown.
    virtual void messageShown(const QString& text) = 0;
    // A modal window opens (before its loop runs) and has closed (after it).
    virtual void modalOpened(QDialog* dialog) = 0;
    virtual void modalClosed(QDialog* dialog) = 0;
    // The save-file dialog opens with this proposed name: answer with a path,
    // or with an empty optional for Cancel.
    virtual std::optional<QString> saveFileDialog(const QString& proposedName) = 0;
    // Help was asked for.
    virtual void helpRequested(int context) = 0;
    // A popup menu opens (before it is shown and its loop runs); the script
    // chooses from it. popupClosed follows once its loop has returned.
    virtual void popupOpened(QWidget* menu) { (void)menu; }
    virtual void popupClosed() {}
    // A modeless window (a list window) was shown.
    virtual void windowShown(QWidget* window) { (void)window; }
};

// Runs a dialog modally, telling the observer (if any) when it opens and closes.
int runModal(QDialog* dialog, AutomationObserver* observer);
// Runs a popup menu at a global position, telling the observer (if any) when
// it opens and closes.
void runPopup(QMenu* menu, const QPoint& at, AutomationObserver* observer);

}  // namespace qv::ui
