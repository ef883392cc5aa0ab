/*
 * Builds the shared page of the two tabs in two steps. rcRlPageLayout joins the control ids of a
 * circuit and its transient calculator with the tab's captions into plain data, and layOutRcRlPage
 * turns that data into widgets. Ids and captions are paired by position, so the order of each list
 * matters, for the radios above all, whose index the model uses as a value. The widgets carry the
 * ids by which the model finds them later; nothing is calculated here.
 */
#include "rcrl/rcrl_page.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/page_widgets.h"
#include "ui/property_page.h"
#include "ui/svg_picture.h"

namespace qv::rcrl {

namespace {

using qv::ui::Captioned;

// The fields that show "%1.4g" texts.
const std::string kFourDigits = qv::ui::widestNumber(4);

// Pictures stacked in one place: only the visible one takes it.
QLayout* pictureStack(const std::vector<PictureControl>& pictures, int minWidth, int minHeight,
                      int maxHeight = QWIDGETSIZE_MAX) {
    auto* stack = new QGridLayout;
    for (const PictureControl& p : pictures) {
        // The picture carries its control id because the model shows and hides it by that id; no
        // picture is chosen here.
        auto* picture = qv::ui::named(qv::ui::makePicture(p.resource, QSize(minWidth, minHeight)), p.id);
        picture->setMaximumHeight(maxHeight);
        stack->addWidget(picture, 0, 0);
    }
    return stack;
}

// Top left group, built row by row: variants with their picture, values with the choice of the
// unknown and the buttons, time constant, units. Only the picture row has a stretch, so it takes
// the extra height.
QGroupBox* circuitsGroup(QWidget* page, const RcRlPageLayout& layout) {
    auto* variantRow = new QHBoxLayout;
    variantRow->addWidget(qv::ui::makeRadioGroup(page, "Вариант", layout.variants));
    variantRow->addLayout(pictureStack(layout.pictures, 260, 150), 1);

    auto* values = new QGridLayout;
    values->addWidget(qv::ui::makeLabel(layout.r.caption), 0, 0, Qt::AlignRight);
    values->addWidget(qv::ui::makeEdit(layout.r.id, false, kFourDigits), 0, 1);
    values->addWidget(qv::ui::makeLabel(layout.x.caption), 1, 0, Qt::AlignRight);
    values->addWidget(qv::ui::makeEdit(layout.x.id, false, kFourDigits), 1, 1);
    // Unlike the R and C or L labels, this one gets a control id, because the model changes its
    // caption with the variant.
    values->addWidget(qv::ui::named(qv::ui::makeLabel(layout.fLabel.caption), layout.fLabel.id), 2, 0, Qt::AlignRight);
    values->addWidget(qv::ui::makeEdit(layout.f, false, kFourDigits), 2, 1);
    // Row 3 is empty and takes the spare height, which keeps the three value rows together at the
    // top.
    values->setRowStretch(3, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(qv::ui::makeButton(layout.calculate, "Calculate"));
    buttons->addWidget(qv::ui::makeButton(layout.formulas, "Формулы"));
    buttons->addStretch(1);

    auto* valueRow = new QHBoxLayout;
    valueRow->addLayout(values, 1);
    valueRow->addWidget(qv::ui::makeRadioGroup(page, "Вычисл. парам.", layout.unknowns));
    valueRow->addLayout(buttons);

    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(qv::ui::makeLabel(layout.timeConstant.caption));
    // Read-only, since the model derives this text. The sample ends in "мксек", the longest unit
    // that timeConstantText writes, so that the field has room for it.
    timeRow->addWidget(qv::ui::makeEdit(layout.timeConstant.id, true, kFourDigits + " мксек"), 1);

    auto* unitRow = new QHBoxLayout;
    for (const UnitRadios& unit : layout.units) unitRow->addWidget(qv::ui::makeRadioGroup(page, unit.title, unit.radios));

    auto* content = new QVBoxLayout;
    content->addLayout(variantRow, 1);
    content->addLayout(valueRow);
    content->addLayout(timeRow);
    content->addLayout(unitRow);
    return qv::ui::makeGroup(layout.circuitsTitle, content);
}

QGroupBox* transientGroup(QWidget* page, const TransientLayout& layout) {
    // A button group is not a widget and no layout takes it over, so the page is its parent and
    // deletes it. It ties the mode radios together so that one is checked at a time.
    auto* modeButtons = new QButtonGroup(page);
    auto* modeRow = new QHBoxLayout;
    for (const Captioned& mode : layout.modes) modeRow->addWidget(qv::ui::makeRadio(mode.id, mode.caption, modeButtons));
    modeRow->addStretch(1);

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(qv::ui::makeLabel("Тип расчета"));
    typeRow->addWidget(qv::ui::makeCombo(layout.typeCombo, layout.typeItems), 1);

    auto* units = new QGridLayout;
    int row = 0;
    for (const qv::ui::UnitChoice& unit : layout.units) {
        units->addWidget(qv::ui::makeLabel(unit.label), row, 0, Qt::AlignRight);
        units->addWidget(qv::ui::makeCombo(unit.id, unit.items), row, 1);
        ++row;
    }

    // The fields in two columns, beside the unit combos.
    auto* fields = new QGridLayout;
    int i = 0;
    for (const Captioned& field : layout.fields) {
        // Two fields share a row, and each takes a label column and an edit column. The fourth
        // field, i = 3, gets row 1 and column 2, with its edit in column 3.
        const int r = i / 2, column = (i % 2) * 2;
        fields->addWidget(qv::ui::makeLabel(field.caption), r, column, Qt::AlignRight);
        fields->addWidget(qv::ui::makeEdit(field.id, false, kFourDigits), r, column + 1);
        ++i;
    }

    auto* middle = new QHBoxLayout;
    middle->addLayout(units);
    middle->addSpacing(8);
    // The stretch gives the extra width to the fields, and the unit combos keep their own size.
    middle->addLayout(fields, 1);

    auto* lower = new QHBoxLayout;
    // The mode sketch stays small beside the circuit of the networks.
    lower->addLayout(pictureStack(layout.pictures, 200, 116, 150), 1);
    lower->addWidget(qv::ui::makeButton(layout.calculate, "Calculate"), 0, Qt::AlignBottom);

    auto* content = new QVBoxLayout;
    content->addLayout(modeRow);
    content->addLayout(typeRow);
    content->addLayout(middle);
    content->addLayout(lower);
    content->addStretch(1);
    return qv::ui::makeGroup(layout.title, content);
}

// Each id with the caption at its place; as many as both have.
std::vector<Captioned> captioned(const std::vector<int>& ids, const std::vector<const char*>& captions) {
    std::vector<Captioned> rows;
    for (size_t i = 0; i < ids.size() && i < captions.size(); ++i) rows.push_back({ids[i], captions[i]});
    return rows;
}

// The list holds bare pointers into the scale's caption strings, so they are valid only while
// those strings exist.
std::vector<Captioned> captioned(const std::vector<int>& ids, const UnitScale& scale) {
    std::vector<const char*> captions;
    for (const std::string& caption : scale.captions()) captions.push_back(caption.c_str());
    return captioned(ids, captions);
}

// Pairs by position and stops at the shorter list: three ids with two resources give two pictures.
std::vector<PictureControl> pictureControls(const std::vector<int>& ids, const std::vector<int>& resources) {
    std::vector<PictureControl> pictures;
    for (size_t i = 0; i < ids.size() && i < resources.size(); ++i) pictures.push_back({ids[i], resources[i]});
    return pictures;
}

}  // namespace

// Creates no widgets, so it can run without a page. Ids left at 0 in the circuit or the definition
// pass through unchanged.
RcRlPageLayout rcRlPageLayout(const RcRlCircuit& circuit, const TransientDefinition& transient,
                              const RcRlCaptions& captions) {
    const RcRlIds& ids = circuit.ids;
    RcRlPageLayout layout;
    layout.circuitsTitle = captions.circuitsTitle;
    layout.variants = captioned(ids.variants, captions.variants);
    layout.pictures = pictureControls(ids.pictures, captions.variantPictures);
    layout.r = {ids.r, "R"};
    layout.x = {ids.x, captions.x};
    layout.f = ids.f;
    // Starts with the caption of variant 0, the one initDialog selects; a circuit without captions
    // gives an empty label.
    layout.fLabel = {ids.fLabel, circuit.fLabels.empty() ? "" : circuit.fLabels.front()};
    // Must keep the order of Unknown, because the model casts the index of the checked radio to
    // it.
    layout.unknowns = captioned(ids.unknowns, {"R", captions.x, "F"});
    layout.calculate = ids.calculate;
    layout.formulas = ids.formulas;
    layout.timeConstant = {ids.timeConstant, captions.timeConstant};
    // Each group lists its units in the order of the model's indices: радио position 1 of the R
    // unit means кOm, a factor of 1000. A circuit without an xScale gives a group with no radios.
    layout.units = {{"R unit", captioned(ids.rUnit, resistanceScale())},
                    {captions.xUnitTitle, circuit.xScale ? captioned(ids.xUnit, *circuit.xScale) : std::vector<Captioned>{}},
                    {"Freq unit", captioned(ids.fUnit, frequencyScale())},
                    {"Phase unit", captioned(ids.phaseUnit, {"Rad", "Grad"})}};
    layout.point.frequency = ids.pointFrequency;
    layout.point.calculate = ids.pointCalculate;
    layout.point.results = {{ids.pointMagnitude, "| U1 |"}, {ids.pointPhase, "Phase"}, {ids.pointReactance, captions.reactance}};
    layout.graphView.start = ids.start;
    layout.graphView.end = ids.end;
    layout.graphView.points = ids.points;
    // Position 0 is linear and position 1 logarithmic, as checkedSweep expects. A missing radio
    // gets id 0 instead of a read past the end of the list.
    layout.graphView.linear = ids.scale.size() > 0 ? ids.scale[0] : 0;
    layout.graphView.logarithmic = ids.scale.size() > 1 ? ids.scale[1] : 0;
    layout.graphView.showGraph = ids.showGraph;
    layout.graphView.createFile = ids.createFile;

    TransientLayout& t = layout.transient;
    t.title = captions.transientTitle;
    t.modes = captioned(transient.modeRadios, captions.modes);
    t.typeCombo = transient.typeCombo;
    t.typeItems = transient.typeItems;
    // The captions come from the unit scales themselves, so a combo index and the scale's index
    // name the same unit.
    t.units = {{"Ед. времени", transient.timeUnit, timeScale().captions()},
               {"Ед. напряж.", transient.voltageUnit, voltageScale().captions()},
               {"Ед. тока", transient.currentUnit, currentScale().captions()}};
    t.fields = captions.transientFields;
    t.calculate = transient.calculate;
    t.pictures = pictureControls(transient.modePictures, captions.modePictures);
    return layout;
}

// The groups are created without a parent and pass to the page with setLayout. The page must not
// have a layout yet, since Qt does not replace one that is installed. Both halves of each row have
// a stretch of 1 and share the width equally, as far as their minimum sizes allow.
void layOutRcRlPage(QWidget* page, const RcRlPageLayout& layout) {
    auto* top = new QHBoxLayout;
    top->addWidget(circuitsGroup(page, layout), 1);
    top->addWidget(transientGroup(page, layout.transient), 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(qv::ui::makePointGroup(layout.point), 1);
    bottom->addWidget(qv::ui::makeGraphViewGroup(page, layout.graphView), 1);

    // Installed last, so that the widgets join the focus chain in the order they stand.
    auto* whole = new QVBoxLayout;
    whole->addLayout(top, 1);
    whole->addLayout(bottom);
    page->setLayout(whole);
}

}  // namespace qv::rcrl
