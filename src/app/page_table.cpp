#include "app/page_table.h"
#include "core/translation.h"


#include "calc/calc_page.h"
#include "coils/cand_l_page.h"
#include "coils/inductors_page.h"
#include "geometry/geometry_page.h"
#include "rcrl/rc_page.h"
#include "rcrl/rl_page.h"
#include "resistors/divider_page.h"
#include "resistors/res_page.h"
#include "resistors/wire_page.h"
#include "resonance/complex_page.h"
#include "resonance/par_lcr_page.h"
#include "resonance/ser_lcr1_page.h"
#include "resonance/ser_lcr_page.h"
#include "units/units_page.h"

namespace qv::app {

namespace {
template <class Page>
std::function<ui::PropertyPage*(ui::HostFactory&)> factory() {
    return [](ui::HostFactory& hosts) -> ui::PropertyPage* { return new Page(hosts); };
}
}  // namespace

QSize pageSizeNeed(const QWidget& page) { return page.sizeHint().expandedTo(page.minimumSizeHint()); }

const std::vector<PageEntry>& pageTable() {
    // Tabs without a factory show their caption over an empty page.
    static const std::vector<PageEntry> table = {
        {"Calc", 129, factory<calc::CalcPage>(), false},
        {"Res", 133, factory<resistors::ResPage>()},
        {"Wire", 202, factory<resistors::WirePage>()},
        {"VoltDivider", 132, factory<resistors::DividerPage>()},
        {QV_TR("RC цепи"), 190, factory<rcrl::RcPage>()},
        {QV_TR("RL цепи"), 196, factory<rcrl::RlPage>()},
        {"Complex", 230, factory<resonance::ComplexPage>()},
        {"SerLCR", 204, factory<resonance::SerLcrPage>()},
        {"SerLCR1", 224, factory<resonance::SerLcr1Page>()},
        {"ParLCR", 131, factory<resonance::ParLcrPage>()},
        {"C and L", 152, factory<coils::CandLPage>()},
        {"Inductors", 175, factory<coils::InductorsPage>()},
        {"Units", 203, factory<units::UnitsPage>()},
        {"Geometry", 220, factory<geometry::GeometryPage>()},
    };
    return table;
}

}  // namespace qv::app
