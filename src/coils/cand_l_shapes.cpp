/*
 * Holds the display data for both sections of the tab and turns it into state tables. Each row
 * gives a choice its radio, captions, field mask and picture; sectionStates expands the rows into
 * one set of control states per choice. The row position is the index used throughout: the model
 * casts it to Arrangement or Shape and uses it to select the state. Rows, radio lists and those
 * enumerations therefore have to keep the same order.
 */
#include "coils/cand_l_shapes.h"

#include "coils/cand_l_ids.h"
#include "core/translation.h"

namespace qv::coils {

using namespace cand_l_ids;

// Mask bits follow the label positions: 7 shows three fields, 3 the first two and 1 only the
// first. Nothing derives the mask from the labels, so a row whose label is added or emptied needs
// its mask changed by hand.
const std::array<CapacitanceRow, 6> kCapacitanceRows = {{
    {kCapPlates,
     QV_TR("Плоско-Паралл."),
     {QV_TR("Расст.между пласт. H"), QV_TR("Длина пластины A"), QV_TR("Ширина пластины B")},
     7,
     154},
    {kCapSphere, QV_TR("ОдиночнаяСфера"), {QV_TR("Диаметр сферы D"), "", ""}, 1, 156},
    {kCapCoaxial,
     QV_TR("Коаксиальный"),
     {QV_TR("Диам.внутр.цилиндра d"), QV_TR("Диам.внешн.цилиндра D"), QV_TR("Длина цилиндров L")},
     7,
     155},
    {kCapSpherical, QV_TR("Сферический"), {QV_TR("Диам.внутр.сферы d"), QV_TR("Диам.внешн.сферы D"), ""}, 3, 157},
    {kCapWireOverPlane,
     QV_TR("Провод.над плоск."),
     {QV_TR("Диаметр провода D"), QV_TR("Высота над плоск. H"), QV_TR("Длина провода L(Не показ)")},
     7,
     162},
    {kCapTwoWires,
     QV_TR("Два провода"),
     {QV_TR("Диаметр проводов D"), QV_TR("Расст. между пров. H"), QV_TR("Длина проводов L(Не показ)")},
     7,
     163},
}};

// The radio of row i is kIndRoundWire + i, and mask 15 shows all four fields. The picture
// resources do not follow the row order, so they can't be computed from the index.
const std::array<InductanceRow, 8> kInductanceRows = {{
    {kIndRoundWire + 0, QV_TR("Круглый провод"), {QV_TR("Диаметр провода D"), QV_TR("Длина провода L"), "", ""}, 3, 164},
    {kIndRoundWire + 1,
     QV_TR("Прямоуг. провод"),
     {QV_TR("Ширина провода A"), QV_TR("Толщина провода B"), QV_TR("Длина провода L"), ""},
     7,
     165},
    {kIndRoundWire + 2,
     QV_TR("Линия из кругл. проводов"),
     {QV_TR("Диаметр проводов D"), QV_TR("Расст. между проводами H"), QV_TR("Длина проводов L (Не показ)"), ""},
     7,
     167},
    {kIndRoundWire + 3,
     QV_TR("Линия из прямоуг. проводов"),
     {QV_TR("Ширина проводов A"), QV_TR("Толщина проводов B"), QV_TR("Расст. между проводами H"),
      QV_TR("Длина проводов L (Не показ)")},
     15,
     169},
    {kIndRoundWire + 4,
     QV_TR("Коакс. линия"),
     {QV_TR("Диаметр внутр.жилы d0"), QV_TR("Внутр.диам. экрана d1"), QV_TR("Внешн.диам. экрана d2"),
      QV_TR("Длина кабеля L (Не показ)")},
     15,
     166},
    {kIndRoundWire + 5,
     QV_TR("Кругл. контур из кругл. провода"),
     {QV_TR("Диаметр провода d"), QV_TR("Диаметр контура D"), "", ""},
     3,
     172},
    {kIndRoundWire + 6,
     QV_TR("Кругл. контур из прямоуг. провода"),
     {QV_TR("Ширина провода A"), QV_TR("Толщина провода B"), QV_TR("Диаметр контура D"), ""},
     7,
     171},
    {kIndRoundWire + 7,
     QV_TR("Прямоуг. контур из кругл. провода"),
     {QV_TR("Ширина контура A"), QV_TR("Длина контура B"), QV_TR("Диаметр провода D"), ""},
     7,
     173},
}};

// Repeats the radio ids of the rows in the same order. The page creates its buttons from the rows
// while the model looks up clicks in this list, so a mismatch would select the wrong arrangement.
const std::vector<int> kCapacitanceRadios = {kCapPlates,    kCapSphere,        kCapCoaxial,
                                             kCapSpherical, kCapWireOverPlane, kCapTwoWires};
const std::vector<int> kInductanceRadios = {kIndRoundWire,     kIndRoundWire + 1, kIndRoundWire + 2,
                                            kIndRoundWire + 3, kIndRoundWire + 4, kIndRoundWire + 5,
                                            kIndRoundWire + 6, kIndRoundWire + 7};
// Position is the unit index: 0 for mm, 1 for cm, 2 for m, as in lengthUnits().
const std::vector<int> kLengthUnitRadios = {kUnitMm, kUnitCm, kUnitM};
// Position i here matches bit i of a mask, label i of a row and dimension i of the model's array.
const std::array<int, 3> kCapacitanceFields = {kCapDim0, kCapDim1, kCapDim2};
const std::array<int, 3> kCapacitanceLabels = {kCapLabel0, kCapLabel1, kCapLabel2};
const std::array<int, 4> kInductanceFields = {kIndDim0, kIndDim1, kIndDim2, kIndDim3};
const std::array<int, 4> kInductanceLabels = {kIndLabel0, kIndLabel1, kIndLabel2, kIndLabel3};

// Expects a row index: 0 to 5 gives 1300 to 1305.
int capacitancePictureControl(int arrangement) { return kCapPicture0 + arrangement; }
// Shapes 0 to 7 give 1310 to 1317.
int inductancePictureControl(int shape) { return kIndPicture0 + shape; }

namespace {

// One mode a row: fields and labels by mask, labels captioned, one picture shown.
template <class Rows, class Ids>
StateTable sectionStates(const Rows& rows, const Ids& fields, const Ids& labels, int (*pictureControl)(int)) {
    // Modes are appended in row order, so the mode at position m belongs to row m. For capacitance
    // each mode holds 12 states: three fields, three labels and six pictures.
    std::vector<ModeStates> modes;
    const int count = static_cast<int>(rows.size());
    for (int m = 0; m < count; ++m) {
        const auto& row = rows[static_cast<size_t>(m)];
        ModeStates states;
        for (size_t i = 0; i < fields.size(); ++i) {
            // Mask 3 gives 1, 1 and 0 for i = 0, 1 and 2, so the third field and its label are
            // hidden.
            const bool shown = (row.mask >> i) & 1u;
            states.push_back(ControlState(fields[i]).visible(shown));
            states.push_back(ControlState(labels[i]).visible(shown).caption(row.labels[i]));
        }
        // Every picture of the section gets a state, not just the chosen one, so the result does
        // not depend on which picture was showing before.
        for (int p = 0; p < count; ++p) states.push_back(ControlState(pictureControl(p)).visible(p == m));
        modes.push_back(std::move(states));
    }
    return StateTable(std::move(modes));
}

}  // namespace

// Built on the first call and shared afterwards, so the caller may keep the reference.
const StateTable& capacitanceStates() {
    static const StateTable table =
        sectionStates(kCapacitanceRows, kCapacitanceFields, kCapacitanceLabels, capacitancePictureControl);
    return table;
}

// Same build with four fields, four labels and eight pictures, which makes 16 states in each of
// eight modes.
const StateTable& inductanceStates() {
    static const StateTable table =
        sectionStates(kInductanceRows, kInductanceFields, kInductanceLabels, inductancePictureControl);
    return table;
}

}  // namespace qv::coils
