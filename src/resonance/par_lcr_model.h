#pragma once
// The "ParLCR" tab: a parallel resonant circuit, an inductance L with its loss
// resistance R in series and a capacitance C across that branch, fed by a
// current I0.
//
// From two of L, C and F0 the tab computes the third; with Q or R fixed it
// computes the other; it derives the characteristic impedance, the frequency
// and value of the impedance maximum and the band edges, evaluates the
// impedance and Ic/I0 at one frequency, and sweeps a frequency range into the
// graph window or into a tab-separated file.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "core/stale_results.h"
#include "resonance/lcr_sweep.h"
#include "resonance/lcr_units.h"

namespace qv::resonance {

// Control ids of the tab.
namespace par_lcr_ids {
inline constexpr int kL = 1130;
inline constexpr int kC = 1131;
inline constexpr int kF = 1132;
inline constexpr int kQ = 1133;
inline constexpr int kR = 1134;
inline constexpr int kPointFreq = 1137;
inline constexpr int kPointImZ = 1138;
inline constexpr int kPointReZ = 1139;
inline constexpr int kPointModZ = 1140;
inline constexpr int kPointPhase = 1141;
inline constexpr int kPointIcI0 = 1183;
inline constexpr int kStart = 1144;
inline constexpr int kEnd = 1145;
inline constexpr int kPoints = 1146;
inline constexpr int kRho = 1160;
inline constexpr int kF0 = 1163;
inline constexpr int kZmax = 1153;
inline constexpr int kFZmax = 1151;
inline constexpr int kFLow = 1154;
inline constexpr int kFHigh = 1157;
inline constexpr int kCalcL = 1181;
inline constexpr int kCalcC = 1149;
inline constexpr int kCalcF = 1150;
inline constexpr int kFixedQ = 1182;
inline constexpr int kFixedR = 1152;
inline constexpr int kScaleLin = 1179;
inline constexpr int kScaleLog = 1169;
inline constexpr int kRadians = 1178;
inline constexpr int kDegrees = 1167;
inline constexpr int kGraphZPhase = 1410;
inline constexpr int kGraphIcPhase = 1411;
inline constexpr int kGraphZIc = 1412;
inline constexpr int kUnitL = 1548;
inline constexpr int kUnitC = 1549;
inline constexpr int kUnitR = 1550;
inline constexpr int kUnitF = 1551;
inline constexpr LcrUnitIds kUnitIds{kUnitL, kUnitC, kUnitR, kUnitF};
inline constexpr int kCalculate = 1180;
inline constexpr int kPointCalculate = 1143;
inline constexpr int kShowGraph = 1148;
inline constexpr int kCreateFile = 1147;
inline constexpr int kFormulas = 1171;
inline constexpr int kFormulasDialog = 145;  // "Параллельный контур"
}  // namespace par_lcr_ids

// The messages of the tab.
namespace par_lcr_messages {
using lcr_messages::kNotPositive;
}

// Band figures of the circuit, from the loss figure d = (R / rho)^2.
struct ParLcrBand {
    double d = 0;
    double uMax = 0;   // (F(Zmax) / F0)^2
    double zMax = 0;   // |Zmax| in ohms
    double fLow = 0;   // lower band edge in hertz, 0 when it has reached zero frequency
    double fHigh = 0;  // upper band edge in hertz; NaN when the circuit has none (d above about 3.555)
};
// R and rho in ohms, omega0 in radians per second.
ParLcrBand parLcrBand(double R, double rho, double omega0);

// The circuit at one frequency.
struct ParLcrPoint {
    double imZ = 0;   // ohms
    double reZ = 0;   // ohms
    double modZ = 0;  // ohms
    double phase = 0; // radians, of the voltage across the circuit relative to I0
    double icI0 = 0;  // |Ic / I0|
};
// f in hertz (> 0), L in henries, R in ohms, d the loss figure, omega0 in radians per second.
ParLcrPoint parLcrPoint(double f, double L, double R, double d, double omega0);

class ParLcrModel : public PageModel {
public:
    explicit ParLcrModel(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override { return exchange_.ids(); }
    void initDialog() override;
    void command(int id) override;

    // The working values in SI units, as the last command left them.
    struct Working {
        double L = 1, C = 1, R = 1, F0 = 1, omega0 = 1, rho = 1, d = 1;
        ParLcrBand band{1, 1, 1, 1, 1};
        ParLcrPoint point{1, 1, 1, 1, 1};
    };
    const Working& working() const { return w_; }

    // The read-only results, by index into the results array: the point's
    // Im Z, Re Z, |Z|, phase and Ic/I0, then rho, F0, |Zmax|, F(Zmax) and the band edges.
    enum Result : size_t {
        kResultImZ, kResultReZ, kResultModZ, kResultPhase, kResultIcI0,
        kResultRho, kResultF0, kResultZmax, kResultFZmax, kResultFLow, kResultFHigh, kResultCount
    };

private:
    enum class Calculated { L, C, F };
    // None: no "Fixed Par" radio is checked; the calculation then takes R.
    enum class Fixed { Q, R, None };

    // Reads every field in the tab's order; false after the first that failed
    // (its message has been shown and the field focused, the fields after it
    // keep their values).
    bool readFields();
    // Writes every field; a result not computed in the present mode shows "--".
    void writeFields();
    void setReadOnlyStates();
    // A click on a "Calc. Par" or "Fixed Par" radio.
    void modeClicked();
    // The fields that are results in the mode, the point results among them.
    std::vector<int> resultIds() const;

    // The resonance calculation on the fields as read; false when an input
    // was not positive (after its message, nothing written back).
    bool resonance();
    // Fills the working point for f in hertz; false (with the message) for f <= 0.
    bool computePoint(double f);
    // The point command on the fields as read.
    void pointCommand();
    // A click on a phase-unit radio: the point command in the new unit.
    void phaseUnitClicked();
    void graph();
    void createFile();
    // The sweep of the "Graph View" fields through the circuit as last calculated.
    LcrSweepContent sweepContent();
    // The fields read and the resonance calculated, the sweep; nothing after a refused read.
    std::optional<LcrSweepContent> calculatedSweep();

    static Calculated calculatedOf(int index);
    static Fixed fixedOf(int index);

    PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;  // the quantity and unit of every numeric field
    Exchange exchange_;         // every field, in the order the tab reads them
    // The results not computed since the mode changed: they show "--".
    StaleResults stale_;

    // Display values, as the fields show them.
    double l_ = 1, c_ = 1, f_ = 1, q_ = 1, r_ = 1;
    double pointFreq_ = 1;
    std::array<std::string, kResultCount> results_;
    double start_ = 1, end_ = 100;
    int points_ = 200;
    int calculated_ = 2;  // 0 L, 1 C, 2 F
    int fixed_ = 1;       // 0 Q, 1 R
    int scale_ = 0;       // 0 linear, 1 logarithmic
    int phaseUnit_ = 1;   // 0 radians, 1 degrees
    int graphContent_ = 0;
    LcrUnits units_;

    Working w_;
};

}  // namespace qv::resonance
