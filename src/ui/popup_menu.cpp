#include "ui/popup_menu.h"
#include "ui/translation.h"

#include <QMenu>

#include "ui/automation.h"

namespace qv::ui {

int runPopupMenu(QWidget* anchor, const std::vector<MenuItem>& items, AutomationObserver* observer) {
    if (!anchor || items.empty()) return 0;
    QMenu menu(anchor);
    int chosen = 0;
    for (const MenuItem& item : items) {
        QAction* action = menu.addAction(tr(item.text));
        action->setData(item.command);
        // The choice is taken from the action itself, so that a command chosen
        // by the script mode counts as well as one chosen with the mouse.
        QObject::connect(action, &QAction::triggered, &menu, [&chosen, command = item.command] { chosen = command; });
    }
    const QPoint corner = anchor->mapToGlobal(QPoint(0, 0));
    const QPoint at(corner.x() - menu.sizeHint().width() / 2, corner.y());
    runPopup(&menu, at, observer);
    return chosen;
}

}  // namespace qv::ui
