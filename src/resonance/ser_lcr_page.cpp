#include "resonance/ser_lcr_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "core/unit_selector.h"
#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::resonance {

namespace {

using namespace ser_lcr_ids;
using qv::ui::named;

QComboBox* unitCombo(int id, UnitKind kind) { return qv::ui::makeCombo(id, unitItems(kind)); }

// A group of radios, each beside the edit it names.
QGroupBox* parameterGroup(QWidget* owner, const char* title, const int (&radios)[3], const char* const (&captions)[3],
                          const int (&edits)[3]) {
    auto* buttons = new QButtonGroup(owner);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(qv::ui::makeRadio(radios[i], captions[i], buttons), i, 0);
        grid->addWidget(qv::ui::makeEdit(edits[i]), i, 1);
    }
    grid->setColumnStretch(1, 1);
    return qv::ui::makeGroup(title, grid);
}

}  // namespace

SerLcrPage::SerLcrPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(204, QStringLiteral("SerLCR"), hosts, parent), model_(host()) {
    // Parameters: the calculated one of L, C, F and the fixed one of Q, R, dF.
    QGroupBox* calcPar = parameterGroup(this, "Calc. Par", {kCalcL, kCalcC, kCalcF}, {"L", "C", "F(Freq)"},
                                        {kL, kC, kF});
    QGroupBox* fixedPar = parameterGroup(this, "Fixed Par", {kFixedQ, kFixedR, kFixedDeltaF}, {"Q", "R", "DeltaF"},
                                         {kQ, kR, kDeltaF});
    auto* parameters = new QHBoxLayout;
    parameters->addWidget(calcPar);
    parameters->addWidget(fixedPar);

    // "Calculate" at the left under the parameters, the characteristic impedance beside it.
    auto* rhoRow = new QHBoxLayout;
    rhoRow->addWidget(qv::ui::makeButton(kCalculate, "Calculate"));
    rhoRow->addStretch(1);
    rhoRow->addWidget(qv::ui::makeLabel("Rхар(sqrt(L/C))"));
    rhoRow->addWidget(qv::ui::makeEdit(kRho, true));

    auto* unitRow = new QHBoxLayout;
    const std::pair<const char*, QComboBox*> unitCombos[] = {
        {"L", unitCombo(kUnitL, UnitKind::Inductance)},
        {"C", unitCombo(kUnitC, UnitKind::Capacitance)},
        {"R", unitCombo(kUnitR, UnitKind::Resistance)},
        {"Freq", unitCombo(kUnitF, UnitKind::Frequency)},
    };
    for (const auto& [caption, combo] : unitCombos) {
        unitRow->addWidget(qv::ui::makeLabel(caption));
        unitRow->addWidget(combo, 1);
        unitRow->addSpacing(6);
    }
    QGroupBox* unitsBox = qv::ui::makeGroup("Единицы измерения", unitRow);

    auto* left = new QVBoxLayout;
    left->addLayout(parameters);
    left->addLayout(rhoRow);
    left->addWidget(unitsBox);
    left->addStretch(1);

    // The circuit, the phase unit and the formulas.
    auto* picture = new qv::ui::SvgPicture(139);
    picture->setMinimumSize(240, 140);

    auto* phaseButtons = new QButtonGroup(this);
    auto* phaseRadios = new QHBoxLayout;
    phaseRadios->addWidget(qv::ui::makeRadio(kRadians, kRadiansCaption, phaseButtons));
    phaseRadios->addWidget(qv::ui::makeRadio(kDegrees, kDegreesCaption, phaseButtons));
    phaseRadios->addStretch(1);
    phaseRadios->addWidget(qv::ui::makeButton(kFormulas, "Формулы"));
    auto* phase = new QVBoxLayout;
    phase->addWidget(qv::ui::makeLabel("Фаза"));
    phase->addLayout(phaseRadios);

    auto* right = new QVBoxLayout;
    right->addWidget(picture, 1);
    right->addLayout(phase);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(right, 2);

    // The single frequency point.
    auto* pointGrid = new QGridLayout;
    pointGrid->addWidget(qv::ui::makeLabel("Freq"), 0, 0, Qt::AlignRight);
    pointGrid->addWidget(qv::ui::makeEdit(kPointFreq), 0, 1);
    pointGrid->addWidget(qv::ui::makeButton(kPointCalculate, "Calculate"), 0, 2, 1, 2);
    const char* const resultLabels[5] = {"Im Z ", "Re Z", "| Z |", "Phase", "Uc/U0"};
    const int resultIds[5] = {kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointUcU0};
    for (int i = 0; i < 5; ++i) {
        int row = 1 + i / 2, column = (i % 2) * 2;
        pointGrid->addWidget(qv::ui::makeLabel(resultLabels[i]), row, column, Qt::AlignRight);
        pointGrid->addWidget(qv::ui::makeEdit(resultIds[i], true), row, column + 1);
    }
    pointGrid->setColumnStretch(1, 1);
    pointGrid->setColumnStretch(3, 1);
    pointGrid->setRowStretch(4, 1);
    QGroupBox* pointBox = qv::ui::makeGroup("Calc At Freq point", pointGrid);

    // The sweep: range, scale, graph content, graph and file.
    auto* rangeGrid = new QGridLayout;
    rangeGrid->addWidget(qv::ui::makeLabel("Start Freq"), 0, 0, Qt::AlignRight);
    rangeGrid->addWidget(qv::ui::makeEdit(kStart), 0, 1);
    rangeGrid->addWidget(qv::ui::makeLabel("End Freq"), 1, 0, Qt::AlignRight);
    rangeGrid->addWidget(qv::ui::makeEdit(kEnd), 1, 1);
    rangeGrid->addWidget(qv::ui::makeLabel("Num Points"), 2, 0, Qt::AlignRight);
    QLineEdit* points = qv::ui::makeEdit(kPoints);
    qv::ui::acceptDigitsOnly(points);
    rangeGrid->addWidget(points, 2, 1);

    auto* scaleButtons = new QButtonGroup(this);
    auto* scale = new QVBoxLayout;
    scale->addWidget(qv::ui::makeRadio(kScaleLin, "Lin", scaleButtons));
    scale->addWidget(qv::ui::makeRadio(kScaleLog, "Log", scaleButtons));
    QGroupBox* scaleBox = qv::ui::makeGroup("Freq Scale", scale);

    auto* rangeAndScale = new QHBoxLayout;
    rangeAndScale->addLayout(rangeGrid, 1);
    rangeAndScale->addWidget(scaleBox);

    auto* contentButtons = new QButtonGroup(this);
    auto* content = new QVBoxLayout;
    content->addWidget(qv::ui::makeRadio(kGraphZPhase, "Вывод | Z |  и фазы", contentButtons));
    content->addWidget(qv::ui::makeRadio(kGraphUcPhase, "Вывод Uc/U0  и фазы", contentButtons));
    content->addWidget(qv::ui::makeRadio(kGraphZUc, "Вывод | Z |  и Uc/U0", contentButtons));

    auto* sweepButtons = new QHBoxLayout;
    sweepButtons->addStretch(1);
    sweepButtons->addWidget(qv::ui::makeButton(kShowGraph, "Show Graph"));
    sweepButtons->addWidget(qv::ui::makeButton(kCreateFile, "Create File"));

    auto* sweep = new QVBoxLayout;
    sweep->addLayout(rangeAndScale);
    sweep->addLayout(content);
    sweep->addStretch(1);
    sweep->addLayout(sweepButtons);
    QGroupBox* sweepBox = qv::ui::makeGroup("Graph View", sweep);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(pointBox, 1);
    bottom->addWidget(sweepBox, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(bottom, 1);

    bind(model_);
}

}  // namespace qv::resonance
