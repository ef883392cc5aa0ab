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

#include <set>
#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "resonance/lcr_units.h"
#include "resonance/page_written_texts.h"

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
inline const char* const kNotPositive = "Zero or negative parameters value";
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

class ParLcrModel : public qv::PageModel {
public:
    explicit ParLcrModel(qv::PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override { return exchange_.ids(); }
    void initDialog() override;
    void command(int id) override;

private:
    // Reads every field in the tab's order; false after the first that failed
    // (its message has been shown and the field focused, the fields after it
    // keep their values).
    bool readFields();
    // Writes every field; a result not computed in the present mode shows "--".
    void writeFields();
    void updateReadOnly();
    // A click on a "Calc. Par" or "Fixed Par" radio.
    void modeClicked();
    // The fields that are results in the mode, the point results among them.
    std::vector<int> resultIds() const;

    // The resonance calculation on the fields as read; false when an input
    // was not positive (nothing written back).
    bool calculateResonance();
    // The single-frequency calculation for f in hertz; false (with the message) for f <= 0.
    bool calculatePoint(double f);
    // The point command on the fields as read.
    void pointCommand();
    // A click on a phase-unit radio: the point command in the new unit.
    void phaseClicked();
    void showGraph();
    void createFile();

    qv::PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;  // the quantity and unit of every numeric field
    Exchange exchange_;         // every field, in the order the tab reads them
    PageWrittenTexts written_;
    // The results not computed since the mode changed: they show "--".
    std::set<int> stale_;

    // Fields in display units.
    double lShown_ = 1, cShown_ = 1, fShown_ = 1, q_ = 1, rShown_ = 1;
    double pointFreqShown_ = 1;
    std::string imZText_, reZText_, modZText_, phaseText_, icI0Text_;
    double start_ = 1, end_ = 100;
    int points_ = 200;
    std::string rhoText_, f0Text_, zMaxText_, fZMaxText_, fLowText_, fHighText_;
    int calculated_ = 2;  // 0 L, 1 C, 2 F
    int fixed_ = 1;       // 0 Q, 1 R
    int scale_ = 0;       // 0 linear, 1 logarithmic
    int phaseUnit_ = 1;   // 0 radians, 1 degrees
    int graphContent_ = 0;
    LcrUnits units_;

    // Working values in SI units.
    double L_ = 1, C_ = 1, R_ = 1, f0_ = 1, omega0_ = 1, rho_ = 1, d_ = 1;
    ParLcrBand band_{1, 1, 1, 1, 1};
    ParLcrPoint point_{1, 1, 1, 1, 1};
};

}  // namespace qv::resonance
