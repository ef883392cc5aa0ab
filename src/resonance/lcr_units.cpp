/*
 * Keeps the selected unit items and their SI multipliers in step for the LCR pages. Reading goes
 * through the exchange first and then refreshes the multipliers; writing refreshes them before the
 * fields are filled.
 */
#include "resonance/lcr_units.h"
#include "core/translation.h"

#include "core/constants.h"
#include "core/angles.h"

namespace qv::resonance {

void LcrUnits::updateMultipliers() {
    multL = unitScale(UnitKind::Inductance).multiplier(l);
    multC = unitScale(UnitKind::Capacitance).multiplier(c);
    multR = unitScale(UnitKind::Resistance).multiplier(r);
    multF = unitScale(UnitKind::Frequency).multiplier(f);
}

// The exchange reads into these members later, so units must outlive it.
void exchangeLcrUnits(Exchange& exchange, const LcrUnitIds& ids, LcrUnits& units) {
    exchange.unit(ids.c, units.c).unit(ids.f, units.f).unit(ids.l, units.l).unit(ids.r, units.r);
}

void fillLcrUnitItems(Form& form, const LcrUnitIds& ids) {
    form[ids.l].items = unitScale(UnitKind::Inductance).captions();
    form[ids.c].items = unitScale(UnitKind::Capacitance).captions();
    form[ids.r].items = unitScale(UnitKind::Resistance).captions();
    form[ids.f].items = unitScale(UnitKind::Frequency).captions();
}

// The last argument is the power of ten of the first item: inductance starts at -9, which puts
// item 1 at 10^-6 H.
std::vector<DisplayUnit> selectorUnits(UnitKind kind) {
    switch (kind) {
        case UnitKind::Inductance: return unitSeries(Quantity::Inductance, unitItems(kind), -9);
        case UnitKind::Capacitance: return unitSeries(Quantity::Capacitance, unitItems(kind), -12);
        case UnitKind::Resistance: return unitSeries(Quantity::Resistance, unitItems(kind), -3);
        case UnitKind::Frequency: break;
    }
    return unitSeries(Quantity::Frequency, unitItems(UnitKind::Frequency), -3);
}

std::vector<DisplayUnit> phaseUnits() {
    return {DisplayUnit::decimal(Quantity::Angle, QV_TR("рад"), 0),
            DisplayUnit::scaled(Quantity::Angle, "°", kRadiansPerDegree)};
}

// The exchange must be bound to this same units object, otherwise the multipliers would be taken
// from indices the read never touched.
bool readLcrFields(const Exchange& exchange, const Form& form, PageHost& host, LcrUnits& units) {
    if (!exchange.read(form, host)) return false;
    units.updateMultipliers();
    return true;
}

void writeLcrFields(const Exchange& exchange, Form& form, LcrUnits& units) {
    units.updateMultipliers();
    exchange.write(form);
}

}  // namespace qv::resonance
