/*
 * Turns radio indexes into modes and solves the divider from its arguments alone, with no state
 * kept between calls. calculateDivider follows one of two paths: with both resistances fixed it
 * derives the ratio and the other voltage; otherwise dividerRatio checks and converts the ratio
 * input, and the unknown resistance follows from it. Both paths meet in the same sum, input and
 * output resistance. A refused input gives an empty result, and the caller's values stay as they
 * were.
 */
#include "resistors/divider_calc.h"

#include <cmath>

namespace qv::resistors {

namespace {

bool usable(double r) { return std::isfinite(r) && r > 0; }

// Rounds r to the nearest series value when asked; r is usable, so the
// rounding always has a result.
double rounded(double r, bool round, int series) {
    if (!round) return r;
    return nearValue(series, RoundMode::Nearest, r).value_or(r);
}

}  // namespace

FixedResistance fixedResistanceOf(int index) {
    switch (index) {
        case 1: return FixedResistance::R2;
        case 2: return FixedResistance::Sum;
        case 3: return FixedResistance::BothWithU0;
        case 4: return FixedResistance::BothWithU1;
        default: return FixedResistance::R1;
    }
}

FixedRatio fixedRatioOf(int index) {
    switch (index) {
        case 1: return FixedRatio::InverseK;
        case 2: return FixedRatio::Voltages;
        default: return FixedRatio::K;
    }
}

std::optional<double> dividerRatio(FixedRatio second, const DividerValues& v) {
    switch (second) {
        case FixedRatio::K:
            // The test is negated so that NaN, which fails any comparison, is refused too. K = 1
            // must not pass, because R2 is later computed as R1 / (K - 1).
            if (!(v.k > 1)) return std::nullopt;
            return v.k;
        case FixedRatio::InverseK:
            if (!(v.inverseK > 0 && v.inverseK < 1)) return std::nullopt;
            return 1 / v.inverseK;
        case FixedRatio::Voltages:
            // With U0 = 12 and U1 = 2.5 the ratio is 4.8.
            if (!(v.u1 > 0 && v.u1 < v.u0)) return std::nullopt;
            return v.u0 / v.u1;
    }
    return std::nullopt;
}

std::optional<DividerOutcome> calculateDivider(const DividerSettings& s, const DividerValues& in) {
    DividerOutcome out;
    DividerValues& v = out.values;
    v = in;

    if (s.first == FixedResistance::BothWithU0 || s.first == FixedResistance::BothWithU1) {
        if (!usable(v.r1) || !usable(v.r2)) return std::nullopt;
        // For example R1 = 3 and R2 = 1 give K = 4 and 1/K = 0.25; U0 = 12 then gives U1 = 3.
        v.k = (v.r1 + v.r2) / v.r2;
        v.inverseK = 1 / v.k;
        if (s.first == FixedResistance::BothWithU0)
            v.u1 = v.u0 / v.k;
        else
            v.u0 = v.u1 * v.k;
    } else {
        const std::optional<double> ratio = dividerRatio(s.second, v);
        if (!ratio) return std::nullopt;
        const double k = *ratio;
        out.ratio = k;
        switch (s.first) {
            case FixedResistance::R1:
                if (!usable(v.r1)) return std::nullopt;
                // The fixed resistance is rounded first, so the other one is computed from the
                // value really used. With K = 4.8 an R1 of 3.8 gives R2 = 1.
                v.r1 = rounded(v.r1, s.roundR1, s.series);
                v.r2 = v.r1 / (k - 1);
                if (!usable(v.r2)) return std::nullopt;
                v.r2 = rounded(v.r2, s.roundR2, s.series);
                break;
            case FixedResistance::R2:
                if (!usable(v.r2)) return std::nullopt;
                v.r2 = rounded(v.r2, s.roundR2, s.series);
                v.r1 = (k - 1) * v.r2;
                if (!usable(v.r1)) return std::nullopt;
                v.r1 = rounded(v.r1, s.roundR1, s.series);
                break;
            default:  // the sum is given; R1 comes from the sum, not from the rounded R2
                if (!usable(v.sum)) return std::nullopt;
                // A sum of 10 with K = 4 splits into R2 = 2.5 and R1 = 7.5.
                v.r2 = v.sum / k;
                if (!usable(v.r2)) return std::nullopt;
                v.r2 = rounded(v.r2, s.roundR2, s.series);
                v.r1 = (1 - 1 / k) * v.sum;
                if (!usable(v.r1)) return std::nullopt;
                v.r1 = rounded(v.r1, s.roundR1, s.series);
                break;
        }
        if (s.roundR1 || s.roundR2) {
            // If K = 4 was asked and rounding left 3.1 and 1, the achieved ratio is 4.1: the K
            // error is -2.5 % and the U0 error about 2.44 %.
            const double achieved = (v.r1 + v.r2) / v.r2;
            DividerErrors e;
            e.k = (k - achieved) / k * 100;
            e.u1 = (k - achieved) / k * 100;
            e.u0 = (achieved - k) / achieved * 100;
            out.errors = e;
        }
    }

    // A typed sum is replaced too, since rounding may have moved it.
    v.sum = v.r1 + v.r2;
    out.rInput = v.r1 + v.r2;
    out.rOutput = v.r1 * v.r2 / (v.r1 + v.r2);
    return out;
}

}  // namespace qv::resistors
