// The script mode over list windows and popup menus of a small page, and its
// rule that a window a line opens is current before the next line runs. Each
// test runs the application's main loop until the script ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

#include "app/main_sheet.h"
#include "app/probe_page.h"
#include "app/qt_page_host.h"
#include "app/script_runner.h"
#include "ui/automation.h"
#include "ui/clipboard.h"

namespace {

using qv::testing::ProbePage;

struct ScriptResult {
    std::string output;
    int exitCode = -1;
};

// Carries out the lines against the shown page of hosts (no main sheet) and
// returns what was printed.
ScriptResult runScript(qv::app::QtHostFactory& hosts, const std::vector<std::string>& lines) {
    qv::app::ScriptRunner runner(lines);
    hosts.setObserver(&runner);
    std::string captured;
    runner.setOutput([&captured](const std::string& line) { captured += line + '\n'; });
    runner.start();
    QApplication::exec();
    hosts.setObserver(nullptr);
    return {captured, runner.exitCode()};
}

qv::ListWindowRequest unsortedList() {
    qv::ListWindowRequest r;
    r.title = "Оптимизация делителя";
    r.headings = {"Ошибка (%)", "R1", "R2"};
    r.rows = {{"9.000000", "1.000000", "0.125000"}, {"10.000000", "2.000000", "0.250000"}, {"-0.081000", "1.200000", "0.033000"}};
    return r;
}

TEST(ScriptLists, ListRowsCopyTextAndClipboard) {
    qv::app::QtHostFactory hosts;
    ProbePage page(hosts);
    page.model().onButton = [](qv::PageHost& h) { h.openList(0, unsortedList()); };
    page.show();
    ASSERT_TRUE(qv::ui::setClipboardText("before"));
    const ScriptResult run = runScript(hosts, {
        "use \"Probe page\"",
        "click 9",
        "use \"Оптимизация делителя\"",
        "list",
        "rows 1216 0 2",
        "click 1050",
        "clipboard",
        "rows 1216",
        "click 1050",
        "close",
        "click 9",
    });
    EXPECT_EQ(run.output,
              "window: Оптимизация делителя\n"
              "row: -0.081000\t1.200000\t0.033000\n"
              "row: 10.000000\t2.000000\t0.250000\n"
              "row: 9.000000\t1.000000\t0.125000\n"
              "clipboard: Ошибка (%)\\tR1\\tR2\\r\\n-0.081000\\t1.200000\\t0.033000\\t\\r\\n"
              "9.000000\\t1.000000\\t0.125000\\t\\r\\n\n"
              "message: No String Selected\n"
              "ERROR line 11: unknown id 9\n");  // after close the list is gone and no sheet is below
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(qv::ui::clipboardText().substr(0, 8), "Ошиб");
}

TEST(ScriptLists, MenuChoosesFromTheOpenPopupMenu) {
    qv::app::QtHostFactory hosts;
    ProbePage page(hosts);
    page.show();
    const ScriptResult run = runScript(hosts, {
        "use \"Probe page\"",
        "dblclick 1215",
        "expect 1184 x",  // the menu takes nothing but its choice
    });
    EXPECT_EQ(run.output, "ERROR line 3: a popup menu is open\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(page.edit->text().toStdString(), "0");  // dismissed when the run ended

    const ScriptResult chosen = runScript(hosts, {
        "use \"Probe page\"",
        "dblclick 1215",
        "menu 32772",
        "expect 1184 32772",
        "dblclick 1215",
        "key Escape",
        "expect 1184 0",
        "dblclick 1215",
        "menu 32771",
        "get 1184",
    });
    EXPECT_EQ(chosen.output, "1184: 32771\n");
    EXPECT_EQ(chosen.exitCode, 0);
}

TEST(ScriptLists, AWindowOpenedByALineIsCurrentBeforeTheNextLine) {
    qv::app::QtHostFactory hosts;
    ProbePage page(hosts);
    // A handler that lets events run between the opening of its modal window
    // and the window's own loop, and writes a field after the window closed.
    QObject::connect(page.button, &QPushButton::clicked, &page, [&page, &hosts] {
        QDialog probe(&page);
        probe.setWindowTitle("Probe");
        qv::ui::AutomationObserver* observer = hosts.observer();
        observer->modalOpened(&probe);
        QCoreApplication::processEvents();
        probe.exec();
        observer->modalClosed(&probe);
        page.edit->setText("after");
    });
    page.show();
    const ScriptResult run = runScript(hosts, {
        "use \"Probe page\"",
        "click 9",
        "close",
        "expect 1184 after",
        "click 9",
        "close",
        "get 1184",
    });
    EXPECT_EQ(run.output, "window: Probe\nwindow: Probe\n1184: after\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(page.isVisible());  // the closes reached the probe windows, not the page
}

}  // namespace
