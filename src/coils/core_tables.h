#pragma once
// The standard ferrite cores and core materials the "Inductors" tab offers in
// its two combos, and their text listings. Row i of a table is item i of its
// combo, so the tables are never sorted.

#include <string>

namespace qv::coils {

struct StandardCore {
    const char* name;  // core type and maker
    double S;          // effective cross-section, mm²
    double Lm;         // effective magnetic path length, mm
};

struct CoreMaterial {
    const char* name;  // material and maker
    double Mu;         // initial relative permeability
    double Bmax;       // saturation flux density, mT
};

extern const StandardCore kStandardCores[83];
extern const CoreMaterial kCoreMaterials[29];

// One "name S=… Lm=…" line per core, each ending in CR LF.
std::string coresListing();
// One "name Mu=… Bmax=…" line per material, each ending in CR LF.
std::string materialsListing();

}  // namespace qv::coils
