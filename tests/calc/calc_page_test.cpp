// The "Calc" page's widgets: every control of dialog 129 with its id, kind and
// caption, the register fields with their labels, the groups, the precision
// list and the memory list.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/calc_page.h"
#include "support/fake_page_host.h"

namespace {

// Checks the calculator page in the state it has right after construction, finding its widgets by
// object names that are the control ids in decimal. The control table drives the checks of
// captions, kinds and focus, while the register, keypad, precision and memory tests hold their own
// expected values. The fixture builds a new page for each test, but the temporary settings folder
// is made once for the suite and must be in place before the first page. The page is never shown,
// so tests that read positions resize it and activate its layout themselves.
enum class Kind { Key, Check, Radio };

// One expected button: the id finds the widget, the kind says which Qt class it must cast to, and
// the caption is compared whole. Key 1060 has no row here, because its button shows no text; it
// has its own test.
struct ControlCase {
    int id;
    Kind kind;
    const char* caption;  // as shown after the page has started
};

// Captions of dialog 129 as the page shows them after its start in DEC with
// InvFun, Hyp and Zreg off (the memory keys are then relabelled without spaces).
const ControlCase kControls[] = {
    {1003, Kind::Key, "BkSpc"},     {1004, Kind::Key, "Clear X"},   {1005, Kind::Key, "Clear All"},
    {1006, Kind::Key, "Clear M_"},  {1007, Kind::Radio, "HEX"},     {1008, Kind::Radio, "DEC"},
    {1009, Kind::Radio, "OCT"},     {1010, Kind::Radio, "BIN"},     {1011, Kind::Radio, "RAD"},
    {1012, Kind::Radio, "Grad"},    {1013, Kind::Key, "X->Y"},      {1014, Kind::Key, "X<->Y"},
    {1015, Kind::Key, "X<->Z"},     {1062, Kind::Key, "Z->X"},      {1063, Kind::Key, "Z->Y"},
    {1021, Kind::Key, "X->m0"},     {1022, Kind::Key, "m0->X"},     {1016, Kind::Key, "m0+=X"},
    {1017, Kind::Key, "m0-=X"},     {1020, Kind::Key, "X->m_"},     {1018, Kind::Key, "m_->X"},
    {1019, Kind::Key, "m_<->X"},    {1026, Kind::Key, "Y + X"},     {1027, Kind::Key, "Y - X"},
    {1028, Kind::Key, "Y * X"},     {1029, Kind::Key, "Y / X"},     {1030, Kind::Key, "1/ X"},
    {1031, Kind::Key, "X !"},       {1032, Kind::Key, "Sin"},       {1033, Kind::Key, "Cos"},
    {1034, Kind::Key, "Tan"},       {1039, Kind::Key, "Ln"},        {1040, Kind::Key, "Log"},
    {1036, Kind::Key, "X^Y"},       {1037, Kind::Key, "X^3"},       {1038, Kind::Key, "X^2"},
    {1042, Kind::Key, "0"},         {1043, Kind::Key, "1"},         {1044, Kind::Key, "2"},
    {1045, Kind::Key, "3"},         {1046, Kind::Key, "4"},         {1047, Kind::Key, "5"},
    {1048, Kind::Key, "6"},         {1049, Kind::Key, "7"},         {1050, Kind::Key, "8"},
    {1051, Kind::Key, "9"},         {1052, Kind::Key, "A"},         {1053, Kind::Key, "B"},
    {1054, Kind::Key, "C"},         {1055, Kind::Key, "D"},         {1056, Kind::Key, "E"},
    {1057, Kind::Key, "F"},         {1058, Kind::Key, "+/-"},       {1059, Kind::Key, ","},
    {1061, Kind::Key, "PI"},        {1041, Kind::Check, "InvFun"},  {1035, Kind::Check, "Hyp"},
    {1023, Kind::Check, "Zreg"},    {1024, Kind::Check, "AutoClrX"}, {1025, Kind::Check, "AutoZ->Y"},
    {5, Kind::Key, "SaveState"},    {6, Kind::Key, "Undo"},         {8, Kind::Key, "Redo"},
};

class CalcPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A settings folder of our own, empty: the page starts from its defaults.
        configDir_ = new QTemporaryDir;
        // Set before the first page exists and for the whole process, so code that honours the XDG
        // variable works in this folder and not in the user's own configuration.
        qputenv("XDG_CONFIG_HOME", configDir_->path().toUtf8());
    }
    static void TearDownTestSuite() {
        // Deleting the object also removes the folder from disk. Each test's page is gone by now,
        // since fixtures are destroyed before the suite is torn down.
        delete configDir_;
        configDir_ = nullptr;
    }

    // The page is built here and not in a constructor, so every test starts from untouched widgets
    // and cannot see keys or texts changed by another test.
    void SetUp() override { page_ = std::make_unique<qv::calc::CalcPage>(hosts_); }

    template <class W>
    W* control(int id) const {
        // Searches the whole widget tree, so a control inside a group box is found too. The result
        // is null both for an unknown id and for a widget that is not a W, which is why callers
        // check it before use.
        return page_->findChild<W*>(QString::number(id));
    }

    // Declared before the page, and so destroyed after it: the factory handed to the page's
    // constructor outlives the page.
    qv::testing::FakeHostFactory hosts_;
    std::unique_ptr<qv::calc::CalcPage> page_;
    // Static because the suite's set-up and tear-down run without a fixture object.
    static QTemporaryDir* configDir_;
};

QTemporaryDir* CalcPageTest::configDir_ = nullptr;

TEST_F(CalcPageTest, StartsAsTheFirstTabQuietlyWithNothingToRestore) {
    EXPECT_EQ(page_->dialogResource(), 129);
    EXPECT_EQ(page_->caption(), "Calc");
    EXPECT_EQ(page_->helpContext(), 131201);
    // A fresh settings folder holds nothing yet: no message.
    EXPECT_TRUE(hosts_.last->messages.empty());
}

// Looks each control up by the common button class first, so a missing id stops the test while a
// wrong kind is only reported. The second loop counts matches, because a lookup of a single child
// returns one widget and would hide a second one with the same name.
TEST_F(CalcPageTest, EveryKeyHasItsIdKindAndCaption) {
    std::set<int> seen;
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.id);
        // Guards the table itself: a repeated id makes the insertion fail, so a typing slip in a
        // row cannot pass as a checked control.
        EXPECT_TRUE(seen.insert(c.id).second) << "id listed twice";
        auto* button = control<QAbstractButton>(c.id);
        ASSERT_NE(button, nullptr);
        switch (c.kind) {
        case Kind::Key: EXPECT_NE(qobject_cast<QPushButton*>(button), nullptr); break;
        case Kind::Check: EXPECT_NE(qobject_cast<QCheckBox*>(button), nullptr); break;
        case Kind::Radio: EXPECT_NE(qobject_cast<QRadioButton*>(button), nullptr); break;
        }
        EXPECT_EQ(button->text().toStdString(), c.caption);
        // Asks whether the button would appear if the page were shown. Plain visibility would be
        // false for all of them, as the page stays hidden.
        EXPECT_TRUE(button->isVisibleTo(page_.get()));
        // A key must not answer Return typed into a register field.
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            EXPECT_FALSE(push->autoDefault());
        }
    }
    // Two controls may not share an id: the binder would see only one of them.
    for (const ControlCase& c : kControls)
        EXPECT_EQ(page_->findChildren<QWidget*>(QString::number(c.id)).size(), 1) << c.id;
}

// The form in the model still holds the caption and the image number, while the button's own text
// is empty. The binder must also lead to the very widget that the name search found.
TEST_F(CalcPageTest, ExpKeyShowsItsPictureInsteadOfTheCaption) {
    auto* exp = control<QPushButton>(1060);
    ASSERT_NE(exp, nullptr);
    EXPECT_TRUE(exp->text().isEmpty());
    EXPECT_EQ(page_->binder().widget(1060), exp);
    EXPECT_EQ(page_->model()->form()[1060].image, 205);
    EXPECT_EQ(page_->model()->form()[1060].text, "Exp");
}

TEST_F(CalcPageTest, RadioGroupsAreSeparateAndStartOnDecAndDegrees) {
    auto* dec = control<QRadioButton>(1008);
    auto* grad = control<QRadioButton>(1012);
    ASSERT_NE(dec, nullptr);
    ASSERT_NE(grad, nullptr);
    EXPECT_TRUE(dec->isChecked());
    EXPECT_TRUE(grad->isChecked());
    ASSERT_NE(dec->group(), nullptr);
    ASSERT_NE(grad->group(), nullptr);
    // With one shared exclusive group, checking one of these two buttons would uncheck the other,
    // so both could not be on at the start.
    EXPECT_NE(dec->group(), grad->group());
    EXPECT_TRUE(dec->group()->exclusive());
    EXPECT_TRUE(grad->group()->exclusive());
    // The other buttons are matched by group pointer: 1007, 1009 and 1010 must share the group of
    // 1008, and 1011 that of 1012.
    for (int id : {1007, 1009, 1010}) EXPECT_EQ(control<QRadioButton>(id)->group(), dec->group()) << id;
    EXPECT_EQ(control<QRadioButton>(1011)->group(), grad->group());
}

TEST_F(CalcPageTest, RegisterFieldsWithTheirLabels) {
    const struct {
        int id;
        const char* label;
    } cases[] = {{1000, "X\n(oper1)"}, {1001, "Y\n(oper2)"}, {1002, "Z\n(result)"}};
    // Without a size and an activated layout a hidden page has no useful geometry, and the
    // top-to-bottom comparison below would mean nothing.
    page_->resize(page_->sizeHint());
    page_->layout()->activate();
    // One less than the smallest normal position, so the first field passes even when it sits at
    // 0.
    int previousTop = -1;
    for (const auto& c : {cases[2], cases[1], cases[0]}) {  // top to bottom: Z, Y, X
        SCOPED_TRACE(c.id);
        auto* edit = control<QLineEdit>(c.id);
        ASSERT_NE(edit, nullptr);
        // Typing stops at 64 characters; a longer text written by the program stays whole.
        const QString full(64, QLatin1Char('1'));
        edit->setText(full);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
        // Delivered directly and at once, so the field needs neither the focus nor a running event
        // loop, and its text can be read on the next line.
        QApplication::sendEvent(edit, &press);
        EXPECT_EQ(edit->text(), full);
        edit->setText(QString(63, QLatin1Char('1')));
        QApplication::sendEvent(edit, &press);
        // Setting the text leaves the cursor at its end, so the typed 2 becomes character 64, the
        // last one allowed.
        EXPECT_EQ(edit->text(), QString(63, QLatin1Char('1')) + "2");
        // A field with Qt's ordinary maximum length would cut this text of 65 characters, so the
        // limit has to act on typing alone.
        edit->setText(full + "3");
        EXPECT_EQ(edit->text(), full + "3");
        edit->clear();
        EXPECT_FALSE(edit->isReadOnly());
        EXPECT_TRUE(edit->text().isEmpty());
        // The label is found through its buddy link and not its text, so a right caption tied to
        // the wrong field fails.
        const QLabel* label = nullptr;
        for (const QLabel* candidate : page_->findChildren<QLabel*>())
            if (candidate->buddy() == edit) label = candidate;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), c.label);
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
        EXPECT_GT(edit->geometry().top(), previousTop);
        previousTop = edit->geometry().top();
    }
}

// Compares every key with the first one at three page sizes. In the first row 1005 stands at
// column 2 and covers column 3 as well, which puts 1013 at column 4. Column positions are computed
// from one pitch, so a single key out of line shows up under its own id.
TEST_F(CalcPageTest, KeypadIsOneGridOfEquallyWideColumns) {
    // The keypad by rows; 0 marks the second column of "Clear All" (1005).
    const int rows[7][5] = {
        {1003, 1004, 1005, 0, 1013},    {1055, 1056, 1057, 1029, 1014}, {1052, 1053, 1054, 1028, 1015},
        {1049, 1050, 1051, 1027, 1062}, {1046, 1047, 1048, 1026, 1063}, {1043, 1044, 1045, 1061, 6},
        {1042, 1059, 1058, 1060, 8},
    };
    const QSize natural = page_->sizeHint();
    std::vector<QRect> firstLayout;
    for (const QSize& size : {natural, natural * 3 / 2, natural * 2}) {
        SCOPED_TRACE(size.width());
        page_->resize(size);
        page_->layout()->activate();
        std::vector<QRect> keys;
        const QRect one = control<QPushButton>(1003)->geometry();
        const QRect next = control<QPushButton>(1004)->geometry();
        // The distance from one column's left edge to the next, gap included. The check below
        // demands a pitch of at least one key width, so neighbours cannot overlap.
        const int pitch = next.left() - one.left();
        ASSERT_GT(pitch, one.width() - 1);
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 5; ++c) {
                if (rows[r][c] == 0) continue;
                SCOPED_TRACE(rows[r][c]);
                auto* key = control<QPushButton>(rows[r][c]);
                ASSERT_NE(key, nullptr);
                const QRect g = key->geometry();
                keys.push_back(g);
                // Same column pitch everywhere, rows aligned.
                EXPECT_EQ(g.left(), one.left() + c * pitch);
                EXPECT_EQ(g.height(), one.height());
                EXPECT_EQ(g.top(), control<QPushButton>(rows[r][0])->y());
                const int span = rows[r][c] == 1005 ? 2 : 1;
                // The gap is the pitch less one key width, and a wide key swallows the gap inside
                // its span. With keys 50 wide and a pitch of 56 the gap is 6: one column gives 56
                // - 6 = 50, two give 112 - 6 = 106.
                EXPECT_EQ(g.width(), span * pitch - (pitch - one.width()));
                // The caption fits (the "Exp" key shows a picture instead).
                if (rows[r][c] != 1060) {
                    EXPECT_GE(g.width(), key->fontMetrics().horizontalAdvance(key->text()));
                }
            }
        }
        // A larger page moves nothing and stretches no key.
        if (firstLayout.empty()) {
            // The first pass, at the natural size, becomes the reference. Keys are gathered in the
            // same row order on each pass, so the two lists compare key by key.
            firstLayout = keys;
        } else {
            EXPECT_EQ(keys, firstLayout);
        }
    }
}

TEST_F(CalcPageTest, GroupBoxes) {
    std::set<std::string> titles;
    // A set makes the order of the boxes irrelevant; the five titles below must be among those
    // found.
    for (const QGroupBox* box : page_->findChildren<QGroupBox*>()) titles.insert(box->title().toStdString());
    for (const char* title : {"Func", "Trigon", "Radix", "Memory Oper", "Options"})
        EXPECT_EQ(titles.count(title), 1u) << title;
}

TEST_F(CalcPageTest, PrecisionListOffersSixteenDigitsAndStartsOnSixteen) {
    auto* combo = control<QComboBox>(1067);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(combo->itemText(i), QString::number(i + 1));
    // Indexes count from 0 and digits from 1, so index 15 is the entry "16".
    EXPECT_EQ(combo->currentIndex(), 15);
    bool labelled = false;
    for (const QLabel* label : page_->findChildren<QLabel*>())
        if (label->text() == "Precision(dig)" && label->buddy() == combo) labelled = true;
    EXPECT_TRUE(labelled);
}

TEST_F(CalcPageTest, MemoryListHasTwoColumnsAndSixteenRows) {
    auto* list = control<QTreeWidget>(1197);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->columnCount(), 2);
    EXPECT_EQ(list->headerItem()->text(0), "N");
    EXPECT_EQ(list->headerItem()->text(1), "Data");
    EXPECT_GE(list->header()->sectionSize(0), 20);
    EXPECT_GE(list->header()->sectionSize(1), 100);
    EXPECT_FALSE(list->header()->sectionsClickable());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    ASSERT_EQ(list->topLevelItemCount(), 16);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));  // the focus mark, without a selection
    // Row i holds cell i: its number written in two places, the cell with six decimals.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Padded with a space to two characters: row 0 reads " 0" and row 15 reads "15".
        EXPECT_EQ(list->topLevelItem(i)->text(0), QString::asprintf("%2d", i));
        EXPECT_EQ(list->topLevelItem(i)->text(1), "        0.000000");
    }
    bool labelled = false;
    for (const QLabel* label : page_->findChildren<QLabel*>())
        if (label->text() == "Memory Data" && label->buddy() == list) labelled = true;
    EXPECT_TRUE(labelled);
}

TEST_F(CalcPageTest, TabVisitsTheRegistersFirstAndThenEveryKey) {
    // Follow the focus chain from the top register field.
    std::vector<int> order;
    QWidget* start = control<QLineEdit>(1002);
    ASSERT_NE(start, nullptr);
    QWidget* w = start;
    // The focus chain is a ring, so the walk normally ends when it is back at the start. The bound
    // stops the test from hanging if the ring never returns there.
    for (int guard = 0; guard < 500; ++guard) {
        int id = qv::ui::Binder::controlId(w);
        if (id != 0) order.push_back(id);
        w = w->nextInFocusChain();
        if (w == start) break;
    }
    // Stops here if the walk found too few controls, since the next lines index the first three.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], 1002);
    EXPECT_EQ(order[1], 1001);
    EXPECT_EQ(order[2], 1000);
    std::set<int> visited(order.begin(), order.end());
    for (const ControlCase& c : kControls) EXPECT_EQ(visited.count(c.id), 1u) << c.id;
    // These three controls are not in the table, so the loop above does not cover them.
    EXPECT_EQ(visited.count(1060), 1u);
    EXPECT_EQ(visited.count(1067), 1u);
    EXPECT_EQ(visited.count(1197), 1u);
}

}  // namespace
