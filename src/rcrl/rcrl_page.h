#pragma once
// The layout the RC and RL tabs share. At the top left the group of the
// simple networks: the variant radios beside the circuit picture, the R, C or
// L and F fields beside the radios of the computed parameter, "Calculate",
// "Формулы", the time constant and the four unit radio groups; at the top
// right the transient calculator; below, the single-frequency group and the
// sweep group. Each tab passes its ids and captions.

#include <QWidget>
#include <string>
#include <vector>

#include "core/translation.h"
#include "rcrl/rcrl_common.h"
#include "rcrl/transient.h"
#include "ui/page_sections.h"

namespace qv::rcrl {

// A picture control and the picture it shows.
struct PictureControl {
    int id;
    int resource;
};

// A radio group of units: its title and its radios.
struct UnitRadios {
    const char* title;
    std::vector<qv::ui::Captioned> radios;
};

struct TransientLayout {
    const char* title = "";
    std::vector<qv::ui::Captioned> modes;  // radios
    int typeCombo = 0;
    std::vector<std::string> typeItems;
    std::vector<qv::ui::UnitChoice> units;  // "Ед. времени", "Ед. напряж.", "Ед. тока"
    std::vector<qv::ui::Captioned> fields;  // label and edit, in reading order
    int calculate = 0;
    std::vector<PictureControl> pictures;   // one per mode, stacked
    std::vector<std::string> unitSymbols;   // every unit its fields may show
};

struct RcRlPageLayout {
    const char* circuitsTitle = "";
    std::vector<qv::ui::Captioned> variants;
    std::vector<PictureControl> pictures;  // one per variant, stacked
    qv::ui::Captioned r{0, "R"};
    qv::ui::Captioned x{0, "C"};
    int f = 0;
    qv::ui::Captioned fLabel{0, QV_TR("F среза")};
    std::vector<qv::ui::Captioned> unknowns;
    int calculate = 0;
    int formulas = 0;
    qv::ui::Captioned timeConstant{0, ""};
    std::vector<UnitRadios> units;  // R, C or L, frequency, phase
    std::vector<std::string> circuitUnits;  // every unit R, C or L and F may show
    qv::ui::PointSection point;
    std::vector<std::string> pointUnits;
    qv::ui::GraphViewSection graphView;
    TransientLayout transient;
};

// What the RC and RL tabs show differently; the control ids come from the
// tab's circuit and transient definition.
struct RcRlCaptions {
    const char* circuitsTitle = "";
    std::vector<const char*> variants;  // by variant
    std::vector<int> variantPictures;   // the picture resource of each variant
    const char* x = "";                 // the reactive part: "C" or "L"
    const char* xUnitTitle = "";        // "C unit" or "L unit"
    const char* timeConstant = "";
    const char* reactance = "";         // "| XC |" or "| XL |"
    const char* transientTitle = "";
    std::vector<const char*> modes;     // by transient mode
    std::vector<int> modePictures;      // the picture resource of each mode
    std::vector<qv::ui::Captioned> transientFields;  // label and edit, in reading order
};

// The layout of a tab: its circuit's and transient calculator's ids with captions.
RcRlPageLayout rcRlPageLayout(const RcRlCircuit& circuit, const TransientDefinition& transient,
                              const RcRlCaptions& captions);

// Builds the widgets of layout on page (which also keeps the button groups).
void layOutRcRlPage(QWidget* page, const RcRlPageLayout& layout);

}  // namespace qv::rcrl
