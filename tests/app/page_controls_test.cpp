// Every page against what its tab must show: each control id of the tab on
// its page exactly once, with its caption or label and its group box, every
// exchanged field among them, and every catalogued field showing its unit.
// Model and script tests address controls by id, so a page that puts the
// wrong widget on an id looks right to both; this test does not.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "app/page_controls/calc.h"
#include "app/page_controls/cand_l.h"
#include "app/page_controls/complex.h"
#include "app/page_controls/divider.h"
#include "app/page_controls/geometry.h"
#include "app/page_controls/inductors.h"
#include "app/page_controls/par_lcr.h"
#include "app/page_controls/rc.h"
#include "app/page_controls/res.h"
#include "app/page_controls/rl.h"
#include "app/page_controls/ser_lcr.h"
#include "app/page_controls/ser_lcr1.h"
#include "app/page_controls/units.h"
#include "app/page_controls/wire.h"
#include "app/page_table.h"
#include "app/probe_page.h"
#include "support/fake_page_host.h"
#include "support/test_files.h"
#include "ui/binder.h"
#include "ui/page_widgets.h"

using qv::testing::ExpectedPage;

namespace {

// Indexed by the test parameter, so the order must be that of pageTable(): parameter 9 picks
// kExpectedParLcr and must meet the "ParLCR" tab. A swapped pair is caught by the caption check in
// the test, but only for pages whose control list is not empty.
const ExpectedPage* const kExpectedPages[] = {
    &qv::testing::kExpectedCalc,    &qv::testing::kExpectedRes,     &qv::testing::kExpectedWire,
    &qv::testing::kExpectedDivider, &qv::testing::kExpectedRc,      &qv::testing::kExpectedRl,
    &qv::testing::kExpectedComplex, &qv::testing::kExpectedSerLcr,  &qv::testing::kExpectedSerLcr1,
    &qv::testing::kExpectedParLcr,  &qv::testing::kExpectedCandL,   &qv::testing::kExpectedInductors,
    &qv::testing::kExpectedUnits,   &qv::testing::kExpectedGeometry,
};

// The walk starts at the parent, so a group box that has an id itself is placed by the box around
// it, not by its own title. With nested boxes the innermost one wins.
QString groupOf(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* box = qobject_cast<const QGroupBox*>(p)) return box->title();
    return QString();
}

// The label of an edit or selector: the label whose buddy it is, else its accessible name.
QString labelOf(const QWidget* page, const QWidget* field) {
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy() == field) return label->text();
    return field->accessibleName();
}

// QAbstractButton covers push buttons, check boxes and radios alike. Whatever has no text of its
// own to compare, such as an edit or a combo box, falls through to labelOf.
QString textOf(const QWidget* page, const QWidget* w) {
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
    return labelOf(page, w);
}

// Where a field's unit stands on screen: its unit label, its label, its
// group's title or the selector that sets it.
QStringList unitPlacesOf(const QWidget* page, const QWidget* field, const qv::FieldCatalogue::Entry& entry,
                         const qv::ui::Binder& binder) {
    // Collects every candidate text without deciding between them; the caller needs the unit in
    // just one of them.
    QStringList places;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (qv::ui::unitLabelField(label) == entry.id) places << label->text();
    places << labelOf(page, field) << groupOf(field);
    for (int id : entry.selectorIds) {
        QWidget* selector = binder.widget(id);
        if (auto* combo = qobject_cast<QComboBox*>(selector)) places << combo->currentText();
        // An unchecked radio names a unit that is not in force, so only the checked one counts. A
        // selector id without a widget gives a null pointer, which both casts turn into no entry.
        if (auto* radio = qobject_cast<QAbstractButton*>(selector); radio && radio->isChecked()) places << radio->text();
    }
    return places;
}

// The parameter is the tab's index, used for both pageTable() and kExpectedPages.
class PageControls : public ::testing::TestWithParam<int> {
protected:
    // Set before the first page is built, so that settings are looked up in a temporary folder and
    // not in the user's own. The function-local static keeps that folder until the program ends,
    // through all parameters.
    static void SetUpTestSuite() { qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings().path())); }
    static qv::testing::TempFolder& settings() {
        static qv::testing::TempFolder folder;
        return folder;
    }
};

}  // namespace

// Builds one page on fake hosts and checks it in both directions against its table, then against
// its model: exchanged ids must be listed, and catalogued fields must show their unit.
TEST_P(PageControls, EveryControlOfTheTabStandsOnceWithItsCaptionGroupAndUnit) {
    const auto& entry = qv::app::pageTable().at(static_cast<size_t>(GetParam()));
    const ExpectedPage& expected = *kExpectedPages[GetParam()];
    if (expected.controls.empty()) GTEST_SKIP() << "no controls written down for " << entry.caption.toStdString();
    ASSERT_EQ(entry.caption.toStdString(), expected.caption);

    // Declared before the page so that it is destroyed after it.
    qv::testing::FakeHostFactory hosts;
    std::unique_ptr<qv::ui::PropertyPage> page(entry.create(hosts));
    const qv::ui::Binder& binder = page->binder();
    EXPECT_TRUE(binder.duplicateIds().empty());

    // Every control id on the page, counted.
    std::map<int, int> onPage;
    // Counted from the widget tree, because a lookup by id yields one widget and would hide a
    // second. Id 0 means the widget is not a control.
    for (QWidget* w : page->findChildren<QWidget*>())
        if (const int id = qv::ui::Binder::controlId(w)) ++onPage[id];

    std::set<int> listed;
    for (const qv::testing::ExpectedControl& c : expected.controls) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(listed.insert(c.id).second) << "listed twice";
        // Fatal, because the widget is dereferenced just below. For an absent id the subscript
        // yields 0, so the check fails instead of reading a missing entry.
        ASSERT_EQ(onPage[c.id], 1) << "control " << c.id << " is not on the page exactly once";
        QWidget* w = binder.widget(c.id);
        // Only nullptr skips the comparison; an empty string is a real expectation, as for id 1060
        // of the "Calc" tab.
        if (c.text) EXPECT_EQ(textOf(page.get(), w).toStdString(), c.text);
        EXPECT_EQ(groupOf(w).toStdString(), c.group);
    }
    // The reverse direction: a widget whose id has no row fails here.
    for (const auto& [id, count] : onPage) EXPECT_TRUE(listed.count(id)) << "control " << id << " is not written down";
    for (int id : page->model()->exchangedIds())
        EXPECT_TRUE(listed.count(id)) << "exchanged control " << id << " is not written down";

    // Every catalogued field shows its unit somewhere beside it.
    if (const qv::FieldCatalogue* catalogue = page->model()->fieldCatalogue()) {
        for (const qv::FieldCatalogue::Entry& field : catalogue->entries()) {
            SCOPED_TRACE(field.id);
            QWidget* w = binder.widget(field.id);
            ASSERT_NE(w, nullptr) << "catalogued field " << field.id << " is not on the page";
            // The unit follows the form's present state, here the one the page starts with. An
            // empty symbol leaves nothing to look for and also skips the unit label check below.
            const std::string symbol = catalogue->unitOf(field.id, page->model()->form()).symbol;
            if (symbol.empty()) continue;
            const QStringList places = unitPlacesOf(page.get(), w, field, binder);
            // A substring is enough, since a label or group title may hold the unit among other
            // words.
            const bool shown = std::any_of(places.begin(), places.end(), [&](const QString& place) {
                return place.contains(QString::fromStdString(symbol));
            });
            EXPECT_TRUE(shown) << "the unit " << symbol << " of field " << field.id << " is not shown";
            // Stricter for these fields: the unit in a group title or selector does not do, a unit
            // label tied to this very field must exist.
            if (field.unitShownBeside) {
                bool hasUnitLabel = false;
                for (const QLabel* label : page->findChildren<QLabel*>())
                    hasUnitLabel = hasUnitLabel || qv::ui::unitLabelField(label) == field.id;
                EXPECT_TRUE(hasUnitLabel) << "field " << field.id << " has no unit label";
            }
        }
    }
}

// The range is half open, 0 to 13, one for each of the 14 entries of kExpectedPages. A new tab
// needs both a table there and a higher bound here.
INSTANTIATE_TEST_SUITE_P(AllTabs, PageControls, ::testing::Range(0, 14));

// Two widgets with one id are refused before the page is used.
namespace {
// Gives an edit and a button the same id. bind() comes last in the constructor, once both widgets
// exist, and is where the clash must stop the program.
class TwinIdPage : public qv::ui::PropertyPage {
public:
    explicit TwinIdPage(qv::ui::HostFactory& hosts) : PropertyPage(132, "Twins", hosts), model_(host()) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(qv::ui::named(new QLineEdit, qv::testing::probe::kEdit));
        layout->addWidget(qv::ui::named(new QPushButton("Optimize"), qv::testing::probe::kEdit));
        bind(model_);
    }

private:
    qv::testing::ProbeModel model_;
};
}  // namespace

// Checks two stages: a bare Binder only reports the clash, so ids 5, 7, 5 give {5}, while building
// a page with one ends the process. The "threadsafe" style reruns the test program for the child
// process instead of continuing from a fork, which matters when other threads may be running.
TEST(PageControlsDeathTest, TheBinderRefusesTwoWidgetsWithOneId) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QWidget root;
    qv::ui::named(new QLineEdit(&root), 5);
    qv::ui::named(new QLineEdit(&root), 7);
    qv::ui::named(new QLineEdit(&root), 5);
    EXPECT_EQ(qv::ui::Binder(&root).duplicateIds(), std::vector<int>{5});
    qv::testing::FakeHostFactory hosts;
    EXPECT_DEATH(TwinIdPage page(hosts), "control id 1184 is given to two widgets");
}
