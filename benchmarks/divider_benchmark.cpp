// The two optimisations of the VoltDivider tab, driven through its model as
// the window would drive it, with a host that only counts what is asked.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/page_host.h"
#include "resistors/composite_calc.h"
#include "resistors/divider_model.h"
#include "resistors/divider_optimizer.h"

namespace {

using namespace qv::resistors;
using namespace qv::resistors::divider_ids;

class CountingHost : public qv::PageHost {
public:
    void message(const std::string&) override { ++messages; }
    std::optional<std::string> askSaveFileName(const qv::SaveFileRequest&) override { return std::nullopt; }
    void showGraph(const qv::GraphRequest&) override {}
    void showFormulas(int) override {}
    void openList(int, const qv::ListWindowRequest& request) override { rows += request.rows.size(); }
    void closeList(int) override {}
    void placeListBeside(int, int) override {}
    void showText(const std::string&) override {}
    int popupMenu(int, const std::vector<qv::MenuItem>&) override { return 0; }
    void focusControl(int) override {}
    void help(int) override {}
    long messages = 0;
    size_t rows = 0;
};

constexpr int kE96 = 4;

// "Optimize" of the divider with E96, 12 V to 2.5 V: 192 candidates.
void dividerOptimize(benchmark::State& state) {
    CountingHost host;
    DividerModel model(host);
    model.initDialog();
    qv::Form& form = model.form();
    form.setSelection(kSeries, kE96);
    model.selectionChanged(kSeries);
    form.setCheck(kRoundR1, 1);
    form.setCheck(kRoundR2, 1);
    for (auto _ : state) {
        form.setText(kR1, "4700");
        model.command(kOptimize);
    }
    if (host.messages != 0 || host.rows != 192 * static_cast<size_t>(state.iterations()))
        state.SkipWithError("the optimisation did not list its 192 candidates");
}
BENCHMARK(dividerOptimize)->Unit(benchmark::kMicrosecond);

// "Optimize" of the composite resistance with E96 for 1234 ohms.
void compositeOptimize(benchmark::State& state) {
    CountingHost host;
    DividerModel model(host);
    model.initDialog();
    qv::Form& form = model.form();
    form.setSelection(kSeries, kE96);
    model.selectionChanged(kSeries);
    form.setText(kRNeeded, "1234");
    for (auto _ : state) model.command(kCompositeOptimize);
    if (host.messages != 0 || host.rows == 0) state.SkipWithError("the walk listed nothing");
}
BENCHMARK(compositeOptimize)->Unit(benchmark::kMicrosecond);

// The same work without the fields: the candidates and the walk alone.
void dividerCandidates(benchmark::State& state) {
    DividerSettings settings;
    settings.roundR1 = settings.roundR2 = true;
    settings.series = kE96;
    const DividerValues values;
    for (auto _ : state) benchmark::DoNotOptimize(optimiseDivider(settings, values));
}
BENCHMARK(dividerCandidates)->Unit(benchmark::kMicrosecond);

void compositeWalk(benchmark::State& state) {
    CountingHost host;
    const CompositeState start = compositeCalculate(host, kE96, 1234);
    for (auto _ : state) benchmark::DoNotOptimize(compositeOptimise(host, kE96, start));
}
BENCHMARK(compositeWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
