#pragma once
// What the "C and L" tab shows for each capacitance arrangement and
// inductance shape: the radio's caption, the labels of the dimension fields
// (an empty label: the field is hidden), which fields are shown and the
// picture. The state tables of the page are built from these rows.

#include <array>
#include <vector>

#include "core/state_table.h"

namespace qv::coils {

struct CapacitanceRow {
    int radio;
    const char* caption;
    std::array<const char*, 3> labels;
    unsigned mask;  // bit i: dimension field i shown
    int picture;    // picture resource
};

struct InductanceRow {
    int radio;
    const char* caption;
    std::array<const char*, 4> labels;
    unsigned mask;
    int picture;
};

extern const std::array<CapacitanceRow, 6> kCapacitanceRows;
extern const std::array<InductanceRow, 8> kInductanceRows;

// The controls of each section in the page's order.
extern const std::vector<int> kCapacitanceRadios;
extern const std::vector<int> kInductanceRadios;
extern const std::vector<int> kLengthUnitRadios;
extern const std::array<int, 3> kCapacitanceFields;
extern const std::array<int, 3> kCapacitanceLabels;
extern const std::array<int, 4> kInductanceFields;
extern const std::array<int, 4> kInductanceLabels;

// The picture control of arrangement or shape i.
int capacitancePictureControl(int arrangement);
int inductancePictureControl(int shape);

// Per arrangement or shape: the fields and labels of its mask shown, the
// others hidden, the labels captioned, its own picture control shown and the
// other picture controls hidden.
const StateTable& capacitanceStates();
const StateTable& inductanceStates();

}  // namespace qv::coils
