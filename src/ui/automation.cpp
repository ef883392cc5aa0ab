#include "ui/automation.h"

namespace qv::ui {

int runModal(QDialog* dialog, AutomationObserver* observer) {
    if (observer) observer->modalOpened(dialog);
    int result = dialog->exec();
    if (observer) observer->modalClosed(dialog);
    return result;
}

}  // namespace qv::ui
