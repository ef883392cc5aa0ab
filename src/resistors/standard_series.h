#pragma once
// The preferred-value series E6, E12, E24, E48 and E96: one decade each, as
// the standard lists them, and the rounding of any positive value onto a
// series value of the same or the next decade.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qv {
class PageHost;
}

namespace qv::resistors {

// Series by selector index: 0 E6, 1 E12, 2 E24, 3 E48, 4 E96.
inline constexpr int kSeriesCount = 5;

struct SeriesTable {
    const char* name;      // "E24"
    const double* values;  // one decade, ascending, from 1.0, all below 10
    size_t count;          // 6, 12, 24, 48, 96
};

// The table of series index; an index outside 0..4 gives E24 (the selector's initial item).
const SeriesTable& standardSeries(int index);
// The series names in selector order.
std::vector<std::string> seriesNames();

enum class RoundMode { Down = 0, Up = 1, Nearest = 2 };

// A mantissa within this relative distance of a series value counts as that value.
inline constexpr double kSeriesValueTolerance = 1e-9;

// x rounded onto series: down to the largest series value not above x, up to
// the smallest not below it, or to the nearest (a tie goes to the lower one).
// A series value, in any decade, comes back unchanged in every mode. Nothing
// for an x that is not finite or not positive.
std::optional<double> nearValue(int series, RoundMode mode, double x);

namespace series_messages {
inline const char* const kNearValueFailed = "Error GetNearValue";
}  // namespace series_messages

// nearValue for callers that go on with the value: a failure shows
// "Error GetNearValue" through host and gives -1.
double getNearValue(PageHost& host, int series, RoundMode mode, double x);

}  // namespace qv::resistors
