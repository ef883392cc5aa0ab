#include "core/tooltip_table.h"

#include <sstream>

namespace qv {

TooltipTable parseTooltipTable(const std::string& text) {
    TooltipTable table;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        // Control ids are below 65536; more digits than that cannot be one.
        if (digits == 0 || digits > 5 || digits >= line.size() || line[digits] != ' ') {
            table.errors.push_back("line " + std::to_string(number) + ": not \"ID TEXT\"");
            continue;
        }
        const int id = std::stoi(line.substr(0, digits));
        std::string tip = line.substr(digits + 1);
        if (id > 65535 || tip.find_first_not_of(' ') == std::string::npos) {
            table.errors.push_back("line " + std::to_string(number) + ": not \"ID TEXT\"");
            continue;
        }
        table.entries.push_back({id, tip});
    }
    return table;
}

}  // namespace qv
