/*
 * Holds the tab table and measures the pages in it. Each entry's factory makes a page with
 * whatever host factory it is given, so one table serves both the real window and the measuring,
 * which passes hosts that drop every request. The position of an entry is its tab index in the
 * main sheet.
 */
#include "app/page_table.h"

#include <memory>
#include <optional>
#include <string>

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
// The caller owns the new page: the main sheet hands it to a layout, the measuring to a
// unique_ptr.
template <class Page>
std::function<ui::PropertyPage*(ui::HostFactory&)> factory() {
    return [](ui::HostFactory& hosts) -> ui::PropertyPage* { return new Page(hosts); };
}
}  // namespace

namespace {

// The host of a page that is only measured: every request is dropped.
class QuietHost : public PageHost {
public:
    void message(const std::string&) override {}
    std::optional<std::string> askSaveFileName(const SaveFileRequest&) override { return std::nullopt; }
    void showGraph(const GraphRequest&) override {}
    void showFormulas(int) override {}
    void openList(int, const ListWindowRequest&) override {}
    void closeList(int) override {}
    void placeListBeside(int, int) override {}
    void showText(const std::string&) override {}
    void showColourCode() override {}
    int popupMenu(int, const std::vector<MenuItem>&) override { return 0; }
    void focusControl(int) override {}
    void help(int) override {}
};

class QuietHostFactory : public ui::HostFactory {
public:
    std::unique_ptr<PageHost> makeHost(ui::PropertyPage&) override { return std::make_unique<QuietHost>(); }
};

}  // namespace

// The larger of each dimension counts: a hint of 300x200 with a minimum of 320x150 gives 320x200.
QSize pageSizeNeed(const QWidget& page) { return page.sizeHint().expandedTo(page.minimumSizeHint()); }

QSize pageSizeNeed(const PageEntry& entry) {
    if (!entry.create) return {};
    QuietHostFactory quiet;
    // Inside a parent, as in its tab: a window of its own would get the
    // wider margins of a top-level window.
    QWidget holder;
    holder.setAttribute(Qt::WA_DontShowOnScreen);
    // Declared after quiet and holder, so it is destroyed before them. As a child of holder it
    // would otherwise be deleted by holder first and a second time by the unique_ptr.
    std::unique_ptr<ui::PropertyPage> page(entry.create(quiet));
    page->setParent(&holder);
    // Style and inherited font are applied now, as a size taken before polishing could differ from
    // the one on screen.
    page->ensurePolished();
    return pageSizeNeed(*page);
}

// Built on the first call and shared by all later ones, so references into it stay valid.
const std::vector<PageEntry>& pageTable() {
    // Tabs without a factory show their caption over an empty page.
    static const std::vector<PageEntry> table = {
        {"Calc", 129, factory<calc::CalcPage>()},
        {"Res", 133, factory<resistors::ResPage>()},
        {"Wire", 202, factory<resistors::WirePage>()},
        {"VoltDivider", 132, factory<resistors::DividerPage>()},
        {"RC цепи", 190, factory<rcrl::RcPage>()},
        {"RL цепи", 196, factory<rcrl::RlPage>()},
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
