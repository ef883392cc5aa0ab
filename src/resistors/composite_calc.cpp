/*
 * Builds pairs of series values that approximate a needed resistance, one pair in series and one
 * in parallel. compositeCalculate makes the first pairs, compositeStep moves R1 away from Rn and
 * fits a new R2, and compositeOptimise repeats that step while keeping the pair with the smallest
 * deviation on each side. An R2 of -1 marks an exact side, and the functions test for a positive
 * R2 before they move one.
 */
#include "resistors/composite_calc.h"

#include <cmath>

#include "core/page_host.h"
#include "core/text_format.h"

namespace qv::resistors {

double serialValue(const CompositePair& p) { return p.r1 + p.r2; }
double parallelValue(const CompositePair& p) { return p.r1 * p.r2 / (p.r1 + p.r2); }
double errorPercent(double value, double rn) { return (value - rn) / rn * 100; }

namespace {

// The R2 that completes each side for rn.
double serialRest(PageHost& host, int series, double rn, double r1) {
    // R1 was rounded down, so the rest is positive as long as R1 is not Rn itself.
    return getNearValue(host, series, RoundMode::Nearest, rn - r1);
}
double parallelRest(PageHost& host, int series, double rn, double r1) {
    // Solves 1/Rn = 1/R1 + 1/R2 for R2: Rn = 5 and R1 = 5.1 give 25.5 / 0.1 = 255 before rounding.
    // R1 must be above Rn, or the divisor is zero or negative.
    return getNearValue(host, series, RoundMode::Nearest, r1 * rn / (r1 - rn));
}

CompositeRow serialRow(const CompositeState& s) {
    return {errorPercent(serialValue(s.serial), s.rn), s.serial.r1, s.serial.r2};
}
CompositeRow parallelRow(const CompositeState& s) {
    return {errorPercent(parallelValue(s.parallel), s.rn), s.parallel.r1, s.parallel.r2};
}

}  // namespace

CompositeState compositeCalculate(PageHost& host, int series, double rn) {
    CompositeState s;
    s.rn = rn;
    s.serial.r1 = getNearValue(host, series, RoundMode::Down, rn);
    // An exact R1 leaves a rest of zero, and on the parallel side a division by zero, so no R2 is
    // looked up then.
    s.serial.r2 = s.serial.r1 == rn ? -1 : serialRest(host, series, rn, s.serial.r1);
    s.parallel.r1 = getNearValue(host, series, RoundMode::Up, rn);
    s.parallel.r2 = s.parallel.r1 == rn ? -1 : parallelRest(host, series, rn, s.parallel.r1);
    return s;
}

void compositeStep(PageHost& host, int series, CompositeState& s) {
    if (s.serial.r2 > 0) {
        // The small factor puts the request just under the present value; without it, rounding
        // down would return the same value and the walk would stand still.
        s.serial.r1 = getNearValue(host, series, RoundMode::Down, s.serial.r1 * (1 - kCompositeStep));
        s.serial.r2 = serialRest(host, series, s.rn, s.serial.r1);
    }
    if (s.parallel.r2 > 0) {
        s.parallel.r1 = getNearValue(host, series, RoundMode::Up, s.parallel.r1 * (1 + kCompositeStep));
        s.parallel.r2 = parallelRest(host, series, s.rn, s.parallel.r1);
    }
}

std::vector<std::string> compositeRowTexts(const CompositeRow& row) {
    return {format("%f", row.error), format("%f", row.r1), format("%f", row.r2)};
}

// NaN fails both comparisons and is refused.
bool compositeInRange(double rn) { return rn >= kMinCompositeR && rn <= kMaxCompositeR; }

bool hasWalk(const CompositeState& s) { return s.serial.r2 > 0 || s.parallel.r2 > 0; }

CompositeWalk compositeOptimise(PageHost& host, int series, const CompositeState& start) {
    CompositeWalk walk;
    walk.start = start;
    walk.best = start;
    CompositeState s = start;
    if (s.serial.r2 > 0) walk.serialRows.push_back(serialRow(s));
    if (s.parallel.r2 > 0) walk.parallelRows.push_back(parallelRow(s));

    auto serialOpen = [&] { return s.serial.r2 <= s.serial.r1; };
    auto parallelOpen = [&] { return s.parallel.r2 >= s.parallel.r1; };
    // While one side is still open the other keeps moving too, even after it has crossed over, so
    // its list can run past the crossing.
    while (walk.rounds < kCompositeMaxRounds && hasWalk(s) && (serialOpen() || parallelOpen())) {
        // Noted before the step, because the step replaces R2.
        const bool serialMoves = s.serial.r2 > 0;
        const bool parallelMoves = s.parallel.r2 > 0;
        compositeStep(host, series, s);
        ++walk.rounds;
        if (serialMoves) walk.lastSerialStep = s.serial;
        if (parallelMoves) walk.lastParallelStep = s.parallel;

        // Strictly smaller, so the earlier of two equally good pairs stays, and a side that did
        // not move keeps its own.
        if (std::fabs(serialValue(s.serial) - s.rn) < std::fabs(serialValue(walk.best.serial) - s.rn))
            walk.best.serial = s.serial;
        if (std::fabs(parallelValue(s.parallel) - s.rn) < std::fabs(parallelValue(walk.best.parallel) - s.rn))
            walk.best.parallel = s.parallel;

        if (s.serial.r2 > 0) walk.serialRows.push_back(serialRow(s));
        if (s.parallel.r2 > 0) walk.parallelRows.push_back(parallelRow(s));
    }
    return walk;
}

}  // namespace qv::resistors
