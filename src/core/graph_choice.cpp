/*
 * Turns a graph choice and a frequency sweep into the request for a graph window. buildGraph()
 * calls the page's point function for one frequency after another and picks both curves' values
 * through curveValue(), so x, y1 and y2 end up equally long.
 */
#include "core/graph_choice.h"
#include "core/translation.h"

#include <limits>

#include "core/unit_selector.h"

namespace qv {

namespace {

double curveValue(const GraphValues& values, const GraphCurve& curve, int phaseUnit) {
    if (curve.value < 0 || curve.value >= kGraphValueCount) return std::numeric_limits<double>::quiet_NaN();
    const double v = values[static_cast<size_t>(curve.value)];
    // The phase flag alone decides the conversion, while the curve's unit only selects the word
    // shown. A phase row has to set both, or numbers and label disagree.
    return curve.phase ? phaseInUnit(v, phaseUnit) : v;
}

}  // namespace

std::string curveUnitWord(CurveUnit unit, int phaseUnit) {
    switch (unit) {
        case CurveUnit::Ohm: return QV_TR("Ом");
        // Any phase unit other than degrees is labelled as radians.
        case CurveUnit::Phase: return phaseUnit == kPhaseDegrees ? QV_TR("град") : QV_TR("рад");
        case CurveUnit::AmperePerVolt: return QV_TR("А/В");
        case CurveUnit::None: break;
    }
    return "";
}

const GraphChoice& graphChoiceAt(const GraphChoice* rows, size_t count, int index) {
    if (index < 0 || static_cast<size_t>(index) >= count) return rows[0];
    return rows[static_cast<size_t>(index)];
}

std::optional<GraphRequest> buildGraph(const GraphChoice& choice, const Sweep& sweep, int phaseUnit,
                                       const std::string& frequencyUnit, const GraphPoint& point,
                                       SweepRows rows) {
    GraphRequest request;
    request.x = sweepFrequencies(sweep, rows);
    request.y1.reserve(request.x.size());
    request.y2.reserve(request.x.size());
    for (double x : request.x) {
        const std::optional<GraphValues> values = point(x);
        // One failed point discards the whole request, including the points already gathered.
        if (!values) return std::nullopt;
        request.y1.push_back(curveValue(*values, choice.curve1, phaseUnit));
        request.y2.push_back(curveValue(*values, choice.curve2, phaseUnit));
    }
    request.logarithmic = sweep.logarithmic;
    request.title = choice.title;
    request.name1 = choice.name1;
    request.name2 = choice.name2;
    // Only a label: the abscissae stay in the sweep's own unit and are not converted to match it.
    request.unitX = frequencyUnit;
    request.unit1 = curveUnitWord(choice.curve1.unit, phaseUnit);
    request.unit2 = curveUnitWord(choice.curve2.unit, phaseUnit);
    return request;
}

}  // namespace qv
