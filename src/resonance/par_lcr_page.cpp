#include "resonance/par_lcr_page.h"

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

#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::resonance {

namespace {

using namespace par_lcr_ids;
using qv::ui::named;


}  // namespace

ParLcrPage::ParLcrPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(131, QStringLiteral("ParLCR"), hosts, parent), model_(host()) {
    // Widgets are created in the order the Tab key should visit them.

    // The calculated parameter and its edits.
    auto* calcGroup = new QButtonGroup(this);
    auto* calcGrid = new QGridLayout;
    calcGrid->addWidget(qv::ui::makeRadio(kCalcL, "L", calcGroup), 0, 0);
    calcGrid->addWidget(qv::ui::makeEdit(kL), 0, 1);
    calcGrid->addWidget(qv::ui::makeRadio(kCalcC, "C", calcGroup), 1, 0);
    calcGrid->addWidget(qv::ui::makeEdit(kC), 1, 1);
    calcGrid->addWidget(qv::ui::makeRadio(kCalcF, "F(F0)", calcGroup), 2, 0);
    calcGrid->addWidget(qv::ui::makeEdit(kF), 2, 1);
    calcGrid->setColumnStretch(1, 1);

    // The fixed one of Q and R.
    auto* fixedGroup = new QButtonGroup(this);
    auto* fixedGrid = new QGridLayout;
    fixedGrid->addWidget(qv::ui::makeRadio(kFixedQ, "Q", fixedGroup), 0, 0);
    fixedGrid->addWidget(qv::ui::makeEdit(kQ), 0, 1);
    fixedGrid->addWidget(qv::ui::makeRadio(kFixedR, "R", fixedGroup), 1, 0);
    fixedGrid->addWidget(qv::ui::makeEdit(kR), 1, 1);
    fixedGrid->setColumnStretch(1, 1);
    // The radio columns of both groups line up.
    const int radioWidth = QRadioButton(QStringLiteral("F(F0)")).sizeHint().width();
    calcGrid->setColumnMinimumWidth(0, radioWidth);
    fixedGrid->setColumnMinimumWidth(0, radioWidth);

    // Unit selectors; their items come from the model.
    auto* unitGrid = new QGridLayout;
    const struct {
        const char* caption;
        int id;
    } units[] = {{"L", kUnitL}, {"C", kUnitC}, {"R", kUnitR}, {"Freq", kUnitF}};
    for (int i = 0; i < 4; ++i) {
        unitGrid->addWidget(qv::ui::makeLabel(units[i].caption), i / 2, (i % 2) * 2);
        auto* combo = named(new QComboBox, units[i].id);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        unitGrid->addWidget(combo, i / 2, (i % 2) * 2 + 1);
    }
    unitGrid->setColumnStretch(1, 1);
    unitGrid->setColumnStretch(3, 1);

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(qv::ui::makeButton(kCalculate, "Calculate"));
    commandRow->addStretch(1);
    commandRow->addWidget(qv::ui::makeButton(kFormulas, "Формулы"));

    auto* left = new QVBoxLayout;
    left->addWidget(qv::ui::makeGroup("Calc. Par", calcGrid));
    left->addWidget(qv::ui::makeGroup("Fixed Par", fixedGrid));
    left->addWidget(qv::ui::makeGroup("Единицы измерения", unitGrid));
    left->addStretch(1);
    left->addLayout(commandRow);

    // The circuit and the resonance results.
    auto* picture = new qv::ui::SvgPicture(138);
    picture->setMinimumSize(240, 140);
    picture->setMaximumHeight(210);
    auto* resultGrid = new QGridLayout;
    const struct {
        const char* caption;
        int id;
    } results[] = {{"Rхар(sqrt(L/C))", kRho}, {"F0 (fund. freq)", kF0}, {"| Zmax |", kZmax},
                   {"F(Zmax)", kFZmax},       {"F low", kFLow},          {"F high", kFHigh}};
    int row = 0;
    for (const auto& r : results) {
        resultGrid->addWidget(qv::ui::makeLabel(r.caption), row, 0);
        resultGrid->addWidget(qv::ui::makeEdit(r.id, true), row, 1);
        ++row;
    }
    resultGrid->setColumnStretch(1, 1);

    auto* middle = new QVBoxLayout;
    middle->addWidget(picture, 1);
    middle->addSpacing(6);
    middle->addLayout(resultGrid);
    middle->addStretch(1);

    // One frequency point.
    auto* pointGrid = new QGridLayout;
    pointGrid->addWidget(qv::ui::makeLabel("Freq"), 0, 0);
    pointGrid->addWidget(qv::ui::makeEdit(kPointFreq), 0, 1);
    pointGrid->addWidget(qv::ui::makeButton(kPointCalculate, "Calculate"), 0, 2);
    const struct {
        const char* caption;
        int id;
    } point[] = {{"Im Z ", kPointImZ}, {"Re Z", kPointReZ}, {"| Z |", kPointModZ}, {"Phase", kPointPhase},
                 {"Ic/I0", kPointIcI0}};
    row = 1;
    for (const auto& p : point) {
        pointGrid->addWidget(qv::ui::makeLabel(p.caption), row, 0);
        pointGrid->addWidget(qv::ui::makeEdit(p.id, true), row, 1, 1, 2);
        ++row;
    }
    auto* phaseGroup = new QButtonGroup(this);
    auto* phaseRow = new QHBoxLayout;
    phaseRow->addWidget(qv::ui::makeRadio(kRadians, "Радианы", phaseGroup));
    phaseRow->addWidget(qv::ui::makeRadio(kDegrees, "Градусы", phaseGroup));
    phaseRow->addStretch(1);
    pointGrid->addWidget(qv::ui::makeLabel("Фаза"), row, 0, 1, 3);
    pointGrid->addLayout(phaseRow, row + 1, 0, 1, 3);
    pointGrid->setColumnStretch(1, 1);

    // The sweep: graph and file.
    auto* sweepGrid = new QGridLayout;
    sweepGrid->addWidget(qv::ui::makeLabel("Start Freq"), 0, 0);
    sweepGrid->addWidget(qv::ui::makeEdit(kStart), 0, 1);
    sweepGrid->addWidget(qv::ui::makeLabel("End Freq"), 1, 0);
    sweepGrid->addWidget(qv::ui::makeEdit(kEnd), 1, 1);
    sweepGrid->addWidget(qv::ui::makeLabel("Num Points"), 2, 0);
    QLineEdit* points = qv::ui::makeEdit(kPoints);
    qv::ui::acceptDigitsOnly(points);
    sweepGrid->addWidget(points, 2, 1);
    sweepGrid->setColumnStretch(1, 1);

    auto* scaleGroup = new QButtonGroup(this);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(qv::ui::makeRadio(kScaleLin, "Lin", scaleGroup));
    scaleRow->addWidget(qv::ui::makeRadio(kScaleLog, "Log", scaleGroup));
    scaleRow->addStretch(1);

    auto* contentGroup = new QButtonGroup(this);
    auto* contentColumn = new QVBoxLayout;
    contentColumn->addWidget(qv::ui::makeRadio(kGraphZPhase, "Вывод | Z |  и фазы", contentGroup));
    contentColumn->addWidget(qv::ui::makeRadio(kGraphIcPhase, "Вывод Ic/I0  и фазы", contentGroup));
    contentColumn->addWidget(qv::ui::makeRadio(kGraphZIc, "Вывод | Z |  и Ic/I0", contentGroup));

    auto* sweepButtons = new QHBoxLayout;
    sweepButtons->addWidget(qv::ui::makeButton(kShowGraph, "Show Graph"));
    sweepButtons->addWidget(qv::ui::makeButton(kCreateFile, "Create File"));
    sweepButtons->addStretch(1);

    auto* sweepColumn = new QVBoxLayout;
    sweepColumn->addLayout(sweepGrid);
    sweepColumn->addWidget(qv::ui::makeGroup("Freq Scale", scaleRow));
    sweepColumn->addLayout(contentColumn);
    sweepColumn->addLayout(sweepButtons);

    auto* right = new QVBoxLayout;
    right->addWidget(qv::ui::makeGroup("Calc At Freq point", pointGrid));
    right->addWidget(qv::ui::makeGroup("Graph View", sweepColumn));
    right->addStretch(1);

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 3);
    columns->addLayout(middle, 3);
    columns->addLayout(right, 4);

    bind(model_);
}

}  // namespace qv::resonance
