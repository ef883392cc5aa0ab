/*
 * Builds the CSV text of a graph in memory: graphCsv passes each heading through csvHeading and
 * csvField, then appends the rows of numbers unquoted.
 */
#include "views/graph_csv.h"

#include <algorithm>

#include "core/text_format.h"

namespace qv::views {

std::string csvHeading(const std::string& name, const std::string& unit) {
    return unit.empty() ? name : name + " (" + unit + ")";
}

// Text such as a"b comes back as "a""b"; text with nothing to escape is returned unchanged.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string graphCsv(const GraphRequest& request) {
    std::string out = csvField(csvHeading("F", request.unitX)) + "," +
                      csvField(csvHeading(request.name1, request.unit1)) + "," +
                      csvField(csvHeading(request.name2, request.unit2)) + "\r\n";
    // Stopping at the shortest array keeps every index below valid in all three.
    const size_t n = std::min({request.x.size(), request.y1.size(), request.y2.size()});
    for (size_t i = 0; i < n; ++i)
        out += format("%.17g,%.17g,%.17g\r\n", request.x[i], request.y1[i], request.y2[i]);
    return out;
}

}  // namespace qv::views
