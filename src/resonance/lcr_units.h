#pragma once
// The four unit selectors of the series and parallel LCR tabs (inductance,
// capacitance, resistance and frequency), the multipliers they stand for, and
// the field exchange that keeps the multipliers in step with the selectors.

#include <vector>

#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/unit_selector.h"

namespace qv::resonance {

// The combo ids of the four selectors.
struct LcrUnitIds {
    int l;
    int c;
    int r;
    int f;
};

struct LcrUnits {
    // The selected items: "мкГн", "пФ", "Ом", "Гц" at first.
    int l = 1, c = 0, r = 1, f = 1;
    // A typed value times its multiplier is in SI units.
    double multL = 1e-6, multC = 1e-12, multR = 1, multF = 1;

    // Takes the multipliers of the selected items.
    void updateMultipliers();
};

// Binds the selectors at the end of a tab's exchange table, in the tabs'
// reading order: C, F, L, R.
void exchangeLcrUnits(Exchange& exchange, const LcrUnitIds& ids, LcrUnits& units);
// Gives the selectors their items.
void fillLcrUnitItems(Form& form, const LcrUnitIds& ids);

// The display units of a selector's items, for the field catalogue: "мкГн"
// is 10^-6 H, "mГц" 10^-3 Hz.
std::vector<DisplayUnit> selectorUnits(UnitKind kind);
// The phase shown in radians (radio index 0) or in degrees (index 1).
std::vector<DisplayUnit> phaseUnits();

// Reads every field; false (after the framework's message) at the first that
// fails. The multipliers follow the selectors only when every field was read.
bool readLcrFields(const Exchange& exchange, const Form& form, PageHost& host, LcrUnits& units);
// Writes every field, the multipliers first taken from the selectors.
void writeLcrFields(const Exchange& exchange, Form& form, LcrUnits& units);

}  // namespace qv::resonance
