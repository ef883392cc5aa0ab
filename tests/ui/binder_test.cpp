/*
 * Checks how a Binder carries state between Qt widgets that bear a numeric control id and a Form
 * keyed by the same ids: capture reads the widgets whole, push writes the form to them, and pull
 * brings back what the user can change. The first tests call the Binder directly on widgets that
 * are never shown, capturing before they push or pull. The later ones put the controls on a shown
 * RecordingPage and send mouse events, so the path runs from the widget through the form to a
 * RecordingModel handler, and back to the widget when the handler changes the form. The model logs
 * the form's selection with each call, which shows what had been pulled by then.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "core/page_model.h"
#include "ui/binder.h"
#include "ui/property_page.h"
#include "support/fake_page_host.h"

using qv::Form;
using qv::ui::Binder;
using qv::ui::named;

namespace {

// The child widgets belong to root, which deletes them. The button group is declared last, so it
// is destroyed before root and the radio buttons in it.
struct Window {
    QWidget root;
    QLineEdit* edit = named(new QLineEdit(&root), 1000);
    QCheckBox* box = named(new QCheckBox("Zreg", &root), 1023);
    QRadioButton* rad = named(new QRadioButton("RAD", &root), 1011);
    QRadioButton* grad = named(new QRadioButton("Grad", &root), 1012);
    QComboBox* combo = named(new QComboBox(&root), 1067);
    QTreeWidget* list = named(new QTreeWidget(&root), 1197);
    QPushButton* button = named(new QPushButton("X->m0", &root), 1021);
    QLabel* label = named(new QLabel("Freq", &root), 1137);
    QLabel* unnamed = new QLabel("no id", &root);
    QButtonGroup group;

    // The starting values differ from what Qt sets by itself: a filled combo box would stand at
    // index 0, here it stands at 2, so a capture that read nothing could not pass.
    Window() {
        group.addButton(rad);
        group.addButton(grad);
        grad->setChecked(true);
        combo->addItems({"1", "2", "3"});
        combo->setCurrentIndex(2);
        list->setColumnCount(2);
        edit->setText("12");
    }
};

}  // namespace

TEST(Binder, CaptureTakesTheWholeStateOfNamedWidgets) {
    Window w;
    w.button->setEnabled(false);
    // The window is never shown, so isVisible() is false for each widget in it; hide() sets the
    // label's own hidden flag.
    w.label->hide();
    Form form;
    Binder(&w.root).capture(form);
    EXPECT_EQ(form.text(1000), "12");
    EXPECT_EQ(form.check(1012), 1);
    EXPECT_EQ(form.check(1011), 0);
    EXPECT_EQ(form.selection(1067), 2);
    EXPECT_EQ(form[1067].items, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(form.text(1021), "X->m0");
    EXPECT_FALSE(form.enabled(1021));
    EXPECT_FALSE(form.visible(1137));
    // The eight are 1000, 1011, 1012, 1021, 1023, 1067, 1137 and 1197.
    EXPECT_EQ(form.controls().size(), 8u);  // the label without an id is not a control
}

TEST(Binder, PushWritesTextsStatesRowsAndRadioGroupsWithoutNotifications) {
    Window w;
    Form form;
    Binder binder(&w.root);
    binder.capture(form);
    // The counters are connected after the capture and the set-up. Moving the combo box from index
    // 2 to 0 would normally emit currentIndexChanged, so a count of 0 means the push kept it
    // silent.
    int comboSignals = 0, selectionSignals = 0;
    QObject::connect(w.combo, &QComboBox::currentIndexChanged, [&] { ++comboSignals; });
    QObject::connect(w.list, &QTreeWidget::itemSelectionChanged, [&] { ++selectionSignals; });

    form.setText(1000, "3.141592653589793");
    form.setReadOnly(1000, true);
    form.setText(1021, "Z->m0");
    form.enable(1023, false);
    form.setSelection(1067, 0);
    // A tab separates the columns of a row: " 0\t5" becomes " 0" in column 0 and "5" in column 1,
    // with the leading space kept.
    form[1197].items = {" 0\t5", " 1\t0"};
    form.setSelection(1197, 1);
    // Qt refuses to uncheck the checked button of an exclusive group through setChecked(false), so
    // Grad goes off only if the push gets round that rule.
    form.setRadioIndex({1011, 1012}, -1);  // an exclusive group with nothing checked
    binder.push(form);

    EXPECT_EQ(w.edit->text(), "3.141592653589793");
    EXPECT_TRUE(w.edit->isReadOnly());
    EXPECT_EQ(w.button->text(), "Z->m0");
    EXPECT_FALSE(w.box->isEnabled());
    EXPECT_EQ(w.combo->currentIndex(), 0);
    ASSERT_EQ(w.list->topLevelItemCount(), 2);
    EXPECT_EQ(w.list->topLevelItem(0)->text(0), " 0");
    EXPECT_EQ(w.list->topLevelItem(0)->text(1), "5");
    EXPECT_TRUE(w.list->topLevelItem(1)->isSelected());
    EXPECT_FALSE(w.rad->isChecked());
    EXPECT_FALSE(w.grad->isChecked());
    EXPECT_EQ(comboSignals, 0);
    EXPECT_EQ(selectionSignals, 0);

    // The group stays exclusive afterwards.
    w.rad->click();
    // The first click checks RAD and this one checks Grad; RAD goes off again only if the group is
    // exclusive.
    w.grad->click();
    EXPECT_FALSE(w.rad->isChecked());
}

TEST(Binder, PullTakesOnlyWhatTheUserChanges) {
    Window w;
    Form form;
    Binder binder(&w.root);
    binder.capture(form);
    // The button itself still shows "X->m0", so a pull that read captions would overwrite this
    // text.
    form.setText(1021, "caption set by the model");
    w.edit->setText("typed");
    w.box->setChecked(true);
    w.rad->setChecked(true);
    w.combo->setCurrentIndex(1);
    binder.pull(form);
    EXPECT_EQ(form.text(1000), "typed");
    EXPECT_EQ(form.check(1023), 1);
    // Index 0 is the position of 1011 in the list passed, not a control id.
    EXPECT_EQ(form.radioIndex({1011, 1012}), 0);
    EXPECT_EQ(form.selection(1067), 1);
    EXPECT_EQ(form.text(1021), "caption set by the model");
}

TEST(Binder, ButtonWithAnImageKeepsItsCaption) {
    Window w;
    Form form;
    Binder binder(&w.root);
    binder.capture(form);
    form.setText(1021, "Exp");
    // A button with an image shows no text, so its caption has to be kept somewhere other than
    // text(). 205 is also the resource number that the icon test compares with the normal Exp
    // face.
    form[1021].image = 205;
    binder.push(form);
    EXPECT_TRUE(w.button->text().isEmpty());
    // A fresh form holds no caption yet, so "Exp" can come only from the capture.
    Form again;
    binder.capture(again);
    EXPECT_EQ(again.text(1021), "Exp");
}

// ---- List box selection ----------------------------------------------------------------------

namespace {

struct ListBoxWindow {
    QWidget root;
    QListWidget* list = named(new QListWidget(&root), 1215);

    explicit ListBoxWindow(QAbstractItemView::SelectionMode mode) {
        list->setSelectionMode(mode);
        list->addItems({"1.00", "1.50", "2.20", "3.30", "4.70"});
    }
    // Walks the rows from the top, so the result is ascending whatever the order of selection, and
    // can be compared with a plain list.
    std::vector<int> selectedRows() const {
        std::vector<int> rows;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) rows.push_back(i);
        return rows;
    }
};

using Mode = QAbstractItemView::SelectionMode;

}  // namespace

TEST(BinderListBox, PushSelectsTheRowsTheFormNames) {
    // In single selection the field selection decides which row is shown; in the multi and
    // extended modes selectedRows does. The last field, shown, lists the rows expected on the
    // widget.
    struct Case {
        const char* name;
        Mode mode;
        int selection;
        std::vector<int> selectedRows;
        std::vector<int> shown;
    };
    // The list has rows 0 to 4. A single selection of 9 therefore shows nothing, and the rows {-1,
    // 1, 7} come down to {1}.
    const Case cases[] = {
        {"single row", Mode::SingleSelection, 2, {}, {2}},
        {"single, nothing", Mode::SingleSelection, -1, {}, {}},
        {"single, row past the end", Mode::SingleSelection, 9, {}, {}},
        {"single follows selection, not the row list", Mode::SingleSelection, 1, {0, 3}, {1}},
        {"multi rows", Mode::MultiSelection, -1, {0, 2, 4}, {0, 2, 4}},
        {"extended rows", Mode::ExtendedSelection, 3, {3}, {3}},
        {"multi, rows outside the list are skipped", Mode::MultiSelection, 1, {-1, 1, 7}, {1}},
        {"multi, nothing", Mode::MultiSelection, -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListBoxWindow w(c.mode);
        w.list->item(0)->setSelected(true);  // the previous selection must go
        // In single selection this call replaces row 0 by row 4; in the other modes both rows are
        // now selected.
        w.list->item(4)->setSelected(true);
        Binder binder(&w.root);
        Form form;
        binder.capture(form);
        int notifications = 0;
        QObject::connect(w.list, &QListWidget::itemSelectionChanged, [&] { ++notifications; });

        // The two fields are written separately so that a case can make them disagree, as
        // selection 1 with the rows {0, 3} does.
        form[1215].selection = c.selection;
        form[1215].selectedRows = c.selectedRows;
        binder.push(form);
        EXPECT_EQ(w.selectedRows(), c.shown);
        EXPECT_EQ(notifications, 0);
        // front() on an empty vector is undefined, so the current row is checked only where a row
        // is shown; it must be the first of them.
        if (!c.shown.empty()) {
            EXPECT_EQ(w.list->currentRow(), c.shown.front());
        }
    }
}

TEST(BinderListBox, PushReplacesTheItemsAndThenSelects) {
    ListBoxWindow w(Mode::SingleSelection);
    Binder binder(&w.root);
    Form form;
    binder.capture(form);
    form[1215].items = {"1.00", "2.20", "4.70"};  // E3-like refill
    // Row 2 is counted in the new list, where it is "4.70"; in the old one it was "2.20". The
    // items must be replaced before the selection is set, because rows that are removed take their
    // selection with them.
    form.setSelection(1215, 2);
    binder.push(form);
    ASSERT_EQ(w.list->count(), 3);
    EXPECT_EQ(w.list->item(1)->text(), "2.20");
    EXPECT_EQ(w.selectedRows(), (std::vector<int>{2}));
}

TEST(BinderListBox, CaptureAndPullReadTheSelectedRows) {
    // The expected selection is the lowest selected row, not the first one clicked: choosing 4 and
    // then 1 gives 1. With no row selected it is -1.
    struct Case {
        const char* name;
        Mode mode;
        std::vector<int> chosen;  // rows the user selected, in the order clicked
        int selection;
        std::vector<int> selectedRows;
    };
    const Case cases[] = {
        {"single row", Mode::SingleSelection, {3}, 3, {3}},
        {"multi rows come ascending", Mode::MultiSelection, {4, 1}, 1, {1, 4}},
        {"extended rows", Mode::ExtendedSelection, {0, 2}, 0, {0, 2}},
        {"nothing selected, although a row is current", Mode::SingleSelection, {}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListBoxWindow w(c.mode);
        // NoUpdate makes row 2 current without selecting it. No case expects 2 as its selection,
        // so code that read the current row instead of the selected ones would fail in each of
        // them.
        w.list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
        for (int row : c.chosen) w.list->item(row)->setSelected(true);
        Binder binder(&w.root);

        Form captured;
        binder.capture(captured);
        EXPECT_EQ(captured.selection(1215), c.selection);
        EXPECT_EQ(captured[1215].selectedRows, c.selectedRows);
        EXPECT_EQ(captured[1215].items, (std::vector<std::string>{"1.00", "1.50", "2.20", "3.30", "4.70"}));

        Form pulled;
        // The values put in here differ from the expected ones in each case, so a pull that left
        // the old selection or row list in place would be noticed.
        pulled[1215].selection = 4;
        pulled[1215].selectedRows = {0, 4};
        pulled[1215].items = {"kept"};
        binder.pull(pulled);
        EXPECT_EQ(pulled.selection(1215), c.selection);
        EXPECT_EQ(pulled[1215].selectedRows, c.selectedRows);
        EXPECT_EQ(pulled[1215].items, (std::vector<std::string>{"kept"}));  // items are the model's
    }
}

// ---- A page that records what reaches its model -------------------------------------------

namespace {

struct Call {
    std::string what;
    int id;
    int selection;  // the control's selection in the form when the handler ran
    bool operator==(const Call& o) const { return what == o.what && id == o.id && selection == o.selection; }
};

// GoogleTest prints a Call through this operator when a comparison fails. It has to stand in the
// namespace of Call to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Call& c) {
    return out << c.what << "(" << c.id << ") at selection " << c.selection;
}

class RecordingModel : public qv::PageModel {
public:
    Form& form() override { return form_; }
    void initDialog() override {}
    void command(int id) override { record("command", id); }
    void selectionChanged(int id) override {
        // The call is recorded before the hook runs, so the entry holds the selection the handler
        // was given and not the one the hook then sets.
        record("selectionChanged", id);
        if (onSelectionChanged) onSelectionChanged(form_, id);
    }
    void doubleClicked(int id) override { record("doubleClicked", id); }

    std::vector<Call> calls;
    std::function<void(Form&, int)> onSelectionChanged;

private:
    void record(const char* what, int id) { calls.push_back({what, id, form_.selection(id)}); }
    Form form_;
};

class RecordingPage : public qv::ui::PropertyPage {
public:
    // The order matters: build creates the controls, then bind connects a page that already has
    // them. The model is a member, constructed after the base class, so it can be bound only in
    // the body and not through the PropertyPage constructor.
    RecordingPage(qv::ui::HostFactory& hosts, const std::function<void(QWidget*, QVBoxLayout*)>& build)
        : PropertyPage(100, "Test", hosts) {
        auto* layout = new QVBoxLayout(this);
        build(this, layout);
        bind(model);
        resize(480, 360);
        // Showing the page lays it out; the tab and row rectangles that the mouse tests aim at
        // need that geometry.
        show();
    }
    RecordingModel model;
};

// The point is in the target's own coordinates. Qt's buttons() tells what is held after the event,
// so a release reports no button while a press or double-click reports the left one. sendEvent
// delivers at once, so the event can live on the stack.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void click(QWidget* target, QPoint at) {
    sendMouse(target, QEvent::MouseButtonPress, at);
    sendMouse(target, QEvent::MouseButtonRelease, at);
}

// Qt reports the second press of a double-click as MouseButtonDblClick in place of a
// MouseButtonPress, hence press, release, double-click, release.
void doubleClick(QWidget* target, QPoint at) {
    click(target, at);
    sendMouse(target, QEvent::MouseButtonDblClick, at);
    sendMouse(target, QEvent::MouseButtonRelease, at);
}

// Picks the calls of one kind in their order, so a test need not fix how the kinds are
// interleaved.
std::vector<Call> callsOf(const std::vector<Call>& calls, const std::string& what) {
    std::vector<Call> found;
    for (const Call& c : calls)
        if (c.what == what) found.push_back(c);
    return found;
}

}  // namespace

// ---- Tab control ----------------------------------------------------------------------------

namespace {

// A tab widget and a bare tab bar, each with the tabs "Длина", "Площадь", "Вес(Сила)".
struct TabKind {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    // The bar that receives clicks and emits currentChanged: the inner one of a tab widget, or the
    // control itself.
    std::function<QTabBar*(QWidget* control)> bar;
    std::function<int(QWidget* control)> current;
};

const QStringList kTabs = {QString::fromUtf8("Длина"), QString::fromUtf8("Площадь"), QString::fromUtf8("Вес(Сила)")};

// The casts in bar and current are valid only for a control created by make of the same entry.
const TabKind kTabKinds[] = {
    {"tab widget",
     [](QWidget* parent) -> QWidget* {
         auto* tabs = named(new QTabWidget(parent), 1241);
         // The tab widget takes ownership of each empty page.
         for (const QString& caption : kTabs) tabs->addTab(new QWidget, caption);
         return tabs;
     },
     [](QWidget* control) { return static_cast<QTabWidget*>(control)->tabBar(); },
     [](QWidget* control) { return static_cast<QTabWidget*>(control)->currentIndex(); }},
    {"tab bar",
     [](QWidget* parent) -> QWidget* {
         auto* bar = named(new QTabBar(parent), 1241);
         for (const QString& caption : kTabs) bar->addTab(caption);
         return bar;
     },
     [](QWidget* control) { return static_cast<QTabBar*>(control); },
     [](QWidget* control) { return static_cast<QTabBar*>(control)->currentIndex(); }},
};

}  // namespace

TEST(BinderTabControl, PushSelectsAndPullReadsTheTab) {
    for (const TabKind& kind : kTabKinds) {
        SCOPED_TRACE(kind.name);
        QWidget root;
        QWidget* control = kind.make(&root);
        Binder binder(&root);
        Form form;
        binder.capture(form);
        // Qt makes the first tab added the current one, hence 0 with nothing selected yet.
        EXPECT_EQ(form.selection(1241), 0);
        EXPECT_EQ(form[1241].items, (std::vector<std::string>{"Длина", "Площадь", "Вес(Сила)"}));

        int notifications = 0;
        QObject::connect(kind.bar(control), &QTabBar::currentChanged, [&] { ++notifications; });
        form.setSelection(1241, 2);
        binder.push(form);
        EXPECT_EQ(kind.current(control), 2);

        form.setSelection(1241, 5);  // no such tab: the shown one stays
        binder.push(form);
        EXPECT_EQ(kind.current(control), 2);

        // The form was last set to 5, so reading 1 afterwards shows that the pull took the
        // widget's tab.
        kind.bar(control)->setCurrentIndex(1);
        binder.pull(form);
        EXPECT_EQ(form.selection(1241), 1);
    }
}

TEST(BinderTabControl, AUserSwitchReachesTheModelOnceWithTheNewTab) {
    qv::testing::FakeHostFactory hosts;
    for (const TabKind& kind : kTabKinds) {
        SCOPED_TRACE(kind.name);
        QWidget* control = nullptr;
        // The lambda runs inside the page's constructor, so control is set by the time the page is
        // ready.
        RecordingPage page(hosts, [&](QWidget* parent, QVBoxLayout* layout) {
            control = kind.make(parent);
            layout->addWidget(control);
        });
        QTabBar* bar = kind.bar(control);
        click(bar, bar->tabRect(2).center());
        EXPECT_EQ(kind.current(control), 2);
        // Selection 2 in the record means the form already had the new tab when the handler ran.
        EXPECT_EQ(page.model.calls, (std::vector<Call>{{"selectionChanged", 1241, 2}}));

        // A model that sends the user back: the push shows its choice without a second notification.
        page.model.onSelectionChanged = [](Form& form, int id) { form.setSelection(id, 0); };
        click(bar, bar->tabRect(1).center());
        EXPECT_EQ(kind.current(control), 0);
        // One call for each of the two clicks; a notification caused by the push back to tab 0
        // would make it three.
        EXPECT_EQ(page.model.calls.size(), 2u);
        // The record says 1, the tab clicked, although the control ends on 0, because the hook
        // changed the form after the call was recorded.
        EXPECT_EQ(page.model.calls.back(), (Call{"selectionChanged", 1241, 1}));
    }
}

// ---- Double-click forwarding ------------------------------------------------------------------

TEST(BinderDoubleClick, ListBoxAndListControlTellTheModelWhichControl) {
    struct Case {
        const char* name;
        int id;
        std::function<QAbstractItemView*(QWidget*)> make;
        // Gives the rectangle in viewport coordinates, which is why the mouse events go to the
        // viewport and not to the view.
        std::function<QRect(QAbstractItemView*, int row)> rowRect;
    };
    const Case cases[] = {
        {"list box", 1215,
         [](QWidget* parent) -> QAbstractItemView* {
             auto* list = named(new QListWidget(parent), 1215);
             list->addItems({"1.00", "1.10", "1.20"});
             return list;
         },
         [](QAbstractItemView* view, int row) {
             auto* list = static_cast<QListWidget*>(view);
             return list->visualItemRect(list->item(row));
         }},
        {"list control", 1216,
         [](QWidget* parent) -> QAbstractItemView* {
             auto* tree = named(new QTreeWidget(parent), 1216);
             tree->setColumnCount(3);
             tree->setRootIsDecorated(false);
             // An item constructed with the tree as its parent adds itself to the tree, which then
             // owns it.
             for (const char* r1 : {"100", "110", "120"}) new QTreeWidgetItem(tree, {"0.5", r1, "1000"});
             return tree;
         },
         [](QAbstractItemView* view, int row) {
             auto* tree = static_cast<QTreeWidget*>(view);
             return tree->visualItemRect(tree->topLevelItem(row));
         }},
    };
    qv::testing::FakeHostFactory hosts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAbstractItemView* view = nullptr;
        RecordingPage page(hosts, [&](QWidget* parent, QVBoxLayout* layout) {
            view = c.make(parent);
            layout->addWidget(view);
            layout->addWidget(named(new QListWidget(parent), 1300));  // a second list that stays quiet
        });
        const QRect row = c.rowRect(view, 1);
        // An empty rectangle would mean that the row is not laid out, and the clicks would miss
        // it.
        ASSERT_FALSE(row.isEmpty());
        doubleClick(view->viewport(), row.center());
        // The first press selects the row; the double-click then comes with that row pulled.
        EXPECT_EQ(callsOf(page.model.calls, "doubleClicked"), (std::vector<Call>{{"doubleClicked", c.id, 1}}));
        // The second press falls on the row already selected, so the selection changes only once.
        EXPECT_EQ(callsOf(page.model.calls, "selectionChanged"), (std::vector<Call>{{"selectionChanged", c.id, 1}}));
    }
}

// ---- Widgets created after the first capture ------------------------------------------------

TEST(Binder, AWidgetAddedLaterIsCapturedOnTheNextPullAndPushedAfterwards) {
    Window w;
    Binder binder(&w.root);
    Form form;
    binder.capture(form);
    ASSERT_FALSE(form.has(1600));

    // A row of fields that appears later, inside a widget of its own.
    auto* box = new QWidget(&w.root);
    // The field is a grandchild of the root, so the binder has to search deeper than the direct
    // children.
    auto* late = named(new QLineEdit("2.5", box), 1600);
    late->setReadOnly(true);
    auto* list = named(new QListWidget(box), 1601);
    list->addItems({"E6", "E12"});
    list->item(1)->setSelected(true);
    auto* hidden = named(new QCheckBox("later", box), 1602);
    hidden->setChecked(true);
    hidden->hide();
    // A control known since the capture changes as well, so one pull has to serve old and new
    // widgets together.
    w.edit->setText("typed meanwhile");

    binder.pull(form);
    EXPECT_EQ(form.text(1600), "2.5");
    EXPECT_TRUE(form.readOnly(1600));
    EXPECT_EQ(form[1601].items, (std::vector<std::string>{"E6", "E12"}));
    EXPECT_EQ(form.selection(1601), 1);
    EXPECT_EQ(form.check(1602), 1);
    EXPECT_FALSE(form.visible(1602));
    EXPECT_EQ(form.text(1000), "typed meanwhile");

    form.setText(1600, "7.25");
    form.setSelection(1601, 0);
    form.show(1602, true);
    binder.push(form);
    EXPECT_EQ(late->text(), "7.25");
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_FALSE(list->item(1)->isSelected());
    // isHidden() reads the widget's own flag; isVisible() would still be false, as the window is
    // not shown.
    EXPECT_FALSE(hidden->isHidden());

    // Known from now on: a pull takes only what the user changes.
    form.setText(1602, "caption set by the model");
    // The check box itself still says "later", so a second full capture would bring that text
    // back.
    binder.pull(form);
    EXPECT_EQ(form.text(1602), "caption set by the model");
}

// ---- Text written by the program -------------------------------------------------------------

TEST(Binder, TextWrittenIntoAFieldShowsItsBeginning) {
    Window w;
    // At 60 pixels the long numbers do not fit, so the cursor position decides which part can be
    // seen.
    w.edit->resize(60, w.edit->sizeHint().height());
    Binder binder(&w.root);
    Form form;
    binder.capture(form);
    for (const char* text : {"0.000401608378974389", "-1.23456789012346e-100", "1"}) {
        SCOPED_TRACE(text);
        // Puts the cursor at the end, so that position 0 afterwards can only come from the push.
        w.edit->setCursorPosition(w.edit->text().size());
        form.setText(1000, text);
        binder.push(form);
        EXPECT_EQ(w.edit->text(), text);
        EXPECT_EQ(w.edit->cursorPosition(), 0);
    }
    // What the user typed is not moved when the program writes the same text back.
    w.edit->setText("123456");
    w.edit->setCursorPosition(3);
    binder.pull(form);
    // QLineEdit::setText moves the cursor to the end even for an equal text, which would give 6
    // here. Position 3 survives only if the push leaves a field alone whose text already matches.
    binder.push(form);
    EXPECT_EQ(w.edit->cursorPosition(), 3);
}
