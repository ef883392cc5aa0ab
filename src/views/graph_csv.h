#pragma once
// The points of a graph as a CSV table (RFC 4180): a header line naming the
// frequency and both curves with their units, then one line per point with
// its three numbers at full precision ("%.17g", a point as the decimal
// separator). Lines end in CR LF; a field holding a comma, a quote or a line
// break is quoted, its quotes doubled.

#include <string>

#include "core/page_host.h"

namespace qv::views {

// "Модуль Z (Ом)", or the name alone when there is no unit.
std::string csvHeading(const std::string& name, const std::string& unit);
// A field as RFC 4180 writes it.
std::string csvField(const std::string& text);
// The whole table; as many lines as the shortest of the three arrays has points.
std::string graphCsv(const GraphRequest& request);

}  // namespace qv::views
