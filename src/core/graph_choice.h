#pragma once
// Graph choices as data: each row names the window title, the two curve
// names, which of a frequency point's values feeds each curve, and whether a
// curve is a phase (computed in radians, shown in the selected phase unit).
// One routine sweeps the frequencies and builds the graph request of a row.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/page_host.h"
#include "core/sweep_file.h"

namespace qv {

// The values a page computes at one frequency, by the page's own numbering.
inline constexpr int kGraphValueCount = 8;
using GraphValues = std::array<double, kGraphValueCount>;

// What a curve's values are measured in; a phase is in the selected phase unit.
enum class CurveUnit { None, Ohm, Phase, AmperePerVolt };

// The word the graph shows after a curve's name and values: "" (a ratio),
// "Ом", "А/В", and for a phase "град" or "рад" by the phase unit.
std::string curveUnitWord(CurveUnit unit, int phaseUnit);

struct GraphCurve {
    int value = 0;       // index into GraphValues
    bool phase = false;  // a phase in radians, converted to the phase unit
    CurveUnit unit = CurveUnit::None;
};

struct GraphChoice {
    const char* title = "";
    const char* name1 = "";
    const char* name2 = "";
    GraphCurve curve1;
    GraphCurve curve2;
};

// The row of index; an index outside the rows gives the first row.
// rows must not be empty.
const GraphChoice& graphChoiceAt(const GraphChoice* rows, size_t count, int index);
template <size_t N>
const GraphChoice& graphChoiceAt(const GraphChoice (&rows)[N], int index) {
    return graphChoiceAt(rows, N, index);
}

// The values at sweep frequency x (in the unit the sweep is given in);
// nothing when the page cannot compute that point.
using GraphPoint = std::function<std::optional<GraphValues>(double x)>;

// The request for choice: the frequencies of the sweep as abscissae (in the
// unit named frequencyUnit), curve 1 and curve 2 from the point's values (a phase curve through phaseInUnit with
// phaseUnit; a value index outside GraphValues gives NaN, which the window
// leaves out), the choice's title and names, and the sweep's scale. Nothing
// when a point fails: the window is then not opened.
std::optional<GraphRequest> buildGraph(const GraphChoice& choice, const Sweep& sweep, int phaseUnit,
                                       const std::string& frequencyUnit, const GraphPoint& point,
                                       SweepRows rows = SweepRows::ExactlyN);

}  // namespace qv
