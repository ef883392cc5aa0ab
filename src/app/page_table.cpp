#include "app/page_table.h"

#if __has_include("calc/calc_page.h")
#include "calc/calc_page.h"
#define HAVE_CALC 1
#endif
#if __has_include("resonance/par_lcr_page.h")
#include "resonance/par_lcr_page.h"
#define HAVE_PAR 1
#endif
#if __has_include("resonance/ser_lcr_page.h")
#include "resonance/ser_lcr_page.h"
#define HAVE_SER 1
#endif

namespace qv::app {

namespace {
template <class Page>
std::function<ui::PropertyPage*(ui::WindowServices&)> factory() {
    return [](ui::WindowServices& services) -> ui::PropertyPage* { return new Page(services); };
}
}  // namespace

const std::vector<PageEntry>& pageTable() {
    static const std::vector<PageEntry> table = {
        #ifdef HAVE_CALC
        {"Calc", 129, factory<calc::CalcPage>()},
#else
        {"Calc", 129, {}},
#endif
        {"Res", 133, {}},
        {"Wire", 202, {}},
        {"VoltDivider", 132, {}},
        {"RC цепи", 190, {}},
        {"RL цепи", 196, {}},
        {"Complex", 230, {}},
        #ifdef HAVE_SER
        {"SerLCR", 204, factory<resonance::SerLcrPage>()},
#else
        {"SerLCR", 204, {}},
#endif
        {"SerLCR1", 224, {}},
        #ifdef HAVE_PAR
        {"ParLCR", 131, factory<resonance::ParLcrPage>()},
#else
        {"ParLCR", 131, {}},
#endif
        {"C and L", 152, {}},
        {"Inductors", 175, {}},
        {"Units", 203, {}},
        {"Geometry", 220, {}},
    };
    return table;
}

}  // namespace qv::app
