/*
 * Builds the widgets of the tab and ties them to the model; no calculation happens here. Helper
 * functions make one block each, giving its widgets the ids by which the model addresses them. The
 * constructor nests the blocks into one layout, installs it and binds the model last. Texts,
 * read-only states and list contents that change at run time come from the model.
 */
#include "resistors/divider_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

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
// The argument is the number of significant digits in the matching format, so a format changed in
// the model needs its width changed here.
const std::string kResultWidth = qv::ui::widestNumber(4);
const std::string kErrorWidth = qv::ui::widestNumber(3);

// The first fixed parameter: a radio beside each resistance, then the two
// modes in which both resistances are typed.
QGroupBox* fixedResistanceGroup(QObject* owner) {
    // A button group is not a widget and no layout takes it over, so the owner passed in keeps and
    // deletes it. A group of its own makes these five radios exclude one another without affecting
    // the ratio radios.
    auto* buttons = new QButtonGroup(owner);
    auto* grid = new QGridLayout;
    grid->addWidget(makeRadio(kFixedR1, "R1", buttons), 0, 0);
    grid->addWidget(makeEdit(kR1, false, kResistanceWidth), 0, 1);
    grid->addWidget(makeRadio(kFixedR2, "R2", buttons), 1, 0);
    grid->addWidget(makeEdit(kR2, false, kResistanceWidth), 1, 1);
    grid->addWidget(makeRadio(kFixedSum, "R1+R2", buttons), 2, 0);
    grid->addWidget(makeEdit(kSum, false, kResistanceWidth), 2, 1);
    // These two rows have no edit beside them and span both columns: the voltages they refer to
    // are typed in the ratio group.
    grid->addWidget(makeRadio(kFixedU0, "U0 (*)", buttons), 3, 0, 1, 2);
    grid->addWidget(makeRadio(kFixedU1, "U1 (*)", buttons), 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // The empty row below the last radio takes the spare height and keeps the rows together at the
    // top.
    grid->setRowStretch(5, 1);
    return makeGroup("Fixed R", grid);
}

// The second fixed parameter: K, 1/K, or both voltages.
QGroupBox* fixedRatioGroup(QObject* owner) {
    // A second group, so a ratio choice and a resistance choice can be checked at the same time.
    auto* buttons = new QButtonGroup(owner);
    auto* grid = new QGridLayout;
    grid->addWidget(makeRadio(kRatioK, "K (U0/U1)", buttons), 0, 0);
    grid->addWidget(makeEdit(kK), 0, 1, 1, 2);
    grid->addWidget(makeRadio(kRatioInverseK, "1/K (U1/U0)", buttons), 1, 0);
    grid->addWidget(makeEdit(kInverseK), 1, 1, 1, 2);
    // One radio covers the two voltage edits below it, which is why it takes the whole row.
    grid->addWidget(makeRadio(kRatioVoltages, "U0 and U1", buttons), 2, 0, 1, 3);
    grid->addWidget(makeLabel("U0"), 3, 0, Qt::AlignRight);
    grid->addWidget(makeEdit(kU0), 3, 1, 1, 2);
    grid->addWidget(makeLabel("U1"), 4, 0, Qt::AlignRight);
    grid->addWidget(makeEdit(kU1), 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    return makeGroup("Fixed K", grid);
}

// Rounding, the commands and the results of the divider.
QLayout* dividerResults() {
    // The stretch after the rounding checks pushes the buttons and the list check to the right
    // edge.
    auto* commands = new QHBoxLayout;
    commands->addWidget(makeCheck(kRoundR1, "Round R1"));
    commands->addWidget(makeCheck(kRoundR2, "Round R2"));
    commands->addStretch(1);
    commands->addWidget(makeButton(kCalculate, "Calculate"));
    commands->addWidget(makeButton(kOptimize, "Optimize"));
    commands->addWidget(makeCheck(kShowDividerList, "ShowList"));

    auto* results = new QGridLayout;
    results->addWidget(makeLabel("R input"), 0, 0, Qt::AlignRight);
    // The flag true marks a result field, in contrast to the false given for the typed
    // resistances.
    results->addWidget(makeEdit(kRInput, true, kResultWidth), 0, 1);
    results->addWidget(makeLabel("R output"), 1, 0, Qt::AlignRight);
    results->addWidget(makeEdit(kROutput, true, kResultWidth), 1, 1);
    results->addWidget(makeLabel("K error, %"), 0, 2, Qt::AlignRight);
    results->addWidget(makeEdit(kKError, true, kErrorWidth), 0, 3);
    results->addWidget(makeLabel("U1 error, %"), 1, 2, Qt::AlignRight);
    results->addWidget(makeEdit(kU1Error, true, kErrorWidth), 1, 3);
    results->addWidget(makeLabel("U0 error, %"), 2, 2, Qt::AlignRight);
    results->addWidget(makeEdit(kU0Error, true, kErrorWidth), 2, 3);
    results->setColumnStretch(1, 1);
    results->setColumnStretch(3, 1);

    // The first kNote is the text and the second the control id. The model hides the note unless
    // both resistances are fixed.
    auto* note = named(new QLabel(QString::fromUtf8(divider_texts::kNote)), kNote);
    // Wrapping keeps the long sentence from forcing a minimum width on the whole tab.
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
    selector->addWidget(makeLabel("Series"));
    // Built from the same seriesNames() that the model puts into the form, so the selected index
    // means the same series on both sides.
    selector->addWidget(qv::ui::makeCombo(kSeries, seriesNames()), 1);

    // Left empty here; the model fills it for the selected series in fillSeriesList.
    auto* list = named(new QListWidget, kSeriesList);
    list->setMinimumHeight(80);

    auto* column = new QVBoxLayout;
    // The picture gets two parts of the spare height and the list one, while the selector row
    // keeps its natural height.
    column->addWidget(picture, 2);
    column->addLayout(selector);
    column->addWidget(list, 1);
    return column;
}

// "Composite R by two Parallel or two Serial resistors": R needed and the
// commands, then the parallel and the serial pair in rows.
QGroupBox* compositeGroup() {
    auto* grid = new QGridLayout;
    grid->addWidget(makeLabel("R needed"), 0, 0, Qt::AlignRight);
    grid->addWidget(makeEdit(kRNeeded), 0, 1, 1, 2);
    auto* commands = new QHBoxLayout;
    commands->addWidget(makeButton(kCompositeCalculate, "Calculate"));
    commands->addWidget(makeButton(kCompositeOptimize, "Optimize"));
    commands->addWidget(makeCheck(kShowCompositeLists, "ShowList"));
    commands->addStretch(1);
    grid->addLayout(commands, 0, 3, 1, 2);

    const char* headings[] = {"R1", "R2", "Result", "Error, %"};
    // Column 0 is left for the row captions, so heading i stands in column i + 1.
    for (int i = 0; i < 4; ++i) grid->addWidget(makeLabel(headings[i]), 1, i + 1, Qt::AlignCenter);
    struct Side {
        const char* caption;
        int ids[4];
    };
    // The ids must follow the order of the headings, R1, R2, result and error, because position
    // alone puts a field under its heading.
    const Side sides[] = {{"Parallel", {kR1Par, kR2Par, kParResult, kParError}},
                          {"Serial", {kR1Ser, kR2Ser, kSerResult, kSerError}}};
    int row = 2;
    for (const Side& side : sides) {
        grid->addWidget(makeLabel(side.caption), row, 0, Qt::AlignRight);
        // The parallel fields land in row 2 and the serial ones in row 3, in columns 1 to 4.
        for (int i = 0; i < 4; ++i) grid->addWidget(makeEdit(side.ids[i], true, kResultWidth), row, i + 1);
        ++row;
    }
    for (int i = 1; i <= 4; ++i) grid->setColumnStretch(i, 1);
    return makeGroup("Composite R by two Parallel or two Serial resistors", grid);
}

}  // namespace

// The base class is constructed before model_, so host() can already be called for the model's
// constructor. The two groups with radios receive the page as owner of their button groups.
DividerPage::DividerPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialog, QStringLiteral("VoltDivider"), hosts, parent), model_(host()) {
    auto* groups = new QHBoxLayout;
    groups->addWidget(fixedResistanceGroup(this));
    groups->addWidget(fixedRatioGroup(this), 1);

    auto* divider = new QVBoxLayout;
    divider->addLayout(groups);
    divider->addLayout(dividerResults());
    divider->addStretch(1);

    auto* top = new QHBoxLayout;
    // The divider takes three parts of the width and the series column one.
    top->addLayout(divider, 3);
    top->addLayout(seriesColumn(), 1);

    // Installed last, so that the widgets join the focus chain in the order they stand.
    auto* whole = new QVBoxLayout;
    // Spare height goes to the upper part; the composite group keeps its natural height.
    whole->addLayout(top, 1);
    whole->addWidget(compositeGroup());
    setLayout(whole);
    // Binding follows setLayout, when the widgets with their ids exist and belong to the page.
    bind(model_);
}

}  // namespace qv::resistors
