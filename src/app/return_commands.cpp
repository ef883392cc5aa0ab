/*
 * Finds the button that Return in a field should press. A table by dialog resource gives each tab
 * its main commands and, for some fields, a command of their own. The search then follows the
 * page's widgets, whose object names are their control numbers written in decimal.
 */
#include "app/return_commands.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <map>

#include "coils/cand_l_ids.h"
#include "coils/inductors_ids.h"
#include "geometry/geometry_ids.h"
#include "rcrl/charge_model.h"
#include "rcrl/rc_model.h"
#include "rcrl/rise_model.h"
#include "rcrl/rl_model.h"
#include "resistors/divider_ids.h"
#include "resistors/res_ids.h"
#include "resistors/wire_ids.h"
#include "resonance/complex_model.h"
#include "resonance/par_lcr_model.h"
#include "resonance/ser_lcr1_ids.h"
#include "resonance/ser_lcr_model.h"
#include "units/units_ids.h"

namespace qv::app {

// The table is built at the first call and lives until the program ends, so the reference returned
// stays valid; an unlisted resource gets a shared empty entry.
const ReturnCommands& returnCommands(int dialogResource) {
    using namespace coils;
    using namespace geometry;
    using namespace rcrl;
    using namespace resistors;
    using namespace resonance;
    using namespace units;
    static const std::map<int, ReturnCommands> table = {
        {133,
         {{res_ids::kSerParCalculate, res_ids::kConductanceCalculate, res_ids::kOhmCalculate, res_ids::kNoiseCalculate},
          {{res_ids::kTriangleR1, res_ids::kDeltaToStar},
           {res_ids::kTriangleR2, res_ids::kDeltaToStar},
           {res_ids::kTriangleR3, res_ids::kDeltaToStar},
           {res_ids::kStarR1, res_ids::kStarToDelta},
           {res_ids::kStarR2, res_ids::kStarToDelta},
           {res_ids::kStarR3, res_ids::kStarToDelta}}}},
        {202, {{wire_ids::kCalculate}}},
        {132, {{divider_ids::kCalculate, divider_ids::kCompositeCalculate}}},
        {190, {{rc_ids::kCalculate, charge_ids::kCalculate, rc_ids::kPointCalculate}}},
        {196, {{rl_ids::kCalculate, rise_ids::kCalculate, rl_ids::kPointCalculate}}},
        {230,
         {{complex_ids::kToZ0, complex_ids::kCalcZ3},
          {{complex_ids::kZ0Re, complex_ids::kFromZ0}, {complex_ids::kZ0Im, complex_ids::kFromZ0},
           {complex_ids::kOmega, complex_ids::kFromOmega}}}},
        {204, {{ser_lcr_ids::kCalculate, ser_lcr_ids::kPointCalculate}}},
        {224, {{ser_lcr1_ids::kCalc}}},
        {131, {{par_lcr_ids::kCalculate, par_lcr_ids::kPointCalculate}}},
        {152, {{cand_l_ids::kCapCalculate, cand_l_ids::kIndCalculate}}},
        {175, {{inductors_ids::kAirCalculate, inductors_ids::kCoreCalculate}}},
        {203, {{units_ids::kConvert, units_ids::kDbmCalculate, units_ids::kDbCalculate}}},
        {220, {{geometry_ids::kCircleCalculate, geometry_ids::kPolarCalculate, geometry_ids::kRectCalculate}}},
    };
    static const ReturnCommands none;
    auto it = table.find(dialogResource);
    return it == table.end() ? none : it->second;
}

namespace {

// The first of commands among the buttons below area that can be clicked.
QAbstractButton* firstCommandIn(const QWidget* area, const QWidget* page, const std::vector<int>& commands) {
    // The order of the commands decides, not the order of the widgets: a later command is tried
    // only when no button of the earlier ones is enabled and visible on the page.
    for (int id : commands)
        for (QAbstractButton* button : area->findChildren<QAbstractButton*>(QString::number(id)))
            if (button->isEnabled() && button->isVisibleTo(page)) return button;
    return nullptr;
}

}  // namespace

QWidget* returnCommandFor(const QWidget* field, const QWidget* page, const ReturnCommands& table) {
    if (!field || !page || !page->isAncestorOf(field)) return nullptr;
    const std::vector<int>& commands = table.commands;
    auto own = table.fieldCommands.find(field->objectName().toInt());
    // A field with its own command does not fall back to the groups: kTriangleR1 runs kDeltaToStar
    // or, while that button is disabled, nothing.
    if (own != table.fieldCommands.end()) return firstCommandIn(page, page, {own->second});
    // Goes from the innermost group box outwards; a group without a clickable command is passed
    // over for the one around it.
    for (const QWidget* w = field->parentWidget(); w && w != page; w = w->parentWidget())
        if (qobject_cast<const QGroupBox*>(w))
            if (QAbstractButton* button = firstCommandIn(w, page, commands)) return button;
    // No enclosing group had a command, so the first clickable one anywhere on the page is taken.
    return firstCommandIn(page, page, commands);
}

}  // namespace qv::app
