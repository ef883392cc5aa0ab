/*
 * Turns an LCR sweep into a graph or a text file, both from one column table, so the two outputs
 * draw on the same quantities. A page packs its units, phase choice and point function into an
 * LcrSweepContent; each sweep frequency then passes through at(), and the column getters pick the
 * values out of the resulting row. The graph command receives content already calculated, while
 * the file command calls the calculation itself, once the chosen file has opened.
 */
#include "resonance/lcr_sweep.h"

#include <utility>

#include "core/text_format.h"
#include "core/translation.h"
#include "core/unit_selector.h"

namespace qv::resonance {

std::string lcrGraphTitle(const char* title, bool logarithmic) {
    return translated(title) + " " +
           translated(logarithmic ? QV_TR("Лог. шкала частоты") : QV_TR("Лин. шкала частоты"));
}

// The order must follow LcrColumn, because graph choices pick their curves by that index:
// kLcrPhase is 4, the fifth entry. The getters return plain ohms and radians; the ColumnUnit
// beside each one tells which unit applies to it.
SweepColumns<LcrSweepPoint> lcrSweepColumns(const char* ratioName) {
    using P = LcrSweepPoint;
    return {
        {"Freq", ColumnUnit::Frequency, true, "%.6g", [](const P& p) { return p.x; }},
        {"ModZ", ColumnUnit::Resistance, true, "%.6g", [](const P& p) { return p.values.modZ; }},
        {"ImZ", ColumnUnit::Resistance, false, "%.6g", [](const P& p) { return p.values.imZ; }},
        {"ReZ", ColumnUnit::Resistance, false, "%.6g", [](const P& p) { return p.values.reZ; }},
        {"Phase", ColumnUnit::Phase, true, "%.6g", [](const P& p) { return p.values.phase; }},
        {ratioName, ColumnUnit::None, false, "%.6g", [](const P& p) { return p.values.ratio; }},
    };
}

// Only the argument of point is scaled; the row keeps x in the page's unit. With multF 1000, x = 5
// is evaluated at 5000 Hz and still listed as 5. An empty point would throw here.
LcrSweepPoint LcrSweepContent::at(double x) const { return {x, point(x * multF)}; }

SweepFileUnits LcrSweepContent::fileUnits() const {
    SweepFileUnits units;
    units.frequencySuffix = sweepFileUnitSuffix(UnitKind::Frequency, unitF);
    units.resistanceSuffix = sweepFileUnitSuffix(UnitKind::Resistance, unitR);
    units.phaseSuffix = sweepFilePhaseSuffix(phaseUnit);
    units.resistanceMultiplier = multR;
    units.phaseUnit = phaseUnit;
    return units;
}

// The point function runs later, during the sweep, so whatever it captures must outlive the
// content. The ratio name is kept as a pointer, which suits string literals.
LcrSweepContent lcrSweepContent(const Sweep& sweep, const LcrUnits& units, int phaseUnit, const char* ratioColumn,
                                std::function<LcrPointValues(double hertz)> point) {
    LcrSweepContent content;
    content.sweep = sweep;
    content.unitF = units.f;
    content.unitR = units.r;
    content.phaseUnit = phaseUnit;
    content.multF = units.multF;
    content.multR = units.multR;
    content.ratioColumn = ratioColumn;
    content.point = std::move(point);
    return content;
}

void showLcrGraph(PageHost& host, const GraphChoice& choice, const LcrSweepContent& content, int frequencyUnit,
                  bool circuitPositive) {
    const Sweep& sweep = content.sweep;
    // Negating the whole condition also refuses a NaN limit, since every comparison with NaN is
    // false. Equal limits are refused too.
    if (!(sweep.start > 0 && sweep.end > 0 && sweep.start < sweep.end && circuitPositive &&
          sweep.points >= kLcrMinPoints)) {
        host.message(sweep_messages::kInputParams);
        return;
    }
    const std::vector<std::string>& units = unitItems(UnitKind::Frequency);
    // An index outside the items gives an empty unit word instead of reading past the list.
    const std::string unitWord =
        frequencyUnit >= 0 && static_cast<size_t>(frequencyUnit) < units.size() ? units[frequencyUnit] : "";
    const SweepColumns<LcrSweepPoint> columns = lcrSweepColumns(content.ratioColumn);
    std::optional<GraphRequest> request = buildGraph(choice, sweep, content.phaseUnit, unitWord, [&](double x) {
        return std::optional<GraphValues>(sweepColumnsGraphValues(columns, content.at(x)));
    });
    if (!request) return;
    request->title = lcrGraphTitle(choice.title, sweep.logarithmic);
    host.showGraph(*request);
}

void createLcrSweepFile(PageHost& host, const std::function<std::optional<LcrSweepContent>()>& calculate,
                        int maxPoints) {
    std::optional<std::string> path = host.askSaveFileName(SaveFileRequest{});
    if (!path) return;
    SweepFile file;
    if (file.open(*path) != SweepWriteResult::Written) {
        host.message(sweep_messages::kCannotOpen);
        return;
    }
    // Everything is checked before anything is written: a refusal discards
    // the new file and leaves an existing one as it was.
    const std::optional<LcrSweepContent> calculated = calculate();
    // The calculation reports its own refusal, so nothing is added here.
    if (!calculated) return;
    const LcrSweepContent& content = *calculated;
    const Sweep& sweep = content.sweep;
    if (sweep.points > maxPoints) return;
    // Stricter than the graph's check: two points can be drawn, but a file needs at least three.
    if (!(sweep.start > 0 && sweep.end > 0 && sweep.start < sweep.end && sweep.points > 2)) {
        host.message(sweep_messages::kLcrRange);
        return;
    }
    const SweepColumns<LcrSweepPoint> columns = lcrSweepColumns(content.ratioColumn);
    const SweepFileUnits units = content.fileUnits();
    auto row = [&](double x) { return sweepColumnsRow(columns, content.at(x), units); };
    if (file.write(sweepColumnsHeader(columns, units), sweep, SweepRows::UntilPastEnd, row) != SweepWriteResult::Written)
        host.message(sweep_messages::kCannotWrite);
}

}  // namespace qv::resonance
