#pragma once
// Help requests: one service receives every request with its context number.
// No help file is installed yet, so a request tells the user so (in script
// mode it is reported instead).

#include <QString>
#include <QWidget>

namespace qv::ui {

void requestHelp(int context);
QString helpNotInstalledText(int context);

// The F1 key in this window asks for help at the given context.
void setHelpContext(QWidget* window, int context);

}  // namespace qv::ui
