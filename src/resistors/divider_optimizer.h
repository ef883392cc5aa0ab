#pragma once
// The divider optimisation: with both roundings on, every series value is
// tried as R1 (the first sweep) and then as R2 (the second sweep); the pair
// whose ratio error, as the page shows it, is the smallest wins.

#include <optional>
#include <string>
#include <vector>

#include "resistors/divider_calc.h"

namespace qv::resistors {

struct DividerCandidate {
    double error = 0;  // the K error as shown ("%1.3g"), read back as a number
    double r1 = 0;
    double r2 = 0;
    double sum = 0;
};

struct DividerOptimisation {
    std::vector<DividerCandidate> candidates;  // accepted candidates in the order tried
    std::optional<DividerCandidate> best;      // the first of the smallest |error|
    int refused = 0;                           // candidates the calculation refused
};

// True when the optimisation can run: both roundings on, one resistance fixed.
bool canOptimiseDivider(const DividerSettings& settings);

// Tries the candidates of settings' series with the ratio of values;
// settings.first is the user's mode and does not matter for the sweeps.
DividerOptimisation optimiseDivider(const DividerSettings& settings, const DividerValues& values);

// A list row of a candidate: error, R1 and R2, each "%f".
std::vector<std::string> dividerRow(const DividerCandidate& candidate);

}  // namespace qv::resistors
