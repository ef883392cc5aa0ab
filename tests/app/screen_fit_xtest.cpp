// On a real X display of a given size and scale (run by screen_fit.sh under
// Xvfb): the sheet lies inside the screen's available area, and every control
// of every tab can be scrolled into view and then lies inside its tab.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "app/main_sheet.h"
#include "app/page_scroller.h"
#include "app/page_table.h"
#include "app/qt_page_host.h"
#include "support/test_files.h"
#include "ui/automation.h"
#include "ui/binder.h"

namespace {

class QuietObserver : public qv::ui::AutomationObserver {
public:
    void messageShown(const QString&) override {}
    void modalOpened(QDialog*) override {}
    void modalClosed(QDialog*) override {}
    std::optional<QString> saveFileDialog(const QString&) override { return std::nullopt; }
    void helpRequested(int) override {}
};

// Scrolls the least that shows the whole control (or its top-left part, where
// it is larger than the view), as a user does with the scroll bars.
void scrollTo(qv::app::PageScroller& frame, QWidget& control) {
    const QRect r(control.mapTo(frame.widget(), QPoint(0, 0)), control.size());
    const QSize view = frame.viewport()->size();
    const auto along = [](QScrollBar* bar, int first, int last, int length) {
        if (last > bar->value() + length - 1) bar->setValue(last - length + 1);
        if (first < bar->value()) bar->setValue(first);
    };
    along(frame.verticalScrollBar(), r.top(), r.bottom(), view.height());
    along(frame.horizontalScrollBar(), r.left(), r.right(), view.width());
}

TEST(ScreenFit, SheetInsideTheScreenAndEveryControlReachable) {
    qv::testing::TempFolder settings;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.path()));
    QuietObserver observer;
    qv::app::QtHostFactory hosts(&observer);
    // Twice: the first start, and the next one that opens at the stored room.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "next start");
        qv::app::MainSheet sheet(hosts);
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        const QRect area = sheet.screen()->availableGeometry();
        for (int tab = 0; tab < sheet.tabs()->count(); ++tab) {
            SCOPED_TRACE(tab);
            sheet.tabs()->setCurrentIndex(tab);
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
            EXPECT_TRUE(area.contains(sheet.frameGeometry()))
                << "window " << sheet.frameGeometry().width() << "x" << sheet.frameGeometry().height() << " at "
                << sheet.frameGeometry().x() << "," << sheet.frameGeometry().y() << " on " << area.width() << "x"
                << area.height();
            qv::ui::PropertyPage* page = sheet.page(tab);
            if (!page) continue;
            qv::app::PageScroller* frame = sheet.scroller(tab);
            const auto controls = page->binder().widgets();
            ASSERT_FALSE(controls.isEmpty());
            for (auto it = controls.begin(); it != controls.end(); ++it) {
                QWidget* control = it.value();
                if (!control->isVisibleTo(page)) continue;
                scrollTo(*frame, *control);
                const QRect inView(control->mapTo(frame->viewport(), QPoint(0, 0)), control->size());
                // A control larger than the view shows from its top-left corner.
                const QRect shown = inView.intersected(frame->viewport()->rect());
                EXPECT_EQ(shown.size(), inView.size().boundedTo(frame->viewport()->size())) << "control " << it.key();
                EXPECT_TRUE(sheet.rect().contains(QRect(control->mapTo(&sheet, QPoint(0, 0)), shown.size())))
                    << "control " << it.key();
            }
        }
        sheet.close();
    }
}

}  // namespace
