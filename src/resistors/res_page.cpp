/*
 * Builds the widgets of the tab, group by group, and hands them to the model. Each control is
 * created under the id that the model uses for it, and no calculation takes place here. While the
 * groups are laid out, the controls are also collected in a list that later becomes the Tab key
 * order. The groups are then nested into three rows on the page, the Tab order is applied, and
 * bind connects the finished page to the model.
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

#include "resistors/res_units.h"
#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::resistors {

namespace {

using namespace res_ids;
namespace captions = res_captions;

// The fields shown with four significant digits.
QLineEdit* shortEdit(int id, bool readOnly = false) {
    // The width is taken from the widest number of four digits, and the fixed policy below stops
    // the layout from stretching the field.
    QLineEdit* edit = qv::ui::makeEdit(id, readOnly, qv::ui::widestNumber(4));
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return edit;
}

// A lower limit for the sketches; their stretch factors let them grow beyond it.
const QSize kPictureMinimum(120, 70);

// Takes the captions from the same scales that the model converts with, so a selected index means
// the same unit in both.
QComboBox* unitCombo(int id, const UnitScale& scale) { return qv::ui::makeFittedCombo(id, scale.captions()); }

}  // namespace

// The base class is constructed before model_, so host() can already be called in the initializer.
ResPage::ResPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialog, QString::fromUtf8(captions::kCaption), hosts, parent), model_(host()) {
    // The order in which the Tab key visits the controls, filled as they are laid out.
    std::vector<QWidget*> tabOrder;
    // Returns the widget with its own type, so that a call can be wrapped around a creation inside
    // addWidget. The order of these calls, not the grid position, decides the Tab order; a control
    // added without it would be left out of the chain.
    auto visit = [&tabOrder](auto* widget) {
        tabOrder.push_back(widget);
        return widget;
    };

    // Series and parallel: R1, R2 and the two equivalents, the modes, the sketches.
    auto* serParFields = new QGridLayout;
    const char* serParLabels[] = {"R1", "R2", captions::kRser, captions::kRpar};
    const int serParIds[] = {kSerParR1, kSerParR2, kSerParRser, kSerParRpar};
    for (int i = 0; i < 4; ++i) {
        serParFields->addWidget(qv::ui::makeFieldLabel(serParLabels[i]), i, 0);
        // The edits start out editable; ResModel locks those that the current mode does not take
        // as input.
        serParFields->addWidget(visit(shortEdit(serParIds[i])), i, 1);
    }
    // The button group makes the three radio buttons exclusive among themselves. The Ohm modes
    // need a group of their own, or the two choices would interfere.
    auto* serParModes = new QButtonGroup(this);
    auto* serParRadios = new QVBoxLayout;
    const int serParModeIds[] = {kSerParMode0, kSerParMode1, kSerParMode2};
    for (int i = 0; i < 3; ++i)
        serParRadios->addWidget(visit(qv::ui::makeRadio(serParModeIds[i], captions::kSerParModes[i], serParModes)));
    // The stretch takes up the spare height and pushes the Calculate button to the bottom of the
    // column.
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
    // The sketches receive the extra height when the group grows, while the fields above keep
    // theirs.
    serParColumn->addLayout(serParPictures, 1);
    QGroupBox* serParBox = qv::ui::makeGroup(captions::kSerParGroup, serParColumn);

    // Triangle and star: the two triples with the conversion buttons between them, the sketches below.
    auto* deltaStarGrid = new QGridLayout;
    deltaStarGrid->addWidget(qv::ui::makeLabel(captions::kTriangle), 0, 1, Qt::AlignCenter);
    deltaStarGrid->addWidget(qv::ui::makeLabel(captions::kStar), 0, 4, Qt::AlignCenter);
    const int triangleIds[] = {kTriangleR1, kTriangleR2, kTriangleR3};
    const int starIds[] = {kStarR1, kStarR2, kStarR3};
    const char* rLabels[] = {"R1", "R2", "R3"};
    // The two triples are filled in separate loops with the buttons between them, so that Tab goes
    // down the triangle, over both buttons and then down the star. One shared loop would jump from
    // side to side.
    for (int i = 0; i < 3; ++i) {
        deltaStarGrid->addWidget(qv::ui::makeFieldLabel(rLabels[i]), i + 1, 0);
        deltaStarGrid->addWidget(visit(shortEdit(triangleIds[i])), i + 1, 1);
    }
    deltaStarGrid->addWidget(visit(qv::ui::makeButton(kDeltaToStar, captions::kDeltaToStar)), 1, 2);
    deltaStarGrid->addWidget(visit(qv::ui::makeButton(kStarToDelta, captions::kStarToDelta)), 2, 2);
    for (int i = 0; i < 3; ++i) {
        deltaStarGrid->addWidget(qv::ui::makeFieldLabel(rLabels[i]), i + 1, 3);
        deltaStarGrid->addWidget(visit(shortEdit(starIds[i])), i + 1, 4);
    }
    // Column 5 is empty and absorbs the spare width, which keeps the fields and buttons together
    // on the left.
    deltaStarGrid->setColumnStretch(5, 1);
    auto* deltaStarPictures = new QHBoxLayout;
    deltaStarPictures->addWidget(qv::ui::makePicture(kTrianglePicture, kPictureMinimum), 1);
    deltaStarPictures->addWidget(qv::ui::makePicture(kStarPicture, kPictureMinimum), 1);
    auto* deltaStarColumn = new QVBoxLayout;
    deltaStarColumn->addLayout(deltaStarGrid);
    deltaStarColumn->addLayout(deltaStarPictures, 1);
    QGroupBox* deltaStarBox = qv::ui::makeGroup(captions::kDeltaStarGroup, deltaStarColumn);

    // Resistance to conductance.
    auto* conductanceGrid = new QGridLayout;
    conductanceGrid->addWidget(qv::ui::makeLabel(captions::kResistance), 0, 0);
    conductanceGrid->addWidget(visit(shortEdit(kResistance)), 1, 0, Qt::AlignLeft);
    conductanceGrid->addWidget(qv::ui::makeLabel(captions::kConductance), 2, 0);
    // Locked from creation, since no mode turns the conductance into an input.
    conductanceGrid->addWidget(visit(shortEdit(kConductance, true)), 3, 0, Qt::AlignLeft);
    conductanceGrid->addWidget(visit(qv::ui::makeButton(kConductanceCalculate, captions::kCalculate)), 4, 0,
                               Qt::AlignLeft);
    // The empty row below the button takes the spare height, so the rows above stay close
    // together.
    conductanceGrid->setRowStretch(5, 1);
    QGroupBox* conductanceBox = qv::ui::makeGroup(captions::kConductanceGroup, conductanceGrid);

    // Ohm's law and power: the four quantities, the six directions, the command.
    auto* ohmFields = new QGridLayout;
    // Must stay in the order of captions::kOhmFields, because one index picks both the label and
    // the id.
    const int ohmIds[] = {kOhmR, kOhmU, kOhmI, kOhmPow};
    for (int i = 0; i < 4; ++i) {
        ohmFields->addWidget(qv::ui::makeFieldLabel(captions::kOhmFields[i]), i, 0);
        ohmFields->addWidget(visit(shortEdit(ohmIds[i])), i, 1);
    }
    auto* ohmModes = new QButtonGroup(this);
    auto* ohmRadios = new QGridLayout;
    const int ohmModeIds[] = {kOhmMode0, kOhmMode1, kOhmMode2, kOhmMode3, kOhmMode4, kOhmMode5};
    // Fills columns from the top: i = 4 gives row 4 % 3 = 1 and column 4 / 3 = 1. Tab therefore
    // goes through the modes in their numeric order.
    for (int i = 0; i < 6; ++i)
        ohmRadios->addWidget(visit(qv::ui::makeRadio(ohmModeIds[i], captions::kOhmModes[i], ohmModes)), i % 3,
                             i / 3);
    // Row 3 is the first one free below the three rows of radio buttons.
    ohmRadios->addWidget(visit(qv::ui::makeButton(kOhmCalculate, captions::kCalculate)), 3, 0, Qt::AlignLeft);
    ohmRadios->setColumnStretch(2, 1);
    auto* ohmRow = new QHBoxLayout;
    ohmRow->addLayout(ohmFields);
    ohmRow->addSpacing(8);
    ohmRow->addLayout(ohmRadios, 1);
    QGroupBox* ohmBox = qv::ui::makeGroup(captions::kOhmGroup, ohmRow);

    // Thermal noise: three values with their units, the command, the two results.
    auto* noiseGrid = new QGridLayout;
    noiseGrid->addWidget(qv::ui::makeFieldLabel(captions::kNoiseR), 0, 0);
    noiseGrid->addWidget(visit(qv::ui::makeEdit(kNoiseR)), 0, 1);
    noiseGrid->addWidget(visit(unitCombo(kNoiseRUnit, noiseResistanceScale())), 0, 2);
    noiseGrid->addWidget(qv::ui::makeFieldLabel(captions::kNoiseT), 1, 0);
    noiseGrid->addWidget(visit(qv::ui::makeEdit(kNoiseT)), 1, 1);
    noiseGrid->addWidget(visit(unitCombo(kNoiseTScale, noiseTemperatureScale())), 1, 2);
    noiseGrid->addWidget(qv::ui::makeFieldLabel(captions::kNoiseBand), 2, 0);
    noiseGrid->addWidget(visit(qv::ui::makeEdit(kNoiseBand)), 2, 1);
    noiseGrid->addWidget(visit(unitCombo(kNoiseBandUnit, noiseBandwidthScale())), 2, 2);
    noiseGrid->addWidget(visit(qv::ui::makeButton(kNoiseCalculate, captions::kCalculate)), 0, 3, Qt::AlignLeft);
    noiseGrid->addWidget(qv::ui::makeFieldLabel(captions::kNoiseVoltage), 1, 3);
    // The sample text sets the width. It leaves room for four digits before the point, which
    // noiseText can produce: 5 V appears as 5000.00 in millivolts.
    noiseGrid->addWidget(visit(qv::ui::makeEdit(kNoiseVoltage, true, "10000.00 мкВ")), 1, 4);
    noiseGrid->addWidget(qv::ui::makeFieldLabel(captions::kNoiseCurrent), 2, 3);
    noiseGrid->addWidget(visit(qv::ui::makeEdit(kNoiseCurrent, true, "10000.00 мкА")), 2, 4);
    noiseGrid->setColumnMinimumWidth(3, 0);
    noiseGrid->setColumnStretch(5, 1);
    QGroupBox* noiseBox = qv::ui::makeGroup(captions::kNoiseGroup, noiseGrid);

    // The leading stretch moves the two buttons to the bottom of the column, beside the noise
    // group.
    auto* windows = new QVBoxLayout;
    windows->addStretch(1);
    windows->addWidget(visit(qv::ui::makeButton(kFormulas, captions::kFormulas)));
    windows->addWidget(visit(qv::ui::makeButton(kColourCode, captions::kColourCode)));

    auto* top = new QHBoxLayout;
    top->addWidget(serParBox, 1);
    top->addWidget(deltaStarBox, 1);
    auto* middle = new QHBoxLayout;
    // Without a stretch factor this group keeps its preferred width, and the Ohm group takes the
    // rest of the row.
    middle->addWidget(conductanceBox);
    middle->addWidget(ohmBox, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(noiseBox, 1);
    bottom->addLayout(windows);
    // Installing the layout on the page makes the page the parent of the widgets placed in it, so
    // they are destroyed with it.
    auto* page = new QVBoxLayout(this);
    // The top row alone has a stretch factor, so extra window height goes to the groups with
    // sketches.
    page->addLayout(top, 1);
    page->addLayout(middle);
    page->addLayout(bottom);

    // Links each control to the one before it, which is why the index starts at 1. It has to
    // follow the layout work, because Qt needs both widgets of a pair in the same window.
    for (size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Comes last, when every control that the model addresses by id has been created and placed.
    bind(model_);
}

}  // namespace qv::resistors
