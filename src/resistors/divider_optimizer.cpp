/*
 * Searches for the best rounded pair by running calculateDivider on each value of the series,
 * first as R1 and then as R2. Resistances and errors go through their display formats, so
 * candidates are compared by the numbers a user would see. Refusals are counted and the search
 * goes on.
 */
#include "resistors/divider_optimizer.h"

#include <cmath>

#include "core/text_format.h"
#include "core/text_parse.h"

namespace qv::resistors {

namespace {

// A resistance as its "%1.5g" field gives it back.
double throughResistanceField(double r) { return readDouble(format("%1.5g", r)); }

}  // namespace

bool canOptimiseDivider(const DividerSettings& s) {
    // With both resistances fixed there is no wanted ratio to approach.
    const bool oneFixed = s.first == FixedResistance::R1 || s.first == FixedResistance::R2 ||
                          s.first == FixedResistance::Sum;
    return s.roundR1 && s.roundR2 && oneFixed;
}

DividerOptimisation optimiseDivider(const DividerSettings& settings, const DividerValues& values) {
    DividerOptimisation result;
    const SeriesTable& table = standardSeries(settings.series);
    const FixedResistance sweeps[] = {FixedResistance::R1, FixedResistance::R2};
    result.candidates.reserve(2 * table.count);
    for (FixedResistance sweep : sweeps) {
        DividerSettings s = settings;
        // The sweep replaces the user's mode, so the tried value is the input and the other
        // resistance is computed.
        s.first = sweep;
        for (size_t i = 0; i < table.count; ++i) {
            DividerValues v = values;
            if (sweep == FixedResistance::R1)
                v.r1 = throughResistanceField(table.values[i]);
            else
                v.r2 = throughResistanceField(table.values[i]);
            const std::optional<DividerOutcome> outcome = calculateDivider(s, v);
            // Errors exist only after rounding, so without it each candidate would be counted as
            // refused.
            if (!outcome || !outcome->errors) {
                ++result.refused;
                continue;
            }
            DividerCandidate c;
            c.error = readDouble(format("%1.3g", outcome->errors->k));
            c.r1 = outcome->values.r1;
            c.r2 = outcome->values.r2;
            c.sum = outcome->values.sum;
            result.candidates.push_back(c);
            // The strict comparison keeps the earlier candidate on a tie; the sign is ignored, so
            // -0.5 beats 0.6.
            if (!result.best || std::fabs(c.error) < std::fabs(result.best->error)) result.best = c;
        }
    }
    return result;
}

std::vector<std::string> dividerRow(const DividerCandidate& c) {
    return {format("%f", c.error), format("%f", c.r1), format("%f", c.r2)};
}

}  // namespace qv::resistors
