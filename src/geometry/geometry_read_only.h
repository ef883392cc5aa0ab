#pragma once
// Which fields of the tab are read-only for each item of its three combo
// boxes, as data: per item a mask over the task's fields, bit i set = field i
// read-only.

#include <array>
#include <cstddef>

#include "core/form.h"
#include "geometry/geometry_ids.h"

namespace qv::geometry {

namespace read_only_tables {
// Circle: only the given quantity is typed.
inline constexpr std::array<int, 6> kCircleFields = {geometry_ids::kRadius,        geometry_ids::kDiameter,
                                                     geometry_ids::kCircumference, geometry_ids::kCircleArea,
                                                     geometry_ids::kSphereSurface, geometry_ids::kSphereVolume};
inline constexpr std::array<unsigned, 6> kCircleMasks = {62, 61, 59, 55, 47, 31};

// Polar, fields X, Y, R, F: the two the mode gives are typed.
inline constexpr std::array<int, 4> kPolarFields = {geometry_ids::kX, geometry_ids::kY, geometry_ids::kPolarR,
                                                    geometry_ids::kPolarF};
inline constexpr std::array<unsigned, 6> kPolarMasks = {12, 3, 10, 9, 6, 5};

// Rectangle, fields side 1, side 2, diagonal, angle, perimeter, area: the
// two quantities the item names are typed.
inline constexpr std::array<unsigned, 10> kRectangleMasks = {60, 58, 54, 46, 30, 51, 43, 27, 39, 23};

// Square, fields side, diagonal, perimeter, area: the given one is typed.
inline constexpr std::array<int, 4> kSquareFields = {geometry_ids::kRectField1, geometry_ids::kRectField2,
                                                     geometry_ids::kRectField3, geometry_ids::kRectField4};
inline constexpr std::array<unsigned, 4> kSquareMasks = {14, 13, 11, 7};
}  // namespace read_only_tables

// One task's rule: its fields and the mask of each combo item.
struct ReadOnlyRule {
    const int* fields;
    size_t fieldCount;
    const unsigned* masks;
    size_t itemCount;
};

template <size_t F, size_t I>
constexpr ReadOnlyRule readOnlyRule(const std::array<int, F>& fields, const std::array<unsigned, I>& masks) {
    return {fields.data(), F, masks.data(), I};
}

inline constexpr ReadOnlyRule kCircleReadOnly =
    readOnlyRule(read_only_tables::kCircleFields, read_only_tables::kCircleMasks);
inline constexpr ReadOnlyRule kPolarReadOnly =
    readOnlyRule(read_only_tables::kPolarFields, read_only_tables::kPolarMasks);
inline constexpr ReadOnlyRule kRectangleReadOnly =
    readOnlyRule(geometry_ids::kRectFields, read_only_tables::kRectangleMasks);
inline constexpr ReadOnlyRule kSquareReadOnly =
    readOnlyRule(read_only_tables::kSquareFields, read_only_tables::kSquareMasks);

// Applies the mask of item; an item outside the rule (no selection) changes nothing.
void applyReadOnly(Form& form, const ReadOnlyRule& rule, int item);

}  // namespace qv::geometry
