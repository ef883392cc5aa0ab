// What a page keeps across runs: its typed texts, checks, modes, units and
// selections go out as texts by control id and come back on a fresh page; a
// stored value that is missing, damaged or out of range leaves its control at
// the page's default, and bringing a page back shows no message.

#include "ui/page_state.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/page_model.h"
#include "support/fake_page_host.h"
#include "ui/page_widgets.h"
#include "ui/property_page.h"

namespace {

namespace id {
constexpr int kValue = 1001;      // a typed value, rewritten by a unit change
constexpr int kCount = 1002;      // whole numbers only, at most 4 characters
constexpr int kResult = 1003;     // read-only result
constexpr int kUnit = 1010;       // unit combo, usable only while kUnits is checked
constexpr int kUnits = 1011;      // check box that enables kUnit
constexpr int kGrid = 1012;       // check box, on by default
constexpr int kSeries = 1020;     // first radio of the mode group
constexpr int kParallel = 1021;   // second radio
constexpr int kRows = 1030;       // single-selection list
constexpr int kCalculate = 1040;  // plain button
}  // namespace id

// The model makes what a real page does: a unit that waits for its switch, a
// unit change that rewrites the value, a message on a mode change.
class StateModel : public qv::PageModel {
public:
    explicit StateModel(qv::PageHost& host) : host_(host) {}
    qv::Form& form() override { return form_; }
    void initDialog() override { form_.enable(id::kUnit, form_.check(id::kUnits) == 1); }
    void command(int control) override {
        if (control == id::kUnits) form_.enable(id::kUnit, form_.check(id::kUnits) == 1);
        if (control == id::kParallel) host_.message("Mode changed");
    }
    void selectionChanged(int control) override {
        if (control == id::kUnit) form_.setText(id::kValue, "rescaled");
    }

private:
    qv::PageHost& host_;
    qv::Form form_;
};

class StatePage : public qv::ui::PropertyPage {
public:
    explicit StatePage(qv::ui::HostFactory& hosts) : PropertyPage(133, "State", hosts), model_(host()) {
        auto* layout = new QVBoxLayout(this);
        value = qv::ui::makeEdit(id::kValue);
        value->setText("1");
        count = qv::ui::makeEdit(id::kCount);
        count->setMaxLength(4);
        count->setValidator(new QIntValidator(0, 9999, count));
        count->setText("10");
        result = qv::ui::makeEdit(id::kResult, true);
        result->setText("42");
        // The combo comes before the check box that enables it, as a unit
        // selector may come before its switch in a page's layout.
        unit = qv::ui::makeCombo(id::kUnit, {"pF", "nF", "uF", "mF"});
        unit->setCurrentIndex(1);
        units = qv::ui::makeCheck(id::kUnits, "Units");
        grid = qv::ui::makeCheck(id::kGrid, "Grid");
        grid->setChecked(true);
        auto* group = new QButtonGroup(this);
        series = qv::ui::makeRadio(id::kSeries, "Series", group);
        parallel = qv::ui::makeRadio(id::kParallel, "Parallel", group);
        series->setChecked(true);
        rows = qv::ui::named(new QListWidget, id::kRows);
        rows->addItems({"E6", "E12", "E24"});
        rows->setCurrentRow(0);
        calculate = qv::ui::makeButton(id::kCalculate, "Calculate");
        for (QWidget* w : std::initializer_list<QWidget*>{value, count, result, unit, units, grid, series, parallel, rows,
                                                         calculate})
            layout->addWidget(w);
        bind(model_);
    }

    QLineEdit* value;
    QLineEdit* count;
    QLineEdit* result;
    QComboBox* unit;
    QCheckBox* units;
    QCheckBox* grid;
    QRadioButton* series;
    QRadioButton* parallel;
    QListWidget* rows;
    QPushButton* calculate;

private:
    StateModel model_;
};

// What a page shows, by the kinds the state keeps.
struct Shown {
    QString value, count, result;
    int unit;
    bool unitsOn, gridOn, parallelOn;
    int row;
    bool operator==(const Shown& o) const {
        return value == o.value && count == o.count && result == o.result && unit == o.unit &&
               unitsOn == o.unitsOn && gridOn == o.gridOn && parallelOn == o.parallelOn && row == o.row;
    }
};

Shown shown(const StatePage& p) {
    return {p.value->text(),       p.count->text(),      p.result->text(),        p.unit->currentIndex(),
            p.units->isChecked(), p.grid->isChecked(), p.parallel->isChecked(), p.rows->currentRow()};
}

std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << s.value.toStdString() << " " << s.count.toStdString() << " " << s.result.toStdString() << " unit "
              << s.unit << " units " << s.unitsOn << " grid " << s.gridOn << " parallel " << s.parallelOn << " row " << s.row;
}

TEST(PageState, WhatWasTypedAndChosenComesBackOnAFreshPage) {
    qv::testing::FakeHostFactory hosts;
    StatePage left(hosts);
    left.value->setText("4k7");
    left.count->setText("250");
    left.units->click();
    left.grid->click();
    left.unit->setCurrentIndex(3);
    left.parallel->click();
    left.rows->setCurrentRow(2);
    const qv::ui::SettingsGroup state = qv::ui::takePageState(left);

    // Results and plain buttons follow from the rest: they are not kept.
    EXPECT_FALSE(state.contains(QString::number(id::kResult)));
    EXPECT_FALSE(state.contains(QString::number(id::kCalculate)));

    StatePage next(hosts);
    qv::ui::restorePageState(next, state);
    // The unit needs its switch first, and choosing it rewrote the value:
    // both come back as they were left, and the mode's message is not shown.
    // The result the fresh page's defaults gave is not one of these inputs':
    // it shows the stale mark until the next calculation.
    EXPECT_EQ(shown(next), (Shown{"4k7", "250", "--", 3, true, false, true, 2}));
    EXPECT_TRUE(hosts.last->messages.empty());
}

TEST(PageState, AStoredValueThatDoesNotFitLeavesItsControlAtItsDefault) {
    const Shown defaults{"1", "10", "42", 1, false, true, false, 0};
    // Where a stored input or choice comes back, the result the defaults gave
    // shows the stale mark; where nothing comes back it stays.
    const Shown unitsOn{"1", "10", "--", 1, true, true, false, 0};
    const struct {
        const char* what;
        qv::ui::SettingsGroup state;
        Shown expected;
    } cases[] = {
        {"nothing stored", {}, defaults},
        {"keys of another page", {{"77", "1"}, {"Room", "9 9"}}, defaults},
        {"a check that is neither 0 nor 1", {{"1011", "2"}, {"1012", "2"}, {"1011x", "1"}}, defaults},
        {"a check that is no number", {{"1011", "yes"}, {"1012", ""}}, defaults},
        {"a radio cannot be cleared", {{"1020", "0"}}, defaults},
        {"a selection past the last item", {{"1011", "1"}, {"1010", "4"}}, unitsOn},
        {"a negative selection", {{"1011", "1"}, {"1010", "-1"}}, unitsOn},
        {"a selection that is no whole number", {{"1011", "1"}, {"1010", "2.0"}}, unitsOn},
        {"a huge selection", {{"1030", "99999999999999999999"}}, defaults},
        {"a unit while its switch is off", {{"1011", "0"}, {"1010", "3"}}, defaults},
        {"a text the field refuses", {{"1002", "12a"}}, defaults},
        {"a text beyond the field's length", {{"1002", "12345"}}, defaults},
        {"a text of two lines", {{"1001", "1\n2"}}, defaults},
        {"a result is not typed into", {{"1003", "7"}}, defaults},
        // A good value beside a damaged one still comes back.
        {"one good, one damaged", {{"1001", "22"}, {"1030", "x"}}, {"22", "10", "--", 1, false, true, false, 0}},
    };
    for (const auto& c : cases) {
        qv::testing::FakeHostFactory hosts;
        StatePage page(hosts);
        qv::ui::restorePageState(page, c.state);
        EXPECT_EQ(shown(page), c.expected) << c.what;
        EXPECT_TRUE(hosts.last->messages.empty()) << c.what;
    }
}

}  // namespace
