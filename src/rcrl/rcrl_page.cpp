/*
 * Builds a tab in two stages. rcRlPageLayout makes no widgets: it combines the control ids of the
 * circuit and the transient definition with the captions into plain data, pairing ids and texts by
 * position. layOutRcRlPage then turns that data into widgets, with the circuit and transient
 * groups side by side above the single-frequency and graph groups. Each control carries the id
 * given in the layout, so the order and length of the lists decide what the user sees beside which
 * control.
 */
#include "rcrl/rcrl_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/page_widgets.h"
#include "ui/property_page.h"
#include "ui/svg_picture.h"
#include "ui/translation.h"

namespace qv::rcrl {

namespace {

using qv::ui::Captioned;

// The fields that show "%1.4g" texts.
const std::string kFourDigits = qv::ui::widestNumber(4);

// Every caption of the scales, in the source language: the unit labels
// translate them to take the width of the widest as the page shows it.
std::vector<std::string> symbolsOf(std::initializer_list<const std::vector<std::string>*> lists) {
    // Repeated symbols are kept, since they do not change which one is widest. The pointers must
    // not be null; a scale that is absent is passed as an empty list.
    std::vector<std::string> symbols;
    for (const std::vector<std::string>* list : lists) symbols.insert(symbols.end(), list->begin(), list->end());
    return symbols;
}

// Puts the unit label of each field id beside its field in a group built by
// the shared section builders.
void addUnitsBeside(QGroupBox* group, const std::vector<int>& ids, const std::vector<std::string>& symbols) {
    for (int id : ids) qv::ui::putUnitBeside(group, id, symbols);
}

// Pictures stacked in one place: only the visible one takes it.
QLayout* pictureStack(const std::vector<PictureControl>& pictures, int minWidth, int minHeight,
                      int maxHeight = QWIDGETSIZE_MAX) {
    auto* stack = new QGridLayout;
    for (const PictureControl& p : pictures) {
        auto* picture = qv::ui::named(qv::ui::makePicture(p.resource, QSize(minWidth, minHeight)), p.id);
        // The default is Qt's own upper limit for widget sizes and so leaves the height free. The
        // transient sketches pass 150 and stay between 116 and 150 pixels high.
        picture->setMaximumHeight(maxHeight);
        // All go into cell (0, 0), so two pictures visible at once would lie on top of each other;
        // the model must show one and hide the rest.
        stack->addWidget(picture, 0, 0);
    }
    return stack;
}

QGroupBox* circuitsGroup(QWidget* page, const RcRlPageLayout& layout) {
    auto* variantRow = new QHBoxLayout;
    variantRow->addWidget(qv::ui::makeRadioGroup(page, QV_TR("Вариант"), layout.variants));
    // The stretch of 1 gives spare width to the picture and leaves the radios at their natural
    // size.
    variantRow->addLayout(pictureStack(layout.pictures, 260, 150), 1);

    auto* values = new QGridLayout;
    QLineEdit* r = qv::ui::makeEdit(layout.r.id, false, kFourDigits);
    QLineEdit* x = qv::ui::makeEdit(layout.x.id, false, kFourDigits);
    QLineEdit* f = qv::ui::makeEdit(layout.f, false, kFourDigits);
    // This label is made apart from the others because it needs an id: the model changes its
    // caption with the variant. Being built by hand, it also has to be tied to its edit
    // explicitly.
    QLabel* fLabel = qv::ui::named(qv::ui::makeLabel(layout.fLabel.caption), layout.fLabel.id);
    qv::ui::labelField(fLabel, f);
    values->addWidget(qv::ui::makeFieldLabel(layout.r.caption, r), 0, 0, Qt::AlignRight);
    values->addLayout(qv::ui::fieldWithUnit(r, layout.r.id, layout.circuitUnits), 0, 1);
    values->addWidget(qv::ui::makeFieldLabel(layout.x.caption, x), 1, 0, Qt::AlignRight);
    values->addLayout(qv::ui::fieldWithUnit(x, layout.x.id, layout.circuitUnits), 1, 1);
    values->addWidget(fLabel, 2, 0, Qt::AlignRight);
    values->addLayout(qv::ui::fieldWithUnit(f, layout.f, layout.circuitUnits), 2, 1);
    // Row 3 is empty and takes the spare height, which keeps the three value rows together at the
    // top.
    values->setRowStretch(3, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(qv::ui::makeButton(layout.calculate, "Calculate"));
    buttons->addWidget(qv::ui::makeButton(layout.formulas, QV_TR("Формулы")));
    buttons->addStretch(1);

    auto* valueRow = new QHBoxLayout;
    valueRow->addLayout(values, 1);
    valueRow->addWidget(qv::ui::makeRadioGroup(page, QV_TR("Вычисл. парам."), layout.unknowns));
    valueRow->addLayout(buttons);

    auto* timeRow = new QHBoxLayout;
    // The sample text sets the width: four digits plus "мксек", the longest of the time units that
    // timeConstantText can append. It is translated first, because the translated word is what
    // must fit.
    QLineEdit* timeConstant = qv::ui::makeEdit(layout.timeConstant.id, true, kFourDigits + " " + qv::ui::tr("мксек").toStdString());
    timeRow->addWidget(qv::ui::makeFieldLabel(layout.timeConstant.caption, timeConstant));
    timeRow->addWidget(timeConstant, 1);

    auto* unitRow = new QHBoxLayout;
    for (const UnitRadios& unit : layout.units) unitRow->addWidget(qv::ui::makeRadioGroup(page, unit.title, unit.radios));

    auto* content = new QVBoxLayout;
    // The stretch makes the variant row, with its picture, absorb extra height, while the rows of
    // fields and radios keep theirs.
    content->addLayout(variantRow, 1);
    content->addLayout(valueRow);
    content->addLayout(timeRow);
    content->addLayout(unitRow);
    return qv::ui::makeGroup(layout.circuitsTitle, content);
}

QGroupBox* transientGroup(QWidget* page, const TransientLayout& layout) {
    // A button group is not a widget and no layout adopts it, so the page is its parent and
    // deletes it. It makes the mode radios exclusive among themselves.
    auto* modeButtons = new QButtonGroup(page);
    auto* modeRow = new QHBoxLayout;
    for (const Captioned& mode : layout.modes) modeRow->addWidget(qv::ui::makeRadio(mode.id, mode.caption, modeButtons));
    modeRow->addStretch(1);

    auto* typeRow = new QHBoxLayout;
    QComboBox* type = qv::ui::makeCombo(layout.typeCombo, layout.typeItems);
    typeRow->addWidget(qv::ui::makeFieldLabel(QV_TR("Тип расчета"), type));
    typeRow->addWidget(type, 1);

    auto* units = new QGridLayout;
    int row = 0;
    for (const qv::ui::UnitChoice& unit : layout.units) {
        QComboBox* combo = qv::ui::makeCombo(unit.id, unit.items);
        units->addWidget(qv::ui::makeFieldLabel(unit.label, combo), row, 0, Qt::AlignRight);
        units->addWidget(combo, row, 1);
        ++row;
    }

    // The fields in two columns, beside the unit combos, each with its unit.
    auto* fields = new QGridLayout;
    int i = 0;
    for (const Captioned& field : layout.fields) {
        // Each field takes two grid columns, one for the label and one for the edit. Field 3 goes
        // to row 1, column 2, with its edit in column 3.
        const int r = i / 2, column = (i % 2) * 2;
        QLineEdit* edit = qv::ui::makeEdit(field.id, false, kFourDigits);
        fields->addWidget(qv::ui::makeFieldLabel(field.caption, edit), r, column, Qt::AlignRight);
        fields->addLayout(qv::ui::fieldWithUnit(edit, field.id, layout.unitSymbols), r, column + 1);
        ++i;
    }

    auto* middle = new QHBoxLayout;
    middle->addLayout(units);
    middle->addSpacing(8);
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
    // Takes what height is left over, so the rows above do not spread apart.
    content->addStretch(1);
    return qv::ui::makeGroup(layout.title, content);
}

// Each id with the caption at its place; as many as both have.
std::vector<Captioned> captioned(const std::vector<int>& ids, const std::vector<const char*>& captions) {
    std::vector<Captioned> rows;
    // The shorter list decides: four ids with three captions give three rows, and the last radio
    // is not created. A new variant therefore needs its id and its caption added at the same
    // position.
    for (size_t i = 0; i < ids.size() && i < captions.size(); ++i) rows.push_back({ids[i], captions[i]});
    return rows;
}

std::vector<Captioned> captioned(const std::vector<int>& ids, const UnitScale& scale) {
    std::vector<const char*> captions;
    // The loop variable must remain a reference. With a copy, each stored pointer would refer to a
    // string destroyed at the end of its pass; as it stands, they point into the scale, which
    // outlives the call below.
    for (const std::string& caption : scale.captions()) captions.push_back(caption.c_str());
    return captioned(ids, captions);
}

std::vector<PictureControl> pictureControls(const std::vector<int>& ids, const std::vector<int>& resources) {
    std::vector<PictureControl> pictures;
    // Pairs by position and stops at the shorter list, like the captions above.
    for (size_t i = 0; i < ids.size() && i < resources.size(); ++i) pictures.push_back({ids[i], resources[i]});
    return pictures;
}

}  // namespace

// The circuit and the transient definition supply the ids; the captions supply the texts and
// pictures that differ between tabs. Names that are the same on both, such as "R", "F" and
// "Phase", are written here.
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
    // Starts with the caption of variant 0, the same one the model holds at the start.
    layout.fLabel = {ids.fLabel, circuit.fLabels.empty() ? "" : circuit.fLabels.front()};
    layout.unknowns = captioned(ids.unknowns, {"R", captions.x, "F"});
    layout.calculate = ids.calculate;
    layout.formulas = ids.formulas;
    layout.timeConstant = {ids.timeConstant, captions.timeConstant};
    // The groups stand on the page in this order. Without an X scale that group keeps its title
    // but has no radios. The R, frequency and phase captions come from the scales and units the
    // model uses, so a radio's index means the same in both.
    layout.units = {{"R unit", captioned(ids.rUnit, resistanceScale())},
                    {captions.xUnitTitle, circuit.xScale ? captioned(ids.xUnit, *circuit.xScale) : std::vector<Captioned>{}},
                    {"Freq unit", captioned(ids.fUnit, frequencyScale())},
                    {"Phase unit", captioned(ids.phaseUnit, {phaseUnits()[0].symbol.c_str(), phaseUnits()[1].symbol.c_str()})}};
    const std::vector<std::string> noUnits;
    const std::vector<std::string> phases = {phaseUnits()[0].symbol, phaseUnits()[1].symbol};
    // xSymbols is a reference, so the empty list it may bind to has to be a named local that lives
    // until the transient symbols are gathered further down.
    const std::vector<std::string>& xSymbols = circuit.xScale ? circuit.xScale->captions() : noUnits;
    layout.circuitUnits = symbolsOf({&resistanceScale().captions(), &xSymbols, &frequencyScale().captions()});
    // The reactance is shown in the unit of R, so the resistance symbols belong here and those of
    // X do not.
    layout.pointUnits = symbolsOf({&frequencyScale().captions(), &phases, &resistanceScale().captions()});
    layout.point.frequency = ids.pointFrequency;
    layout.point.calculate = ids.pointCalculate;
    // The magnitude must stay first: layOutRcRlPage gives a unit label to each result after index
    // 0.
    layout.point.results = {{ids.pointMagnitude, "| U1 |"}, {ids.pointPhase, "Phase"}, {ids.pointReactance, captions.reactance}};
    layout.graphView.start = ids.start;
    layout.graphView.end = ids.end;
    layout.graphView.points = ids.points;
    // A scale radio that the circuit does not list gets id 0.
    layout.graphView.linear = ids.scale.size() > 0 ? ids.scale[0] : 0;
    layout.graphView.logarithmic = ids.scale.size() > 1 ? ids.scale[1] : 0;
    layout.graphView.showGraph = ids.showGraph;
    layout.graphView.createFile = ids.createFile;

    TransientLayout& t = layout.transient;
    t.title = captions.transientTitle;
    t.modes = captioned(transient.modeRadios, captions.modes);
    t.typeCombo = transient.typeCombo;
    t.typeItems = transient.typeItems;
    t.units = {{QV_TR("Ед. времени"), transient.timeUnit, timeScale().captions()},
               {QV_TR("Ед. напряж."), transient.voltageUnit, voltageScale().captions()},
               {QV_TR("Ед. тока"), transient.currentUnit, currentScale().captions()}};
    t.fields = captions.transientFields;
    t.calculate = transient.calculate;
    t.pictures = pictureControls(transient.modePictures, captions.modePictures);
    // The calculator's fields include R and the reactive part, which follow the page's own unit
    // radios rather than the combos here. Their symbols are added so that one label width suits
    // all the fields.
    t.unitSymbols = symbolsOf({&timeScale().captions(), &voltageScale().captions(), &currentScale().captions(),
                               &resistanceScale().captions(), &xSymbols});
    return layout;
}

void layOutRcRlPage(QWidget* page, const RcRlPageLayout& layout) {
    auto* top = new QHBoxLayout;
    // Equal stretch factors share the width evenly between the two groups, and the bottom row does
    // the same.
    top->addWidget(circuitsGroup(page, layout), 1);
    top->addWidget(transientGroup(page, layout.transient), 1);

    auto* bottom = new QHBoxLayout;
    QGroupBox* point = qv::ui::makePointGroup(layout.point);
    std::vector<int> pointUnits = {layout.point.frequency};
    // |U1| is a plain ratio; the phase and the reactance have units.
    for (size_t k = 1; k < layout.point.results.size(); ++k) pointUnits.push_back(layout.point.results[k].id);
    // The labels are put in after the group is built, because each field is looked up in it by id.
    addUnitsBeside(point, pointUnits, layout.pointUnits);
    QGroupBox* graphView = qv::ui::makeGraphViewGroup(page, layout.graphView);
    // Start and end are frequencies and get a unit; the number of points is a bare count and gets
    // none.
    addUnitsBeside(graphView, {layout.graphView.start, layout.graphView.end}, frequencyScale().captions());
    bottom->addWidget(point, 1);
    bottom->addWidget(graphView, 1);

    // Installed last, so that the widgets join the focus chain in the order they stand.
    auto* whole = new QVBoxLayout;
    // Extra height goes to the top row, where the pictures can use it.
    whole->addLayout(top, 1);
    whole->addLayout(bottom);
    page->setLayout(whole);
}

}  // namespace qv::rcrl
