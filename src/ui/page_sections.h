#pragma once
// Builders for the sections that several circuit pages share: a group of
// radios each beside the edit it names, the row of unit selectors, the
// single-frequency group and the sweep group. What differs between pages
// (ids, captions, extra rows) is passed in as data. Widgets are added in
// reading order, so the Tab key visits them as they stand.

#include "core/translation.h"
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QObject>
#include <string>
#include <vector>

#include "core/field_catalogue.h"

namespace qv::ui {

// A control id with its caption (a radio's text or an edit's label).
struct Captioned {
    int id;
    const char* caption;
};

// A group box with one exclusive group of radios, one under the other.
// owner keeps the button group.
QGroupBox* makeRadioGroup(QObject* owner, const char* title, const std::vector<Captioned>& radios);

// One row of a parameter group: the radio and the edit it names.
struct ParameterRow {
    int radio;
    const char* caption;
    int edit;
};
// A group box with one exclusive group of radios, each beside its edit.
// owner keeps the button group.
QGroupBox* makeParameterGroup(QObject* owner, const char* title, const std::vector<ParameterRow>& rows);

// One unit selector: its label, combo id and items.
struct UnitChoice {
    const char* label;
    int id;
    std::vector<std::string> items;
};
inline const char* const kUnitsTitle = QV_TR("Единицы измерения");
// The "Единицы измерения" group: the labelled selectors in one row.
QGroupBox* makeUnitGroup(const std::vector<UnitChoice>& units);

// The single-frequency group: the frequency edit with its "Calculate" button,
// then the read-only results in two columns.
struct PointSection {
    int frequency = 1137;
    int calculate = 1143;
    std::vector<Captioned> results;  // label and read-only edit
};
QGroupBox* makePointGroup(const PointSection& section);

// The sweep group: start, end and number of points beside the
// "Freq Scale" radios, optional extra radios (one exclusive group, such as the
// graph content), then "Show Graph" and "Create File".
struct GraphViewSection {
    int start = 1144;
    int end = 1145;
    int points = 1146;
    int linear = 0;       // "Lin" radio
    int logarithmic = 0;  // "Log" radio
    std::vector<Captioned> extraRadios;
    int showGraph = 1148;
    int createFile = 1147;
};
// owner keeps the button groups.
QGroupBox* makeGraphViewGroup(QObject* owner, const GraphViewSection& section);

// Unit labels beside fields. Each label is as wide as the widest symbol the
// field can show, so that a change of unit does not move the fields around it;
// the page fills it with the symbol of the unit in force after every command.
QLabel* makeSizedUnitLabel(int fieldId, const std::vector<std::string>& symbols);
// The field with its unit label at its right, as one row of a layout.
QLayout* fieldWithUnit(QWidget* field, int fieldId, const std::vector<std::string>& symbols);
// Puts the unit label of field fieldId right of the field, wherever the
// builders placed it under holder: the field and its label share the field's
// place in the layout. Call once the section is laid out.
void putUnitBeside(QWidget* holder, int fieldId, const std::vector<std::string>& symbols);
// putUnitBeside for every field the catalogue marks as showing its unit
// beside it, each label as wide as that field's own units.
void putUnitsBeside(QWidget* page, const FieldCatalogue& catalogue);

}  // namespace qv::ui
