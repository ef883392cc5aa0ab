#include "views/graph_axes.h"

#include <algorithm>
#include <cmath>

#include "core/text_format.h"

namespace qv::views {

namespace {

// Beyond this many ticks a range is not drawn at all: a guard for degenerate
// ranges, far above any count a plot asks for.
constexpr int kTickLimit = 1000;

// The smallest step of 1, 2 or 5 times a power of ten not below raw.
double roundStep(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw * (1 - 1e-12)) return m * power;
    return 10 * power;
}

}  // namespace

std::vector<AxisTick> linearTicks(double lo, double hi, int maxTicks) {
    std::vector<AxisTick> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo) || maxTicks < 2) return ticks;
    const double span = hi - lo;
    if (!std::isfinite(span)) return ticks;
    // The finest round step that gives no more than maxTicks ticks.
    double step = roundStep(span / maxTicks);
    double first = 0, last = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        first = std::ceil(lo / step - 1e-9);
        last = std::floor(hi / step + 1e-9);
        if (last - first + 1 <= maxTicks) break;
        step = roundStep(step * 1.5);
    }
    // A step below the spacing of doubles at the range would not move.
    if (!(step > 0) || lo + step == lo || hi - step == hi) return ticks;
    if (!(last - first < kTickLimit) || last - first + 1 > maxTicks) return ticks;
    for (double k = first; k <= last; k += 1) ticks.push_back({k * step, true});
    return ticks;
}

std::vector<AxisTick> logarithmicTicks(double lo, double hi, int maxTicks) {
    std::vector<AxisTick> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo > 0) || !(hi > lo) || maxTicks < 2) return ticks;
    const double firstDecade = std::floor(std::log10(lo) + 1e-9);
    const double lastDecade = std::floor(std::log10(hi) + 1e-9);
    if (!(lastDecade - firstDecade < kTickLimit)) return ticks;

    auto inside = [lo, hi](double v) { return v >= lo * (1 - 1e-9) && v <= hi * (1 + 1e-9); };
    auto collect = [&](bool subdivisions, int every) {
        std::vector<AxisTick> out;
        for (double d = firstDecade; d <= lastDecade; d += 1) {
            const double decade = std::pow(10.0, d);
            const bool shown = std::fmod(d, every) == 0;
            if (shown && inside(decade)) out.push_back({decade, true});
            if (!subdivisions) continue;
            for (double m : {2.0, 5.0})
                if (inside(m * decade)) out.push_back({m * decade, false});
        }
        return out;
    };
    ticks = collect(true, 1);
    if (ticks.size() < 3) return linearTicks(lo, hi, maxTicks);
    if (static_cast<int>(ticks.size()) <= maxTicks) return ticks;
    for (int every = 1; every < kTickLimit; every *= 2) {
        ticks = collect(false, every);
        if (static_cast<int>(ticks.size()) <= maxTicks) return ticks;
    }
    return {};
}

std::string tickText(double value, double step) {
    step = std::fabs(step);
    if (std::fabs(value) < step * 1e-6) value = 0;
    int digits = 4;
    if (value != 0 && step > 0 && std::isfinite(value) && std::isfinite(step)) {
        // Enough digits that neighbouring ticks read differently.
        const double wanted = std::floor(std::log10(std::fabs(value))) - std::floor(std::log10(step)) + 1;
        digits = static_cast<int>(std::clamp(wanted, 4.0, 15.0));
        // Whole numbers up to six digits (a sweep in hertz) read plainly, not as 1e+004.
        const double integerDigits = std::floor(std::log10(std::fabs(value))) + 1;
        if (integerDigits <= 6) digits = std::max(digits, static_cast<int>(integerDigits));
    }
    return format("%.*g", digits, value);
}

std::string axisTitle(const std::string& name, const std::string& unit) {
    return unit.empty() ? name : name + ", " + unit;
}

}  // namespace qv::views
