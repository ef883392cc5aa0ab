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

void translateGraphTexts(GraphRequest& request) {
    for (std::string* text : {&request.name1, &request.name2, &request.unitX, &request.unit1, &request.unit2})
        *text = translated(*text);
}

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

void showLcrGraph(PageHost& host, const GraphChoice& choice, const Sweep& sweep, int phaseUnit, int frequencyUnit,
                  bool circuitPositive, const GraphPoint& point) {
    if (!(sweep.start > 0 && sweep.end > 0 && sweep.start < sweep.end && circuitPositive &&
          sweep.points >= kLcrMinPoints)) {
        host.message(sweep_messages::kInputParams);
        return;
    }
    const std::vector<std::string>& units = unitItems(UnitKind::Frequency);
    const std::string unitWord =
        frequencyUnit >= 0 && static_cast<size_t>(frequencyUnit) < units.size() ? units[frequencyUnit] : "";
    std::optional<GraphRequest> request = buildGraph(choice, sweep, phaseUnit, unitWord, point);
    if (!request) return;
    request->title = lcrGraphTitle(choice.title, sweep.logarithmic);
    translateGraphTexts(*request);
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
    if (!calculated) return;
    const LcrSweepContent& content = *calculated;
    const Sweep& sweep = content.sweep;
    if (sweep.points > maxPoints) return;
    if (!(sweep.start > 0 && sweep.end > 0 && sweep.start < sweep.end && sweep.points > 2)) {
        host.message(sweep_messages::kLcrRange);
        return;
    }
    const std::string header = format("Freq%s\tModZ%s\tImZ\tReZ\tPhase%s\t%s\n",
                                      sweepFileUnitSuffix(UnitKind::Frequency, content.unitF).c_str(),
                                      sweepFileUnitSuffix(UnitKind::Resistance, content.unitR).c_str(),
                                      sweepFilePhaseSuffix(content.phaseUnit).c_str(), content.ratioColumn);
    // The impedance columns are written in the resistance unit the header names.
    auto row = [&content](double x) {
        const LcrPointValues p = content.point(x * content.multF);
        return format("%.6g\t%.6g\t%.6g\t%.6g\t%.6g\t%.6g\n", x, p.modZ / content.multR, p.imZ / content.multR,
                      p.reZ / content.multR, phaseInUnit(p.phase, content.phaseUnit), p.ratio);
    };
    if (file.write(header, sweep, SweepRows::UntilPastEnd, row) != SweepWriteResult::Written)
        host.message(sweep_messages::kCannotWrite);
}

}  // namespace qv::resonance
