/*
 * Each function wraps a blocking exec() in two observer calls; the first must precede it because
 * exec() returns only after the window closes.
 */
#include "ui/automation.h"

#include <QMenu>

namespace qv::ui {

int runModal(QDialog* dialog, AutomationObserver* observer) {
    if (observer) observer->modalOpened(dialog);
    int result = dialog->exec();
    if (observer) observer->modalClosed(dialog);
    return result;
}

void runPopup(QMenu* menu, const QPoint& at, AutomationObserver* observer) {
    if (observer) observer->popupOpened(menu);
    menu->exec(at);
    if (observer) observer->popupClosed();
}

}  // namespace qv::ui
