// Tooltip tables: "ID TEXT" lines, comments and blank lines skipped, and every
// line that is not an entry reported with its number.

#include <gtest/gtest.h>

#include "core/tooltip_table.h"

TEST(TooltipTable, EntriesAndErrors) {
    const qv::TooltipTable table = qv::parseTooltipTable(
        "# buttons\n"
        "1002 Рассчитать\r\n"
        "\n"
        "1003 Показать  формулы\n"
        "abc text\n"
        "1004\n"
        "1005 \n"
        "999999 too large\n"
        "65536 not an id\n"
        " 1006 leading space\n");
    ASSERT_EQ(table.entries.size(), 2u);
    EXPECT_EQ(table.entries[0].id, 1002);
    EXPECT_EQ(table.entries[0].text, "Рассчитать");
    EXPECT_EQ(table.entries[1].id, 1003);
    EXPECT_EQ(table.entries[1].text, "Показать  формулы");
    const std::vector<std::string> errors = {
        "line 5: not \"ID TEXT\"", "line 6: not \"ID TEXT\"", "line 7: not \"ID TEXT\"",
        "line 8: not \"ID TEXT\"", "line 9: not \"ID TEXT\"", "line 10: not \"ID TEXT\"",
    };
    EXPECT_EQ(table.errors, errors);
}
