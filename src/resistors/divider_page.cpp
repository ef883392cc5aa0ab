/*
 * Builds the widgets of the divider tab and hands them to a DividerModel, doing no arithmetic
 * itself. Free functions in the anonymous namespace each make one block of the tab, and the
 * constructor nests those blocks into one layout and ends by binding the model. Widgets are
 * created with the ids from divider_ids, so an id here has to be the one meant for that field. The
 * two groups of radio buttons are kept apart, which leaves the fixed resistance and the fixed
 * ratio as independent choices.
 */
#include "resistors/divider_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "resistors/standard_series.h"
#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::resistors {

using namespace divider_ids;
using qv::ui::makeButton;
using qv::ui::makeCheck;
using qv::ui::makeEdit;
using qv::ui::makeGroup;
using qv::ui::makeLabel;
using qv::ui::makeRadio;
using qv::ui::named;

namespace {

// The resistances "%1.5g", the results "%1.4g", the errors "%1.3g".
const std::string kResistanceWidth = qv::ui::widestNumber(5);
const std::string kResultWidth = qv::ui::widestNumber(4);
const std::string kErrorWidth = qv::ui::widestNumber(3);

// A field named by the radio button beside it.
QLineEdit* radioNamedEdit(int id, const char* caption, const std::string& widest = qv::ui::widestExchangedNumber()) {
    QLineEdit* edit = makeEdit(id, false, widest);
    // The caption belongs to the radio button and no label is made for the field, so the name is
    // set by hand for screen readers.
    edit->setAccessibleName(QString::fromUtf8(caption));
    return edit;
}

// A read-only field with its label on its left.
void addResult(QGridLayout* grid, int row, int column, const char* caption, int id, const std::string& widest) {
    // The pair takes two grid columns, the label in column and the field in column + 1; a unit,
    // where there is one, is added by the caller in the next column.
    QLineEdit* edit = makeEdit(id, true, widest);
    grid->addWidget(qv::ui::makeFieldLabel(caption, edit), row, column);
    grid->addWidget(edit, row, column + 1);
}

// The first fixed parameter: a radio beside each resistance, then the two
// modes in which both resistances are typed.
QGroupBox* fixedResistanceGroup(QObject* owner) {
    // A button group is not a widget and no layout adopts it, so it needs the page as its parent
    // to be deleted with it.
    auto* buttons = new QButtonGroup(owner);
    auto* grid = new QGridLayout;
    struct Resistance {
        int radio;
        int edit;
        const char* caption;
    };
    // Each row ties a mode radio to the field that mode fixes; the order of the rows is the order
    // on screen.
    const Resistance resistances[] = {{kFixedR1, kR1, "R1"}, {kFixedR2, kR2, "R2"}, {kFixedSum, kSum, "R1+R2"}};
    int row = 0;
    for (const Resistance& r : resistances) {
        grid->addWidget(makeRadio(r.radio, r.caption, buttons), row, 0);
        grid->addWidget(radioNamedEdit(r.edit, r.caption, kResistanceWidth), row, 1);
        grid->addWidget(qv::ui::makeUnitLabel(r.edit), row, 2);
        ++row;
    }
    // Rows 3 and 4 are written out because the loop fills 0 to 2; another entry in the table would
    // collide with them. These modes have no field of their own, so the radio spans the three
    // columns.
    grid->addWidget(makeRadio(kFixedU0, "U0 (*)", buttons), 3, 0, 1, 3);
    grid->addWidget(makeRadio(kFixedU1, "U1 (*)", buttons), 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    // The empty row 5 takes the spare height and keeps the rows above it together at the top.
    grid->setRowStretch(5, 1);
    return makeGroup("Fixed R", grid);
}

// The second fixed parameter: K, 1/K, or both voltages.
QGroupBox* fixedRatioGroup(QObject* owner) {
    // A second group, so that picking a ratio mode leaves the choice among the resistances
    // untouched.
    auto* buttons = new QButtonGroup(owner);
    auto* grid = new QGridLayout;
    grid->addWidget(makeRadio(kRatioK, "K (U0/U1)", buttons), 0, 0);
    // K and 1/K are plain ratios without a unit label, so the field spans columns 1 and 2; the
    // voltages below use the same span and put their units in column 3.
    grid->addWidget(radioNamedEdit(kK, "K (U0/U1)"), 0, 1, 1, 2);
    grid->addWidget(makeRadio(kRatioInverseK, "1/K (U1/U0)", buttons), 1, 0);
    grid->addWidget(radioNamedEdit(kInverseK, "1/K (U1/U0)"), 1, 1, 1, 2);
    grid->addWidget(makeRadio(kRatioVoltages, "U0 and U1", buttons), 2, 0, 1, 4);
    // Rows 0 to 2 hold the three radios, so the voltage fields go to rows 3 and 4 under the radio
    // that selects them.
    int row = 3;
    for (const auto& [id, caption] : {std::pair<int, const char*>{kU0, "U0"}, {kU1, "U1"}}) {
        QLineEdit* edit = makeEdit(id);
        grid->addWidget(qv::ui::makeFieldLabel(caption, edit), row, 0);
        grid->addWidget(edit, row, 1, 1, 2);
        grid->addWidget(qv::ui::makeUnitLabel(id), row, 3);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    return makeGroup("Fixed K", grid);
}

// Rounding, the commands and the results of the divider.
QLayout* dividerResults() {
    auto* commands = new QHBoxLayout;
    commands->addWidget(makeCheck(kRoundR1, "Round R1"));
    commands->addWidget(makeCheck(kRoundR2, "Round R2"));
    commands->addStretch(1);
    commands->addWidget(makeButton(kCalculate, "Calculate"));
    commands->addWidget(makeButton(kOptimize, "Optimize"));
    commands->addWidget(makeCheck(kShowDividerList, "ShowList"));

    // Two blocks share this grid: the resistances with their units in columns 0 to 2, and the
    // errors in columns 3 and 4, where the caption already carries the percent sign.
    auto* results = new QGridLayout;
    addResult(results, 0, 0, "R input", kRInput, kResultWidth);
    results->addWidget(qv::ui::makeUnitLabel(kRInput), 0, 2);
    addResult(results, 1, 0, "R output", kROutput, kResultWidth);
    results->addWidget(qv::ui::makeUnitLabel(kROutput), 1, 2);
    addResult(results, 0, 3, "K error, %", kKError, kErrorWidth);
    addResult(results, 1, 3, "U1 error, %", kU1Error, kErrorWidth);
    addResult(results, 2, 3, "U0 error, %", kU0Error, kErrorWidth);
    // Only the field columns stretch, so labels and units keep their natural width.
    results->setColumnStretch(1, 1);
    results->setColumnStretch(4, 1);

    auto* note = named(new QLabel(QString::fromUtf8(divider_texts::kNote)), kNote);
    // Without wrapping, the note would force the page to be at least as wide as its longest line.
    note->setWordWrap(true);

    auto* column = new QVBoxLayout;
    column->addLayout(commands);
    column->addLayout(results);
    column->addWidget(note);
    return column;
}

// The schematic, and the series selector over the values of its decade.
QLayout* seriesColumn() {
    auto* picture = qv::ui::makePicture(kDividerPicture, QSize(140, 140));

    auto* selector = new QHBoxLayout;
    QComboBox* series = qv::ui::makeCombo(kSeries, seriesNames());
    selector->addWidget(qv::ui::makeFieldLabel("Series", series));
    selector->addWidget(series, 1);

    // Created empty; the values depend on the selected series and are the model's part.
    auto* list = named(new QListWidget, kSeriesList);
    list->setMinimumHeight(80);

    auto* column = new QVBoxLayout;
    // With factors 2 and 1 the picture gets about twice the list's share of spare height.
    column->addWidget(picture, 2);
    column->addLayout(selector);
    column->addWidget(list, 1);
    return column;
}

// "Composite R by two Parallel or two Serial resistors": R needed and the
// commands, then the parallel and the serial pair in rows.
QGroupBox* compositeGroup() {
    auto* grid = new QGridLayout;
    QLineEdit* needed = makeEdit(kRNeeded);
    grid->addWidget(qv::ui::makeFieldLabel("R needed", needed), 0, 0);
    grid->addWidget(needed, 0, 1, 1, 3);
    grid->addWidget(qv::ui::makeUnitLabel(kRNeeded), 0, 4);
    auto* commands = new QHBoxLayout;
    commands->addWidget(makeButton(kCompositeCalculate, "Calculate"));
    commands->addWidget(makeButton(kCompositeOptimize, "Optimize"));
    commands->addWidget(makeCheck(kShowCompositeLists, "ShowList"));
    commands->addStretch(1);
    grid->addLayout(commands, 0, 5, 1, 5);

    // Columns: R1 and its unit, R2 and its unit, the result and its unit, the error.
    const char* headings[] = {"R1", "R2", "Result", "Error, %"};
    // Fields stand in the odd columns, 1 + 2 * i, so the headings fall on 1, 3, 5 and 7 and leave
    // the even columns to the units.
    for (int i = 0; i < 4; ++i) grid->addWidget(makeLabel(headings[i]), 1, 1 + 2 * i, Qt::AlignCenter);
    struct Side {
        const char* caption;
        int ids[4];
        const char* names[4];
    };
    // The ids and names follow the order of the headings: R1, R2, result, error. Swapping two ids
    // would put a value under the wrong heading.
    const Side sides[] = {{"Parallel", {kR1Par, kR2Par, kParResult, kParError}, {"R1par", "R2par", "Par Result", "Par Error"}},
                          {"Serial", {kR1Ser, kR2Ser, kSerResult, kSerError}, {"R1ser", "R2ser", "Ser Result", "Ser Error"}}};
    int row = 2;
    for (const Side& side : sides) {
        for (int i = 0; i < 4; ++i) {
            QLineEdit* edit = makeEdit(side.ids[i], true, kResultWidth);
            // The row label goes to the first field only, so each field gets a name that also
            // tells the parallel row from the serial one.
            edit->setAccessibleName(QString::fromUtf8(side.names[i]));
            if (i == 0) grid->addWidget(qv::ui::makeFieldLabel(side.caption, edit), row, 0);
            grid->addWidget(edit, row, 1 + 2 * i);
            // The error, at i = 3, is a percentage named in its heading and has no unit label.
            if (i < 3) grid->addWidget(qv::ui::makeUnitLabel(side.ids[i]), row, 2 + 2 * i);
        }
        ++row;
    }
    for (int i = 0; i < 4; ++i) grid->setColumnStretch(1 + 2 * i, 1);
    return makeGroup("Composite R by two Parallel or two Serial resistors", grid);
}

}  // namespace

// The base class is constructed before model_, so host() can be passed to the model here.
DividerPage::DividerPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    auto* groups = new QHBoxLayout;
    groups->addWidget(fixedResistanceGroup(this));
    groups->addWidget(fixedRatioGroup(this), 1);

    auto* divider = new QVBoxLayout;
    divider->addLayout(groups);
    // This is the free function above that builds widgets, not the DividerModel method of the same
    // name.
    divider->addLayout(dividerResults());
    divider->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(divider, 3);
    top->addLayout(seriesColumn(), 1);

    // Installed last, so that the widgets join the focus chain in the order they stand.
    auto* whole = new QVBoxLayout;
    whole->addLayout(top, 1);
    whole->addWidget(compositeGroup());
    setLayout(whole);
    // Comes after setLayout, when the widgets have been made descendants of the page and the whole
    // tree is in place.
    bind(model_);
}

}  // namespace qv::resistors
