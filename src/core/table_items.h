#pragma once
// Combo items from a constant table of rows: the texts of one column, in
// table order, so that item i stands for row i.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace qv {

namespace table_items_detail {
inline std::string text(const char* s) { return s ? s : ""; }
inline std::string text(const std::string& s) { return s; }
}  // namespace table_items_detail

// captionsOf(kWireMaterials, &WireMaterial::name): the name of every row.
// The column may hold C strings (a null one gives an empty item) or strings.
template <typename Row, size_t N, typename Text>
std::vector<std::string> captionsOf(const Row (&rows)[N], Text Row::*caption) {
    std::vector<std::string> items;
    items.reserve(N);
    for (const Row& row : rows) items.push_back(table_items_detail::text(row.*caption));
    return items;
}

template <typename Row, size_t N, typename Text>
std::vector<std::string> captionsOf(const std::array<Row, N>& rows, Text Row::*caption) {
    std::vector<std::string> items;
    items.reserve(N);
    for (const Row& row : rows) items.push_back(table_items_detail::text(row.*caption));
    return items;
}

// The items of a constant list of captions, in order (a null one gives an empty item).
template <size_t N>
std::vector<std::string> itemsOf(const std::array<const char*, N>& captions) {
    std::vector<std::string> items;
    items.reserve(N);
    for (const char* caption : captions) items.push_back(table_items_detail::text(caption));
    return items;
}

// The row of index, or nullptr for an index outside the table (a combo
// without a selection reports -1).
template <typename Row, size_t N>
const Row* rowAt(const Row (&rows)[N], int index) {
    if (index < 0 || static_cast<size_t>(index) >= N) return nullptr;
    return &rows[static_cast<size_t>(index)];
}

}  // namespace qv
