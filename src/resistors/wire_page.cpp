/*
 * Builds the widgets of the wire tab and hands them to its model. Four section functions create
 * one group box apiece, and the constructor arranges the boxes around a picture. The widgets carry
 * the ids the model uses for its form, and their selector items come from the same tables and
 * scales. While the sections are built, a shared TabOrder records the widgets in the order they
 * are passed to it, so the order of those calls is the keyboard order. That order is applied after
 * the layout stands, and binding the model comes last.
 */
#include "resistors/wire_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "core/table_items.h"
#include "ui/page_sections.h"
#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::resistors {

namespace {

using qv::ui::TabOrder;
using namespace wire_ids;
namespace captions = wire_captions;
using qv::ui::named;

// The "%10.4g" fields show at most four significant digits; the typed ones
// (temperature, density, duration) get room for a few more.
const std::string kShownWidth = qv::ui::widestNumber(4);
const std::string kTypedWidth = qv::ui::widestNumber(6);

// A radio button whose caption stays its own but is not drawn: only the
// indicator shows, beside the label of its field.
QRadioButton* indicatorRadio(int id, QButtonGroup* group) {
    QRadioButton* radio = qv::ui::makeRadio(id, captions::kGivenRadio, group);
    // The width comes from the style in use when the radio is made, plus 4 pixels of room. It is
    // fixed here, so the caption beyond it is cut off.
    const int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio);
    radio->setFixedWidth(indicator + 4);
    return radio;
}

// The wire: material, calculation type, the three quantities with their units, temperature.
QGroupBox* wireSection(TabOrder& visit) {
    auto* wireGrid = new QGridLayout;
    // Passing a widget through visit records it and returns it, so it can be created and
    // registered in one expression. Moving such a call changes the tab order even when the grid
    // position stays the same.
    QComboBox* material = visit(qv::ui::makeFittedCombo(kMaterial, captionsOf(kWireMaterials, &WireMaterial::name)));
    wireGrid->addWidget(qv::ui::makeFieldLabel(captions::kMaterial, material), 0, 0);
    wireGrid->addWidget(material, 0, 1, 1, 2);
    QComboBox* calculationType = visit(qv::ui::makeFittedCombo(kCalculationType, kCalculationTypeItems));
    wireGrid->addWidget(qv::ui::makeFieldLabel(captions::kCalculationType, calculationType), 1, 0);
    wireGrid->addWidget(calculationType, 1, 1, 1, 2);
    struct QuantityRow {
        const char* caption;
        int edit;
        int unit;
        // Items come from the same scale object the model converts with, so an item's index stands
        // for the same unit in both.
        const UnitScale& scale;
    };
    const QuantityRow quantities[] = {
        {captions::kCrossSection, kCrossSection, kCrossSectionKind, crossSectionScale()},
        {captions::kLength, kLength, kLengthUnit, lengthScale()},
        {captions::kResistance, kResistance, kResistanceUnit, resistanceScale()},
    };
    // Rows 0 and 1 are taken by the selectors above; the quantities fill 2 to 4, the temperature
    // goes in 5 and the buttons in 6.
    int row = 2;
    for (const QuantityRow& q : quantities) {
        // The edit is visited before its unit selector, so Tab goes from a number to its unit and
        // then to the next row.
        QLineEdit* edit = visit(qv::ui::makeEdit(q.edit, false, kShownWidth));
        wireGrid->addWidget(qv::ui::makeFieldLabel(q.caption, edit), row, 0);
        wireGrid->addWidget(edit, row, 1);
        wireGrid->addWidget(visit(qv::ui::makeFittedCombo(q.unit, q.scale.captions())), row, 2);
        ++row;
    }
    QLineEdit* temperature = visit(qv::ui::makeEdit(kTemperature, false, kTypedWidth));
    wireGrid->addWidget(qv::ui::makeFieldLabel(captions::kTemperature, temperature), row, 0);
    wireGrid->addWidget(temperature, row, 1);
    ++row;
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(visit(qv::ui::makeButton(kCalculate, captions::kCalculate)));
    // The stretch between the buttons pushes Calculate to the left edge and the formulas button to
    // the right.
    buttons->addStretch(1);
    buttons->addWidget(visit(qv::ui::makeButton(kFormulas, captions::kFormulas)));
    wireGrid->addLayout(buttons, row, 0, 1, 3);
    wireGrid->setColumnStretch(1, 1);
    return qv::ui::makeGroup(captions::kWireGroup, wireGrid);
}

// The current the wire carries at a density.
QGroupBox* densitySection(TabOrder& visit) {
    auto* densityGrid = new QGridLayout;
    QLineEdit* density = visit(qv::ui::makeEdit(kCurrentDensity, false, kTypedWidth));
    densityGrid->addWidget(qv::ui::makeFieldLabel(captions::kCurrentDensity, density), 0, 0);
    densityGrid->addWidget(density, 0, 1);
    // The flag is true for the three fields that initDialog makes read-only once: maximum current,
    // pulse energy and temperature rise. The other edits pass false, and where they can become
    // results the model switches them.
    QLineEdit* maxCurrent = visit(qv::ui::makeEdit(kMaxCurrent, true, kShownWidth));
    densityGrid->addWidget(qv::ui::makeFieldLabel(captions::kMaxCurrent, maxCurrent), 1, 0);
    densityGrid->addWidget(maxCurrent, 1, 1);
    densityGrid->setColumnStretch(1, 1);
    return qv::ui::makeGroup(captions::kDensityGroup, densityGrid);
}

// Current, voltage and power: the given one by its radio, or R derived from a pair.
QGroupBox* electricalSection(TabOrder& visit, QObject* owner) {
    // A button group is not a widget and no layout takes it over, so it needs the page as its
    // owner. It makes the three radios exclude one another.
    auto* givenButtons = new QButtonGroup(owner);
    auto* electricalGrid = new QGridLayout;
    const qv::ui::Captioned electrical[] = {
        {kCurrent, captions::kCurrent}, {kVoltage, captions::kVoltage}, {kPower, captions::kPower}};
    // Runs parallel to the array above: index i has to name the same quantity in both, or a radio
    // would stand beside the wrong field.
    const int radios[] = {kGivenCurrent, kGivenVoltage, kGivenPower};
    for (int i = 0; i < 3; ++i) {
        electricalGrid->addWidget(visit(indicatorRadio(radios[i], givenButtons)), i, 0);
        QLabel* label = qv::ui::makeLabel(electrical[i].caption);
        electricalGrid->addWidget(label, i, 1);
        QLineEdit* edit = qv::ui::makeEdit(electrical[i].id, false, kShownWidth);
        // The label is tied to its edit by hand because the radio has its own column in front of
        // it.
        qv::ui::labelField(label, edit);
        electricalGrid->addWidget(visit(edit), i, 2);
    }
    electricalGrid->addWidget(visit(qv::ui::makeCheck(kDeriveR, captions::kDeriveR)), 3, 0, 1, 3);
    // The left alignment keeps the selector at its own width instead of stretching it over the
    // three columns.
    electricalGrid->addWidget(visit(qv::ui::makeFittedCombo(kDerivePair, kDerivePairItems)), 4, 0, 1, 3, Qt::AlignLeft);
    electricalGrid->setColumnStretch(2, 1);
    // The empty row 5 takes the spare height, which keeps the rows together at the top when the
    // neighbouring box is taller.
    electricalGrid->setRowStretch(5, 1);
    return qv::ui::makeGroup(captions::kElectricalGroup, electricalGrid);
}

// The current pulse and the heating of the wire.
QGroupBox* pulseSection(TabOrder& visit) {
    auto* pulseGrid = new QGridLayout;
    QLineEdit* duration = visit(qv::ui::makeEdit(kPulseDuration, false, kTypedWidth));
    pulseGrid->addWidget(qv::ui::makeFieldLabel(captions::kPulseDuration, duration), 0, 0);
    pulseGrid->addWidget(duration, 0, 1);
    pulseGrid->addWidget(visit(qv::ui::makeFittedCombo(kPulseUnit, pulseScale().captions())), 0, 2);
    QLineEdit* energy = visit(qv::ui::makeEdit(kPulseEnergy, true, kShownWidth));
    pulseGrid->addWidget(qv::ui::makeFieldLabel(captions::kPulseEnergy, energy), 1, 0);
    pulseGrid->addWidget(energy, 1, 1);
    QLineEdit* rise = visit(qv::ui::makeEdit(kTemperatureRise, true, kShownWidth));
    pulseGrid->addWidget(qv::ui::makeFieldLabel(captions::kTemperatureRise, rise), 2, 0);
    pulseGrid->addWidget(rise, 2, 1);
    pulseGrid->addWidget(qv::ui::makeLabel(captions::kHeatNote), 3, 0, 1, 3);
    pulseGrid->setColumnStretch(1, 1);
    pulseGrid->setRowStretch(4, 1);
    return qv::ui::makeGroup(captions::kPulseGroup, pulseGrid);
}

}  // namespace

// The base class is constructed before model_, so host() can already be called for the model's
// argument.
WirePage::WirePage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    TabOrder visit;
    QGroupBox* wireBox = wireSection(visit);
    QGroupBox* densityBox = densitySection(visit);

    auto* picture = qv::ui::makePicture(kPicture, QSize(240, 140));
    auto* right = new QVBoxLayout;
    right->addWidget(picture, 1);
    right->addWidget(densityBox);

    // Built after the wire and density boxes, which puts its fields behind theirs in the tab
    // order. The page is passed as the owner of the radio group.
    QGroupBox* electricalBox = electricalSection(visit, this);
    QGroupBox* pulseBox = pulseSection(visit);

    auto* top = new QHBoxLayout;
    top->addWidget(wireBox, 3);
    top->addLayout(right, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(electricalBox, 1);
    bottom->addWidget(pulseBox, 1);
    // Constructed with the page as parent, this layout becomes the page's own, and adding the two
    // rows makes the boxes children of the page.
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(bottom);
    page->addStretch(1);

    // Runs once the boxes belong to the page: Qt can set a tab order only between widgets of the
    // same window.
    visit.apply();

    // Left to the end so that the widgets whose ids the model uses exist when it is bound.
    bind(model_);
}

}  // namespace qv::resistors
