/*
 * Lays out the Units tab and hands it to UnitsModel, which does the calculations. The widgets
 * carry the ids from units_ids, and the model addresses its form by the same ids, so an id has to
 * match its role here. The category tabs and the combos are created empty and get their items in
 * the model's initDialog and showCategory. The constructor builds the three sections, installs the
 * layout and then binds the model.
 */
#include "units/units_page.h"
#include "core/translation.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/page_widgets.h"
#include "ui/translation.h"

namespace qv::units {

using namespace units_ids;
using qv::ui::makeButton;
using qv::ui::makeCombo;
using qv::ui::makeEdit;

namespace {

// The edits of the two calculators show "%.6g" texts.
std::string calculatorWidth() { return qv::ui::widestNumber(6); }

// A unit combo wide enough for the longest unit name of every category, so that
// the row keeps its width when the category changes.
QComboBox* unitCombo(int id) {
    // Lengths are taken from the translated captions, since those are what the combo has to fit;
    // the unit is characters, as setMinimumContentsLength expects.
    int longest = 0;
    for (const UnitCategory& category : unitCategories())
        for (const std::string& caption : category.scale.captions())
            longest = std::max(longest, static_cast<int>(qv::ui::tr(caption).size()));
    QComboBox* combo = makeCombo(id, {});
    combo->setMinimumContentsLength(longest);
    // With this policy the size hint follows the minimum length set above and not the items, which
    // are replaced on a change of category.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

// The tab control over the "Из" and "В" rows, the two conversion buttons and "Формулы".
QLayout* converterSection() {
    // A bare tab bar without pages: one set of rows serves all categories, and the model swaps the
    // units and values in it.
    auto* tabs = qv::ui::named(new QTabBar, kCategories);
    tabs->setExpanding(false);
    // Tabs keep their natural width, so a narrow page scrolls them.
    tabs->setUsesScrollButtons(true);
    tabs->setDrawBase(true);

    auto* rows = new QGridLayout;
    QComboBox* fromUnit = unitCombo(kFromUnit);
    rows->addWidget(qv::ui::makeFieldLabel(QV_TR("Из"), fromUnit), 0, 0);
    rows->addWidget(fromUnit, 0, 1);
    rows->addWidget(makeEdit(kFromValue), 0, 2);
    rows->addWidget(makeButton(kConvert, "Calc"), 0, 3);
    QComboBox* toUnit = unitCombo(kToUnit);
    // "В" is also the volt: the label of the target unit is told apart.
    QLabel* toLabel = qv::ui::makeFieldLabel("", toUnit);
    toLabel->setText(qv::ui::tr("В", "conversion target"));
    rows->addWidget(toLabel, 1, 0);
    rows->addWidget(toUnit, 1, 1);
    rows->addWidget(makeEdit(kToValue), 1, 2);
    rows->addWidget(makeButton(kConvertBack, "InvCalc"), 1, 3);
    // The empty column 4 takes the spare width and pushes the formulas button in column 5 to the
    // right edge.
    rows->setColumnStretch(4, 1);
    rows->addWidget(makeButton(kFormulas, QV_TR("Формулы")), 0, 5);

    auto* section = new QVBoxLayout;
    section->addWidget(tabs);
    section->addLayout(rows);
    return section;
}

QGroupBox* dbmGroup() {
    auto* grid = new QGridLayout;
    QComboBox* type = makeCombo(kDbmType, {});
    grid->addWidget(qv::ui::makeFieldLabel(QV_TR("Тип расчета"), type), 0, 0);
    grid->addWidget(type, 0, 1);
    // The ids tie each row to its value in the model, which makes two of the first three read-only
    // according to the calculation type; the load stays editable.
    const struct {
        const char* label;
        int id;
    } fields[] = {{QV_TR("P, мВт"), kPower}, {QV_TR("U, В"), kVoltage}, {"dBm", kLevel}, {QV_TR("R, Ом"), kLoad}};
    int row = 1;
    for (const auto& field : fields) {
        QLineEdit* edit = makeEdit(field.id, false, calculatorWidth());
        grid->addWidget(qv::ui::makeFieldLabel(field.label, edit), row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    // The type combo has row 0 and the four fields rows 1 to 4, so row is 5 here and the stretch
    // below goes to row 6.
    grid->addWidget(makeButton(kDbmCalculate, "Calculate"), row, 1);
    grid->setRowStretch(row + 1, 1);
    return qv::ui::makeGroup("dBm", grid);
}

// The button group is no widget and no layout takes it over, so owner has to keep it alive; the
// page passes itself.
QGroupBox* dbGroup(QObject* owner) {
    auto* radios = new QButtonGroup(owner);
    auto* box = new QVBoxLayout;
    box->addWidget(qv::ui::makeRadio(kVoltageRatio, QV_TR("Отношение напряжений (дБ=20*log(U1/U2))"), radios));
    box->addWidget(qv::ui::makeRadio(kPowerRatio, QV_TR("Отношение мощностей (дБ=10*log(P1/P2))"), radios));

    auto* grid = new QGridLayout;
    QLineEdit* value1 = makeEdit(kValue1, false, calculatorWidth());
    // The two value labels get ids of their own because the model recaptions them P1 and P2 for a
    // power ratio.
    grid->addWidget(qv::ui::named(qv::ui::makeFieldLabel("U1", value1), kValue1Label), 0, 0);
    grid->addWidget(value1, 0, 1);
    // The button stands beside the value it computes, while its caption names the one it starts
    // from: with U2 = 1 and 20 dB it sets U1 to 10.
    grid->addWidget(makeButton(kValue1FromValue2, "InvCalc to 2"), 0, 2);
    QLineEdit* value2 = makeEdit(kValue2, false, calculatorWidth());
    grid->addWidget(qv::ui::named(qv::ui::makeFieldLabel("U2", value2), kValue2Label), 1, 0);
    grid->addWidget(value2, 1, 1);
    grid->addWidget(makeButton(kValue2FromValue1, "InvCalc to 1"), 1, 2);
    QLineEdit* decibels = makeEdit(kDecibels, false, calculatorWidth());
    grid->addWidget(qv::ui::makeFieldLabel(QV_TR("дБ"), decibels), 2, 0);
    grid->addWidget(decibels, 2, 1);
    grid->addWidget(makeButton(kDbCalculate, "Calculate"), 2, 2);
    grid->setColumnStretch(3, 1);
    box->addLayout(grid);
    box->addStretch(1);
    return qv::ui::makeGroup(QV_TR("дБ"), box);
}

}  // namespace

// The base class is constructed before model_, so host() can already be called when the model
// takes its reference.
UnitsPage::UnitsPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    auto* calculators = new QHBoxLayout;
    calculators->addWidget(dbmGroup());
    calculators->addWidget(dbGroup(this), 1);

    // Installed last, so that the widgets join the focus chain in the order they stand.
    auto* whole = new QVBoxLayout;
    whole->addLayout(converterSection());
    whole->addSpacing(12);
    whole->addLayout(calculators);
    whole->addStretch(1);
    setLayout(whole);
    // Binding waits until the widgets exist and belong to the page.
    bind(model_);
}

}  // namespace qv::units
