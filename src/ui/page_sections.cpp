/*
 * Assembles the group boxes of the circuit pages from the single-widget builders in page_widgets,
 * then adds unit labels to fields already laid out. The group builders fill layouts that have no
 * parent yet; makeGroup installs each one in its box, which takes over the widgets, and the caller
 * places the box. Button groups are no part of a layout, so they need the owner passed in.
 * putUnitsBeside works on the finished page, since it finds each field by control id and changes
 * the layout around it.
 */
#include "ui/page_sections.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/binder.h"
#include "ui/page_widgets.h"
#include "ui/translation.h"

namespace qv::ui {

// Ids and captions are taken in the order of the vector, which becomes the order from top to
// bottom. An empty vector gives a titled box without radios.
QGroupBox* makeRadioGroup(QObject* owner, const char* title, const std::vector<Captioned>& radios) {
    auto* buttons = new QButtonGroup(owner);
    auto* column = new QVBoxLayout;
    for (const Captioned& radio : radios) column->addWidget(makeRadio(radio.id, radio.caption, buttons));
    // The stretch takes the spare height, so the radios stay together at the top of a tall box.
    column->addStretch(1);
    return makeGroup(title, column);
}

QGroupBox* makeParameterGroup(QObject* owner, const char* title, const std::vector<ParameterRow>& rows) {
    auto* buttons = new QButtonGroup(owner);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const ParameterRow& r : rows) {
        grid->addWidget(makeRadio(r.radio, r.caption, buttons), row, 0);
        QLineEdit* edit = makeEdit(r.edit);
        // The radio beside it names the field.
        edit->setAccessibleName(QString::fromUtf8(r.caption));
        grid->addWidget(edit, row, 1);
        ++row;
    }
    // Extra width goes to the edits; the radios keep the width of their captions.
    grid->setColumnStretch(1, 1);
    // Groups with fewer rows keep their rows at the top, level with a fuller neighbour.
    grid->setRowStretch(row, 1);
    return makeGroup(title, grid);
}

QGroupBox* makeUnitGroup(const std::vector<UnitChoice>& units) {
    auto* row = new QHBoxLayout;
    bool first = true;
    for (const UnitChoice& unit : units) {
        // This space comes on top of the row's own spacing, so each label stands closer to its own
        // combo than to the one before it.
        if (!first) row->addSpacing(6);
        first = false;
        QComboBox* combo = makeCombo(unit.id, unit.items);
        QLabel* label = makeLabel(unit.label);
        labelField(label, combo);
        row->addWidget(label);
        row->addWidget(combo, 1);
    }
    return makeGroup(kUnitsTitle, row);
}

// The grid has four columns, two pairs of label and edit. The frequency takes the first pair of
// row 0 and the button spans the second; the results fill the rows below, left to right.
QGroupBox* makePointGroup(const PointSection& section) {
    auto* grid = new QGridLayout;
    QLineEdit* frequency = makeEdit(section.frequency);
    grid->addWidget(makeFieldLabel("Freq", frequency), 0, 0, Qt::AlignRight);
    grid->addWidget(frequency, 0, 1);
    grid->addWidget(makeButton(section.calculate, "Calculate"), 0, 2, 1, 2);
    int i = 0;
    for (const Captioned& result : section.results) {
        // Two results go in a row: the fourth (i = 3) gets row 1 + 3 / 2 = 2 and column (3 % 2) *
        // 2 = 2, so its label is in column 2 and its edit in column 3.
        const int row = 1 + i / 2, column = (i % 2) * 2;
        // The point results are written "%.4g".
        QLineEdit* edit = makeEdit(result.id, true, widestNumber(4));
        grid->addWidget(makeFieldLabel(result.caption, edit), row, column, Qt::AlignRight);
        grid->addWidget(edit, row, column + 1);
        ++i;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The first row below the results takes the spare height: five results fill rows 1 to 3, and 1
    // + (5 + 1) / 2 = 4.
    grid->setRowStretch(1 + (i + 1) / 2, 1);
    return makeGroup("Calc At Freq point", grid);
}

// The range grid and the scale radios form the upper part, the extra radios and the two buttons
// the lower one.
QGroupBox* makeGraphViewGroup(QObject* owner, const GraphViewSection& section) {
    auto* range = new QGridLayout;
    QLineEdit* start = makeEdit(section.start);
    QLineEdit* end = makeEdit(section.end);
    QLineEdit* points = makeEdit(section.points);
    range->addWidget(makeFieldLabel("Start Freq", start), 0, 0, Qt::AlignRight);
    range->addWidget(start, 0, 1);
    range->addWidget(makeFieldLabel("End Freq", end), 1, 0, Qt::AlignRight);
    range->addWidget(end, 1, 1);
    range->addWidget(makeFieldLabel("Num Points", points), 2, 0, Qt::AlignRight);
    range->addWidget(points, 2, 1);

    // The scale has a button group apart from that of the extra radios, so a choice in one leaves
    // the other alone.
    auto* scaleButtons = new QButtonGroup(owner);
    auto* scale = new QVBoxLayout;
    scale->addWidget(makeRadio(section.linear, "Lin", scaleButtons));
    scale->addWidget(makeRadio(section.logarithmic, "Log", scaleButtons));
    scale->addStretch(1);

    auto* rangeAndScale = new QHBoxLayout;
    rangeAndScale->addLayout(range, 1);
    rangeAndScale->addWidget(makeGroup("Freq Scale", scale));

    // The extra radios at the left, the two buttons at the right of their last row.
    auto* radios = new QVBoxLayout;
    if (!section.extraRadios.empty()) {
        auto* extraButtons = new QButtonGroup(owner);
        for (const Captioned& radio : section.extraRadios) radios->addWidget(makeRadio(radio.id, radio.caption, extraButtons));
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton(section.showGraph, "Show Graph"));
    buttons->addWidget(makeButton(section.createFile, "Create File"));
    auto* lower = new QHBoxLayout;
    lower->addLayout(radios);
    lower->addStretch(1);
    lower->addLayout(buttons);
    // The alignment can be set only once the buttons' layout has been added to this row.
    lower->setAlignment(buttons, Qt::AlignBottom);

    auto* content = new QVBoxLayout;
    content->addLayout(rangeAndScale);
    content->addLayout(lower);
    content->addStretch(1);
    return makeGroup("Graph View", content);
}

// The symbols are measured translated, as the page shows them, in the font the label has now. The
// label starts empty; an empty list sets no least width.
QLabel* makeSizedUnitLabel(int fieldId, const std::vector<std::string>& symbols) {
    QLabel* label = makeUnitLabel(fieldId);
    int widest = 0;
    for (const std::string& symbol : symbols)
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(tr(symbol)));
    // This is only a lower bound: advances of 12, 20 and 16 pixels give 20, and a wider text could
    // still widen the label.
    label->setMinimumWidth(widest);
    return label;
}

// Without margins the pair fills the place of the bare field exactly. The row is returned without
// a parent, so the caller has to install it.
QLayout* fieldWithUnit(QWidget* field, int fieldId, const std::vector<std::string>& symbols) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field, 1);
    row->addWidget(makeSizedUnitLabel(fieldId, symbols));
    return row;
}

// Does nothing when holder has no line edit with this id or when the field's parent has no layout.
// Each call wraps the field once more, so make one call per field.
void putUnitBeside(QWidget* holder, int fieldId, const std::vector<std::string>& symbols) {
    QLineEdit* field = nullptr;
    for (QLineEdit* edit : holder->findChildren<QLineEdit*>())
        if (Binder::controlId(edit) == fieldId) {
            field = edit;
            break;
        }
    QWidget* parent = field ? field->parentWidget() : nullptr;
    if (!parent || !parent->layout()) return;
    // The pair is made inside the field's own window, so that the field
    // keeps its place in the focus chain when it moves into the pair.
    auto* pair = new QWidget(parent);
    // replaceWidget also searches nested layouts and hands back the item that held the field;
    // deleting it frees the item, not the field. The swap has to come before the field joins the
    // pair, because moving the field first would drop its place from the old layout.
    delete parent->layout()->replaceWidget(field, pair);
    pair->setLayout(fieldWithUnit(field, fieldId, symbols));
}

// An entry whose field is not on this page is passed over by putUnitBeside, so a catalogue may
// list more fields than the page has.
void putUnitsBeside(QWidget* page, const FieldCatalogue& catalogue) {
    for (const FieldCatalogue::Entry& entry : catalogue.entries()) {
        if (!entry.unitShownBeside) continue;
        std::vector<std::string> symbols;
        for (const DisplayUnit& unit : entry.units) symbols.push_back(unit.symbol);
        putUnitBeside(page, entry.id, symbols);
    }
}

}  // namespace qv::ui
