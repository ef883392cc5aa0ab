#pragma once
// What the RC and RL tabs share: one page model that reads and writes the
// fields, computes the unknown of the characteristic relation, shows the time
// constant, the response at one frequency, the graph and the sweep file, and
// hosts a transient calculator (capacitor charge or current rise). Each tab
// gives its control ids, formulas, captions and defaults as an RcRlCircuit.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/form.h"
#include "core/graph_choice.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "core/stale_results.h"
#include "core/sweep_columns.h"
#include "core/sweep_file.h"
#include "core/unit_scale.h"
#include "rcrl/transient.h"

namespace qv::rcrl {

inline constexpr int kMinPoints = 2;
inline constexpr int kMaxPoints = 10000;

// The time constant in seconds as field 1114 / 1431 shows it: "%1.4g сек",
// "%1.4g мсек", "%1.4g мксек" or "%1.4g нсек" by its magnitude.
std::string timeConstantText(double seconds);

// The unit scales of the R and frequency radio groups ("Om" "кOm" "МOm",
// "Hz" "kHz" "MHz"): factors 1000^index.
const UnitScale& resistanceScale();
const UnitScale& frequencyScale();
// The same radio groups as the field catalogue's units, with the radios' captions as symbols.
const std::vector<DisplayUnit>& resistanceUnits();
const std::vector<DisplayUnit>& frequencyUnits();
// The phase radios "Rad" and "Grad".
const std::vector<DisplayUnit>& phaseUnits();

// The header of a sweep file: "Freq(Hz)\tUout(%)\tPhase(Grad)\n" for unit
// indices; an index outside its group gives no suffix.
std::string sweepHeader(int frequencyUnit, int phaseUnit);
// One data row: frequency, magnitude and phase, each "%.6g".
std::string sweepRow(double frequency, double magnitude, double phase);

// The phase in the unit of the phase radios: degrees multiply by 180, then divide by pi.
double phaseShown(double radians, bool degrees);

// The response of a network at one frequency: the magnitude of U1 relative
// to the input (a plain ratio), its phase (already in the selected unit) and
// the reactance in ohms.
struct PointResponse {
    double magnitude = 0;
    double phase = 0;
    double reactance = 0;
};

// The columns of a sweep (Freq, Uout(%), Phase): by index into the sweep
// table, and into the values the graph draws (GraphCurve::value).
enum RcRlGraphValue : int { kGraphFrequency = 0, kGraphMagnitude = 1, kGraphPhase = 2 };

// Which of R, the reactive part (C or L) and the frequency is computed.
enum class Unknown { R = 0, X = 1, F = 2 };

// The three values in their display units and the multipliers of those units.
struct CharacteristicInputs {
    double r = 0, x = 0, f = 0;
    double kR = 1, kX = 1, kF = 1;
};

// The control ids of one tab, in the roles both tabs have.
struct RcRlIds {
    std::vector<int> variants;  // radios, variant 0, 1, ...
    std::vector<int> pictures;  // the circuit picture of each variant
    int fLabel = 0;             // label of the frequency field
    int r = 0, x = 0, f = 0;    // edits R, C or L, F
    std::vector<int> unknowns;  // radios R, C or L, F
    int calculate = 0;
    int formulas = 0;
    int timeConstant = 0;
    std::vector<int> rUnit, xUnit, fUnit, phaseUnit;  // radio groups
    int pointFrequency = 0, pointMagnitude = 0, pointPhase = 0, pointReactance = 0, pointCalculate = 0;
    int start = 0, end = 0, points = 0;
    std::vector<int> scale;  // "Lin", "Log"
    int createFile = 0, showGraph = 0;
};

// One tab as data.
struct RcRlCircuit {
    RcRlIds ids;
    std::vector<const char*> fLabels;  // caption of the frequency label by variant
    const UnitScale* xScale = nullptr; // the C or L unit group
    const std::vector<DisplayUnit>* xUnits = nullptr;  // the same group as catalogue units
    int formulasDialog = 0;
    int unitR = 1, unitX = 1, unitF = 1;  // initial unit indices
    // The unknown in its display unit; nothing when an input it needs is not above 0.
    std::optional<double> (*characteristic)(Unknown, const CharacteristicInputs&) = nullptr;
    // R and the reactive value in their display units with their multipliers.
    double (*timeConstant)(double r, double x, double kR, double kX) = nullptr;
    // Hertz, ohms, farads or henries.
    PointResponse (*point)(double f, double r, double x, int variant, bool degrees) = nullptr;
    GraphChoice graphs[2];  // by scale: linear, logarithmic
    SweepRows fileRows = SweepRows::UntilPastEnd;
};

class RcRlModel : public PageModel {
public:
    RcRlModel(PageHost& host, const RcRlCircuit& circuit, std::unique_ptr<TransientCalculator> transient);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override { return exchange_.ids(); }
    void initDialog() override;
    void command(int id) override;
    void selectionChanged(int id) override;

    const TransientCalculator& transient() const { return *transient_; }

private:
    // Reads every field in the tab's order; false (after the framework's
    // message) at the first field that fails. The multipliers and the
    // transient calculator's values follow only a complete read.
    bool readFields();
    void writeFields();
    void updateMultipliers();

    void selectVariant(int variant);
    void chooseUnknown(int unknown);
    void calculateCharacteristic();
    void calculatePoint();
    void showGraph();
    // The selected item of the frequency unit group ("kHz").
    std::string frequencyUnitWord() const;
    void createFile();
    void updateTransientType();
    void calculateTransient();

    // The sweep of the "Graph View" fields, or nothing (after the message)
    // when its range or the circuit is not fit for one.
    std::optional<Sweep> checkedSweep();
    // The response at a frequency in the page's unit; the phase in the
    // selected unit, or in radians for the sweep columns.
    PointResponse responseAt(double frequencyShown, bool inPhaseUnit = true) const;
    SweepFileUnits sweepFileUnits() const;


    PageHost& host_;
    const RcRlCircuit& circuit_;
    std::unique_ptr<TransientCalculator> transient_;
    Form form_;
    FieldCatalogue catalogue_;
    Exchange exchange_;
    // Results not computed in the modes now in force: they keep the mark through later writes.
    StaleResults stale_;

    int variant_ = 0;
    int unknown_ = 2;
    double r_ = 1, x_ = 1, f_ = 1;
    std::string fLabel_;
    int unitR_ = 1, unitX_ = 1, unitF_ = 1, phaseUnit_ = 1;
    double pointFrequency_ = 1;
    double magnitude_ = 0, phase_ = 0, reactance_ = 0;
    double start_ = 1, end_ = 10;
    int points_ = 100;
    int scale_ = 1;
    std::string timeConstant_ = "--";
    double kR_ = 1, kX_ = 1, kF_ = 1;
};

}  // namespace qv::rcrl
