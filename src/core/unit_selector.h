#pragma once
// The unit selectors of the circuit pages and the phase-unit convention.
//
// A unit selector is a drop-down list with a fixed item order; item i stands
// for 1000^i times the unit of the first item. A typed value times the
// multiplier is the SI value, a computed SI value divided by it is shown.
// Phases are computed in radians and shown in radians or degrees.

#include <string>
#include <vector>

#include "core/translation.h"

#include "core/constants.h"
#include "core/unit_scale.h"

namespace qv {


enum class UnitKind { Inductance, Capacitance, Resistance, Frequency };

// The selector as a unit scale of powers of 1000 from its first item's unit.
const UnitScale& unitScale(UnitKind kind);

// The items of a selector, in order, as UTF-8 texts:
// inductance "нГн" "мкГн" "мГн" "Гн"; capacitance "пФ" "нФ" "мкФ" "мФ" "Ф";
// resistance "мОм" "Ом" "кОм" "МОм"; frequency "mГц" "Гц" "кГц" "МГц".
const std::vector<std::string>& unitItems(UnitKind kind);

// The multiplier of item index: integerPower(1000, index) times the first
// item's unit (1e-9 H, 1e-12 F, 1e-3 Ohm, 1e-3 Hz). Defined for any index
// (a combo without a selection reports -1).
double unitMultiplier(UnitKind kind, int index);

// The unit suffix of the resistance and frequency selectors in the header of a
// sweep file: "(mOm)" "(Om)" "(kOm)" "(MOm)", "(mHz)" "(Hz)" "(kHz)" "(MHz)".
// Empty for an index outside the selector and for the other kinds.
std::string sweepFileUnitSuffix(UnitKind kind, int index);

// Phase unit radios: index 0 "Радианы", index 1 "Градусы".
// (Prefixed so that they never clash with the pages' control ids of the same radios.)
enum PhaseUnit : int { kPhaseRadians = 0, kPhaseDegrees = 1 };
inline const char* const kRadiansCaption = QV_TR("Радианы");
inline const char* const kDegreesCaption = QV_TR("Градусы");

// A computed phase (radians) in the selected unit: degrees multiply by 180 and
// then divide by pi; any other selection leaves the value as it is.
double phaseInUnit(double radians, int phaseUnit);

// Converts a shown phase when the unit radios change: to degrees value * 180 / pi,
// to radians value / 180 * pi.
double convertShownPhase(double value, bool toDegrees);

// Phase suffix of a sweep-file header: "(Grad)" for degrees, otherwise "(Rad)".
std::string sweepFilePhaseSuffix(int phaseUnit);

}  // namespace qv
