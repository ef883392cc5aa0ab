#include "app/page_table.h"

#include <memory>
#include <optional>
#include <string>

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

namespace {

// Services for a page that is only measured: every request is dropped.
class QuietServices : public ui::WindowServices {
public:
    void message(QWidget*, const std::string&) override {}
    std::optional<std::string> askSaveFileName(QWidget*, const SaveFileRequest&) override { return std::nullopt; }
    void showGraph(QWidget*, const GraphRequest&) override {}
    void showFormulas(QWidget*, const std::string&, const std::string&) override {}
    void help(int) override {}
};

}  // namespace

QSize pageSizeNeed(const QWidget& page) { return page.sizeHint().expandedTo(page.minimumSizeHint()); }

QSize pageSizeNeed(const PageEntry& entry) {
    if (!entry.create) return {};
    QuietServices quiet;
    // Inside a parent, as in its tab: a window of its own would get the
    // wider margins of a top-level window.
    QWidget holder;
    holder.setAttribute(Qt::WA_DontShowOnScreen);
    std::unique_ptr<ui::PropertyPage> page(entry.create(quiet));
    page->setParent(&holder);
    page->ensurePolished();
    return pageSizeNeed(*page);
}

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
