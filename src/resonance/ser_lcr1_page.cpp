/*
 * Builds the widgets of the tab and joins them to the model; it computes nothing itself. Each
 * helper returns a grid without a parent for one section, and its fields, selectors and buttons
 * are created with ids from ser_lcr1_ids. The constructor groups the grids, stacks them around the
 * circuit picture, installs the finished layout on the page and binds model_ last, when the
 * controls exist.
 */
#include "resonance/ser_lcr1_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/page_sections.h"
#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::resonance {

namespace {

using namespace ser_lcr1_ids;

// The widest texts the fields show: "%.4f" of a value in the millions, and
// "%.4g" with a three-digit exponent.
const std::string kWidestFixed = "-1000000.0000";
const std::string kWidestShort = qv::ui::widestNumber(4);

// Edit and unit selector are separate controls with their own ids. The scale picks only the
// captions offered, so R1, R2 and R3 share one list yet have a selector each.
struct InputRow {
    const char* caption;
    int edit;
    int unit;
    SerLcr1Unit scale;
};

// Each input beside its unit, then "Calc".
QLayout* inputsColumn() {
    const InputRow rows[] = {
        {"L", kL, kUnitL, SerLcr1Unit::Inductance},      {"R1", kR1, kUnitR1, SerLcr1Unit::Resistance},
        {"R2", kR2, kUnitR2, SerLcr1Unit::Resistance},   {"R3", kR3, kUnitR3, SerLcr1Unit::Resistance},
        {"C", kC, kUnitC, SerLcr1Unit::Capacitance},     {"Test Freq", kTestFreq, kUnitF, SerLcr1Unit::Frequency},
    };
    auto* grid = new QGridLayout;
    int row = 0;
    for (const InputRow& input : rows) {
        QLineEdit* edit = qv::ui::makeEdit(input.edit, false, kWidestFixed);
        grid->addWidget(qv::ui::makeFieldLabel(input.caption, edit), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(qv::ui::makeCombo(input.unit, serLcr1UnitScale(input.scale).captions()), row, 2);
        ++row;
    }
    // After the six inputs row is 6, so the button stands under the last field, across the edit
    // and unit columns.
    grid->addWidget(qv::ui::makeButton(kCalc, "Calc"), row, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    // Row 7 stays empty and takes the spare height; without it the input rows would drift apart as
    // the page grows.
    grid->setRowStretch(row + 1, 1);
    return grid;
}

// The results, each beside its label, in two columns.
QLayout* resultsGrid() {
    const qv::ui::Captioned results[] = {
        {kF0, "F0 (reson)"},       {kModZ0, "Mod Z0"},
        {kModU1U0, "Mod U1/U0"},   {kModU2U0, "Mod U2/U0"},
        {kPhaseU1, "Phase U1 (from U0)"},
        {kCurrentMod, "Mod Common Cur"},
        {kCurrentPhase, "Phase Common Cur (from U0)"},
    };
    auto* grid = new QGridLayout;
    int i = 0;
    for (const qv::ui::Captioned& result : results) {
        // Each result takes two columns, label then field: i = 5 gives row 2, column 2, with its
        // field in column 3. The seventh result stands alone in row 3.
        const int row = i / 2, column = (i % 2) * 2;
        const bool fixed = result.id != kCurrentMod && result.id != kCurrentPhase;
        QLineEdit* edit = qv::ui::makeEdit(result.id, true, fixed ? kWidestFixed : kWidestShort);
        grid->addWidget(qv::ui::makeFieldLabel(result.caption, edit), row, column);
        grid->addWidget(edit, row, column + 1);
        ++i;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

// The sweep: start, end and count, the scale and phase checks, the graph type and "Graph".
QLayout* sweepGrid() {
    auto* grid = new QGridLayout;
    QLineEdit* start = qv::ui::makeEdit(kStart, false, kWidestShort);
    QLineEdit* end = qv::ui::makeEdit(kEnd, false, kWidestShort);
    // The longest text of a 32-bit int, eleven characters with the sign.
    QLineEdit* points = qv::ui::makeEdit(kPoints, false, "-2147483648");
    grid->addWidget(qv::ui::makeFieldLabel("StartFreq", start), 0, 0);
    grid->addWidget(start, 0, 1);
    grid->addWidget(qv::ui::makeFieldLabel("EndFreq", end), 0, 2);
    grid->addWidget(end, 0, 3);
    grid->addWidget(qv::ui::makeFieldLabel("NumPoints", points), 0, 4);
    grid->addWidget(points, 0, 5);
    grid->addWidget(qv::ui::makeCheck(kLogScale, "LogScale"), 1, 1);
    grid->addWidget(qv::ui::makeCheck(kPhGrad, "PhGrad"), 1, 3);
    QComboBox* graphType = qv::ui::makeCombo(kGraphType, serLcr1GraphTypes());
    grid->addWidget(qv::ui::makeFieldLabel("GraphType", graphType), 2, 0);
    // Spans columns 1 to 3, from under the start field to under the end field.
    grid->addWidget(graphType, 2, 1, 1, 3);
    grid->addWidget(qv::ui::makeButton(kGraph, "Graph"), 2, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    return grid;
}

}  // namespace

// The base is constructed before model_, which is why host() can be passed to the model here.
SerLcr1Page::SerLcr1Page(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    auto* picture = qv::ui::makePicture(kCircuitPicture, QSize(240, 140));

    auto* top = new QHBoxLayout;
    top->addWidget(qv::ui::makeGroup("", inputsColumn()));
    top->addWidget(picture, 1);

    // Installed last, so that the widgets join the focus chain in the order they stand.
    auto* whole = new QVBoxLayout;
    // Only this row has a stretch factor, so extra height goes to the inputs and the picture
    // first.
    whole->addLayout(top, 1);
    whole->addWidget(qv::ui::makeGroup("", resultsGrid()));
    whole->addWidget(qv::ui::makeGroup("", sweepGrid()));
    setLayout(whole);
    qv::ui::putUnitsBeside(this, *model_.fieldCatalogue());
    bind(model_);
}

}  // namespace qv::resonance
