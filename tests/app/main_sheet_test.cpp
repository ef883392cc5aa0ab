// The main sheet's size: the room of its largest known page within the screen,
// pages made on their first visit and laid out before they are painted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <map>
#include <vector>

#include "app/qt_page_host.h"
#include "app/main_sheet.h"
#include "app/page_scroller.h"
#include "app/page_table.h"
#include <QScreen>
#include "calc/calc_page.h"
#include "support/test_files.h"
#include "ui/automation.h"

using qv::app::MainSheet;
using qv::app::pageTable;

namespace {

// Swallows the message boxes (the calculator finds no saved state) and help.
class QuietObserver : public qv::ui::AutomationObserver {
public:
    void messageShown(const QString&) override {}
    void modalOpened(QDialog*) override {}
    void modalClosed(QDialog*) override {}
    std::optional<QString> saveFileDialog(const QString&) override { return std::nullopt; }
    void helpRequested(int) override {}
};

// Records the geometry each page has when it is painted for the first time.
class FirstPaintRecorder : public QObject {
public:
    std::map<const QWidget*, QRect> firstPaint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (auto* page = qobject_cast<qv::ui::PropertyPage*>(watched)) firstPaint.emplace(page, page->geometry());
        }
        return QObject::eventFilter(watched, event);
    }
};

class MainSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings().path())); }
    static qv::testing::TempFolder& settings() {
        static qv::testing::TempFolder folder;
        return folder;
    }
    QuietObserver observer_;
    qv::app::QtHostFactory hosts_{&observer_};
};

std::vector<int> builtTabs() {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(pageTable().size()); ++i)
        if (pageTable()[static_cast<size_t>(i)].create) out.push_back(i);
    return out;
}

}  // namespace

// The largest need among the pages that exist.
QSize largestNeed(MainSheet& sheet) {
    QSize largest;
    for (int tab : builtTabs())
        if (qv::ui::PropertyPage* page = sheet.page(tab)) largest = largest.expandedTo(qv::app::pageSizeNeed(*page));
    return largest;
}

bool insideScreen(const QWidget& window) {
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

TEST_F(MainSheetTest, OnlyTheFirstPageIsBuiltAtStartAndEveryPageGetsItsRoom) {
    ASSERT_GT(builtTabs().size(), 1u);
    // Tabs visited in different orders, among them empty ones.
    const std::vector<std::vector<int>> orders = {
        {7, 9, 1, 0},
        {9, 7, 0, 13},
        {1, 9, 0},
    };
    for (const std::vector<int>& order : orders) {
        MainSheet sheet(hosts_);
        sheet.show();
        QApplication::processEvents();
        EXPECT_TRUE(insideScreen(sheet));
        for (int tab : builtTabs())
            if (tab != 0) {
                EXPECT_EQ(sheet.page(tab), nullptr) << "tab " << tab << " built before its visit";
            }
        for (int tab : order) {
            sheet.tabs()->setCurrentIndex(tab);
            QApplication::processEvents();
            EXPECT_TRUE(insideScreen(sheet)) << "tab " << tab;
            qv::ui::PropertyPage* page = sheet.page(tab);
            if (!page) continue;
            // The page has all the room it asks for, scrolled where the window
            // is smaller; every tab asks for the room of the largest page.
            const QSize need = qv::app::pageSizeNeed(*page);
            EXPECT_GE(page->width(), need.width()) << "tab " << tab;
            EXPECT_GE(page->height(), need.height()) << "tab " << tab;
            EXPECT_EQ(sheet.scroller(tab)->room().expandedTo(largestNeed(sheet)), sheet.scroller(tab)->room())
                << "tab " << tab;
        }
    }
}

TEST_F(MainSheetTest, NextRunOpensAtTheRoomOfTheLargestPageShown) {
    QSize largest;
    QSize roomAtClose;
    {
        MainSheet sheet(hosts_);
        sheet.show();
        for (int tab : builtTabs()) {
            sheet.tabs()->setCurrentIndex(tab);
            QApplication::processEvents();
        }
        largest = largestNeed(sheet);
        roomAtClose = sheet.scroller(0)->room();
        sheet.close();
    }
    MainSheet next(hosts_);
    // Before any other page is built, every tab asks for the room of the largest page of the last run.
    EXPECT_EQ(next.scroller(0)->room(), roomAtClose);
    EXPECT_EQ(next.scroller(13)->room(), roomAtClose);
    EXPECT_EQ(next.scroller(0)->room().expandedTo(largest), next.scroller(0)->room());
    EXPECT_EQ(next.page(13), nullptr);
}

TEST_F(MainSheetTest, CalculatorKeysKeepTheirSize) {
    MainSheet sheet(hosts_);
    sheet.show();
    QApplication::processEvents();
    // Visit the other pages so that the sheet holds its largest page.
    for (int tab : builtTabs()) {
        sheet.tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    sheet.tabs()->setCurrentIndex(0);
    QApplication::processEvents();
    qv::ui::PropertyPage* calc = sheet.page(0);
    ASSERT_NE(calc, nullptr);
    // The page fills its tab (its memory list takes the room), and its keys
    // are no taller for that.
    EXPECT_EQ(calc->height(), calc->parentWidget()->contentsRect().height());
    // The same page alone, laid out at the size it asks for.
    qv::calc::CalcPage alone(hosts_);
    alone.resize(alone.sizeHint());
    alone.layout()->activate();
    // A digit key, "Y + X" and "BkSpc" keep the height they have there.
    for (const char* id : {"1045", "1026", "1003"}) {
        auto* key = calc->findChild<QPushButton*>(id);
        auto* natural = alone.findChild<QPushButton*>(id);
        ASSERT_NE(key, nullptr) << id;
        ASSERT_NE(natural, nullptr) << id;
        EXPECT_EQ(key->size(), natural->size()) << id;
    }
}

TEST_F(MainSheetTest, NewPageIsPaintedFirstAtItsFinalGeometry) {
    FirstPaintRecorder recorder;
    qApp->installEventFilter(&recorder);
    {
        MainSheet sheet(hosts_);
        sheet.show();
        QApplication::processEvents();
        for (int tab : builtTabs()) {
            sheet.tabs()->setCurrentIndex(tab);
            qv::ui::PropertyPage* page = sheet.page(tab);
            ASSERT_NE(page, nullptr);
            // Laid out as soon as it is made, before any event is handled.
            const QRect atCreation = page->geometry();
            QApplication::processEvents();
            // Let every pending layout settle, then repaint to be sure.
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            page->repaint();
            EXPECT_EQ(atCreation, page->geometry()) << "tab " << tab;
            auto first = recorder.firstPaint.find(page);
            ASSERT_NE(first, recorder.firstPaint.end()) << "tab " << tab << " was never painted";
            EXPECT_EQ(first->second, page->geometry()) << "tab " << tab;
        }
    }
    qApp->removeEventFilter(&recorder);
}

// Tabs chosen one after another: every page shown gets at least the room its
// layout needs, whichever pages were made before it.
TEST_F(MainSheetTest, EveryPageMadeLaterGetsItsMinimumSize) {
    const std::vector<std::vector<int>> visits = {{7, 9}, {9, 7}, {7, 9, 0}};
    for (const auto& order : visits) {
        MainSheet sheet(hosts_);
        sheet.show();
        QCoreApplication::processEvents();
        for (int index : order) {
            SCOPED_TRACE(index);
            sheet.tabs()->setCurrentIndex(index);
            QCoreApplication::processEvents();
            qv::ui::PropertyPage* page = sheet.currentPage();
            ASSERT_NE(page, nullptr);
            const QSize needed = page->minimumSizeHint();
            EXPECT_GE(page->height(), needed.height());
            EXPECT_GE(page->width(), needed.width());
        }
    }
}
