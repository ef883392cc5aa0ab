// Help without an installed help file: the message box stands over the
// window that asked, with the context number in its text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include "ui/help.h"

namespace {

struct SeenBox {
    bool shown = false;
    QWidget* parent = nullptr;
    QString text;
};

// Waits until the widget is the active window (the platform activates it
// through its event queue).
bool activate(QWidget& window) {
    window.show();
    window.activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();
    return QApplication::activeWindow() == &window;
}

// Runs the request and notes the message box it opens, then closes it.
template <class Request>
SeenBox seeMessageBox(Request request) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.shown = true;
            seen.parent = box->parentWidget();
            seen.text = box->text();
            box->accept();
        }
    });
    request();
    return seen;
}

}  // namespace

TEST(Help, NotInstalledMessageHasTheActiveWindowAsParent) {
    QWidget sheet;
    ASSERT_TRUE(activate(sheet));
    SeenBox direct = seeMessageBox([] { qv::ui::requestHelp(131201); });
    EXPECT_TRUE(direct.shown);
    EXPECT_EQ(direct.parent, &sheet);
    EXPECT_EQ(direct.text, qv::ui::helpNotInstalledText(131201));
    EXPECT_TRUE(direct.text.contains("131201"));

    // F1 in a dialog over the sheet: the dialog is the parent.
    QDialog dialog(&sheet);
    qv::ui::setHelpContext(&dialog, 0x20000 + 210);
    ASSERT_TRUE(activate(dialog));
    SeenBox fromKey = seeMessageBox([&dialog] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &f1);
    });
    EXPECT_TRUE(fromKey.shown);
    EXPECT_EQ(fromKey.parent, &dialog);
    EXPECT_EQ(fromKey.text, qv::ui::helpNotInstalledText(0x20000 + 210));
}
