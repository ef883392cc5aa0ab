#pragma once
// The "SerLCR" tab: a series resonant circuit, an inductance L, a capacitance
// C and a loss resistance R in series, driven by a voltage U0.
//
// From two of L, C and the resonant frequency F the tab computes the third;
// from one of Q, R and the bandwidth dF it computes the other two and the
// characteristic impedance. At one frequency it gives the impedance and the
// capacitor voltage ratio Uc/U0; over a frequency range it draws two curves in
// the graph window or writes the sweep into a tab-separated file.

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
namespace ser_lcr_ids {
inline constexpr int kL = 1130;
inline constexpr int kC = 1131;
inline constexpr int kF = 1132;
inline constexpr int kQ = 1133;
inline constexpr int kR = 1134;
inline constexpr int kDeltaF = 1135;
inline constexpr int kPointFreq = 1137;
inline constexpr int kPointImZ = 1138;
inline constexpr int kPointReZ = 1139;
inline constexpr int kPointModZ = 1140;
inline constexpr int kPointPhase = 1141;
inline constexpr int kPointUcU0 = 1142;
inline constexpr int kStart = 1144;
inline constexpr int kEnd = 1145;
inline constexpr int kPoints = 1146;
inline constexpr int kRho = 1151;
inline constexpr int kCalcL = 1181;
inline constexpr int kCalcC = 1149;
inline constexpr int kCalcF = 1150;
inline constexpr int kFixedQ = 1182;
inline constexpr int kFixedR = 1152;
inline constexpr int kFixedDeltaF = 1153;
inline constexpr int kScaleLin = 1179;
inline constexpr int kScaleLog = 1169;
inline constexpr int kRadians = 1178;
inline constexpr int kDegrees = 1167;
inline constexpr int kGraphZPhase = 1016;
inline constexpr int kGraphUcPhase = 1017;
inline constexpr int kGraphZUc = 1018;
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
inline constexpr int kFormulasDialog = 147;  // "Последовательный контур"
}  // namespace ser_lcr_ids

namespace ser_lcr_messages {
using lcr_messages::kNotPositive;
}  // namespace ser_lcr_messages

// The impedance of the series circuit and its capacitor voltage ratio at one
// frequency (SI values in, ohms and radians out).
struct SerLcrPoint {
    double imZ = 1;
    double reZ = 1;
    double modZ = 1;
    double phase = 1;  // radians, atan2(Im Z, Re Z)
    double ucU0 = 1;
};
SerLcrPoint serLcrPoint(double L, double C, double R, double f);

class SerLcrModel : public PageModel {
public:
    explicit SerLcrModel(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override { return exchange_.ids(); }
    void initDialog() override;
    void command(int id) override;

    // The working values in SI units, as the last command left them.
    struct Working {
        double L = 1, C = 1, R = 1, F0 = 1, omega0 = 1, rho = 1, Q = 1, k = 1, deltaF = 1;
        double f = 1, omega = 1;
        SerLcrPoint point;
    };
    const Working& working() const { return w_; }

private:
    enum class Calculated { L, C, F };
    enum class Fixed { Q, R, DeltaF };

    // Reads every field in the tab's order; false (after the framework's
    // message, with the field focused) at the first field that fails. The
    // multipliers follow the unit selectors only when every field was read.
    bool readFields();
    // Writes every field; a result not computed in the present mode shows "--".
    void writeFields();
    void setReadOnlyStates(int calculated, int fixed);
    // A click on a "Calc. Par" or "Fixed Par" radio.
    void modeClicked();
    // The fields that are results in the mode, the point results among them.
    std::vector<int> resultIds(int calculated, int fixed) const;

    // The commands. resonance() works on the fields as read; false when an
    // input is not positive (after its message, nothing written back).
    bool resonance();
    void pointCommand();
    void phaseUnitClicked();
    void graph();
    void createFile();
    // The sweep of the "Graph View" fields through the circuit as last calculated.
    LcrSweepContent sweepContent();
    // The fields read and the resonance calculated, the sweep; nothing after a refused read.
    std::optional<LcrSweepContent> calculatedSweep();

    // Fills the working point for f in hertz; false without computing when f <= 0.
    bool computePoint(double f);

    static Calculated calculatedOf(int index);
    static Fixed fixedOf(int index);

    PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;  // the quantity and unit of every numeric field
    Exchange exchange_;         // every field, in the order the tab reads them
    // The results not computed since the mode changed: they show "--".
    StaleResults stale_;

    // Display values, as the fields show them.
    double l_ = 1, c_ = 1, f_ = 1, q_ = 1, r_ = 1, deltaF_ = 1;
    double pointFreq_ = 1;
    std::array<std::string, 5> results_;  // Im Z, Re Z, |Z|, phase, Uc/U0 as shown
    double start_ = 1, end_ = 100;
    int points_ = 200;
    double rhoShown_ = 1;
    int calculated_ = 2;  // 0 L, 1 C, 2 F
    int fixed_ = 1;       // 0 Q, 1 R, 2 dF
    int scale_ = 0;       // 0 linear, 1 logarithmic
    int phaseUnit_ = 1;   // 0 radians, 1 degrees
    int graphContent_ = 0;
    LcrUnits units_;

    // The unit in which the shown phase text was written, so that a click on
    // the radio that is already checked converts nothing.
    int shownPhaseUnit_ = 1;

    Working w_;
};

}  // namespace qv::resonance
