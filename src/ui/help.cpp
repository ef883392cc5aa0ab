/*
 * Routes each help request, whether from a direct call or the F1 key, through requestHelp, which
 * reports it to the script observer if one is installed and otherwise shows a message box.
 */
#include "ui/help.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include "ui/automation.h"
#include "ui/standard_dialogs.h"

namespace qv::ui {

namespace {

class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(int context, QObject* parent) : QObject(parent), context_(context) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Only plain F1 counts; combinations such as Shift+F1 pass on. Returning true ends the
            // key's handling here.
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                requestHelp(context_);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int context_;
};

}  // namespace

QString helpNotInstalledText(int context) {
    return QString("Help is not installed on this computer (help context %1).").arg(context);
}

void requestHelp(int context) {
    if (AutomationObserver* observer = automationObserver()) {
        observer->helpRequested(context);
        return;
    }
    // Over the window the user asked from, modal to it.
    showMessage(QApplication::activeWindow(), helpNotInstalledText(context));
}

// The window is the filter's parent and so deletes it. After a second call the newer filter runs
// first and consumes F1, so the latest context applies.
void setHelpContext(QWidget* window, int context) { window->installEventFilter(new HelpKeyFilter(context, window)); }

}  // namespace qv::ui
