/*
 * Checks the page for a series LCR circuit: its resonance figures in nine calculation modes, the
 * impedance at one point, the graph and the sweep file. A mode is one calculated quantity out of
 * L, C and F together with one given quantity out of Q, R and bandwidth; it decides which fields
 * are inputs and which are results. The point, graph and file commands run the resonance
 * calculation first, and the model keeps the last circuit that passed its checks, so a refused
 * circuit and earlier results can meet in one command. Expected numbers come from Circuit, and the
 * fake host records what the page would have shown.
 */
#include "resonance/ser_lcr_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text_format.h"
#include "core/sweep_file.h"
#include "support/fake_page_host.h"
#include "support/model_driver.h"
#include "support/test_files.h"

namespace {

using namespace qv::resonance::ser_lcr_ids;
using qv::resonance::SerLcrModel;
namespace msg = qv::resonance::ser_lcr_messages;

const double kTwoPi = 2 * 3.141592653589793;
using FakeHost = qv::testing::FakePageHost;
using qv::testing::readFile;
using qv::testing::split;
using qv::testing::TempFolder;
using qv::testing::writeFile;






// The circuit by physics: Z = R + j(wL - 1/(wC)), Uc = I / (jwC).
struct Circuit {
    // In henry, farad and ohm. The tests divide by a unit's multiplier before typing a value and
    // again before comparing one.
    double L, C, R;
    double f0() const { return 1 / (kTwoPi * std::sqrt(L * C)); }
    double rho() const { return std::sqrt(L / C); }
    double q() const { return rho() / R; }
    double bandwidth() const { return R / (kTwoPi * L); }
    // The imaginary part is the difference of two reactances that are both equal to rho at f0. It
    // can also be written as rho x (x - 1/x) with x = f / f0: at twice the resonance of kCircuit
    // that is 1000 x 1.5 = 1500 ohm.
    std::complex<double> z(double f) const {
        double w = kTwoPi * f;
        return {R, w * L - 1 / (w * C)};
    }
    // The current is common to the whole chain, so the ratio is the capacitor's reactance over
    // |Z|. At f0 this is rho / R = Q, or 1000 / 10 = 100 for kCircuit.
    double ucU0(double f) const { return 1 / (kTwoPi * f * C) / std::abs(z(f)); }
};
const Circuit kCircuit{100e-6, 100e-12, 10};  // F0 1.59155 MHz, rho 1000, Q 100, dF 15.9155 kHz

bool nearRel(double actual, double expected, double rel) {
    // The tiny constant keeps the margin above 0 when the expected value is 0. A NaN makes the
    // comparison false and so fails the test, as does an infinite expected value, because infinity
    // minus infinity is NaN.
    return std::fabs(actual - expected) <= rel * std::fabs(expected) + 1e-300;
}

class SerLcrModelTest : public ::testing::Test {
protected:
    // kGroups tells the driver which radios belong together. initDialog() has to come before any
    // field or radio is used, since the tests rely on the initial values and units.
    SerLcrModelTest() : model(host), user(model, kGroups) { model.initDialog(); }

    qv::Form& form() { return model.form(); }
    static std::vector<int> fixedRadios() { return {kFixedQ, kFixedR, kFixedDeltaF}; }
    // Text that does not begin with a number, such as "--" or an empty string, reads as 0. A
    // comparison with a nonzero figure therefore fails when a result was left unwritten.
    double number(int id) { return std::strtod(form().text(id).c_str(), nullptr); }
    // Sets the radios through the form and not by a click. The next command takes the mode from
    // them, which lets a test fill in the fields in any order around this call.
    void mode(int calculated, int fixed) {
        form().setRadioIndex({kCalcL, kCalcC, kCalcF}, calculated);
        form().setRadioIndex({kFixedQ, kFixedR, kFixedDeltaF}, fixed);
    }
    // Units: indices of the L, C, R and F selectors.
    void units(int l, int c, int r, int f) {
        user.select(kUnitL, l), user.select(kUnitC, c), user.select(kUnitR, r), user.select(kUnitF, f);
    }
    // Copies the texts by field id, so the snapshot does not change when a later command rewrites
    // the form.
    std::map<int, std::string> texts() {
        std::map<int, std::string> out;
        for (const auto& [id, control] : form().controls()) out[id] = control.text;
        return out;
    }

    // The position inside a group is the index used by radioIndex() and mode(): in the first group
    // 0 calculates L, 1 calculates C and 2 calculates F; in the second 0 gives Q, 1 gives R and 2
    // gives the bandwidth.
    static inline const std::vector<std::vector<int>> kGroups = {{kCalcL, kCalcC, kCalcF},
                                                   {kFixedQ, kFixedR, kFixedDeltaF},
                                                   {kScaleLin, kScaleLog},
                                                   {kRadians, kDegrees},
                                                   {kGraphZPhase, kGraphUcPhase, kGraphZUc}};
    FakeHost host;
    SerLcrModel model;
    qv::testing::ModelDriver user;
};

TEST_F(SerLcrModelTest, StartsWithTheInitialValuesAndUnits) {
    const std::pair<int, const char*> fields[] = {{kL, "1"},       {kC, "1"},      {kF, "1"},        {kQ, "1"},
                                                  {kR, "1"},       {kDeltaF, "1"}, {kPointFreq, "1"}, {kStart, "1"},
                                                  {kEnd, "100"},   {kPoints, "200"}, {kRho, "1"},    {kPointPhase, ""}};
    for (const auto& [id, text] : fields) EXPECT_EQ(form().text(id), text) << id;
    EXPECT_EQ(form().radioIndex({kCalcL, kCalcC, kCalcF}), 2);
    EXPECT_EQ(form().radioIndex({kFixedQ, kFixedR, kFixedDeltaF}), 1);
    EXPECT_EQ(form().radioIndex({kScaleLin, kScaleLog}), 0);
    EXPECT_EQ(form().radioIndex({kRadians, kDegrees}), 1);
    EXPECT_EQ(form().radioIndex({kGraphZPhase, kGraphUcPhase, kGraphZUc}), 0);
    const std::pair<int, const char*> unitsShown[] = {{kUnitL, "мкГн"}, {kUnitC, "пФ"}, {kUnitR, "Ом"}, {kUnitF, "Гц"}};
    for (const auto& [id, item] : unitsShown) {
        const qv::Control& c = form()[id];
        // Both bounds are fatal checks, because the selection is then used as an index and -1
        // would become a huge number in the cast.
        ASSERT_GE(c.selection, 0);
        ASSERT_LT(static_cast<size_t>(c.selection), c.items.size());
        EXPECT_EQ(c.items[static_cast<size_t>(c.selection)], item) << id;
    }
    EXPECT_EQ(form()[kUnitF].items, (std::vector<std::string>{"mГц", "Гц", "кГц", "МГц"}));
    // Calculate F with R fixed: L, C and R are typed, F, Q and dF shown.
    for (int id : {kL, kC, kR}) EXPECT_FALSE(form().readOnly(id)) << id;
    for (int id : {kF, kQ, kDeltaF, kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointUcU0, kRho})
        EXPECT_TRUE(form().readOnly(id)) << id;
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SerLcrModelTest, ResonanceFiguresMatchThePhysicsInEveryMode) {
    struct UnitSet {
        int l, c, r, f;
        double multL, multC, multR, multF;
    };
    // Every selector takes a different position in each set, so a multiplier applied to the wrong
    // field shows up. In the second set kCircuit is typed as 0.1 mH, 0.1 nF and 0.01 kOhm, and its
    // resonance is shown as about 1591.55 kHz.
    const UnitSet unitSets[] = {
        {1, 0, 1, 1, 1e-6, 1e-12, 1, 1},      // мкГн, пФ, Ом, Гц
        {2, 1, 2, 2, 1e-3, 1e-9, 1e3, 1e3},   // мГн, нФ, кОм, кГц
        {0, 2, 0, 3, 1e-9, 1e-6, 1e-3, 1e6},  // нГн, мкФ, мОм, МГц
    };
    const Circuit& k = kCircuit;
    for (const UnitSet& u : unitSets) {
        for (int calc = 0; calc < 3; ++calc) {
            for (int fixed = 0; fixed < 3; ++fixed) {
                SCOPED_TRACE(qv::format("units %d%d%d%d, calculated %d, fixed %d", u.l, u.c, u.r, u.f, calc, fixed));
                units(u.l, u.c, u.r, u.f);
                mode(calc, fixed);
                // The inputs of the mode; every other field holds a stale value.
                for (int id : {kL, kC, kF, kQ, kR, kDeltaF}) user.set(id, "7");
                if (calc != 0) user.set(kL, k.L / u.multL);
                if (calc != 1) user.set(kC, k.C / u.multC);
                if (calc != 2) user.set(kF, k.f0() / u.multF);
                if (fixed == 0) user.set(kQ, k.q());
                if (fixed == 1) user.set(kR, k.R / u.multR);
                if (fixed == 2) user.set(kDeltaF, k.bandwidth() / u.multF);
                host.messages.clear();
                model.command(kCalculate);
                EXPECT_TRUE(host.messages.empty());
                EXPECT_TRUE(nearRel(number(kL), k.L / u.multL, 1e-12)) << form().text(kL);
                EXPECT_TRUE(nearRel(number(kC), k.C / u.multC, 1e-12)) << form().text(kC);
                EXPECT_TRUE(nearRel(number(kF), k.f0() / u.multF, 1e-12)) << form().text(kF);
                // Q has no unit, so it is compared undivided. The resistance unit also scales rho
                // and the frequency unit also scales the bandwidth. These four figures are
                // literals, which keeps the check from leaning on Circuit alone.
                EXPECT_TRUE(nearRel(number(kQ), 100, 1e-12)) << form().text(kQ);
                EXPECT_TRUE(nearRel(number(kR), 10 / u.multR, 1e-12)) << form().text(kR);
                EXPECT_TRUE(nearRel(number(kDeltaF), 15915.494309189535 / u.multF, 1e-12)) << form().text(kDeltaF);
                EXPECT_TRUE(nearRel(number(kRho), 1000 / u.multR, 1e-12)) << form().text(kRho);
            }
        }
    }
}

TEST_F(SerLcrModelTest, CalculatingLWithQFixedGivesRFromRhoAndBandwidthFromF) {
    // C = 2.2 nF, F = 10 kHz, Q = 50: L = 1 / ((2 pi F)^2 C), R = sqrt(L/C) / Q, dF = F / Q.
    units(2, 1, 1, 2);  // мГн, нФ, Ом, кГц
    mode(0, 0);
    user.set(kC, "2.2"), user.set(kF, "10"), user.set(kQ, "50");
    model.command(kCalculate);
    // With these numbers L is about 115.14 mH and rho about 7234 ohm, so R is about 144.7 ohm and
    // the bandwidth 0.2 kHz. Bandwidth and F share the kHz unit, so no multiplier appears in the
    // last comparison.
    double L = 1 / (std::pow(kTwoPi * 1e4, 2) * 2.2e-9);
    EXPECT_TRUE(nearRel(number(kL), L / 1e-3, 1e-12)) << form().text(kL);
    EXPECT_TRUE(nearRel(number(kR), std::sqrt(L / 2.2e-9) / 50, 1e-12)) << form().text(kR);
    EXPECT_TRUE(nearRel(number(kDeltaF), 10.0 / 50, 1e-12)) << form().text(kDeltaF);
}

TEST_F(SerLcrModelTest, NotPositiveInputStopsEveryModeWithoutWritingAField) {
    // The three inputs of each mode; the calculated and the derived fields are
    // no inputs, so their values do not matter.
    const int calcIds[3] = {kL, kC, kF};
    const int fixedIds[3] = {kQ, kR, kDeltaF};
    for (int calc = 0; calc < 3; ++calc) {
        for (int fixed = 0; fixed < 3; ++fixed) {
            std::vector<int> inputs;
            // Two of L, C and F are inputs, all but the calculated one, and the given parameter is
            // the third. Calculating F with R given leaves L, C and R.
            for (int i = 0; i < 3; ++i)
                if (i != calc) inputs.push_back(calcIds[i]);
            inputs.push_back(fixedIds[fixed]);
            for (int bad : inputs) {
                for (const char* value : {"0", "-1"}) {
                    SCOPED_TRACE(qv::format("calculated %d, fixed %d, field %d = %s", calc, fixed, bad, value));
                    mode(calc, fixed);
                    // All six are made valid first, so that the single bad value set next is the
                    // only possible reason for the refusal.
                    for (int id : {kL, kC, kF, kQ, kR, kDeltaF}) user.set(id, "2");
                    user.set(bad, value);
                    auto before = texts();
                    host.messages.clear();
                    model.command(kCalculate);
                    EXPECT_EQ(host.messages, std::vector<std::string>{msg::kNotPositive});
                    // Compares every text of the form, results included: the check of all three
                    // inputs has to be over before the first field is written.
                    EXPECT_EQ(texts(), before);
                }
            }
            // A non-positive value in a field that is no input is simply replaced.
            SCOPED_TRACE(qv::format("calculated %d, fixed %d, outputs 0", calc, fixed));
            mode(calc, fixed);
            for (int id : {kL, kC, kF, kQ, kR, kDeltaF}) user.set(id, "2");
            // The reverse case: the calculated field and the two parameters not given hold 0 and
            // -5. They are results in this mode, so they must be overwritten with positive values
            // and not checked.
            user.set(calcIds[calc], "0");
            for (int i = 0; i < 3; ++i)
                if (i != fixed) user.set(fixedIds[i], "-5");
            host.messages.clear();
            model.command(kCalculate);
            EXPECT_TRUE(host.messages.empty());
            for (int id : {kL, kC, kF, kQ, kR, kDeltaF}) EXPECT_GT(number(id), 0) << id;
        }
    }
}

TEST_F(SerLcrModelTest, PointAtResonance) {
    user.set(kL, "100"), user.set(kC, "100"), user.set(kR, "10");
    model.command(kCalculate);
    // The shown text is used, not the exact f0, so this also relies on F being written with enough
    // digits. At resonance two reactances of 1000 ohm cancel, and a rounded frequency would leave
    // a visible remainder; only rounding noise below 1e-6 is allowed.
    user.set(kPointFreq, form().text(kF));  // F0 as shown, 1591549.43... Hz
    model.command(kPointCalculate);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_LT(std::fabs(number(kPointImZ)), 1e-6) << form().text(kPointImZ);
    EXPECT_EQ(form().text(kPointReZ), "10");
    EXPECT_EQ(form().text(kPointModZ), "10");
    EXPECT_LT(std::fabs(number(kPointPhase)), 1e-6) << form().text(kPointPhase);
    EXPECT_EQ(form().text(kPointUcU0), "100");
}

TEST_F(SerLcrModelTest, ARefusedResonanceLeavesTheWholeCircuitOfTheLastOne) {
    user.set(kL, "100"), user.set(kC, "100"), user.set(kR, "10");
    model.command(kCalculate);
    user.set(kPointFreq, "1000000");
    model.command(kPointCalculate);
    const std::map<int, std::string> before = texts();
    // A new L passes its check, the R after it does not: nothing of the new circuit is used.
    user.set(kL, "400");
    user.set(kR, "-1");
    // The point goes on after the refusal, with the circuit held from the last good calculation.
    // The frequency is still 1 MHz, so it must arrive at the same texts as before.
    model.command(kPointCalculate);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Zero or negative parameters value"});
    for (int id : {kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointUcU0})
        EXPECT_EQ(form().text(id), before.at(id)) << id;
    // L = 400 was acceptable by itself, so this shows that the circuit is taken over as a whole or
    // not at all. A mixture of the new L and the old R would put the point on a circuit nobody
    // entered.
    EXPECT_DOUBLE_EQ(model.working().L, 100e-6);
    EXPECT_DOUBLE_EQ(model.working().R, 10);
}

TEST_F(SerLcrModelTest, AModeRadioRefusedByAFailedReadShowsTheHeldModeAgain) {
    const std::vector<int> calcRadios = {kCalcL, kCalcC, kCalcF};
    const std::vector<int> fixedRadios = {kFixedQ, kFixedR, kFixedDeltaF};
    // Each case: the mode in force (calculated, fixed), the field that fails,
    // its text and message, and the radio then clicked.
    const struct {
        int calculated, fixed;
        int badField;
        const char* badText;
        const char* message;
        int clicked;
    } cases[] = {
        {2, 1, kL, "abc", "Enter a number.", kCalcC},
        {2, 1, kC, "", "Enter a number.", kFixedQ},
        {0, 0, kF, "1,5,1", "Enter a number.", kCalcF},
        {1, 2, kPointFreq, "x", "Enter a number.", kFixedR},
        {0, 2, kPoints, "20000", "Enter an integer between 2 and 10000.", kCalcC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked);
        // Brings the page into the mode of the row by real clicks, and clears any record of them,
        // before the field is spoilt. In every row the radio clicked afterwards differs from the
        // one in force, so the click asks for a real change.
        user.click(calcRadios[static_cast<size_t>(c.calculated)]);
        user.click(fixedRadios[static_cast<size_t>(c.fixed)]);
        host.messages.clear();
        const std::string good = form().text(c.badField);
        user.set(c.badField, c.badText);

        user.click(c.clicked);
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        // The click has already moved the check mark by the time the read fails, so the page has
        // to put it back. Otherwise the radios would show one mode while the model and the
        // read-only states follow another.
        EXPECT_EQ(form().radioIndex(calcRadios), c.calculated);
        EXPECT_EQ(form().radioIndex(fixedRadios), c.fixed);
        const int ids[6] = {kL, kC, kF, kQ, kR, kDeltaF};
        for (int i = 0; i < 6; ++i) {
            // The first three ids are L, C and F, where the calculated one is locked; the last
            // three are Q, R and bandwidth, where all but the given one are locked. For calculated
            // 2 and fixed 1 that locks F, Q and the bandwidth.
            bool readOnly = i < 3 ? i == c.calculated : i - 3 != c.fixed;
            EXPECT_EQ(form().readOnly(ids[i]), readOnly) << ids[i];
        }

        // With the field good again the same click is taken.
        user.set(c.badField, good);
        user.click(c.clicked);
        // The clicked radio lies in just one of the two groups. Not being found in the first one
        // means that it belongs to the second.
        const auto calcAt = std::find(calcRadios.begin(), calcRadios.end(), c.clicked);
        const auto fixedAt = std::find(fixedRadios.begin(), fixedRadios.end(), c.clicked);
        if (calcAt != calcRadios.end()) {
            EXPECT_EQ(form().radioIndex(calcRadios), calcAt - calcRadios.begin());
            // An accepted click locks the field that is now calculated. In the other group it does
            // the opposite and opens the field that is now given.
            EXPECT_TRUE(form().readOnly(c.clicked == kCalcL ? kL : c.clicked == kCalcC ? kC : kF));
        } else {
            EXPECT_EQ(form().radioIndex(fixedRadios), fixedAt - fixedRadios.begin());
            EXPECT_FALSE(form().readOnly(c.clicked == kFixedQ ? kQ : c.clicked == kFixedR ? kR : kDeltaF));
        }
    }
}

TEST_F(SerLcrModelTest, PointOffResonanceFollowsTheComplexImpedance) {
    struct Case {
        double ratio;  // f / F0
        int phaseUnit;
        int unitR;
        double multR;
    };
    // The ratios lie on both sides of resonance, and the rows visit all four resistance units and
    // both phase units. At a ratio of 0.9 the imaginary part is 900 - 1111.1 = -211.1 ohm, which
    // the row in kOhm has to show as about -0.2111.
    const Case cases[] = {{0.1, 1, 1, 1}, {0.5, 0, 1, 1}, {0.9, 1, 2, 1e3}, {1.05, 0, 0, 1e-3},
                          {2, 1, 1, 1},   {10, 0, 3, 1e6}};
    const Circuit& k = kCircuit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        user.set(kL, "100"), user.set(kC, "100");
        user.select(kUnitR, c.unitR);
        user.set(kR, 10 / c.multR);
        form().setRadioIndex({kRadians, kDegrees}, c.phaseUnit);
        double f = c.ratio * k.f0();
        user.set(kPointFreq, f);
        model.command(kPointCalculate);
        std::complex<double> z = k.z(f);
        double phase = std::arg(z) * (c.phaseUnit == 1 ? 180 / 3.141592653589793 : 1);
        // The worst case is a value just above a power of ten: 1000 may be off by 0.5, which is
        // 5e-4 of it.
        const double rel = 5e-4;  // four significant digits
        EXPECT_TRUE(nearRel(number(kPointImZ), z.imag() / c.multR, rel)) << form().text(kPointImZ);
        EXPECT_TRUE(nearRel(number(kPointReZ), z.real() / c.multR, rel)) << form().text(kPointReZ);
        EXPECT_TRUE(nearRel(number(kPointModZ), std::abs(z) / c.multR, rel)) << form().text(kPointModZ);
        EXPECT_TRUE(nearRel(number(kPointPhase), phase, rel)) << form().text(kPointPhase);
        EXPECT_TRUE(nearRel(number(kPointUcU0), k.ucU0(f), rel)) << form().text(kPointUcU0);
        // Capacitive below resonance, inductive above.
        EXPECT_EQ(number(kPointPhase) > 0, c.ratio > 1);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SerLcrModelTest, PhaseApproachesNinetyDegreesFarFromResonance) {
    user.set(kL, "100"), user.set(kC, "100"), user.set(kR, "10");
    // At a thousandth or a thousand times f0 the reactance is about 1 MOhm against R = 10 ohm. The
    // angle then misses 90 degrees by 1e-5 rad, or about 0.0006 degrees, well inside the
    // tolerance.
    const std::pair<double, double> cases[] = {{1e-3, -90}, {1e3, 90}};
    for (const auto& [ratio, expected] : cases) {
        user.set(kPointFreq, ratio * kCircuit.f0());
        model.command(kPointCalculate);
        EXPECT_NEAR(number(kPointPhase), expected, 0.01) << ratio;
    }
}

TEST_F(SerLcrModelTest, PointFrequencyNotPositiveLeavesTheResults) {
    user.set(kPointFreq, "1000");
    model.command(kPointCalculate);
    // Results of a valid point are kept as the reference, so that a cleared or recomputed field
    // would be noticed.
    auto shown = texts();
    for (const char* value : {"0", "-3"}) {
        user.set(kPointFreq, value);
        host.messages.clear();
        model.command(kPointCalculate);
        EXPECT_EQ(host.messages, std::vector<std::string>{msg::kNotPositive});
        for (int id : {kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointUcU0})
            EXPECT_EQ(form().text(id), shown[id]) << id;
    }
    // A bad circuit parameter is reported first, then the point's own check.
    user.set(kL, "0");
    host.messages.clear();
    model.command(kPointCalculate);
    EXPECT_EQ(host.messages, (std::vector<std::string>{msg::kNotPositive, msg::kNotPositive}));
}

TEST_F(SerLcrModelTest, PhaseRadiosConvertTheShownText) {
    form().setRadioIndex({kRadians, kDegrees}, 0);
    user.set(kPointFreq, "1000");
    model.command(kPointCalculate);  // the phase is now shown in radians
    // 1.571 x 180 / pi is 90.012, shown as "90.01", and 90.01 x pi / 180 is 1.57097, shown as
    // "1.571". This pair survives the round trip at four digits, so a drift in the steps below can
    // only come from a conversion made once too often.
    user.set(kPointPhase, "1.571");        // as if computed so
    struct Step {
        int radio;
        const char* shown;
    };
    const Step steps[] = {
        {kDegrees, "90.01"},
        {kDegrees, "90.01"},  // a second click on the checked radio converts nothing
        {kRadians, "1.571"},
        {kRadians, "1.571"},
        {kDegrees, "90.01"},
    };
    for (const Step& s : steps) {
        user.click(s.radio);
        EXPECT_EQ(form().text(kPointPhase), s.shown) << s.radio;
    }
    EXPECT_TRUE(host.messages.empty());
    // Text that is not a number reads as 0.
    user.set(kPointPhase, "abc");
    user.click(kRadians);
    EXPECT_EQ(form().text(kPointPhase), "0");
}

TEST_F(SerLcrModelTest, APhaseRadioRefusedByAFailedReadKeepsThePhaseInItsUnit) {
    form().setRadioIndex({kRadians, kDegrees}, 0);
    model.command(kPointCalculate);
    user.set(kPointPhase, "1.571");
    // L has nothing to do with the phase, but a click on a unit radio reads the whole form first.
    // The read must therefore come before the conversion, or 1.571 would turn into 90.01 beside a
    // radio that still says radians.
    user.set(kL, "x");
    user.click(kDegrees);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(host.focused, std::vector<int>{kL});
    EXPECT_EQ(form().text(kPointPhase), "1.571");
    EXPECT_EQ(form().radioIndex({kRadians, kDegrees}), 0);
    EXPECT_EQ(form().text(kL), "x");

    // With the field good again the same click converts the shown phase.
    user.set(kL, "1");
    user.click(kDegrees);
    EXPECT_EQ(form().text(kPointPhase), "90.01");
    EXPECT_EQ(form().radioIndex({kRadians, kDegrees}), 1);
}

TEST_F(SerLcrModelTest, ReadOnlyStatesOfEveryMode) {
    const int ids[6] = {kL, kC, kF, kQ, kR, kDeltaF};
    const int calcRadios[3] = {kCalcL, kCalcC, kCalcF};
    const int fixedRadios[3] = {kFixedQ, kFixedR, kFixedDeltaF};
    for (int calc = 0; calc < 3; ++calc) {
        for (int fixed = 0; fixed < 3; ++fixed) {
            user.click(calcRadios[calc]);
            user.click(fixedRadios[fixed]);
            for (int i = 0; i < 6; ++i) {
                // Calculating L with Q given, for example, locks L, R and the bandwidth and leaves
                // C, F and Q open.
                bool readOnly = i < 3 ? i == calc : i - 3 != fixed;
                EXPECT_EQ(form().readOnly(ids[i]), readOnly) << "calc " << calc << " fixed " << fixed << " id " << ids[i];
            }
        }
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SerLcrModelTest, ARefusedFieldStopsEveryCommandWithTheFieldsAsTheyWere) {
    // Typed: L 200 uH, C 50 pF, R 20, point 3, start 5, end 50, N 300, then
    // one field spoilt. Every command stops at the field, focuses it, and
    // writes nothing back: no result, no graph, no file.
    const struct {
        int badId;
        const char* badText;
        const char* message;
    } cases[] = {
        {kL, "x", "Enter a number."},
        {kC, "1,5,1", "Enter a number."},
        {kR, "abc", "Enter a number."},
        {kPointFreq, "", "Enter a number."},
        {kEnd, "5x", "Enter a number."},
        {kStart, "1e309", "Enter a number."},
        {kPoints, "abc", "Enter an integer."},
        {kPoints, "2.5", "Enter an integer."},
        {kPoints, "20000", "Enter an integer between 2 and 10000."},
        {kPoints, "1", "Enter an integer between 2 and 10000."},
    };
    TempFolder folder;
    for (int command : {kCalculate, kPointCalculate, kShowGraph, kCreateFile}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(qv::format("command %d, %d = \"%s\"", command, c.badId, c.badText));
            FakeHost fresh;
            const std::string path = folder.path() + qv::format("/sweep%d.txt", command);
            // The path that the fake host returns when the page asks where to save. With it set,
            // kCreateFile could write at once, so the empty read at the end shows that the command
            // stopped before it got that far.
            fresh.saveAnswer = path;
            SerLcrModel m(fresh);
            m.initDialog();
            qv::Form& f = m.form();
            f.setText(kL, "200"), f.setText(kC, "50"), f.setText(kR, "20");
            f.setText(kPointFreq, "3"), f.setText(kStart, "5"), f.setText(kEnd, "50"), f.setText(kPoints, "300");
            f.setText(c.badId, c.badText);
            const std::map<int, qv::Control> before = f.controls();
            m.command(command);
            EXPECT_EQ(fresh.messages, std::vector<std::string>{c.message});
            EXPECT_EQ(fresh.focused, std::vector<int>{c.badId});
            for (const auto& [id, control] : before) EXPECT_EQ(f.text(id), control.text) << id;
            EXPECT_TRUE(fresh.graphs.empty());
            EXPECT_TRUE(readFile(path).empty());
        }
    }
}

TEST_F(SerLcrModelTest, EngineeringEntryIsReadInTheFieldsUnit) {
    // L in "мкГн", C in "пФ", R in "Ом"; F calculated with R fixed.
    const struct {
        int id;
        const char* typed;
        double si;  // the value in SI units the calculation takes
    } cases[] = {
        {kL, "100u", 100e-6},       {kL, "0.1mH", 100e-6},       {kL, "1/(2*pi*1k*100n)", 1 / (kTwoPi * 1e-4)},
        {kC, "100n", 100e-9},       {kC, "0,1nF", 100e-12},      {kC, "4n7", 4.7e-9},
        {kR, "4k7", 4700},          {kR, "4.7kΩ", 4700},         {kR, "2m", 2e-3},
        {kR, "2R2", 2.2},           {kR, "R47", 0.47},           {kR, "4,7", 4.7},
        {kR, "2*4k7", 9400},        {kR, "4.7 кОм", 4700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Restores all three inputs, since the previous row left its own number in one of them.
        user.set(kL, "100"), user.set(kC, "100"), user.set(kR, "10");
        user.set(c.id, c.typed);
        host.messages.clear();
        model.command(kCalculate);
        EXPECT_TRUE(host.messages.empty());
        const SerLcrModel::Working& w = model.working();
        const double taken = c.id == kL ? w.L : c.id == kC ? w.C : w.R;
        // The value is read from the model and not from the field, so a wrong reading cannot be
        // hidden by a matching error in the text written back.
        EXPECT_TRUE(nearRel(taken, c.si, 1e-12)) << taken;
        // The field is rewritten with the number in its own unit.
        const double multiplier = c.id == kL ? 1e-6 : c.id == kC ? 1e-12 : 1;
        EXPECT_TRUE(nearRel(number(c.id), c.si / multiplier, 1e-12)) << form().text(c.id);
    }
    // A prefix in a field without a unit multiplies; the count of points takes a whole number.
    user.set(kPoints, "1k");
    user.set(kR, "10");
    model.command(kCalculate);
    EXPECT_EQ(form().text(kPoints), "1000");
}

TEST_F(SerLcrModelTest, AModeChangeShowsEveryResultOfTheNewModeAsNotComputed) {
    const std::vector<int> calcRadios = {kCalcL, kCalcC, kCalcF};
    const std::vector<int> fixedRadios = {kFixedQ, kFixedR, kFixedDeltaF};
    const std::vector<int> pointResults = {kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointUcU0};
    const int calculatedField[] = {kL, kC, kF};
    const int fixedField[] = {kQ, kR, kDeltaF};
    for (int calculated = 0; calculated < 3; ++calculated) {
        for (int fixed = 0; fixed < 3; ++fixed) {
            SCOPED_TRACE(qv::format("calculated %d, fixed %d", calculated, fixed));
            FakeHost fresh;
            SerLcrModel m(fresh);
            qv::testing::ModelDriver driver(m, kGroups);
            m.initDialog();
            // Computes real figures first. A field that had no result to begin with could not show
            // that the mode change removed one.
            driver.set(kL, "100"), driver.set(kC, "100"), driver.set(kR, "10");
            m.command(kPointCalculate);
            // Into the mode from the other one of each group, so that both groups change.
            driver.click(calcRadios[static_cast<size_t>((calculated + 1) % 3)]);
            driver.click(fixedRadios[static_cast<size_t>((fixed + 1) % 3)]);
            // The calculation in the neighbouring mode fills its results, so the snapshot below
            // holds real numbers for fields that are about to become results and for those about
            // to become inputs.
            m.command(kPointCalculate);
            const std::map<int, qv::Control> before = m.form().controls();
            driver.click(calcRadios[static_cast<size_t>(calculated)]);
            driver.click(fixedRadios[static_cast<size_t>(fixed)]);
            EXPECT_TRUE(fresh.messages.empty());

            std::set<int> results(pointResults.begin(), pointResults.end());
            // Together with the five point results this makes nine: rho, the calculated quantity
            // and the two parameters not given. For calculated 2 and fixed 1 they are rho, F, Q
            // and the bandwidth.
            results.insert({kRho, calculatedField[calculated]});
            for (int i = 0; i < 3; ++i)
                if (i != fixed) results.insert(fixedField[i]);
            for (int id : {kL, kC, kF, kQ, kR, kDeltaF, kRho, kPointImZ, kPointReZ, kPointModZ, kPointPhase,
                           kPointUcU0, kPointFreq, kStart, kEnd, kPoints}) {
                if (results.count(id))
                    EXPECT_EQ(m.form().text(id), "--") << id;
                else
                    EXPECT_EQ(m.form().text(id), before.at(id).text) << id;
            }
            // A phase-unit click keeps a phase not computed.
            driver.click(kRadians);
            // "--" must not go through the conversion, where text that is no number reads as 0 and
            // would turn into a false phase of 0.
            EXPECT_EQ(m.form().text(kPointPhase), "--");
            driver.click(kDegrees);

            // The next calculation fills the results of the mode, and the
            // point fills its own: the "--" never makes a command fail.
            m.command(kCalculate);
            EXPECT_TRUE(fresh.messages.empty());
            for (int id : results) {
                const bool point = std::find(pointResults.begin(), pointResults.end(), id) != pointResults.end();
                // kCalculate fills only the resonance figures. The point results must go on
                // showing "--" until the point itself is computed, because they belong to the
                // former mode.
                EXPECT_EQ(m.form().text(id) == "--", point) << id;
            }
            m.command(kPointCalculate);
            for (int id : results) EXPECT_NE(m.form().text(id), "--") << id;
        }
    }
    // A click on the radio already checked changes no mode and marks nothing.
    user.set(kL, "100"), user.set(kC, "100"), user.set(kR, "10");
    model.command(kPointCalculate);
    // The fixture's own model has been in this mode, F calculated with R given, since it was
    // opened. Neither of the next two clicks therefore changes anything.
    const std::string q = form().text(kQ);
    user.click(kCalcF);
    user.click(kFixedR);
    EXPECT_EQ(form().text(kQ), q);
    EXPECT_NE(form().text(kPointImZ), "--");
}

TEST_F(SerLcrModelTest, AResultThatIsNotFiniteNeverBlocksTheNextCommand) {
    // R = 1e-320 ohm gives Q = inf. Q is then a read-only result, and after
    // "Q" is chosen as the fixed parameter an input still showing the page's
    // own "inf": neither refuses a command. Typed over, it is read strictly.
    user.set(kL, "100"), user.set(kC, "100"), user.set(kR, "1e-320");
    model.command(kCalculate);
    ASSERT_EQ(form().text(kQ), "inf");
    // The order matters: the point runs with "inf" in a result field, then Q becomes an input and
    // back again, and a calculation runs with Q given. The last two clicks leave and re-enter the
    // calculation of F.
    for (int id : {kPointCalculate, kFixedQ, kFixedR, kFixedQ, kCalculate, kCalcL, kCalcF}) {
        SCOPED_TRACE(id);
        user.click(id);
        // The first message is only evaluated when the check fails, and then the list is not
        // empty.
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    }
    EXPECT_EQ(form().radioIndex(fixedRadios()), 0);
    EXPECT_EQ(form().radioIndex({kCalcL, kCalcC, kCalcF}), 2);
    // Only the text which the page wrote itself is let through. Anything typed over it is refused
    // like other bad entries, and the radio returns to Q.
    user.set(kQ, "infx");
    user.click(kFixedR);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(form().radioIndex(fixedRadios()), 0);
}

TEST_F(SerLcrModelTest, UnitsReadAtTheNextCommandWithoutConvertingTheShownNumbers) {
    user.set(kL, "100"), user.set(kC, "100"), user.set(kR, "10");
    model.command(kCalculate);
    user.select(kUnitL, 2);  // the same "100" is now read as 100 mH
    user.select(kUnitF, 2);
    EXPECT_EQ(form().text(kL), "100");
    model.command(kCalculate);
    // 0.1 H with 100 pF resonates at about 50.33 kHz, against 1591.55 kHz for the 100 uH read
    // before. The division by 1e3 is for the frequency selector, which was moved to kHz as well.
    double f0 = 1 / (kTwoPi * std::sqrt(0.1 * 100e-12));
    EXPECT_TRUE(nearRel(number(kF), f0 / 1e3, 1e-12)) << form().text(kF);
}

// Graph -----------------------------------------------------------------------

TEST_F(SerLcrModelTest, GraphTitlesAndCurveNames) {
    struct Case {
        int content;
        int scale;
        const char* title;
        const char* name1;
        const char* name2;
        const char* unit1;
        const char* unit2;
    };
    // Phase in degrees (the initial unit), frequencies in Hz (the initial item).
    const Case cases[] = {
        {0, 0, "Модуль Z и фаза напряж. на контуре (отн. тока). Лин. шкала частоты", "Модуль Z", "Фаза", "Ом", "град"},
        {1, 1, "Отнош. Uc/U0 и фаза напряж. на контуре (отн. тока). Лог. шкала частоты", "Отношение Uc/U0", "Фаза", "",
         "град"},
        {2, 0, "Модуль Z и отношение Uc/U0. Лин. шкала частоты", "Модуль Z", "Отношение Uc/U0", "Ом", ""},
        {0, 1, "Модуль Z и фаза напряж. на контуре (отн. тока). Лог. шкала частоты", "Модуль Z", "Фаза", "Ом", "град"},
    };
    // The radios are set on the form and the command picks them up. The graph list is cleared each
    // time, so exactly one request must come from each command.
    for (const Case& c : cases) {
        form().setRadioIndex({kGraphZPhase, kGraphUcPhase, kGraphZUc}, c.content);
        form().setRadioIndex({kScaleLin, kScaleLog}, c.scale);
        host.graphs.clear();
        model.command(kShowGraph);
        ASSERT_EQ(host.graphs.size(), 1u);
        const qv::GraphRequest& g = host.graphs[0];
        EXPECT_EQ(g.title, c.title);
        EXPECT_EQ(g.name1, c.name1);
        EXPECT_EQ(g.name2, c.name2);
        EXPECT_EQ(g.unit1, c.unit1);
        EXPECT_EQ(g.unit2, c.unit2);
        EXPECT_EQ(g.unitX, "Гц");
        EXPECT_EQ(g.logarithmic, c.scale == 1);
        EXPECT_EQ(g.x.size(), 200u);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SerLcrModelTest, GraphPointsFollowThePhysics) {
    // Frequencies in kHz, |Z| handed over in ohms whatever the resistance unit.
    user.set(kL, "100"), user.set(kC, "100");
    // 0.01 kOhm is the 10 ohm of kCircuit. With a unit other than ohm selected, a curve wrongly
    // scaled to that unit would be off by a factor of 1000.
    user.select(kUnitR, 2), user.set(kR, "0.01");
    user.select(kUnitF, 2);
    user.set(kStart, "1000"), user.set(kEnd, "2000"), user.set(kPoints, "5");
    struct Case {
        int content;
        int scale;
        int phaseUnit;
        std::vector<double> x;
    };
    // The fourth root of 2, about 1.189: five points from 1000 to 2000 make four equal ratios
    // whose product is 2. The middle point is therefore 1414.2 and not 1500.
    const double r = std::sqrt(std::sqrt(2.0));
    const Case cases[] = {
        {0, 0, 1, {1000, 1250, 1500, 1750, 2000}},
        {1, 0, 0, {1000, 1250, 1500, 1750, 2000}},
        {2, 1, 1, {1000, 1000 * r, 1000 * r * r, 1000 * r * r * r, 2000}},
    };
    const Circuit& k = kCircuit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        form().setRadioIndex({kGraphZPhase, kGraphUcPhase, kGraphZUc}, c.content);
        form().setRadioIndex({kScaleLin, kScaleLog}, c.scale);
        form().setRadioIndex({kRadians, kDegrees}, c.phaseUnit);
        host.graphs.clear();
        model.command(kShowGraph);
        ASSERT_EQ(host.graphs.size(), 1u);
        const qv::GraphRequest& g = host.graphs[0];
        EXPECT_EQ(g.unitX, "кГц");
        ASSERT_EQ(g.x.size(), c.x.size());
        ASSERT_EQ(g.y1.size(), c.x.size());
        ASSERT_EQ(g.y2.size(), c.x.size());
        for (size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_TRUE(nearRel(g.x[i], c.x[i], 1e-12)) << i;
            // The curve's x values stay in the selected kHz, so they are brought to hertz before
            // the formulas are used.
            double f = c.x[i] * 1e3;
            double modZ = std::abs(k.z(f));
            double phase = std::arg(k.z(f)) * (c.phaseUnit == 1 ? 180 / 3.141592653589793 : 1);
            // Content 1 puts the voltage ratio in the first curve and content 2 in the second. The
            // remaining places hold |Z| on the left and the phase on the right.
            double y1 = c.content == 1 ? k.ucU0(f) : modZ;
            double y2 = c.content == 2 ? k.ucU0(f) : phase;
            EXPECT_TRUE(nearRel(g.y1[i], y1, 1e-9)) << i << ": " << g.y1[i] << " vs " << y1;
            EXPECT_TRUE(nearRel(g.y2[i], y2, 1e-9)) << i << ": " << g.y2[i] << " vs " << y2;
        }
    }
}

TEST_F(SerLcrModelTest, GraphWithTwoPointsHasTheStartAndTheEnd) {
    user.set(kStart, "10"), user.set(kEnd, "30"), user.set(kPoints, "2");
    model.command(kShowGraph);
    ASSERT_EQ(host.graphs.size(), 1u);
    // The smallest count accepted by the page: a single step from start to end. The comparison is
    // exact, so neither end may carry a rounding error.
    EXPECT_EQ(host.graphs[0].x, (std::vector<double>{10, 30}));
}

TEST_F(SerLcrModelTest, GraphRefusals) {
    struct Case {
        std::vector<std::pair<int, const char*>> fields;
        std::vector<std::string> messages;
    };
    const std::string input = qv::sweep_messages::kInputParams;
    // The end is 100 on a new page, so a start of 100 gives an empty range and 200 a falling one;
    // both are refused here and not adjusted. With a bad R or L on a page that has never
    // calculated, the sweep is refused as well, hence the second message.
    const Case cases[] = {
        {{{kStart, "0"}}, {input}},
        {{{kStart, "-1"}}, {input}},
        {{{kEnd, "0"}}, {input}},
        {{{kStart, "100"}, {kEnd, "100"}}, {input}},
        {{{kStart, "200"}}, {input}},
        // The resonance calculation runs first and reports the bad value itself.
        {{{kR, "-1"}}, {msg::kNotPositive, input}},
        {{{kL, "0"}}, {msg::kNotPositive, input}},
        // A field that fails to read stops the graph at once.
        {{{kStart, "a"}}, {"Enter a number."}},
        {{{kPoints, "1"}}, {"Enter an integer between 2 and 10000."}},
    };
    for (const Case& c : cases) {
        FakeHost fresh;
        SerLcrModel m(fresh);
        m.initDialog();
        for (const auto& [id, text] : c.fields) m.form().setText(id, text);
        m.command(kShowGraph);
        EXPECT_EQ(fresh.messages, c.messages) << c.fields[0].first << " = " << c.fields[0].second;
        EXPECT_TRUE(fresh.graphs.empty());
    }
}

// Sweep file ------------------------------------------------------------------

class SerLcrFileTest : public SerLcrModelTest {
protected:
    // Set in the body, when the folder member and the host of the base class both exist. The file
    // commands of these tests then all write to one file in the temporary folder.
    SerLcrFileTest() { host.saveAnswer = folder.file("Data.txt"); }
    std::string written() { return readFile(folder.file("Data.txt")); }
    TempFolder folder;
};

TEST_F(SerLcrFileTest, RowsFollowThePhysicsInTheLabelledUnits) {
    // 100 uH, 100 pF, 10 Ohm = 0.01 kOhm; 1000 to 2000 kHz in five linear steps;
    // degrees. Z = R + j(wL - 1/(wC)), Uc/U0 = 1/(wC) / |Z|, written in kOhm.
    user.set(kL, "100"), user.set(kC, "100");
    user.select(kUnitR, 2), user.set(kR, "0.01");
    user.select(kUnitF, 2);
    form().setRadioIndex({kRadians, kDegrees}, 1);
    user.set(kStart, "1000"), user.set(kEnd, "2000"), user.set(kPoints, "5");
    model.command(kCreateFile);
    EXPECT_TRUE(host.messages.empty());
    // Compared as one text, so the tabs, the CR LF line ends, the number of digits and the units
    // in the header are all part of the format. In the first row wL is 628.32 and 1/(wC) is
    // 1591.55 ohm; the difference is the -0.963231 kOhm shown, and 1591.55 / 963.283 gives
    // 1.65221.
    EXPECT_EQ(written(),
              "Freq(kHz)\tModZ(kOm)\tImZ\tReZ\tPhase(Grad)\tUc/U0\r\n"
              "1000\t0.963283\t-0.963231\t0.01\t-89.4052\t1.65221\r\n"
              "1250\t0.487944\t-0.487841\t0.01\t-88.8257\t2.6094\r\n"
              "1500\t0.118976\t-0.118555\t0.01\t-85.1786\t8.91803\r\n"
              "1750\t0.190363\t0.190101\t0.01\t86.9888\t4.77748\r\n"
              "2000\t0.460971\t0.460862\t0.01\t88.757\t1.7263\r\n");
}

TEST_F(SerLcrFileTest, PointsAboveTheFieldRangeWriteNothing) {
    // An existing file makes the test stricter: opening it for writing before the count is checked
    // would already empty it.
    writeFile(folder.file("Data.txt"), "earlier");
    user.set(kPoints, "10001");
    model.command(kCreateFile);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter an integer between 2 and 10000."});
    EXPECT_EQ(written(), "earlier");
}

TEST_F(SerLcrFileTest, BadCircuitParameterStillWritesTheSweepWithTheHeldValues) {
    user.set(kL, "100"), user.set(kC, "100"), user.set(kR, "10");
    // This calculation gives the model a valid circuit to hold. On a page without one the sweep is
    // refused, as GraphRefusals shows for the graph.
    model.command(kCalculate);
    const std::string f0 = form().text(kF);
    user.set(kL, "-2");
    // The first row must fall on the resonance, so the start is the F text as shown. F keeps its
    // value because the bad L is only read by the command below.
    user.set(kStart, f0), user.set(kEnd, 10 * number(kF)), user.set(kPoints, "3");
    model.command(kCreateFile);
    EXPECT_EQ(host.messages, std::vector<std::string>{msg::kNotPositive});
    std::vector<std::string> lines = split(written(), "\r\n");
    // Fatal, since the second element is taken by index next. Splitting at the line ends leaves
    // one empty piece after the last of them, which counts here too.
    ASSERT_GE(lines.size(), 4u);  // header, 2 or 3 rows, nothing after the last line end
    // The row at F0 still shows the circuit of 100 uH: |Z| = R, Uc/U0 = Q.
    std::vector<std::string> cells = split(lines[1], "\t");
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[1], "10");
    EXPECT_EQ(cells[5], "100");
}

// Formulas --------------------------------------------------------------------

TEST_F(SerLcrModelTest, FormulasWindow) {
    model.command(kFormulas);
    // The fake host notes the number it was given and opens nothing, so the list also proves that
    // the command asked exactly once.
    EXPECT_EQ(host.formulas, std::vector<int>{147});
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
