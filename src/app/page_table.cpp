#include "app/page_table.h"

#include "calc/calc_page.h"
#include "resonance/par_lcr_page.h"
#include "resonance/ser_lcr_page.h"

namespace qv::app {

namespace {
template <class Page>
std::function<ui::PropertyPage*(ui::HostFactory&)> factory() {
    return [](ui::HostFactory& hosts) -> ui::PropertyPage* { return new Page(hosts); };
}
}  // namespace

const std::vector<PageEntry>& pageTable() {
    // Tabs without a factory show their caption over an empty page.
    static const std::vector<PageEntry> table = {
        {"Calc", 129, factory<calc::CalcPage>()},
        {"Res", 133, {}},
        {"Wire", 202, {}},
        {"VoltDivider", 132, {}},
        {"RC цепи", 190, {}},
        {"RL цепи", 196, {}},
        {"Complex", 230, {}},
        {"SerLCR", 204, factory<resonance::SerLcrPage>()},
        {"SerLCR1", 224, {}},
        {"ParLCR", 131, factory<resonance::ParLcrPage>()},
        {"C and L", 152, {}},
        {"Inductors", 175, {}},
        {"Units", 203, {}},
        {"Geometry", 220, {}},
    };
    return table;
}

}  // namespace qv::app
