/*
 * Static tables describe each arrangement and shape, and two state tables derived from them tell
 * the form what to show. The row index is the key throughout: it equals the enum value, the
 * position in the radio list and the offset of the picture control. A new row therefore has to be
 * matched in the enum, its count and the radio list, at the same position.
 */
#include "coils/cand_l_shapes.h"

#include "coils/cand_l_ids.h"

namespace qv::coils {

using namespace cand_l_ids;

// The label order also fixes the meaning of d[0..2] passed to capacitance(), so fields cannot be
// reordered here alone. Mask 1 shows the first field, 3 the first two and 7 all three.
const std::array<CapacitanceRow, 6> kCapacitanceRows = {{
    {kCapPlates, "Плоско-Паралл.", {"Расст.между пласт. H", "Длина пластины A", "Ширина пластины B"}, 7, 154},
    {kCapSphere, "ОдиночнаяСфера", {"Диаметр сферы D", "", ""}, 1, 156},
    {kCapCoaxial, "Коаксиальный", {"Диам.внутр.цилиндра d", "Диам.внешн.цилиндра D", "Длина цилиндров L"}, 7, 155},
    {kCapSpherical, "Сферический", {"Диам.внутр.сферы d", "Диам.внешн.сферы D", ""}, 3, 157},
    {kCapWireOverPlane,
     "Провод.над плоск.",
     {"Диаметр провода D", "Высота над плоск. H", "Длина провода L(Не показ)"},
     7,
     162},
    {kCapTwoWires, "Два провода", {"Диаметр проводов D", "Расст. между пров. H", "Длина проводов L(Не показ)"}, 7, 163},
}};

// Similar shapes may order their dimensions differently: the round loop of round wire takes the
// wire diameter first, the rectangular loop takes it last. Mask 15 shows all four fields.
const std::array<InductanceRow, 8> kInductanceRows = {{
    {kIndRoundWire + 0, "Круглый провод", {"Диаметр провода D", "Длина провода L", "", ""}, 3, 164},
    {kIndRoundWire + 1, "Прямоуг. провод", {"Ширина провода A", "Толщина провода B", "Длина провода L", ""}, 7, 165},
    {kIndRoundWire + 2,
     "Линия из кругл. проводов",
     {"Диаметр проводов D", "Расст. между проводами H", "Длина проводов L (Не показ)", ""},
     7,
     167},
    {kIndRoundWire + 3,
     "Линия из прямоуг. проводов",
     {"Ширина проводов A", "Толщина проводов B", "Расст. между проводами H", "Длина проводов L (Не показ)"},
     15,
     169},
    {kIndRoundWire + 4,
     "Коакс. линия",
     {"Диаметр внутр.жилы d0", "Внутр.диам. экрана d1", "Внешн.диам. экрана d2", "Длина кабеля L (Не показ)"},
     15,
     166},
    {kIndRoundWire + 5, "Кругл. контур из кругл. провода", {"Диаметр провода d", "Диаметр контура D", "", ""}, 3, 172},
    {kIndRoundWire + 6,
     "Кругл. контур из прямоуг. провода",
     {"Ширина провода A", "Толщина провода B", "Диаметр контура D", ""},
     7,
     171},
    {kIndRoundWire + 7,
     "Прямоуг. контур из кругл. провода",
     {"Ширина контура A", "Длина контура B", "Диаметр провода D", ""},
     7,
     173},
}};

// Repeats the radio column of the rows in the same order: the page builds its buttons from the
// rows, while the model looks up clicks in this list.
const std::vector<int> kCapacitanceRadios = {kCapPlates,    kCapSphere,        kCapCoaxial,
                                             kCapSpherical, kCapWireOverPlane, kCapTwoWires};
const std::vector<int> kInductanceRadios = {kIndRoundWire,     kIndRoundWire + 1, kIndRoundWire + 2,
                                            kIndRoundWire + 3, kIndRoundWire + 4, kIndRoundWire + 5,
                                            kIndRoundWire + 6, kIndRoundWire + 7};
const std::vector<int> kLengthUnitRadios = {kUnitMm, kUnitCm, kUnitM};
// Entry i of a field array pairs with entry i of its label array and with bit i of the mask.
const std::array<int, 3> kCapacitanceFields = {kCapDim0, kCapDim1, kCapDim2};
const std::array<int, 3> kCapacitanceLabels = {kCapLabel0, kCapLabel1, kCapLabel2};
const std::array<int, 4> kInductanceFields = {kIndDim0, kIndDim1, kIndDim2, kIndDim3};
const std::array<int, 4> kInductanceLabels = {kIndLabel0, kIndLabel1, kIndLabel2, kIndLabel3};

int capacitancePictureControl(int arrangement) { return kCapPicture0 + arrangement; }
int inductancePictureControl(int shape) { return kIndPicture0 + shape; }

namespace {

// One mode a row: fields and labels by mask, labels captioned, one picture shown.
template <class Rows, class Ids>
StateTable sectionStates(const Rows& rows, const Ids& fields, const Ids& labels, int (*pictureControl)(int)) {
    std::vector<ModeStates> modes;
    const int count = static_cast<int>(rows.size());
    for (int m = 0; m < count; ++m) {
        const auto& row = rows[static_cast<size_t>(m)];
        ModeStates states;
        for (size_t i = 0; i < fields.size(); ++i) {
            // For the spherical row, mask 3 is binary 011: fields 0 and 1 are shown and field 2 is
            // hidden.
            const bool shown = (row.mask >> i) & 1u;
            states.push_back(ControlState(fields[i]).visible(shown));
            states.push_back(ControlState(labels[i]).visible(shown).caption(row.labels[i]));
        }
        // Each mode sets every picture control, not just its own, so the outcome does not depend
        // on which mode was shown before.
        for (int p = 0; p < count; ++p) states.push_back(ControlState(pictureControl(p)).visible(p == m));
        modes.push_back(std::move(states));
    }
    return StateTable(std::move(modes));
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const StateTable& capacitanceStates() {
    static const StateTable table =
        sectionStates(kCapacitanceRows, kCapacitanceFields, kCapacitanceLabels, capacitancePictureControl);
    return table;
}

const StateTable& inductanceStates() {
    static const StateTable table =
        sectionStates(kInductanceRows, kInductanceFields, kInductanceLabels, inductancePictureControl);
    return table;
}

}  // namespace qv::coils
