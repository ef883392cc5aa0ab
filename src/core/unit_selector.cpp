/*
 * Serves the unit lists, multipliers and sweep-file suffixes from one fixed table per UnitKind,
 * and converts phases between radians and degrees. The unit functions all reach their table
 * through selector, so captions, factors and suffixes share one item order.
 */
#include "core/unit_selector.h"
#include "core/angles.h"
#include "core/translation.h"

namespace qv {

namespace {

struct Selector {
    UnitScale scale;
    // Parallel to the captions of scale; left empty for kinds without a suffix.
    std::vector<std::string> fileSuffixes;
};

const Selector& selector(UnitKind kind) {
    // The tables are built on the first call and live until the program ends, so the references
    // handed out stay valid. Their captions are source texts, not yet translated.
    static const Selector inductance{
        UnitScale::powersOf1000({QV_TR("нГн"), QV_TR("мкГн"), QV_TR("мГн"), QV_TR("Гн")}, 0, 1e-9), {}};
    static const Selector capacitance{
        UnitScale::powersOf1000({QV_TR("пФ"), QV_TR("нФ"), QV_TR("мкФ"), QV_TR("мФ"), QV_TR("Ф")}, 0, 1e-12), {}};
    static const Selector resistance{
        UnitScale::powersOf1000({QV_TR("мОм"), QV_TR("Ом"), QV_TR("кОм"), QV_TR("МОм")}, 0, 1e-3),
        {"(mOm)", "(Om)", "(kOm)", "(MOm)"}};
    // The first frequency item is written with a Latin "m" (millihertz).
    static const Selector frequency{
        UnitScale::powersOf1000({QV_TR("mГц"), QV_TR("Гц"), QV_TR("кГц"), QV_TR("МГц")}, 0, 1e-3),
        {"(mHz)", "(Hz)", "(kHz)", "(MHz)"}};
    switch (kind) {
        case UnitKind::Inductance: return inductance;
        case UnitKind::Capacitance: return capacitance;
        case UnitKind::Resistance: return resistance;
        // Leaves the switch so that the final return covers this kind.
        case UnitKind::Frequency: break;
    }
    return frequency;
}

}  // namespace

const UnitScale& unitScale(UnitKind kind) { return selector(kind).scale; }

const std::vector<std::string>& unitItems(UnitKind kind) { return unitScale(kind).captions(); }

// Item 2 of Capacitance gives 1000^2 x 1e-12, that is 1e-6.
double unitMultiplier(UnitKind kind, int index) { return unitScale(kind).multiplier(index); }

std::string sweepFileUnitSuffix(UnitKind kind, int index) {
    const std::vector<std::string>& suffixes = selector(kind).fileSuffixes;
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= suffixes.size()) return std::string();
    return suffixes[static_cast<size_t>(index)];
}

double phaseInUnit(double radians, int phaseUnit) {
    return phaseUnit == kPhaseDegrees ? radiansToDegrees(radians) : radians;
}

double convertShownPhase(double value, bool toDegrees) {
    return toDegrees ? radiansToDegrees(value) : degreesToRadians(value);
}

std::string sweepFilePhaseSuffix(int phaseUnit) { return phaseUnit == kPhaseDegrees ? "(Grad)" : "(Rad)"; }

}  // namespace qv
