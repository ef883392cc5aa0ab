// The two optimisations of the VoltDivider tab, driven through its model as
// the window would drive it, with the tests' recording host.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "resistors/composite_calc.h"
#include "resistors/divider_model.h"
#include "resistors/divider_optimizer.h"
#include "support/fake_page_host.h"

namespace {

using namespace qv::resistors;
using namespace qv::resistors::divider_ids;

using Host = qv::testing::FakePageHost;

constexpr int kE96 = 4;

// "Optimize" of the divider with E96, 12 V to 2.5 V: 192 candidates.
void dividerOptimize(benchmark::State& state) {
    Host host;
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
    if (!host.messages.empty() || host.lists[divider_slots::kFirst].rows.size() != 192)
        state.SkipWithError("the optimisation did not list its 192 candidates");
}
BENCHMARK(dividerOptimize)->Unit(benchmark::kMicrosecond);

// "Optimize" of the composite resistance with E96 for 1234 ohms.
void compositeOptimize(benchmark::State& state) {
    Host host;
    DividerModel model(host);
    model.initDialog();
    qv::Form& form = model.form();
    form.setSelection(kSeries, kE96);
    model.selectionChanged(kSeries);
    form.setText(kRNeeded, "1234");
    for (auto _ : state) model.command(kCompositeOptimize);
    if (!host.messages.empty() || host.lists[divider_slots::kFirst].rows.empty()) state.SkipWithError("the walk listed nothing");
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
    Host host;
    const CompositeState start = compositeCalculate(host, kE96, 1234);
    for (auto _ : state) benchmark::DoNotOptimize(compositeOptimise(host, kE96, start));
}
BENCHMARK(compositeWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
