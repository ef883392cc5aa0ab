/*
 * Ties each tab to its caption, its dialog resource and a lambda that creates its page, the first
 * two read from constants of the page class. The entries stand in tab order, so moving one moves
 * its tab. The calculator's entry is the one that does not keep its inputs.
 */
#include "app/page_table.h"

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
// The entry of a page: its caption and dialog resource as the page class states them.
template <class Page>
PageEntry entryOf(bool keepsInputs = true) {
    // The lambda captures nothing and hands out a new page, which then belongs to whoever called
    // it.
    return {QString::fromUtf8(Page::kCaption), Page::kDialogResource,
            [](ui::HostFactory& hosts) -> ui::PropertyPage* { return new Page(hosts); }, keepsInputs};
}
}  // namespace

// Width and height are compared separately: a hint of 300x200 with a minimum of 250x240 gives
// 300x240.
QSize pageSizeNeed(const QWidget& page) { return page.sizeHint().expandedTo(page.minimumSizeHint()); }

const std::vector<PageEntry>& pageTable() {
    // Tabs without a factory show their caption over an empty page.
    static const std::vector<PageEntry> table = {
        entryOf<calc::CalcPage>(false),
        entryOf<resistors::ResPage>(),
        entryOf<resistors::WirePage>(),
        entryOf<resistors::DividerPage>(),
        entryOf<rcrl::RcPage>(),
        entryOf<rcrl::RlPage>(),
        entryOf<resonance::ComplexPage>(),
        entryOf<resonance::SerLcrPage>(),
        entryOf<resonance::SerLcr1Page>(),
        entryOf<resonance::ParLcrPage>(),
        entryOf<coils::CandLPage>(),
        entryOf<coils::InductorsPage>(),
        entryOf<units::UnitsPage>(),
        entryOf<geometry::GeometryPage>(),
    };
    return table;
}

}  // namespace qv::app
