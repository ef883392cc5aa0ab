/*
 * Builds the widgets of the tab and connects them to ResModel. One function per calculator creates
 * its group box, giving every control the id under which the model knows it. Each focusable
 * control passes through the shared TabOrder as it is created, so the order of the calls is the
 * keyboard order, across sections as well as inside them. The constructor places the boxes in
 * three rows, applies the tab order and binds the model last, when the widgets for its ids exist.
 * No calculation happens here; texts and read-only states that depend on a mode come from the
 * model.
 */
#include "resistors/res_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "core/translation.h"
#include "resistors/res_units.h"
#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::resistors {

namespace {

using namespace res_ids;
namespace captions = res_captions;
using qv::ui::TabOrder;

// The fields shown with four significant digits.
QLineEdit* shortEdit(int id, bool readOnly = false) {
    QLineEdit* edit = qv::ui::makeEdit(id, readOnly, qv::ui::widestNumber(4));
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return edit;
}

const QSize kPictureMinimum(120, 70);

// Takes the captions in scale order, so the chosen index is the one the model passes to toSI.
QComboBox* unitCombo(int id, const UnitScale& scale) { return qv::ui::makeFittedCombo(id, scale.captions()); }

// Series and parallel: R1, R2 and the two equivalents, the modes, the sketches.
QGroupBox* seriesParallelSection(TabOrder& visit, QObject* owner) {
    auto* serParFields = new QGridLayout;
    const char* serParLabels[] = {"R1", "R2", captions::kRser, captions::kRpar};
    const int serParIds[] = {kSerParR1, kSerParR2, kSerParRser, kSerParRpar};
    for (int i = 0; i < 4; ++i) {
        // No field is made read-only here, since the model locks R2, Rser and Rpar according to
        // the mode.
        QLineEdit* edit = visit(shortEdit(serParIds[i]));
        serParFields->addWidget(qv::ui::makeFieldLabel(serParLabels[i], edit), i, 0);
        serParFields->addWidget(edit, i, 1);
        serParFields->addWidget(qv::ui::makeUnitLabel(serParIds[i]), i, 2);
    }
    // Makes the three radios exclusive among themselves, apart from those of the Ohm's law
    // section.
    auto* serParModes = new QButtonGroup(owner);
    auto* serParRadios = new QVBoxLayout;
    const int serParModeIds[] = {kSerParMode0, kSerParMode1, kSerParMode2};
    for (int i = 0; i < 3; ++i)
        serParRadios->addWidget(visit(qv::ui::makeRadio(serParModeIds[i], captions::kSerParModes[i], serParModes)));
    // The stretch takes the spare height, which keeps the radios at the top and the button at the
    // bottom.
    serParRadios->addStretch(1);
    serParRadios->addWidget(visit(qv::ui::makeButton(kSerParCalculate, captions::kCalculate)), 0, Qt::AlignLeft);
    auto* serParTop = new QHBoxLayout;
    serParTop->addLayout(serParFields);
    serParTop->addSpacing(8);
    serParTop->addLayout(serParRadios, 1);
    auto* serParPictures = new QHBoxLayout;
    serParPictures->addWidget(qv::ui::makePicture(kSeriesPicture, kPictureMinimum), 1);
    serParPictures->addWidget(qv::ui::makePicture(kParallelPicture, kPictureMinimum), 1);
    auto* serParColumn = new QVBoxLayout;
    serParColumn->addLayout(serParTop);
    // Spare height goes to the sketches, while the fields above keep their natural height.
    serParColumn->addLayout(serParPictures, 1);
    return qv::ui::makeGroup(captions::kSerParGroup, serParColumn);
}

// Triangle and star: the two triples with the conversion buttons between them, the sketches below.
QGroupBox* deltaStarSection(TabOrder& visit) {
    auto* deltaStarGrid = new QGridLayout;
    deltaStarGrid->addWidget(qv::ui::makeLabel(captions::kTriangle), 0, 1, Qt::AlignCenter);
    deltaStarGrid->addWidget(qv::ui::makeLabel(captions::kStar), 0, 5, Qt::AlignCenter);
    const int triangleIds[] = {kTriangleR1, kTriangleR2, kTriangleR3};
    const int starIds[] = {kStarR1, kStarR2, kStarR3};
    const char* rLabels[] = {"R1", "R2", "R3"};
    // Columns: label, field, unit of the triangle; the buttons; label, field, unit of the star.
    auto addResistor = [&](int id, const char* label, int row, int column) {
        QLineEdit* edit = visit(shortEdit(id));
        deltaStarGrid->addWidget(qv::ui::makeFieldLabel(label, edit), row, column);
        deltaStarGrid->addWidget(edit, row, column + 1);
        deltaStarGrid->addWidget(qv::ui::makeUnitLabel(id), row, column + 2);
    };
    for (int i = 0; i < 3; ++i) addResistor(triangleIds[i], rLabels[i], i + 1, 0);
    // Created between the two triples so that the Tab key goes from the triangle over the buttons
    // to the star.
    deltaStarGrid->addWidget(visit(qv::ui::makeButton(kDeltaToStar, captions::kDeltaToStar)), 1, 3);
    deltaStarGrid->addWidget(visit(qv::ui::makeButton(kStarToDelta, captions::kStarToDelta)), 2, 3);
    for (int i = 0; i < 3; ++i) addResistor(starIds[i], rLabels[i], i + 1, 4);
    // Column 7 is empty and takes the spare width, so the other columns stay together at the left.
    deltaStarGrid->setColumnStretch(7, 1);
    auto* deltaStarPictures = new QHBoxLayout;
    deltaStarPictures->addWidget(qv::ui::makePicture(kTrianglePicture, kPictureMinimum), 1);
    deltaStarPictures->addWidget(qv::ui::makePicture(kStarPicture, kPictureMinimum), 1);
    auto* deltaStarColumn = new QVBoxLayout;
    deltaStarColumn->addLayout(deltaStarGrid);
    deltaStarColumn->addLayout(deltaStarPictures, 1);
    return qv::ui::makeGroup(captions::kDeltaStarGroup, deltaStarColumn);
}

// Resistance to conductance.
QGroupBox* conductanceSection(TabOrder& visit) {
    auto* conductanceGrid = new QGridLayout;
    QLineEdit* resistance = visit(shortEdit(kResistance));
    QLabel* resistanceLabel = qv::ui::makeLabel(captions::kResistance);
    qv::ui::labelField(resistanceLabel, resistance);
    // The caption spans both columns because it is longer than the field below it; otherwise it
    // would widen column 0 and push the unit label away from the conductance field.
    conductanceGrid->addWidget(resistanceLabel, 0, 0, 1, 2);
    conductanceGrid->addWidget(resistance, 1, 0, Qt::AlignLeft);
    // Read-only from the start, as this value is a result in every case; the model sets the same
    // state in initDialog.
    QLineEdit* conductance = visit(shortEdit(kConductance, true));
    QLabel* conductanceLabel = qv::ui::makeLabel(captions::kConductance);
    qv::ui::labelField(conductanceLabel, conductance);
    conductanceGrid->addWidget(conductanceLabel, 2, 0, 1, 2);
    conductanceGrid->addWidget(conductance, 3, 0, Qt::AlignLeft);
    conductanceGrid->addWidget(qv::ui::makeUnitLabel(kConductance), 3, 1, Qt::AlignLeft);
    conductanceGrid->addWidget(visit(qv::ui::makeButton(kConductanceCalculate, captions::kCalculate)), 4, 0, 1, 2,
                               Qt::AlignLeft);
    conductanceGrid->setColumnStretch(1, 1);
    // Row 5 is empty and collects the spare height when the neighbouring group is taller.
    conductanceGrid->setRowStretch(5, 1);
    return qv::ui::makeGroup(captions::kConductanceGroup, conductanceGrid);
}

// Ohm's law and power: the four quantities, the six directions, the command.
QGroupBox* ohmSection(TabOrder& visit, QObject* owner) {
    auto* ohmFields = new QGridLayout;
    // Must keep the order of kOhmFields, which supplies the label for the same index.
    const int ohmIds[] = {kOhmR, kOhmU, kOhmI, kOhmPow};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* edit = visit(shortEdit(ohmIds[i]));
        ohmFields->addWidget(qv::ui::makeFieldLabel(captions::kOhmFields[i], edit), i, 0);
        ohmFields->addWidget(edit, i, 1);
    }
    auto* ohmModes = new QButtonGroup(owner);
    auto* ohmRadios = new QGridLayout;
    const int ohmModeIds[] = {kOhmMode0, kOhmMode1, kOhmMode2, kOhmMode3, kOhmMode4, kOhmMode5};
    // Fills the grid downwards, three radios to a column: mode 4 gets row 4 % 3 = 1 and column 4 /
    // 3 = 1. The Tab key therefore runs down the first column before the second.
    for (int i = 0; i < 6; ++i)
        ohmRadios->addWidget(visit(qv::ui::makeRadio(ohmModeIds[i], captions::kOhmModes[i], ohmModes)), i % 3,
                             i / 3);
    ohmRadios->addWidget(visit(qv::ui::makeButton(kOhmCalculate, captions::kCalculate)), 3, 0, Qt::AlignLeft);
    ohmRadios->setColumnStretch(2, 1);
    auto* ohmRow = new QHBoxLayout;
    ohmRow->addLayout(ohmFields);
    ohmRow->addSpacing(8);
    ohmRow->addLayout(ohmRadios, 1);
    return qv::ui::makeGroup(captions::kOhmGroup, ohmRow);
}

// Thermal noise: three values with their units, the command, the two results.
QGroupBox* noiseSection(TabOrder& visit) {
    auto* noiseGrid = new QGridLayout;
    // Holds the scale by reference; the scales are function statics, so they outlive the table.
    struct NoiseInput {
        const char* caption;
        int edit;
        int unit;
        const UnitScale& scale;
    };
    const NoiseInput noiseInputs[] = {{captions::kNoiseR, kNoiseR, kNoiseRUnit, noiseResistanceScale()},
                                      {captions::kNoiseT, kNoiseT, kNoiseTScale, noiseTemperatureScale()},
                                      {captions::kNoiseBand, kNoiseBand, kNoiseBandUnit, noiseBandwidthScale()}};
    int noiseRow = 0;
    for (const NoiseInput& input : noiseInputs) {
        QLineEdit* edit = visit(qv::ui::makeEdit(input.edit));
        noiseGrid->addWidget(qv::ui::makeFieldLabel(input.caption, edit), noiseRow, 0);
        noiseGrid->addWidget(edit, noiseRow, 1);
        noiseGrid->addWidget(visit(unitCombo(input.unit, input.scale)), noiseRow, 2);
        ++noiseRow;
    }
    // Created after the inputs and before the results, which sets its place in the tab order; in
    // the grid it stands beside the first input, with the results in the two rows below.
    noiseGrid->addWidget(visit(qv::ui::makeButton(kNoiseCalculate, captions::kCalculate)), 0, 3, Qt::AlignLeft);
    // The sample text sets the width, so the field has room for a number of that length together
    // with its unit.
    QLineEdit* noiseVoltage = visit(qv::ui::makeEdit(kNoiseVoltage, true, withUnit("10000.00", QV_TR("мкВ"))));
    noiseGrid->addWidget(qv::ui::makeFieldLabel(captions::kNoiseVoltage, noiseVoltage), 1, 3);
    noiseGrid->addWidget(noiseVoltage, 1, 4);
    QLineEdit* noiseCurrent = visit(qv::ui::makeEdit(kNoiseCurrent, true, withUnit("10000.00", QV_TR("мкА"))));
    noiseGrid->addWidget(qv::ui::makeFieldLabel(captions::kNoiseCurrent, noiseCurrent), 2, 3);
    noiseGrid->addWidget(noiseCurrent, 2, 4);
    noiseGrid->setColumnMinimumWidth(3, 0);
    noiseGrid->setColumnStretch(5, 1);
    return qv::ui::makeGroup(captions::kNoiseGroup, noiseGrid);
}

}  // namespace

// The base class is constructed before model_, so host() can be called in the initializer list.
ResPage::ResPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    TabOrder visit;
    QGroupBox* serParBox = seriesParallelSection(visit, this);
    QGroupBox* deltaStarBox = deltaStarSection(visit);
    QGroupBox* conductanceBox = conductanceSection(visit);
    QGroupBox* ohmBox = ohmSection(visit, this);
    QGroupBox* noiseBox = noiseSection(visit);

    auto* windows = new QVBoxLayout;
    // Pushes the two buttons to the bottom of the column beside the noise group.
    windows->addStretch(1);
    windows->addWidget(visit(qv::ui::makeButton(kFormulas, captions::kFormulas)));
    windows->addWidget(visit(qv::ui::makeButton(kColourCode, captions::kColourCode)));

    auto* top = new QHBoxLayout;
    top->addWidget(serParBox, 1);
    top->addWidget(deltaStarBox, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(conductanceBox);
    middle->addWidget(ohmBox, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(noiseBox, 1);
    bottom->addLayout(windows);
    auto* page = new QVBoxLayout(this);
    // Only this row gets spare height, because it holds the sketches, which can use it.
    page->addLayout(top, 1);
    page->addLayout(middle);
    page->addLayout(bottom);

    // Has to follow the last visit, or the controls created later would be left out of the order.
    visit.apply();

    bind(model_);
}

}  // namespace qv::resistors
