#include "core/tooltip_table.h"

namespace qv {

TooltipTable parseTooltipTable(const std::string& text) {
    TooltipTable table;
    // Split by hand rather than through a string stream: the tables are read
    // while the first page is built, and a stream's locale set-up would cost
    // the start more than the table does.
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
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
