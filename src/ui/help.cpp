/*
 * Serves help requests from F1 and from direct calls with one shared help window. Both request
 * functions choose a page and end in showHelp(), which reports the request, settles the window's
 * owner, then shows it. The window deletes itself on close and the shared QPointer turns null, so
 * the next request builds a new one.
 */
#include "ui/help.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include "core/help_topics.h"
#include "ui/automation.h"
#include "ui/help_window.h"

namespace qv::ui {

namespace {

class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(int context, AutomationObserver* observer, QObject* parent)
        : QObject(parent), context_(context), observer_(observer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Also sees presses that child widgets left unaccepted; F1 with a modifier passes on,
            // and returning true stops plain F1 here.
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                requestHelp(context_, observer_);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int context_;
    AutomationObserver* observer_;
};

QPointer<HelpWindow>& helpWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

// Shows the help window at a page. Over a modal window (the graph window, the
// About box) it becomes that window's own, so that the modal window does not
// block it; otherwise it stands on its own beside the sheet.
void showHelp(int context, const QString& page, AutomationObserver* observer) {
    if (observer) observer->helpRequested(context);
    QWidget* owner = QApplication::activeModalWidget();
    QPointer<HelpWindow>& window = helpWindow();
    if (window && window->parentWidget() != owner) {
        // Deleting nulls the QPointer, so the test below creates a window with the new owner.
        delete window;
    }
    if (!window) {
        window = new HelpWindow(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (!owner) QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    // Read before show(), so a page change in an open window is not reported as a new window.
    const bool opening = !window->isVisible();
    window->showPage(page);
    window->show();
    window->raise();
    window->activateWindow();
    if (opening && observer) observer->windowShown(window);
}

}  // namespace

void requestHelp(int context, AutomationObserver* observer) {
    showHelp(context, QString::fromStdString(helpPageForContext(context)), observer);
}

void requestHelpContents(int context, AutomationObserver* observer) {
    showHelp(context, QString::fromUtf8(helpContentsPage()), observer);
}

HelpWindow* openHelpWindow() { return helpWindow().data(); }

void setHelpContext(QWidget* window, int context, AutomationObserver* observer) {
    // The filter is the window's child and dies with it; the observer is not owned and must
    // outlive the window. After a repeated call the newest filter runs first and consumes F1.
    window->installEventFilter(new HelpKeyFilter(context, observer, window));
}

}  // namespace qv::ui
