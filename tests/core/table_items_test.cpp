/*
 * Checks two helpers for constant tables: one collects a caption column as strings, for plain
 * arrays and std::array alike, and the other turns an item index into a row pointer or null.
 */
#include "core/table_items.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

namespace {

struct Material {
    const char* name;
    double resistivity;
};
// The null name must become an empty string, not be left out, or later items would no longer match
// their rows.
const Material kMaterials[] = {{"Медь", 1.75e-8}, {"Алюминий", 2.8e-8}, {nullptr, 0}, {"Нихром", 1.05e-6}};

struct Category {
    std::string caption;
    int units;
};
const std::array<Category, 2> kCategories = {{{"Длина", 10}, {"Температура", 3}}};

TEST(TableItems, ACombosItemsAreTheCaptionColumnInTableOrder) {
    EXPECT_EQ(qv::captionsOf(kMaterials, &Material::name),
              (std::vector<std::string>{"Медь", "Алюминий", "", "Нихром"}));
    EXPECT_EQ(qv::captionsOf(kCategories, &Category::caption), (std::vector<std::string>{"Длина", "Температура"}));
}

TEST(TableItems, TheRowOfAnItemIsFoundOnlyInsideTheTable) {
    struct Case {
        int index;
        const Material* row;
    };
    // Index 4 equals the row count and is the first one outside the table.
    const Case cases[] = {{0, &kMaterials[0]}, {3, &kMaterials[3]}, {-1, nullptr}, {4, nullptr},
                          {INT_MIN, nullptr}, {INT_MAX, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(qv::rowAt(kMaterials, c.index), c.row) << c.index;
}

}  // namespace
