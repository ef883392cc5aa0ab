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
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ui/svg_picture.h"

namespace qv::resonance {

namespace {

using namespace par_lcr_ids;
using qv::ui::named;

QString tr8(const char* text) { return QString::fromUtf8(text); }

// Edits are sized for about twelve digits, so that "%.15g" values stay readable.
QLineEdit* edit(int id, bool readOnly = false) {
    auto* e = named(new QLineEdit, id);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000000")));
    e->setReadOnly(readOnly);
    return e;
}

QPushButton* button(int id, const char* caption) {
    auto* b = named(new QPushButton(tr8(caption)), id);
    b->setAutoDefault(false);
    return b;
}

QRadioButton* radio(int id, const char* caption, QButtonGroup* group) {
    auto* r = named(new QRadioButton(tr8(caption)), id);
    group->addButton(r);
    return r;
}

QLabel* label(const char* caption) { return new QLabel(tr8(caption)); }

QGroupBox* box(const char* title, QLayout* content) {
    auto* b = new QGroupBox(tr8(title));
    b->setLayout(content);
    return b;
}

}  // namespace

ParLcrPage::ParLcrPage(qv::ui::WindowServices& services, QWidget* parent)
    : PropertyPage(131, QStringLiteral("ParLCR"), services, parent), model_(*this) {
    // Widgets are created in the order the Tab key should visit them.

    // The calculated parameter and its edits.
    auto* calcGroup = new QButtonGroup(this);
    auto* calcGrid = new QGridLayout;
    calcGrid->addWidget(radio(kCalcL, "L", calcGroup), 0, 0);
    calcGrid->addWidget(edit(kL), 0, 1);
    calcGrid->addWidget(radio(kCalcC, "C", calcGroup), 1, 0);
    calcGrid->addWidget(edit(kC), 1, 1);
    calcGrid->addWidget(radio(kCalcF, "F(F0)", calcGroup), 2, 0);
    calcGrid->addWidget(edit(kF), 2, 1);
    calcGrid->setColumnStretch(1, 1);

    // The fixed one of Q and R.
    auto* fixedGroup = new QButtonGroup(this);
    auto* fixedGrid = new QGridLayout;
    fixedGrid->addWidget(radio(kFixedQ, "Q", fixedGroup), 0, 0);
    fixedGrid->addWidget(edit(kQ), 0, 1);
    fixedGrid->addWidget(radio(kFixedR, "R", fixedGroup), 1, 0);
    fixedGrid->addWidget(edit(kR), 1, 1);
    fixedGrid->setColumnStretch(1, 1);
    // The radio columns of both groups line up.
    const int radioWidth = QRadioButton(tr8("F(F0)")).sizeHint().width();
    calcGrid->setColumnMinimumWidth(0, radioWidth);
    fixedGrid->setColumnMinimumWidth(0, radioWidth);

    // Unit selectors; their items come from the model.
    auto* unitGrid = new QGridLayout;
    const struct {
        const char* caption;
        int id;
    } units[] = {{"L", kUnitL}, {"C", kUnitC}, {"R", kUnitR}, {"Freq", kUnitF}};
    for (int i = 0; i < 4; ++i) {
        unitGrid->addWidget(label(units[i].caption), i / 2, (i % 2) * 2);
        auto* combo = named(new QComboBox, units[i].id);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        unitGrid->addWidget(combo, i / 2, (i % 2) * 2 + 1);
    }
    unitGrid->setColumnStretch(1, 1);
    unitGrid->setColumnStretch(3, 1);

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(button(kCalculate, "Calculate"));
    commandRow->addStretch(1);
    commandRow->addWidget(button(kFormulas, "Формулы"));

    auto* left = new QVBoxLayout;
    left->addWidget(box("Calc. Par", calcGrid));
    left->addWidget(box("Fixed Par", fixedGrid));
    left->addWidget(box("Единицы измерения", unitGrid));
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
        resultGrid->addWidget(label(r.caption), row, 0);
        resultGrid->addWidget(edit(r.id, true), row, 1);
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
    pointGrid->addWidget(label("Freq"), 0, 0);
    pointGrid->addWidget(edit(kPointFreq), 0, 1);
    pointGrid->addWidget(button(kPointCalculate, "Calculate"), 0, 2);
    const struct {
        const char* caption;
        int id;
    } point[] = {{"Im Z ", kPointImZ}, {"Re Z", kPointReZ}, {"| Z |", kPointModZ}, {"Phase", kPointPhase},
                 {"Ic/I0", kPointIcI0}};
    row = 1;
    for (const auto& p : point) {
        pointGrid->addWidget(label(p.caption), row, 0);
        pointGrid->addWidget(edit(p.id, true), row, 1, 1, 2);
        ++row;
    }
    auto* phaseGroup = new QButtonGroup(this);
    auto* phaseRow = new QHBoxLayout;
    phaseRow->addWidget(radio(kRadians, "Радианы", phaseGroup));
    phaseRow->addWidget(radio(kDegrees, "Градусы", phaseGroup));
    phaseRow->addStretch(1);
    pointGrid->addWidget(label("Фаза"), row, 0, 1, 3);
    pointGrid->addLayout(phaseRow, row + 1, 0, 1, 3);
    pointGrid->setColumnStretch(1, 1);

    // The sweep: graph and file.
    auto* sweepGrid = new QGridLayout;
    sweepGrid->addWidget(label("Start Freq"), 0, 0);
    sweepGrid->addWidget(edit(kStart), 0, 1);
    sweepGrid->addWidget(label("End Freq"), 1, 0);
    sweepGrid->addWidget(edit(kEnd), 1, 1);
    sweepGrid->addWidget(label("Num Points"), 2, 0);
    QLineEdit* points = edit(kPoints);
    points->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), points));
    sweepGrid->addWidget(points, 2, 1);
    sweepGrid->setColumnStretch(1, 1);

    auto* scaleGroup = new QButtonGroup(this);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(radio(kScaleLin, "Lin", scaleGroup));
    scaleRow->addWidget(radio(kScaleLog, "Log", scaleGroup));
    scaleRow->addStretch(1);

    auto* contentGroup = new QButtonGroup(this);
    auto* contentColumn = new QVBoxLayout;
    contentColumn->addWidget(radio(kGraphZPhase, "Вывод | Z |  и фазы", contentGroup));
    contentColumn->addWidget(radio(kGraphIcPhase, "Вывод Ic/I0  и фазы", contentGroup));
    contentColumn->addWidget(radio(kGraphZIc, "Вывод | Z |  и Ic/I0", contentGroup));

    auto* sweepButtons = new QHBoxLayout;
    sweepButtons->addWidget(button(kShowGraph, "Show Graph"));
    sweepButtons->addWidget(button(kCreateFile, "Create File"));
    sweepButtons->addStretch(1);

    auto* sweepColumn = new QVBoxLayout;
    sweepColumn->addLayout(sweepGrid);
    sweepColumn->addWidget(box("Freq Scale", scaleRow));
    sweepColumn->addLayout(contentColumn);
    sweepColumn->addLayout(sweepButtons);

    auto* right = new QVBoxLayout;
    right->addWidget(box("Calc At Freq point", pointGrid));
    right->addWidget(box("Graph View", sweepColumn));
    right->addStretch(1);

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 3);
    columns->addLayout(middle, 3);
    columns->addLayout(right, 4);

    bind(model_);
}

}  // namespace qv::resonance
