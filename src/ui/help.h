#pragma once
// Help requests: one service receives every request with its context number
// and opens the help window at the page of that context (in script mode the
// request is reported first).

#include <QWidget>

namespace qv::ui {

class AutomationObserver;
class HelpWindow;

// Help at a context: the page of the tab with that context, else the contents.
// An observer is told of every request, and of the window when it opens.
void requestHelp(int context, AutomationObserver* observer = nullptr);
// Help asked for by the window menu's "Help": the context is reported as
// given, and the window opens on the contents.
void requestHelpContents(int context, AutomationObserver* observer = nullptr);

// The help window while it is open, else nullptr.
HelpWindow* openHelpWindow();

// The F1 key in this window asks for help at the given context.
void setHelpContext(QWidget* window, int context, AutomationObserver* observer = nullptr);

}  // namespace qv::ui
