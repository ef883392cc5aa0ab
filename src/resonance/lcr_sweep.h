#pragma once
// What the series and parallel LCR pages share around a sweep: its number of
// points, the "Show Graph" and the "Create File" command.

#include <functional>
#include <optional>
#include <string>

#include "core/graph_choice.h"
#include "core/page_host.h"
#include "core/sweep_columns.h"
#include "core/sweep_file.h"
#include "resonance/lcr_units.h"

namespace qv::resonance {

// The refusal of a circuit value that is not above 0, on both LCR tabs.
namespace lcr_messages {
inline const char* const kNotPositive = "Zero or negative parameters value";
}  // namespace lcr_messages

// The range of the "NumPoints" field.
inline constexpr int kLcrMinPoints = 2;
inline constexpr int kLcrMaxPoints = 10000;

// A graph title with the frequency scale named after it, in the language shown.
std::string lcrGraphTitle(const char* title, bool logarithmic);

// The values of one frequency point: impedances in ohms, phase in radians,
// and the page's current or voltage ratio.
struct LcrPointValues {
    double modZ = 0;
    double imZ = 0;
    double reZ = 0;
    double phase = 0;
    double ratio = 0;
};

// One row of a sweep: the frequency as the sweep gives it (in the page's
// unit) and the values there.
struct LcrSweepPoint {
    double x = 0;
    LcrPointValues values;
};

// The columns of an LCR sweep, by index into its table and into the graph's values.
enum LcrColumn : int { kLcrFreq, kLcrModZ, kLcrImZ, kLcrReZ, kLcrPhase, kLcrRatio };
// The sweep columns of an LCR page: Freq, ModZ, ImZ, ReZ, Phase, then the
// page's ratio under ratioName ("Uc/U0", "Ic/I0").
SweepColumns<LcrSweepPoint> lcrSweepColumns(const char* ratioName);

// What a page writes, taken after its resonance calculation.
struct LcrSweepContent {
    Sweep sweep;
    int unitF = 1;             // frequency unit index (header suffix)
    int unitR = 1;             // resistance unit index (header suffix)
    int phaseUnit = 1;         // 0 radians, 1 degrees
    double multF = 1;          // frequency multiplier: x * multF is in hertz
    double multR = 1;          // resistance multiplier: impedances are written in that unit
    const char* ratioColumn = "";  // "Uc/U0" or "Ic/I0"
    std::function<LcrPointValues(double hertz)> point;

    // The row at sweep frequency x (in the page's unit).
    LcrSweepPoint at(double x) const;
    // The suffixes, multiplier and phase unit the file shows.
    SweepFileUnits fileUnits() const;
};

// The content of a sweep in the page's units and phase unit.
LcrSweepContent lcrSweepContent(const Sweep& sweep, const LcrUnits& units, int phaseUnit, const char* ratioColumn,
                                std::function<LcrPointValues(double hertz)> point);

// The "Show Graph" command after the page's resonance calculation: a range
// that is not positive and increasing, fewer than kLcrMinPoints points or a
// circuit value not above 0 (circuitPositive false) is refused with "Error in
// input params"; otherwise the curves of choice from the sweep columns
// (x in the page's frequency unit, item frequencyUnit of its selector),
// titled with the frequency scale.
void showLcrGraph(PageHost& host, const GraphChoice& choice, const LcrSweepContent& content, int frequencyUnit,
                  bool circuitPositive);

// The "Create File" command: the save dialog, the file opened, then
// calculate() (the page's resonance calculation, which reads the fields and
// may show its own message; none when a field was refused), the range check,
// then the header and the rows. A refused sweep leaves the chosen file as it
// was; a number of points beyond maxPoints writes nothing.
void createLcrSweepFile(PageHost& host, const std::function<std::optional<LcrSweepContent>()>& calculate,
                        int maxPoints);

}  // namespace qv::resonance
