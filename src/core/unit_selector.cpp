#include "core/unit_selector.h"

namespace qv {

double integerPower(double base, int exponent) {
    // The magnitude as unsigned long long, so that INT_MIN is no overflow.
    unsigned long long n = exponent < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(exponent))
                                        : static_cast<unsigned long long>(exponent);
    double result = 1;
    double square = base;
    while (n != 0) {
        if (n & 1ULL) result *= square;
        n >>= 1;
        if (n != 0) square *= square;
    }
    return exponent < 0 ? 1 / result : result;
}

namespace {

struct Selector {
    std::vector<std::string> items;
    double base;
    std::vector<std::string> fileSuffixes;
};

const Selector& selector(UnitKind kind) {
    static const Selector inductance{{"нГн", "мкГн", "мГн", "Гн"}, 1e-9, {}};
    static const Selector capacitance{{"пФ", "нФ", "мкФ", "мФ", "Ф"}, 1e-12, {}};
    static const Selector resistance{{"мОм", "Ом", "кОм", "МОм"}, 1e-3, {"(mOm)", "(Om)", "(kOm)", "(MOm)"}};
    // The first frequency item is written with a Latin "m" (millihertz).
    static const Selector frequency{{"mГц", "Гц", "кГц", "МГц"}, 1e-3, {"(mHz)", "(Hz)", "(kHz)", "(MHz)"}};
    switch (kind) {
        case UnitKind::Inductance: return inductance;
        case UnitKind::Capacitance: return capacitance;
        case UnitKind::Resistance: return resistance;
        case UnitKind::Frequency: break;
    }
    return frequency;
}

}  // namespace

const std::vector<std::string>& unitItems(UnitKind kind) { return selector(kind).items; }

double unitMultiplier(UnitKind kind, int index) { return integerPower(1000, index) * selector(kind).base; }

std::string sweepFileUnitSuffix(UnitKind kind, int index) {
    const std::vector<std::string>& suffixes = selector(kind).fileSuffixes;
    if (index < 0 || static_cast<size_t>(index) >= suffixes.size()) return std::string();
    return suffixes[static_cast<size_t>(index)];
}

double phaseInUnit(double radians, int phaseUnit) {
    return phaseUnit == kPhaseDegrees ? radians * 180 / kPi : radians;
}

double convertShownPhase(double value, bool toDegrees) {
    return toDegrees ? value * 180 / kPi : value / 180 * kPi;
}

std::string sweepFilePhaseSuffix(int phaseUnit) { return phaseUnit == kPhaseDegrees ? "(Grad)" : "(Rad)"; }

}  // namespace qv
