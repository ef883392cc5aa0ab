#pragma once
// A tab's tooltip table: one line per control, "ID TEXT" (the control id, a
// space, the tooltip), '#' starts a comment line, blank lines are skipped.

#include <string>
#include <vector>

namespace qv {

struct TooltipEntry {
    int id;
    std::string text;  // UTF-8
};

struct TooltipTable {
    std::vector<TooltipEntry> entries;
    std::vector<std::string> errors;  // "line N: ..." for lines that are not an entry
};

TooltipTable parseTooltipTable(const std::string& text);

}  // namespace qv
