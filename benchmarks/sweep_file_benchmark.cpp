// The 10,000-row sweep file: the writer alone with the rows of the LCR pages,
// to /dev/null (no temporary file, rename or sync) and to a file in a folder
// (all of it, with the sync), and the SerLCR "Create File" command as the
// window drives it, with the page's own calculation of every row.

#include <benchmark/benchmark.h>

#include <string>

#include "core/sweep_file.h"
#include "core/text_format.h"
#include "resonance/ser_lcr_model.h"
#include "support/fake_page_host.h"
#include "support/test_files.h"

namespace {

constexpr int kRows = 10000;
const qv::Sweep kSweep{1000, 2000, kRows, false};

// Six columns of "%.6g" as the LCR pages write them, from cheap stand-ins for
// the circuit values.
std::string lcrRow(double x) {
    return qv::format("%.6g\t%.6g\t%.6g\t%.6g\t%.6g\t%.6g\n", x, x / 3, -x / 7, 0.01, x / 11 - 90, 1 / x);
}

void requireRows(benchmark::State& state, int rowsWritten) {
    if (rowsWritten != kRows) state.SkipWithError("the sweep did not write its 10,000 rows");
}

void writerWithoutSync(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        auto row = [&rows](double x) {
            ++rows;
            return lcrRow(x);
        };
        if (qv::writeSweepFile("/dev/null", "Freq(Hz)\tModZ(Om)\tImZ\tReZ\tPhase(Rad)\tUc/U0\n", kSweep,
                               qv::SweepRows::ExactlyN, row) != qv::SweepWriteResult::Written)
            state.SkipWithError("/dev/null could not be written");
    }
    requireRows(state, rows);
}
BENCHMARK(writerWithoutSync)->Unit(benchmark::kMillisecond);

void writerToAFile(benchmark::State& state) {
    qv::testing::TempFolder folder;
    const std::string path = folder.file("Data.txt");
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        auto row = [&rows](double x) {
            ++rows;
            return lcrRow(x);
        };
        if (qv::writeSweepFile(path, "Freq(Hz)\tModZ(Om)\tImZ\tReZ\tPhase(Rad)\tUc/U0\n", kSweep,
                               qv::SweepRows::ExactlyN, row) != qv::SweepWriteResult::Written)
            state.SkipWithError("the file could not be written");
    }
    requireRows(state, rows);
}
BENCHMARK(writerToAFile)->Unit(benchmark::kMillisecond);

// SerLCR's "Create File" of a 10,000-point sweep into /dev/null: field reads,
// the resonance calculation, every row's point and the writer.
void serLcrCreateFile(benchmark::State& state) {
    using namespace qv::resonance::ser_lcr_ids;
    qv::testing::FakePageHost host;
    host.saveAnswer = "/dev/null";
    qv::resonance::SerLcrModel model(host);
    model.initDialog();
    qv::Form& form = model.form();
    form.setText(kStart, "1000");
    form.setText(kEnd, "2000");
    form.setText(kPoints, std::to_string(kRows));
    for (auto _ : state) model.command(kCreateFile);
    if (!host.messages.empty()) state.SkipWithError(host.messages.front().c_str());
}
BENCHMARK(serLcrCreateFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
