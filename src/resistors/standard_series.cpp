#include "resistors/standard_series.h"

#include <cmath>

#include "core/page_host.h"

namespace qv::resistors {

namespace {

// IEC 60063, one decade of each series.
const double kE6[] = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
const double kE12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
const double kE24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                       3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
const double kE48[] = {1.00, 1.05, 1.10, 1.15, 1.21, 1.27, 1.33, 1.40, 1.47, 1.54, 1.62, 1.69,
                       1.78, 1.87, 1.96, 2.05, 2.15, 2.26, 2.37, 2.49, 2.61, 2.74, 2.87, 3.01,
                       3.16, 3.32, 3.48, 3.65, 3.83, 4.02, 4.22, 4.42, 4.64, 4.87, 5.11, 5.36,
                       5.62, 5.90, 6.19, 6.49, 6.81, 7.15, 7.50, 7.87, 8.25, 8.66, 9.09, 9.53};
const double kE96[] = {1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30,
                       1.33, 1.37, 1.40, 1.43, 1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74,
                       1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10, 2.15, 2.21, 2.26, 2.32,
                       2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09,
                       3.16, 3.24, 3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12,
                       4.22, 4.32, 4.42, 4.53, 4.64, 4.75, 4.87, 4.99, 5.11, 5.23, 5.36, 5.49,
                       5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65, 6.81, 6.98, 7.15, 7.32,
                       7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76};

template <size_t N>
constexpr SeriesTable table(const char* name, const double (&values)[N]) {
    return {name, values, N};
}

const SeriesTable kSeries[kSeriesCount] = {table("E6", kE6), table("E12", kE12), table("E24", kE24),
                                           table("E48", kE48), table("E96", kE96)};

// 10^d for a whole d, as exact as a double allows: positive powers of ten are
// exact up to 10^22, and dividing by one is closer than multiplying by the
// inexact 10^-d.
double scaled(double mantissa, double d) {
    if (d >= 0) return mantissa * std::pow(10.0, d);
    const double divisor = std::pow(10.0, -d);
    if (std::isfinite(divisor)) return mantissa / divisor;
    return mantissa * std::pow(10.0, d);  // below about 1e-308: a subnormal result
}

// x / 10^d for a whole d, with a divisor or factor that is exact where a
// double allows, and without overflow of 10^-d for subnormal x.
double mantissaOf(double x, double d) {
    if (d >= 0) return x / std::pow(10.0, d);
    if (d >= -300) return x * std::pow(10.0, -d);
    return x * 1e300 * std::pow(10.0, -d - 300);
}

}  // namespace

const SeriesTable& standardSeries(int index) {
    if (index < 0 || index >= kSeriesCount) return kSeries[2];
    return kSeries[index];
}

std::vector<std::string> seriesNames() {
    std::vector<std::string> names;
    for (const SeriesTable& s : kSeries) names.emplace_back(s.name);
    return names;
}

std::optional<double> nearValue(int series, RoundMode mode, double x) {
    if (!std::isfinite(x) || !(x > 0)) return std::nullopt;
    const SeriesTable& table = standardSeries(series);

    // Decade and mantissa; the logarithm may land a decade off near a power
    // of ten, so the mantissa is brought back into [1, 10).
    double d = std::floor(std::log10(x));
    double m = mantissaOf(x, d);
    if (!(m < 10)) {
        d += 1;
        m = mantissaOf(x, d);
    } else if (m < 1) {
        d -= 1;
        m = mantissaOf(x, d);
    }

    // Candidates: the series values and the next decade's 1.0 (index count).
    const size_t n = table.count;
    auto candidate = [&](size_t j) { return j < n ? table.values[j] : 10.0; };

    // A mantissa that is a series value up to rounding gives x itself.
    for (size_t j = 0; j <= n; ++j) {
        const double c = candidate(j);
        if (std::fabs(m - c) <= kSeriesValueTolerance * c) return x;
    }

    double bestDistance = 3.4;
    long best = -1;
    for (size_t j = 0; j <= n; ++j) {
        const double c = candidate(j);
        double distance = 0;
        switch (mode) {
            case RoundMode::Down:
                if (!(m - c >= 0)) continue;
                distance = m - c;
                break;
            case RoundMode::Up:
                if (!(c - m >= 0)) continue;
                distance = c - m;
                break;
            case RoundMode::Nearest: distance = std::fabs(m - c); break;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<long>(j);
        }
    }
    if (best < 0) return std::nullopt;
    if (static_cast<size_t>(best) == n) return scaled(table.values[0], d + 1);
    return scaled(table.values[best], d);
}

double getNearValue(PageHost& host, int series, RoundMode mode, double x) {
    if (std::optional<double> value = nearValue(series, mode, x)) return *value;
    host.message(series_messages::kNearValueFailed);
    return -1.0;
}

}  // namespace qv::resistors
