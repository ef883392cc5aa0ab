#pragma once
// Where the graph's axes put their ticks and what they write there: round
// values (1, 2 or 5 times a power of ten) on a linear scale, decades with
// their 2 and 5 subdivisions on a logarithmic one.

#include <string>
#include <vector>

namespace qv::views {

struct AxisTick {
    double value = 0;
    bool major = true;  // a decade on a logarithmic axis; every tick on a linear one
};

// Round values from lo to hi (both included when they fall on a step), with
// the finest step of 1, 2 or 5 times a power of ten that gives at most
// maxTicks of them. Empty for a range that is not finite, not increasing, or
// maxTicks < 2.
std::vector<AxisTick> linearTicks(double lo, double hi, int maxTicks);

// The decades and their 2 and 5 multiples between lo and hi (lo > 0). Where
// that gives fewer than three ticks (a range within about a decade) the
// ticks are linear ones. With more than maxTicks the subdivisions are left out first,
// then every other decade and so on. Empty for a range that is not finite,
// not positive or not increasing.
std::vector<AxisTick> logarithmicTicks(double lo, double hi, int maxTicks);

// The text of a tick: "%.4g", or with as many more digits as the step needs
// for neighbouring ticks to read differently ("1.0002" beside "1.0004"); a
// value within a millionth of a step of zero is written 0 (a sum of steps
// seldom lands on zero exactly).
std::string tickText(double value, double step);

// The title of an axis: "Модуль Z, Ом", or the name alone when there is no unit.
std::string axisTitle(const std::string& name, const std::string& unit);

}  // namespace qv::views
