/*
 * Builds the widgets of the tab and hands them to the model. Three functions each create one group
 * box, giving the widgets the ids through which the model reaches them and passing the input
 * widgets to a shared TabOrder. The constructor places the boxes, applies the tab order and binds
 * the model last. No calculation happens here; texts that depend on the mode are only given a
 * first value, which the model replaces.
 */
#include "geometry/geometry_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::geometry {

namespace {

using namespace geometry_ids;
namespace captions = geometry_captions;
using qv::ui::named;
using qv::ui::TabOrder;

const QSize kPictureMinimum(180, 110);

// Circle and sphere: the given quantity, the six quantities, the commands.
QGroupBox* circleSection(TabOrder& visit) {
    auto* circleGrid = new QGridLayout;
    QComboBox* circleGiven = visit(qv::ui::makeFittedCombo(kCircleGiven, captions::kCircleItems));
    QLabel* circleGivenLabel = qv::ui::makeLabel(captions::kGivenParameter);
    qv::ui::labelField(circleGivenLabel, circleGiven);
    circleGrid->addWidget(circleGivenLabel, 0, 0, 1, 2);
    circleGrid->addWidget(circleGiven, 1, 0, 1, 2);
    // Must stay in the order of kCircleItems, because caption i becomes the label of field i.
    const int circleFields[] = {kRadius, kDiameter, kCircumference, kCircleArea, kSphereSurface, kSphereVolume};
    for (int i = 0; i < 6; ++i) {
        QLineEdit* field = visit(qv::ui::makeEdit(circleFields[i]));
        // The two combo rows come first, so field i sits in row 2 + i: radius in row 2, volume in
        // row 7, and the buttons in row 8.
        circleGrid->addWidget(qv::ui::makeFieldLabel(captions::kCircleItems[static_cast<size_t>(i)], field), 2 + i, 0);
        circleGrid->addWidget(field, 2 + i, 1);
    }
    auto* circleButtons = new QHBoxLayout;
    circleButtons->addWidget(visit(qv::ui::makeButton(kCircleCalculate, captions::kCalculate)));
    circleButtons->addStretch(1);
    circleButtons->addWidget(visit(qv::ui::makeButton(kCircleFormulas, captions::kFormulas)));
    circleGrid->addLayout(circleButtons, 8, 0, 1, 2);
    circleGrid->setColumnStretch(1, 1);
    // Row 9 holds nothing and takes the spare height, which keeps the fields together at the top.
    circleGrid->setRowStretch(9, 1);
    return qv::ui::makeGroup(captions::kCircleGroup, circleGrid);
}

// Cartesian and polar coordinates: the mode, X, Y, R, F and the angle unit beside the picture.
QGroupBox* polarSection(TabOrder& visit) {
    auto* polarGrid = new QGridLayout;
    QComboBox* polarMode = visit(qv::ui::makeFittedCombo(kPolarMode, captions::kPolarItems));
    QLabel* polarModeLabel = qv::ui::makeLabel(captions::kGivenParameters);
    qv::ui::labelField(polarModeLabel, polarMode);
    polarGrid->addWidget(polarModeLabel, 0, 0, 1, 3);
    polarGrid->addWidget(polarMode, 1, 0, 1, 3);
    const int polarFields[] = {kX, kY, kPolarR, kPolarF};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* field = visit(qv::ui::makeEdit(polarFields[i]));
        polarGrid->addWidget(qv::ui::makeFieldLabel(captions::kPolarLabels[static_cast<size_t>(i)], field), 2 + i, 0);
        polarGrid->addWidget(field, 2 + i, 1);
    }
    // Row 5 is the row of F (index 3, 2 + 3), so the unit note stands beside the angle. It carries
    // an id because the model changes its text with the radians box.
    polarGrid->addWidget(named(qv::ui::makeLabel(captions::kPolarNoteDegrees), kPolarUnitNote), 5, 2);
    polarGrid->addWidget(visit(qv::ui::makeCheck(kPolarRadians, captions::kRadians)), 6, 1);
    // The left alignment keeps the button at its own width instead of stretching it over both
    // columns.
    polarGrid->addWidget(visit(qv::ui::makeButton(kPolarCalculate, captions::kCalculate)), 7, 0, 1, 2,
                         Qt::AlignLeft);
    polarGrid->setColumnStretch(1, 1);
    polarGrid->setRowStretch(8, 1);
    auto* polarRow = new QHBoxLayout;
    polarRow->addLayout(polarGrid, 1);
    polarRow->addWidget(qv::ui::makePicture(kPolarPicture, kPictureMinimum), 1);
    return qv::ui::makeGroup(captions::kPolarGroup, polarRow);
}

// Rectangle and square: the given pair, the square mode, six fields in
// two columns (read across, in layout order), the angle unit, the command.
QGroupBox* rectangleSection(TabOrder& visit) {
    auto* givenRow = new QHBoxLayout;
    // Starts with the rectangle's items; the model exchanges them for the square's when the mode
    // changes.
    QComboBox* rectGiven = visit(qv::ui::makeFittedCombo(kRectGiven, captions::kRectangleItems));
    QLabel* rectGivenLabel = qv::ui::makeLabel(captions::kGivenParameter);
    qv::ui::labelField(rectGivenLabel, rectGiven);
    givenRow->addWidget(rectGivenLabel);
    givenRow->addWidget(rectGiven, 1);
    givenRow->addSpacing(12);
    givenRow->addWidget(visit(qv::ui::makeCheck(kSquare, captions::kSquare)));
    auto* rectGrid = new QGridLayout;
    for (size_t i = 0; i < kRectFields.size(); ++i) {
        // Two fields per row, each taking a label column and a field column: i = 3 gives row 1,
        // column 2 for the label and column 3 for the field.
        const int row = static_cast<int>(i / 2), column = static_cast<int>(i % 2) * 2;
        QLineEdit* field = visit(qv::ui::makeEdit(kRectFields[i]));
        // The label gets an id of its own so that the model can rename it for the square.
        rectGrid->addWidget(named(qv::ui::makeFieldLabel(captions::kRectangleLabels[i], field), kRectLabels[i]), row,
                            column);
        rectGrid->addWidget(field, row, column + 1);
    }
    rectGrid->setColumnStretch(1, 1);
    rectGrid->setColumnStretch(3, 1);
    // The label columns keep the width of the longest caption of both layouts,
    // so that the fields stay in place when the square relabels them.
    for (int column = 0; column < 2; ++column) {
        int width = 0;
        // Steps by two because labels 0, 2, 4 share the left column and 1, 3, 5 the right. Each
        // label is made only to ask for its size; it has no parent to delete it, so the unique_ptr
        // does.
        for (size_t i = static_cast<size_t>(column); i < kRectLabels.size(); i += 2)
            for (const char* caption : {captions::kRectangleLabels[i], captions::kSquareLabels[i]})
                width = std::max(width, std::unique_ptr<QLabel>(qv::ui::makeFieldLabel(caption))->sizeHint().width());
        // The label columns of the grid are 0 and 2, hence the doubling.
        rectGrid->setColumnMinimumWidth(column * 2, width);
    }
    auto* rectButtons = new QHBoxLayout;
    rectButtons->addWidget(visit(qv::ui::makeCheck(kRectRadians, captions::kRadians)));
    rectButtons->addStretch(1);
    rectButtons->addWidget(visit(qv::ui::makeButton(kRectCalculate, captions::kCalculate)));
    auto* rectLeft = new QVBoxLayout;
    rectLeft->addLayout(givenRow);
    rectLeft->addLayout(rectGrid);
    // The stretch takes the spare height and so holds the radians box and the button at the
    // bottom, level with the end of the picture.
    rectLeft->addStretch(1);
    rectLeft->addLayout(rectButtons);
    auto* rectRow = new QHBoxLayout;
    // The fields get two parts of the width and the picture one.
    rectRow->addLayout(rectLeft, 2);
    rectRow->addWidget(qv::ui::makePicture(kRectanglePicture, kPictureMinimum), 1);
    return qv::ui::makeGroup(captions::kRectangleGroup, rectRow);
}

}  // namespace

// The base class is constructed before the members, so host() can already be called for the model.
GeometryPage::GeometryPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    TabOrder visit;
    QGroupBox* circleBox = circleSection(visit);
    QGroupBox* polarBox = polarSection(visit);
    QGroupBox* rectBox = rectangleSection(visit);

    auto* top = new QHBoxLayout;
    top->addWidget(circleBox, 1);
    top->addWidget(polarBox, 1);
    // Installing the layout on the page makes the page the parent of the widgets placed in it, so
    // they are deleted along with it.
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(rectBox);
    page->addStretch(1);

    // Comes after the layout, because Qt can chain the tab order only between widgets of the same
    // window.
    visit.apply();

    // Comes last, when the widgets the model addresses by id have been created.
    bind(model_);
}

}  // namespace qv::geometry
