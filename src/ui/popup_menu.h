#pragma once
// A popup menu at a control of a page, as the pages ask for one.

#include <QWidget>
#include <vector>

#include "core/page_host.h"

namespace qv::ui {

class AutomationObserver;

// Shows the menu centred horizontally on anchor's top-left corner and waits
// for a choice. Returns the chosen item's command, 0 when it was dismissed.
// An observer is told when the menu opens and closes.
int runPopupMenu(QWidget* anchor, const std::vector<MenuItem>& items, AutomationObserver* observer = nullptr);

}  // namespace qv::ui
