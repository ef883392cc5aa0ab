/*
 * Keeps the one observer pointer for the whole process and brackets a dialog's modal loop with its
 * two notifications.
 */
#include "ui/automation.h"

namespace qv::ui {

namespace {
AutomationObserver* currentObserver = nullptr;
}

AutomationObserver* automationObserver() { return currentObserver; }
void setAutomationObserver(AutomationObserver* observer) { currentObserver = observer; }

int runModal(QDialog* dialog) {
    if (currentObserver) currentObserver->modalOpened(dialog);
    int result = dialog->exec();
    // The pointer is read again because it may have been changed while the dialog's loop ran.
    if (currentObserver) currentObserver->modalClosed(dialog);
    return result;
}

}  // namespace qv::ui
