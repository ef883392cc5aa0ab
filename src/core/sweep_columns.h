#pragma once
// The columns of a circuit page's sweep as data: each has its header name,
// its unit, its number format and the value it takes from a frequency point.
// The graph, the sweep-file header and the file's rows all read the one
// table, so a column is one line of it.

#include <cstddef>
#include <string>
#include <vector>

#include "core/graph_choice.h"
#include "core/text_format.h"
#include "core/unit_selector.h"

namespace qv {

// What a column's value is measured in, and so how the file shows it.
enum class ColumnUnit {
    None,        // a plain number, written as it is
    Frequency,   // in the unit the sweep is given in, written as it is
    Resistance,  // in ohms; written in the page's resistance unit
    Phase,       // in radians; written in the page's phase unit
};

template <class Point>
struct SweepColumn {
    const char* name;
    ColumnUnit unit;
    bool unitInHeader;  // the header names the unit after the column's name
    const char* format;
    double (*value)(const Point& point);
};

template <class Point>
using SweepColumns = std::vector<SweepColumn<Point>>;

// How the page shows its units in a file: the header suffixes ("(kHz)",
// "(Om)", "(Grad)"), the resistance multiplier and the phase unit.
struct SweepFileUnits {
    std::string frequencySuffix;
    std::string resistanceSuffix;
    std::string phaseSuffix;
    double resistanceMultiplier = 1;
    int phaseUnit = kPhaseRadians;
};

// The header line: the names (with their suffixes) separated by tabs.
template <class Point>
std::string sweepColumnsHeader(const SweepColumns<Point>& columns, const SweepFileUnits& units) {
    std::string header;
    for (size_t i = 0; i < columns.size(); ++i) {
        const SweepColumn<Point>& column = columns[i];
        if (i > 0) header += '\t';
        header += column.name;
        if (!column.unitInHeader) continue;
        switch (column.unit) {
            case ColumnUnit::Frequency: header += units.frequencySuffix; break;
            case ColumnUnit::Resistance: header += units.resistanceSuffix; break;
            case ColumnUnit::Phase: header += units.phaseSuffix; break;
            case ColumnUnit::None: break;
        }
    }
    return header + '\n';
}

// One row of the file: each column's value in its shown unit, in its format.
template <class Point>
std::string sweepColumnsRow(const SweepColumns<Point>& columns, const Point& point, const SweepFileUnits& units) {
    std::string row;
    for (size_t i = 0; i < columns.size(); ++i) {
        const SweepColumn<Point>& column = columns[i];
        double value = column.value(point);
        if (column.unit == ColumnUnit::Resistance) value /= units.resistanceMultiplier;
        if (column.unit == ColumnUnit::Phase) value = phaseInUnit(value, units.phaseUnit);
        if (i > 0) row += '\t';
        row += formatDouble(column.format, value);
    }
    return row + '\n';
}

// The values a graph draws from a point, by column index: resistances in
// ohms, phases in radians (a phase curve converts them).
template <class Point>
GraphValues sweepColumnsGraphValues(const SweepColumns<Point>& columns, const Point& point) {
    GraphValues values{};
    for (size_t i = 0; i < columns.size() && i < values.size(); ++i) values[i] = columns[i].value(point);
    return values;
}

}  // namespace qv
