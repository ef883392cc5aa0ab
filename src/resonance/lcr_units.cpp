/*
 * Keeps the SI multipliers in step with the unit selectors: reading refreshes them after the
 * fields have arrived, writing refreshes them before the fields go out. Typed values are not
 * converted here.
 */
#include "resonance/lcr_units.h"

#include "core/unit_selector.h"

namespace qv::resonance {

void LcrUnits::updateMultipliers() {
    multL = unitScale(UnitKind::Inductance).multiplier(l);
    multC = unitScale(UnitKind::Capacitance).multiplier(c);
    multR = unitScale(UnitKind::Resistance).multiplier(r);
    multF = unitScale(UnitKind::Frequency).multiplier(f);
}

void exchangeLcrUnits(Exchange& exchange, const LcrUnitIds& ids, LcrUnits& units) {
    exchange.unit(ids.c, units.c).unit(ids.f, units.f).unit(ids.l, units.l).unit(ids.r, units.r);
}

void fillLcrUnitItems(Form& form, const LcrUnitIds& ids) {
    form[ids.l].items = unitScale(UnitKind::Inductance).captions();
    form[ids.c].items = unitScale(UnitKind::Capacitance).captions();
    form[ids.r].items = unitScale(UnitKind::Resistance).captions();
    form[ids.f].items = unitScale(UnitKind::Frequency).captions();
}

bool readLcrFields(const Exchange& exchange, const Form& form, PageHost& host, LcrUnits& units) {
    // The selectors are bound last in a tab's table, so a number that fails to read leaves both
    // the unit indices and the multipliers at their former, matching values.
    if (!exchange.read(form, host)) return false;
    units.updateMultipliers();
    return true;
}

void writeLcrFields(const Exchange& exchange, Form& form, LcrUnits& units) {
    units.updateMultipliers();
    exchange.write(form);
}

}  // namespace qv::resonance
