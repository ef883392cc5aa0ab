#pragma once
// The layout the series and parallel LCR tabs share. At the top left the
// "Calc. Par" and "Fixed Par" groups side by side, under them "Calculate" with
// the resonance results and the unit selectors; at the top right the circuit,
// the phase unit and "Формулы"; below, the single-frequency group and the
// sweep group. Each tab passes its ids and captions.

#include <QWidget>
#include <vector>

#include "resonance/lcr_units.h"
#include "ui/page_sections.h"

namespace qv::resonance {

struct LcrPageLayout {
    std::vector<qv::ui::ParameterRow> calculated;  // "Calc. Par"
    std::vector<qv::ui::ParameterRow> fixed;       // "Fixed Par"
    int calculate = 0;
    std::vector<qv::ui::Captioned> resonanceResults;  // read-only, beside "Calculate"
    std::vector<qv::ui::UnitChoice> units;
    int picture = 0;
    int radians = 0;
    int degrees = 0;
    int formulas = 0;
    qv::ui::PointSection point;
    qv::ui::GraphViewSection graphView;
};

// The "L", "C", "R" and "Freq" selectors with their items.
std::vector<qv::ui::UnitChoice> lcrUnitChoices(const LcrUnitIds& ids);

// Builds the widgets of layout on page (which also keeps the button groups).
void layOutLcrPage(QWidget* page, const LcrPageLayout& layout);

}  // namespace qv::resonance
