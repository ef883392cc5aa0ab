#pragma once
// A needed resistance Rn built from two series values, in series (R1 + R2)
// or in parallel (R1 R2 / (R1 + R2)), and the walk over the series that
// looks for better pairs.

#include <optional>
#include <string>
#include <vector>

#include "resistors/standard_series.h"

namespace qv {
class PageHost;
}

namespace qv::resistors {

// One pair; r2 = -1 marks an exact pair, r1 alone equals Rn.
struct CompositePair {
    double r1 = 0;
    double r2 = -1;
};

double serialValue(const CompositePair& pair);    // R1 + R2
double parallelValue(const CompositePair& pair);  // R1 R2 / (R1 + R2)
// (value - rn)/rn * 100
double errorPercent(double value, double rn);

struct CompositeState {
    double rn = 1;
    CompositePair serial;
    CompositePair parallel;
};

// The needed resistances the pairs are built for. Within these bounds every
// pair of the calculation and of the walk, and the parallel product R1par Rn
// on the way, is a finite normal number: an R2 can be as small as the last
// digits of Rn, a parallel R2 as large as Rn times 2^52, and R1par Rn, about
// Rn squared, must neither overflow nor underflow. A needed resistance
// outside is refused before any rounding.
inline constexpr double kMinCompositeR = 1e-150;
inline constexpr double kMaxCompositeR = 1e150;
bool compositeInRange(double rn);

// The step of the walk, relative so that it works at every scale.
inline constexpr double kCompositeStep = 1e-6;

// The first pairs: R1ser rounded down from Rn with the nearest R2ser for the
// rest, R1par rounded up with the nearest R2par that brings the parallel
// value to Rn. A rounding that fails shows "Error GetNearValue" through host.
CompositeState compositeCalculate(PageHost& host, int series, double rn);

// Moves each side with a positive R2 by one series value: R1ser to the next
// lower one, R1par to the next higher one, each with its new R2.
void compositeStep(PageHost& host, int series, CompositeState& state);

// A list row: error, R1 and R2, each "%f".
struct CompositeRow {
    double error = 0;
    double r1 = 0;
    double r2 = 0;
};
std::vector<std::string> compositeRowTexts(const CompositeRow& row);

inline constexpr int kCompositeMaxRounds = 100;

struct CompositeWalk {
    CompositeState start;  // the pairs of the calculation
    CompositeState best;   // the best serial and the best parallel pair found
    std::vector<CompositeRow> serialRows;    // in the order visited
    std::vector<CompositeRow> parallelRows;  // in the order visited
    int rounds = 0;
    // Each side as the last step that moved it left it, if one did.
    std::optional<CompositePair> lastSerialStep;
    std::optional<CompositePair> lastParallelStep;
};

// True when at least one pair is not exact, so that there is a walk to make.
bool hasWalk(const CompositeState& state);

// Walks from start until both sides have crossed over (R2ser > R1ser and
// R2par < R1par) or kCompositeMaxRounds rounds have run.
CompositeWalk compositeOptimise(PageHost& host, int series, const CompositeState& start);

}  // namespace qv::resistors
