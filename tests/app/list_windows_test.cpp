// The list and text windows as the page host opens them, driven the way the
// script mode drives them: by control id, selecting rows and clicking.
#include <algorithm>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "app/probe_page.h"
#include "app/qt_page_host.h"
#include "ui/automation.h"
#include "ui/clipboard.h"
#include "views/list_window.h"
#include "views/text_window.h"

namespace {

using qv::ListWindowRequest;
using qv::testing::ProbePage;

// Records messages and shown windows instead of showing message boxes; a
// modal window is looked at once it runs, then closed with its OK button.
class Recorder : public qv::ui::AutomationObserver {
public:
    // Kept as UTF-8 std::string, so that tests can compare the whole list with literals in one
    // EXPECT_EQ.
    void messageShown(const QString& text) override { messages.push_back(text.toStdString()); }
    void modalOpened(QDialog* dialog) override {
        // The zero timer fires from the event loop, which means after the dialog has started
        // running and not inside this call. Having the dialog as its context object, the timer is
        // dropped if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [this, dialog] {
            // The test's hook runs before the dialog is closed, so it can still check what is
            // visible. With no hook set the dialog is simply closed.
            if (onModal) onModal(dialog);
            // Buttons carry their control id as object name, "1" being OK. A dialog without that
            // button is rejected instead, since otherwise it would keep running and the test would
            // never return.
            if (auto* ok = dialog->findChild<QPushButton*>("1")) ok->click();
            else dialog->reject();
        });
    }
    void modalClosed(QDialog*) override { ++modalsClosed; }
    std::optional<QString> saveFileDialog(const QString&) override { return std::nullopt; }
    void helpRequested(int) override {}
    void windowShown(QWidget* window) override { shown.push_back(window->windowTitle().toStdString()); }

    std::vector<std::string> messages;
    std::vector<std::string> shown;
    // May capture a test's locals by reference, as long as the modal window opens and closes
    // before that test body ends.
    std::function<void(QDialog*)> onModal;
    int modalsClosed = 0;
};

// Each test gets a fresh probe page whose host reports to the recorder. Tests open windows either
// through the page's button handler or by calling the host directly, then look the windows up by
// slot.
class ListWindows : public ::testing::Test {
protected:
    void SetUp() override {
        page = std::make_unique<ProbePage>(hosts);
        page->show();
    }
    void TearDown() override {
        page.reset();
    }
    // The cast is unchecked; it relies on the page having been built with the QtHostFactory member
    // below.
    qv::app::QtPageHost& host() { return static_cast<qv::app::QtPageHost&>(page->hostBehind()); }
    // Gives nullptr for a slot that holds no list window, which the closing test relies on.
    qv::views::ListWindow* list(int slot) { return qobject_cast<qv::views::ListWindow*>(host().listWindow(slot)); }

    // The rows are deliberately out of order, and their first cells sort differently as text and
    // as numbers: by value 9 comes before 10, by text "10.000000" comes before "9.000000".
    static ListWindowRequest dividerList(const std::string& title, bool visible = true) {
        ListWindowRequest r;
        r.title = title;
        r.headings = {"Ошибка (%)", "R1", "R2"};
        r.rows = {{"9.000000", "1.000000", "0.125000"},
                  {"10.000000", "2.000000", "0.250000"},
                  {"-0.081000", "1.200000", "0.033000"}};
        r.visible = visible;
        return r;
    }
    static QTreeWidget* tree(QWidget* window) { return window->findChild<QTreeWidget*>("1216"); }
    // The id must belong to a button of this window, because the result of the search is used
    // without a null check.
    static void click(QWidget* window, const char* id) { window->findChild<QPushButton*>(id)->click(); }
    // As the script's rows command: exactly these rows selected.
    static void selectRows(QTreeWidget* list, std::initializer_list<int> rows) {
        // Earlier selection is cleared first, so an empty list of rows means nothing selected. Row
        // numbers are positions in the displayed, sorted list and not in the request.
        list->clearSelection();
        for (int row : rows) list->topLevelItem(row)->setSelected(true);
    }

    // Declaration order matters: the factory keeps a pointer to the recorder and the page is built
    // from the factory, so members are destroyed in the reverse order, users before what they use.
    Recorder recorder;
    qv::app::QtHostFactory hosts{&recorder};
    std::unique_ptr<ProbePage> page;
};

TEST_F(ListWindows, RowsSortedByTextAndCopyTextPutsTheSelectedRowsOnTheClipboard) {
    // The list is opened from the model's button handler, so this test covers the way from a click
    // on the page to the window.
    page->model().onButton = [](qv::PageHost& h) { h.openList(0, dividerList("Оптимизация делителя")); };
    click(page.get(), "9");
    qv::views::ListWindow* window = list(0);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle().toStdString(), "Оптимизация делителя");
    EXPECT_EQ(recorder.shown, std::vector<std::string>{"Оптимизация делителя"});
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    QTreeWidget* rows = tree(window);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    // By text: "-" before the digits, "10" before "9".
    const char* expectedFirst[] = {"-0.081000", "10.000000", "9.000000"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows->topLevelItem(i)->text(0).toStdString(), expectedFirst[i]);
    EXPECT_EQ(rows->topLevelItem(1)->text(2).toStdString(), "0.250000");
    EXPECT_TRUE(rows->header()->sectionsClickable());
    EXPECT_EQ(rows->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Every column holds its heading and its widest cell whole, and the list
    // shows every column without scrolling.
    int columns = 0;
    for (int c = 0; c < 3; ++c) {
        // The measurement starts from the heading in the header's own font; the cells are then
        // measured in the list's font, which may differ.
        int widest = rows->header()->fontMetrics().horizontalAdvance(rows->headerItem()->text(c));
        for (int i = 0; i < 3; ++i)
            widest = std::max(widest, rows->fontMetrics().horizontalAdvance(rows->topLevelItem(i)->text(c)));
        // Strictly greater, because a section exactly as wide as its text would leave no room for
        // the cell margins.
        EXPECT_GT(rows->header()->sectionSize(c), widest) << c;
        columns += rows->header()->sectionSize(c);
    }
    EXPECT_LE(columns, rows->viewport()->width());
    EXPECT_TRUE(window->findChild<QPushButton*>("1050")->isDefault());

    // A selection shows as strongly without focus as with it.
    const QPalette palette = rows->palette();
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Highlight));

    // Selected in the order 2, 0, yet the copied text is expected in displayed order, with the row
    // of -0.081000 first.
    selectRows(rows, {2, 0});
    click(window, "1050");
    EXPECT_TRUE(recorder.messages.empty());
    // The format is exact: a heading line with tabs only between the headings, then the selected
    // rows, where each cell is followed by a tab, the last one included. Every line ends with CR
    // LF.
    EXPECT_EQ(qv::ui::clipboardText(),
              "\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0 (%)\tR1\tR2\r\n"
              "-0.081000\t1.200000\t0.033000\t\r\n"
              "9.000000\t1.000000\t0.125000\t\r\n");

    click(window, "1");  // Exit
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(list(0), window);  // closed, still held by its slot
}

TEST_F(ListWindows, CopyTextWithoutSelectionSaysSoAndKeepsTheClipboard) {
    host().openList(0, dividerList("Параллельное соединение"));
    // Asserted, because the final comparison would prove nothing if this text had never reached
    // the clipboard.
    ASSERT_TRUE(qv::ui::setClipboardText("kept text"));
    selectRows(tree(list(0)), {});
    click(list(0), "1050");
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"No String Selected"});
    EXPECT_EQ(qv::ui::clipboardText(), "kept text");
}

// Headings beyond the eighth are dropped, so the last one left is H7, and the stored rows are cut
// to the same eight cells.
TEST_F(ListWindows, TwelveHeadingsGiveEightColumns) {
    ListWindowRequest r;
    r.title = "Wide";
    for (int i = 0; i < 12; ++i) r.headings.push_back("H" + std::to_string(i));
    r.rows = {{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}};
    host().openList(0, r);
    QTreeWidget* rows = tree(list(0));
    EXPECT_EQ(rows->columnCount(), 8);
    EXPECT_EQ(rows->headerItem()->text(7).toStdString(), "H7");
    EXPECT_EQ(list(0)->rows().front().size(), 8u);
}

TEST_F(ListWindows, TwoListsSideBySide) {
    host().openList(0, dividerList("Параллельное соединение"));
    host().openList(1, dividerList("Последовательное соединение"));
    // The first window must be moved before placeListBeside, which takes its position and size
    // from it.
    list(0)->setGeometry(40, 50, 300, 260);
    host().placeListBeside(0, 1);
    const QRect left = list(0)->frameGeometry();
    const QRect right = list(1)->frameGeometry();
    EXPECT_EQ(right.top(), left.top());
    // QRect::right() is the last column inside the rectangle, so the adjoining window starts one
    // further: a frame 300 wide at x = 40 ends at 339 and its neighbour begins at 340.
    EXPECT_EQ(right.left(), left.right() + 1);
    EXPECT_EQ(list(1)->size(), list(0)->size());
}

TEST_F(ListWindows, ReopeningASlotReplacesItsWindowAndHiddenListsStayHidden) {
    host().openList(0, dividerList("First"));
    // QPointer turns null when its object is deleted. No event loop runs before the check, so the
    // old window has to be gone by the time openList returns.
    QPointer<QWidget> first = list(0);
    host().openList(1, dividerList("Other"));
    host().openList(0, dividerList("Second", false));
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(list(0));
    EXPECT_EQ(list(0)->windowTitle().toStdString(), "Second");
    EXPECT_FALSE(list(0)->isVisible());
    EXPECT_EQ(tree(list(0))->topLevelItemCount(), 3);  // filled all the same
    // The hidden "Second" is absent: the observer is told about windows that are shown, not about
    // those that are merely created.
    EXPECT_EQ(recorder.shown, (std::vector<std::string>{"First", "Other"}));
    EXPECT_EQ(list(1)->windowTitle().toStdString(), "Other");  // the other slot is untouched

    QPointer<QWidget> second = list(0);
    // Unlike the Exit button, which hides the window and leaves it in its slot, closeList deletes
    // it and empties the slot.
    host().closeList(0);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(list(0), nullptr);
}

TEST_F(ListWindows, DestroyingThePageDestroysItsLists) {
    host().openList(0, dividerList("A"));
    host().openList(1, dividerList("B", false));
    QPointer<QWidget> a = list(0), b = list(1);
    // Both the visible and the hidden list must go with the page. The reset in TearDown then finds
    // an empty pointer and does nothing.
    page.reset();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

TEST_F(ListWindows, TextWindowShowsItsTextReadOnly) {
    // The zeros become the second line of the text, block number 1, which must be laid out as a
    // single line without wrapping.
    const std::string zeros(80, '0');
    const std::string text = "RM4 (TDK) S=13.0 Lm=22.0\r\n" + zeros + "\r\nlast line\r\n";
    // Proves that the checks in the hook really ran; without it the test would pass even if no
    // window had opened.
    bool looked = false;
    recorder.onModal = [&](QDialog* dialog) {
        looked = true;
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Данные");
        auto* field = dialog->findChild<QPlainTextEdit*>("1577");
        // A failed assertion leaves just this lambda; the recorder still closes the dialog
        // afterwards, so the test does not hang.
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->isReadOnly());
        // The text goes in with CR LF and is read back from the field with '\n' alone.
        EXPECT_EQ(field->toPlainText().toStdString(), "RM4 (TDK) S=13.0 Lm=22.0\n" + zeros + "\nlast line\n");
        // Eighty characters fit on one line of the field.
        EXPECT_EQ(field->document()->findBlockByNumber(1).layout()->lineCount(), 1);
        // isVisible() is true only while the dialog itself is on screen, so both button checks
        // belong inside the hook.
        EXPECT_FALSE(dialog->findChild<QPushButton*>("2")->isVisible());
        EXPECT_TRUE(dialog->findChild<QPushButton*>("1")->isVisible());
    };
    page->model().onButton = [&](qv::PageHost& h) { h.showText(text); };
    // The click returns after the modal window has been closed, so the results can be checked
    // right away.
    click(page.get(), "9");
    EXPECT_TRUE(looked);
    EXPECT_EQ(recorder.modalsClosed, 1);  // returned after its OK
}

}  // namespace
