// The "ParLCR" tab model: resonance figures against the physics of the
// circuit, the single-frequency results, messages, read-only states, the order
// in which fields are read, the graph request and the sweep file.

#include "resonance/par_lcr_model.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <complex>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/page_host.h"
#include "support/fake_page_host.h"
#include "support/model_driver.h"
#include "support/test_files.h"

namespace {

using namespace qv::resonance::par_lcr_ids;
using qv::resonance::ParLcrModel;

const double kPi = 3.141592653589793;
// Comes from the resonance calculation and from the single-point calculation alike, so a test that
// expects it once also shows that only one of the two refused.
const char* const kNotPositive = "Zero or negative parameters value";
// The graph command's own refusal. It can follow kNotPositive within one click, because a refused
// resonance calculation does not end that command.
const char* const kInputParams = "Error in input params";
const char* const kLcrRange = "Error: StartFreq or EndFreq <=0, StartFreq>=EndFreq or  NumFreqPnt<=2";

// Impedance of the circuit, worked out with complex numbers: (R + jwL) in
// parallel with 1/(jwC).
std::complex<double> circuitZ(double f, double L, double C, double R) {
    const double w = 2 * kPi * f;
    const std::complex<double> branch(R, w * L);
    const std::complex<double> cap(0, -1 / (w * C));
    return branch * cap / (branch + cap);
}

// |Ic / I0|: the capacitor current is the circuit voltage times jwC.
double circuitIcI0(double f, double L, double C, double R) {
    // The total current I0 cancels out: the voltage is I0 * Z, so the ratio is |Z| * wC. For 100
    // uH, 100 pF and 10 Ohm at resonance, |Z| is 100005 Ohm and wC is 1/1000, which gives 100.005.
    return std::abs(circuitZ(f, L, C, R) * std::complex<double>(0, 2 * kPi * f * C));
}


using FakeHost = qv::testing::FakePageHost;
using qv::testing::readFile;
using qv::testing::split;
using qv::testing::writeFile;

// The place of a radio in its group is the index that radioIndex reports: with kCalcF checked the
// first group gives 2. The expected indices in the tests rest on this order.
const std::vector<std::vector<int>> kRadioGroups = {
    {kCalcL, kCalcC, kCalcF}, {kFixedQ, kFixedR}, {kScaleLin, kScaleLog},
    {kRadians, kDegrees},     {kGraphZPhase, kGraphIcPhase, kGraphZIc}};

// strtod stops at the first character that does not fit. A field showing "--" therefore reads as 0
// and fails a comparison with a nonzero figure, while "inf" reads as infinity.
double number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The process id keeps test processes running side by side from writing to the same path, as in
// /tmp/parlcr_4711_rows.txt. An unset or empty TMPDIR falls back to /tmp. The caller removes the
// file.
std::string tempPath(const std::string& name) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/parlcr_" + std::to_string(::getpid()) + "_" + name;
}





class ParLcrModelTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every TEST_F begins with the page as
    // initDialog leaves it. Within one test the state carries over from case to case, which is why
    // the loops type their inputs again and clear the host's messages.
    ParLcrModelTest() : model(host), user(model, kRadioGroups) { model.initDialog(); }

    qv::Form& form() { return model.form(); }
    std::string text(int id) { return form().text(id); }
    // 100 uH, 100 pF, 10 Ohm with units uH, pF, Ohm, Hz: F0 = 1591549 Hz, rho = 1000, Q = 100.
    void typeExampleCircuit() {
        // Types three texts and nothing more. Units, modes, F and Q keep what an earlier case
        // left, so a loop that changes those has to set them itself.
        user.set(kL, "100");
        user.set(kC, "100");
        user.set(kR, "10");
    }
    // A copy of every control's text by id. Comparing a copy taken before a command with one taken
    // after it shows whether the command wrote to any field at all, results included.
    std::map<int, std::string> texts() {
        std::map<int, std::string> all;
        for (const auto& [id, control] : form().controls()) all[id] = control.text;
        return all;
    }

    // The declaration order is the construction order: the model is given the host, and the driver
    // is given the model. Destruction runs the other way round, so neither outlives what it was
    // given.
    FakeHost host;
    ParLcrModel model;
    qv::testing::ModelDriver user;
};

TEST_F(ParLcrModelTest, StartsWithItsInitialValuesUnitsAndModes) {
    const std::vector<std::pair<int, const char*>> initialTexts = {
        {kL, "1"},     {kC, "1"},     {kF, "1"},    {kQ, "1"},        {kR, "1"},
        {kPointFreq, "1"}, {kStart, "1"}, {kEnd, "100"}, {kPoints, "200"}, {kPointImZ, ""},
        {kPointIcI0, ""},  {kRho, ""},    {kFHigh, ""}};
    for (const auto& [id, expected] : initialTexts) EXPECT_EQ(text(id), expected) << id;

    EXPECT_EQ(form().radioIndex({kCalcL, kCalcC, kCalcF}), 2);
    EXPECT_EQ(form().radioIndex({kFixedQ, kFixedR}), 1);
    EXPECT_EQ(form().radioIndex({kScaleLin, kScaleLog}), 0);
    EXPECT_EQ(form().radioIndex({kRadians, kDegrees}), 1);
    EXPECT_EQ(form().radioIndex({kGraphZPhase, kGraphIcPhase, kGraphZIc}), 0);

    struct Combo {
        int id;
        std::vector<std::string> items;
        int selection;
    };
    // The positions matter as much as the names, because the tests choose units by index: 3 in
    // kUnitF is "МГц", 2 in kUnitR is "кОм" and 1 in kUnitC is "нФ".
    const Combo combos[] = {
        {kUnitL, {"нГн", "мкГн", "мГн", "Гн"}, 1},
        {kUnitC, {"пФ", "нФ", "мкФ", "мФ", "Ф"}, 0},
        {kUnitR, {"мОм", "Ом", "кОм", "МОм"}, 1},
        {kUnitF, {"mГц", "Гц", "кГц", "МГц"}, 1},
    };
    for (const Combo& c : combos) {
        EXPECT_EQ(form()[c.id].items, c.items) << c.id;
        EXPECT_EQ(form().selection(c.id), c.selection) << c.id;
    }

    // F is calculated and R fixed; every result edit is read-only.
    for (int id : {kL, kC, kR, kPointFreq, kStart, kEnd, kPoints}) EXPECT_FALSE(form().readOnly(id)) << id;
    for (int id : {kF, kQ, kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointIcI0, kRho, kF0, kZmax, kFZmax,
                   kFLow, kFHigh})
        EXPECT_TRUE(form().readOnly(id)) << id;
}

TEST_F(ParLcrModelTest, ResonanceOfTheExampleCircuit) {
    typeExampleCircuit();
    user.click(kCalculate);
    EXPECT_TRUE(host.messages.empty());

    // With LC = 1e-4 * 1e-10 = 1e-14 the root is 1e-7, and 1 / (2 pi * 1e-7) gives 1591549 Hz.
    const double f0 = 1 / (2 * kPi * std::sqrt(100e-6 * 100e-12));
    // The parameter edits F and Q are written with enough digits to be used as inputs after a
    // change of mode, hence the tight relative tolerance. The resonance results below are rounded
    // to four digits and compared as text.
    EXPECT_NEAR(number(text(kF)), f0, f0 * 1e-12);
    EXPECT_NEAR(number(text(kQ)), 100, 1e-10);
    EXPECT_EQ(text(kR), "10");
    // rho = 1000, F0 = 1.5915 MHz, |Zmax| = 100005, F(Zmax) = 1.5915 MHz,
    // band edges 1583612 Hz and 1599527 Hz, each with four digits.
    const std::vector<std::pair<int, const char*>> results = {
        {kRho, "1000"},         {kF0, "1.592e+006"},   {kZmax, "1e+005"},
        {kFZmax, "1.592e+006"}, {kFLow, "1.584e+006"}, {kFHigh, "1.6e+006"}};
    for (const auto& [id, expected] : results) EXPECT_EQ(text(id), expected) << id;
}

// The band figures of the tab against the impedance of the circuit itself:
// the maximum found by searching |Z(f)|, the edges where |Z| = |Zmax| / sqrt(2).
TEST(ParLcrBand, MaximumAndBandEdgesMatchTheCircuitImpedance) {
    const double rho = 1000;
    const double f0 = 1e6;
    const double omega0 = 2 * kPi * f0;
    // From rho = sqrt(L/C) and omega0 = 1/sqrt(LC) follow L = rho / omega0 and C = 1 / (rho *
    // omega0). Here that is about 159 uH and 159 pF, and the circuit has exactly the chosen rho
    // and F0.
    const double L = rho / omega0;
    const double C = 1 / (rho * omega0);
    // Below d = 1.058260084 the lower edge lies above zero frequency; up to
    // d = 1 + sqrt(2) the maximum lies above zero frequency.
    const double losses[] = {1e-4, 0.01, 0.2, 0.6, 1.0, 1.05, 1.07, 1.5, 2.0, 2.4};
    // The values 1.05 and 1.07 stand on either side of the limit for the lower edge, and 2.4 lies
    // just under 1 + sqrt(2) = 2.414, so both branches are tried close to where they change.
    for (double d : losses) {
        SCOPED_TRACE(d);
        // The loss figure is d = (R / rho)^2 = 1 / Q^2, so R follows from its root: d = 0.01 means
        // R = 100 Ohm and Q = 10.
        const double R = rho * std::sqrt(d);
        const auto z = [&](double f) { return std::abs(circuitZ(f, L, C, R)); };

        // Golden-section search of the maximum over (0, 3 F0].
        double a = 1e-6 * f0, b = 3 * f0;
        // The golden ratio's inverse, 0.618. Each round keeps that share of the interval, and 200
        // rounds narrow it down to the resolution of a double.
        const double g = (std::sqrt(5.0) - 1) / 2;
        for (int i = 0; i < 200; ++i) {
            double c = b - g * (b - a), e = a + g * (b - a);
            // With a single peak in the interval, a higher value at the left probe means the peak
            // lies left of the right probe, so the part beyond e can be dropped; otherwise the
            // part before c goes.
            if (z(c) > z(e))
                b = e;
            else
                a = c;
        }
        const double fMax = (a + b) / 2;
        const double zMax = z(fMax);

        // The function gets only R, rho and omega0, while the expected figures come from a search
        // on circuitZ with L and C. The two ways share no formula, so an algebra slip in one shows
        // up against the other.
        qv::resonance::ParLcrBand band = qv::resonance::parLcrBand(R, rho, omega0);
        EXPECT_NEAR(band.d, d, d * 1e-12);
        EXPECT_NEAR(band.zMax, zMax, zMax * 1e-9);
        // uMax is the square of the frequency ratio, so its root times F0 is the frequency. For d
        // = 2 it is sqrt(5) - 2 = 0.236, or 0.486 F0. The tolerance is much wider than for zMax
        // because |Z| is flat at its peak: a small shift in frequency hardly changes the height.
        EXPECT_NEAR(std::sqrt(band.uMax) * f0, fMax, f0 * 1e-4);

        // Ends the test on failure, as the checks below put fHigh into circuitZ.
        ASSERT_TRUE(std::isfinite(band.fHigh));
        EXPECT_GT(band.fHigh, fMax);
        EXPECT_NEAR(z(band.fHigh), zMax / std::sqrt(2.0), zMax * 1e-9);
        // At d = 1, R is 1000 Ohm and |Zmax| / sqrt(2) about 1038 Ohm, so |Z| still crosses that
        // level below the peak. At d = 1.07, R is 1034 and the level 1027: the curve starts above
        // it and there is no crossing on that side.
        if (d < 1.058260084) {
            EXPECT_GT(band.fLow, 0);
            EXPECT_LT(band.fLow, fMax);
            EXPECT_NEAR(z(band.fLow), zMax / std::sqrt(2.0), zMax * 1e-9);
        } else {
            // |Z| at zero frequency is R and already at least |Zmax| / sqrt(2).
            EXPECT_EQ(band.fLow, 0);
            EXPECT_GE(R, zMax / std::sqrt(2.0));
        }
    }
}

TEST(ParLcrBand, HeavyLossesPutTheMaximumAtZeroFrequency) {
    const double rho = 1000;
    const double f0 = 1e6;
    const double omega0 = 2 * kPi * f0;
    const double L = rho / omega0;
    const double C = 1 / (rho * omega0);
    struct Case {
        double d;
        bool hasUpperEdge;  // the upper-edge radicand is negative above d of about 3.555
    };
    const Case cases[] = {{2.5, true}, {3.0, true}, {3.5, true}, {3.6, false}, {9.0, false}, {1e6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const double R = rho * std::sqrt(c.d);
        qv::resonance::ParLcrBand band = qv::resonance::parLcrBand(R, rho, omega0);
        // Exact comparisons: beyond d = 1 + sqrt(2) the peak is set at zero frequency, where the
        // coil is a short and the capacitor is open, so |Z| is R itself and not a rounded
        // neighbour.
        EXPECT_EQ(band.uMax, 0);
        EXPECT_EQ(band.zMax, R);
        EXPECT_EQ(band.fLow, 0);
        EXPECT_EQ(std::isfinite(band.fHigh), c.hasUpperEdge);
        // The impedance falls from R at zero frequency on (the capacitor takes
        // over near w = 1 / RC = w0 / sqrt(d)).
        const double z1 = std::abs(circuitZ(1e-3 * f0 / std::sqrt(c.d), L, C, R));
        const double z2 = std::abs(circuitZ(0.3 * f0 / std::sqrt(c.d), L, C, R));
        EXPECT_LT(z1, R);
        EXPECT_NEAR(z1, R, R * 1e-3);
        EXPECT_LT(z2, z1);
    }
}

TEST(ParLcrPoint, MatchesTheCircuitImpedanceAndCurrentRatio) {
    const double rho = 1000;
    const double f0 = 1e6;
    const double omega0 = 2 * kPi * f0;
    const double L = rho / omega0;
    const double C = 1 / (rho * omega0);
    // The values run from Q = 100 to Q = 0.5, each crossed with frequencies far below, close to
    // and far above F0, so that the phase is tried with both signs.
    for (double d : {1e-4, 0.1, 1.0, 4.0}) {
        const double R = rho * std::sqrt(d);
        for (double ratio : {0.01, 0.5, 0.99, 1.0, 1.01, 2.0, 50.0}) {
            SCOPED_TRACE(::testing::Message() << "d=" << d << " f/F0=" << ratio);
            const double f = ratio * f0;
            const std::complex<double> z = circuitZ(f, L, C, R);
            qv::resonance::ParLcrPoint p = qv::resonance::parLcrPoint(f, L, R, d, omega0);
            // The tolerance is scaled by |Z| for both parts as well. Either part can be far
            // smaller than the modulus, and an error relative to that small part would demand more
            // digits than the subtraction inside leaves.
            const double tol = std::abs(z) * 1e-9;
            EXPECT_NEAR(p.imZ, z.imag(), tol);
            EXPECT_NEAR(p.reZ, z.real(), tol);
            EXPECT_NEAR(p.modZ, std::abs(z), tol);
            EXPECT_NEAR(p.phase, std::arg(z), 1e-9);
            const double ic = circuitIcI0(f, L, C, R);
            EXPECT_NEAR(p.icI0, ic, ic * 1e-9);
        }
    }
}

TEST(ParLcrPoint, AtTheResonantFrequency) {
    // At u = 1: Re Z = rho^2 / R = R Q^2, Im Z = -rho, Ic/I0 = sqrt(1 + Q^2).
    const double rho = 1000;
    const double omega0 = 2 * kPi * 1e6;
    const double L = rho / omega0;
    for (double Q : {0.5, 1.0, 10.0, 100.0}) {
        SCOPED_TRACE(Q);
        // For Q = 10 this is R = 100 Ohm, and the figures become Re Z = 10000, Im Z = -1000 and
        // Ic/I0 = sqrt(101) = 10.05. The loss figure handed over must fit the same Q, hence 1 / (Q
        // * Q).
        const double R = rho / Q;
        qv::resonance::ParLcrPoint p = qv::resonance::parLcrPoint(1e6, L, R, 1 / (Q * Q), omega0);
        EXPECT_NEAR(p.reZ, R * Q * Q, R * Q * Q * 1e-12);
        EXPECT_NEAR(p.imZ, -rho, rho * 1e-12);
        EXPECT_NEAR(p.icI0, std::sqrt(1 + Q * Q), 1e-12 * Q);
    }
}

TEST_F(ParLcrModelTest, BandResultsAsShown) {
    struct Case {
        const char* r;
        int rUnit;
        const char* rho;
        const char* fZmax;
        const char* zMax;
        const char* fLow;
        const char* fHigh;
    };
    // The last two rows are the same 3000 Ohm circuit, typed once in ohms and once in kOhm. Its
    // rho and |Zmax| change from 1000 and 3000 to 1 and 3, while the frequencies stay in Hz.
    const Case cases[] = {
        {"10", 1, "1000", "1.592e+006", "1e+005", "1.584e+006", "1.6e+006"},
        // d = 2: the maximum lies above zero frequency, the lower edge does not.
        {"1414.2135623730951", 1, "1000", "7.733e+005", "1455", "0", "1.966e+006"},
        // d = 9: the maximum is at zero frequency and equals R; no upper edge.
        {"3000", 1, "1000", "0", "3000", "0", "--"},
        {"3", 2, "1", "0", "3", "0", "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        typeExampleCircuit();
        user.set(kR, c.r);
        // Moves the selector and leaves the typed number alone, so "3" is afterwards read as 3
        // kOhm. It has to come before the click, which reads number and unit together.
        form().setSelection(kUnitR, c.rUnit);
        user.click(kCalculate);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(text(kRho), c.rho);
        EXPECT_EQ(text(kFZmax), c.fZmax);
        EXPECT_EQ(text(kZmax), c.zMax);
        EXPECT_EQ(text(kFLow), c.fLow);
        EXPECT_EQ(text(kFHigh), c.fHigh);
    }
}

TEST_F(ParLcrModelTest, CalculatesTheMissingParameterInEveryMode) {
    struct Case {
        int calcRadio;
        int fixedRadio;
        std::vector<std::pair<int, std::string>> typed;
        std::vector<std::pair<int, int>> units;
        int resultId;
        double result;
        int otherId;  // the one of Q and R that is not fixed
        double other;
        const char* rho;
    };
    // The three rows describe the same 100 uH and 100 pF, each leaving out a different parameter.
    // Expected values are in the unit chosen for the field, so 500 Ohm appears as 0.0005 with R in
    // MOhm, and rho of 1000 Ohm as "0.001".
    const Case cases[] = {
        // L from C and F with Q fixed: L = 100 uH, R = rho / Q = 20 Ohm.
        {kCalcL, kFixedQ, {{kC, "100"}, {kF, "1.5915494309189533"}, {kQ, "50"}}, {{kUnitF, 3}}, kL, 100, kR, 20,
         "1000"},
        // C from L and F with R fixed, in mH, kHz, nF and kOhm: C = 0.1 nF, Q = 100.
        {kCalcC,
         kFixedR,
         {{kL, "0.1"}, {kF, "1591.5494309189533"}, {kR, "0.01"}},
         {{kUnitL, 2}, {kUnitF, 2}, {kUnitC, 1}, {kUnitR, 2}},
         kC,
         0.1,
         kQ,
         100,
         "1"},
        // F from L and C with Q fixed, R in MOhm: F0 = 1591549 Hz, R = 500 Ohm.
        {kCalcF,
         kFixedQ,
         {{kL, "100"}, {kC, "0.0001"}, {kQ, "2"}},
         {{kUnitC, 2}, {kUnitR, 3}},
         kF,
         1591549.4309189533,
         kR,
         0.0005,
         "0.001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resultId);
        // A host and a model of its own for each row, because the rows choose units and modes that
        // would otherwise leak into the next one. The fixture's own page is not used here.
        FakeHost freshHost;
        ParLcrModel fresh(freshHost);
        fresh.initDialog();
        qv::Form& f = fresh.form();
        qv::testing::ModelDriver freshUser(fresh, kRadioGroups);
        for (const auto& [id, index] : c.units) f.setSelection(id, index);
        for (const auto& [id, value] : c.typed) freshUser.set(id, value);
        for (int radio : {c.calcRadio, c.fixedRadio}) freshUser.click(radio);
        freshUser.click(kCalculate);
        EXPECT_TRUE(freshHost.messages.empty());
        EXPECT_NEAR(number(f.text(c.resultId)), c.result, c.result * 1e-9);
        EXPECT_NEAR(number(f.text(c.otherId)), c.other, c.other * 1e-9);
        EXPECT_EQ(f.text(kRho), c.rho);
    }
}

TEST_F(ParLcrModelTest, ReadOnlyStatesFollowTheCalculatedAndFixedParameter) {
    struct Case {
        int calcRadio;
        int fixedRadio;
        bool l, c, f, q, r;  // read-only
    };
    // All six combinations. Exactly two fields are locked in each: the calculated one of L, C and
    // F, and the one of Q and R that is not fixed. With L calculated and Q fixed those are L and
    // R.
    const Case cases[] = {
        {kCalcL, kFixedQ, true, false, false, false, true},  {kCalcL, kFixedR, true, false, false, true, false},
        {kCalcC, kFixedQ, false, true, false, false, true},  {kCalcC, kFixedR, false, true, false, true, false},
        {kCalcF, kFixedQ, false, false, true, false, true},  {kCalcF, kFixedR, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.calcRadio << "/" << c.fixedRadio);
        user.click(c.calcRadio);
        user.click(c.fixedRadio);
        EXPECT_EQ(form().readOnly(kL), c.l);
        EXPECT_EQ(form().readOnly(kC), c.c);
        EXPECT_EQ(form().readOnly(kF), c.f);
        EXPECT_EQ(form().readOnly(kQ), c.q);
        EXPECT_EQ(form().readOnly(kR), c.r);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ParLcrModelTest, AnInputNotAboveZeroIsRefusedAndNothingIsWritten) {
    struct Case {
        int calcRadio;
        int fixedRadio;
        int field;
        const char* value;
        bool refused;  // false: the field is not an input of the mode
    };
    // Each refused row has a partner in which the same kind of value sits in a field the mode
    // calculates. L = 0 is refused with F calculated, but accepted with L calculated, since
    // Calculate overwrites it.
    const Case cases[] = {
        {kCalcF, kFixedR, kL, "0", true},   {kCalcF, kFixedR, kC, "-1", true}, {kCalcF, kFixedR, kR, "0", true},
        {kCalcF, kFixedR, kQ, "0", false},  {kCalcF, kFixedR, kF, "-3", false}, {kCalcL, kFixedQ, kC, "0", true},
        {kCalcL, kFixedQ, kF, "0", true},   {kCalcL, kFixedQ, kQ, "-2", true}, {kCalcL, kFixedQ, kL, "0", false},
        {kCalcL, kFixedQ, kR, "0", false},  {kCalcC, kFixedR, kL, "-1", true}, {kCalcC, kFixedR, kF, "0", true},
        {kCalcC, kFixedR, kR, "-5", true},  {kCalcC, kFixedR, kC, "0", false}, {kCalcC, kFixedQ, kQ, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.calcRadio << "/" << c.fixedRadio << " field " << c.field);
        user.click(c.calcRadio);
        user.click(c.fixedRadio);
        typeExampleCircuit();
        // typeExampleCircuit leaves F and Q alone, and an earlier row may have left a bad value
        // there. With all five fields describing the same circuit, the value typed below is the
        // only possible cause of a refusal.
        user.set(kF, "1591549.4309189533");
        user.set(kQ, "100");
        // A successful run first, so that the results are filled and the comparison further down
        // would notice a refused run that blanked or changed them.
        user.click(kCalculate);
        ASSERT_TRUE(host.messages.empty());
        // A text a write-back would reformat, so that any write shows.
        user.set(kEnd, "100.0");
        user.set(c.field, c.value);
        const auto before = texts();
        user.click(kCalculate);
        if (c.refused) {
            EXPECT_EQ(host.messages, std::vector<std::string>{kNotPositive});
            EXPECT_EQ(texts(), before);
        } else {
            EXPECT_TRUE(host.messages.empty());
            // The accepted command wrote the fields back, and the typed "100.0" returned as "100".
            EXPECT_EQ(text(kEnd), "100");
        }
        // The host lives through the whole loop and its list is compared as a whole, so a message
        // left here would fail the next row.
        host.messages.clear();
    }
}

TEST_F(ParLcrModelTest, PointResultsInTheSelectedUnits) {
    struct Case {
        const char* pointFreq;
        int fUnit;
        const char* r;
        int rUnit;
        int phaseRadio;
        const char* imZ;
        const char* reZ;
        const char* modZ;
        const char* phase;
        const char* icI0;
    };
    // The third and fourth rows are one circuit at 1.6 MHz in different units: -50.39 kOhm and
    // -5.039e+007 mOhm are the same Im Z, and -0.8241 radians is -47.21 degrees. Ic/I0 has no unit
    // and stays 69.02.
    const Case cases[] = {
        // At F0: Re Z = rho^2 / R = 1e5, Im Z = -rho, Ic/I0 = sqrt(1 + Q^2) = 100.005.
        {"1591549.4309189533", 1, "10", 1, kDegrees, "-1000", "1e+005", "1e+005", "-0.5729", "100"},
        {"1591549.4309189533", 1, "10", 1, kRadians, "-1000", "1e+005", "1e+005", "-0.01", "100"},
        // 1.6 MHz, shown in kOhm.
        {"1.6", 3, "0.01", 2, kRadians, "-50.39", "46.63", "68.66", "-0.8241", "69.02"},
        {"1600", 2, "10000", 0, kDegrees, "-5.039e+007", "4.663e+007", "6.866e+007", "-47.21", "69.02"},
        // Below resonance the circuit is inductive.
        {"1000", 2, "10", 1, kDegrees, "1038", "27.3", "1038", "88.49", "0.6524"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pointFreq << " unit " << c.fUnit);
        typeExampleCircuit();
        user.set(kR, c.r);
        form().setSelection(kUnitR, c.rUnit);
        form().setSelection(kUnitF, c.fUnit);
        // Sets the radio without a command. A click on a phase radio would itself run the point
        // calculation, and the figures below are meant to come from kPointCalculate.
        form().setRadioIndex({kRadians, kDegrees}, c.phaseRadio == kRadians ? 0 : 1);
        user.set(kPointFreq, c.pointFreq);
        user.click(kPointCalculate);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(text(kPointImZ), c.imZ);
        EXPECT_EQ(text(kPointReZ), c.reZ);
        EXPECT_EQ(text(kPointModZ), c.modZ);
        EXPECT_EQ(text(kPointPhase), c.phase);
        EXPECT_EQ(text(kPointIcI0), c.icI0);
        // The resonance results are filled as well.
        EXPECT_EQ(text(kRho), c.rUnit == 1 ? "1000" : c.rUnit == 2 ? "1" : "1e+006");
    }
}

TEST_F(ParLcrModelTest, PhaseRadiosRecomputeThePointInTheNewUnit) {
    typeExampleCircuit();
    user.set(kPointFreq, "1600000");
    user.click(kPointCalculate);
    ASSERT_EQ(text(kPointPhase), "-47.21");

    user.click(kRadians);
    EXPECT_EQ(text(kPointPhase), "-0.8241");
    user.click(kDegrees);
    EXPECT_EQ(text(kPointPhase), "-47.21");

    // The point is calculated again, at the frequency now in the field.
    user.set(kPointFreq, "1500000");
    // The radio does more than convert the number on show: it reads the page again and calculates
    // at 1.5 MHz. That is below the resonance at 1.59 MHz, so the phase turns positive: 1.476
    // radians, or 84.57 degrees.
    user.click(kRadians);
    EXPECT_EQ(text(kPointPhase), "1.476");
    EXPECT_EQ(text(kPointImZ), "8368");
    EXPECT_EQ(text(kPointIcI0), "7.922");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ParLcrModelTest, APointNotAboveZeroKeepsThePointResults) {
    typeExampleCircuit();
    user.set(kPointFreq, "1600000");
    user.click(kPointCalculate);
    const std::vector<std::string> shown = {text(kPointImZ), text(kPointReZ), text(kPointModZ), text(kPointPhase),
                                            text(kPointIcI0)};
    for (const char* f : {"0", "-1600000"}) {
        SCOPED_TRACE(f);
        user.set(kPointFreq, f);
        // R changes together with the bad frequency to tell the two steps of the command apart.
        // The resonance step takes the new R and writes its results; the point step then refuses
        // and leaves the five figures calculated with R = 10.
        user.set(kR, "20");
        user.click(kPointCalculate);
        EXPECT_EQ(host.messages, std::vector<std::string>{kNotPositive});
        EXPECT_EQ((std::vector<std::string>{text(kPointImZ), text(kPointReZ), text(kPointModZ), text(kPointPhase),
                                            text(kPointIcI0)}),
                  shown);
        // The resonance calculation before it ran with the new R (Q = 1000 / 20).
        EXPECT_NEAR(number(text(kQ)), 50, 1e-9);
        host.messages.clear();
    }
}

TEST_F(ParLcrModelTest, ARefusedResonanceLeavesThePointToTheLastCircuit) {
    typeExampleCircuit();
    user.set(kPointFreq, "1600000");
    user.click(kPointCalculate);
    ASSERT_EQ(text(kPointPhase), "-47.21");
    user.set(kL, "0");
    user.set(kPointFreq, "1500000");
    // The command goes on after the resonance step has refused L = 0: one message, and then a
    // point at the new frequency with the circuit the model still holds from the click before.
    user.click(kPointCalculate);
    EXPECT_EQ(host.messages, std::vector<std::string>{kNotPositive});
    // 1.5 MHz on the circuit of the last calculation (100 uH, 100 pF, 10 Ohm).
    EXPECT_EQ(text(kPointPhase), "84.57");
    EXPECT_EQ(text(kPointImZ), "8368");
    EXPECT_EQ(text(kPointIcI0), "7.922");
    // The refused input stays as typed, although the point figures beside it belong to 100 uH.
    EXPECT_EQ(text(kL), "0");
}

// Fields are read in a fixed order; at the first that fails its message is
// shown, the fields after it keep their values, and the calculation goes on
// with what the page holds (writing the held values back).
// A refused field stops the calculation: it takes the focus, and no field,
// choice or result is written back.
TEST_F(ParLcrModelTest, ARefusedFieldStopsTheCalculationWithEveryFieldAsTyped) {
    struct Field {
        int id;
        int position;  // in the reading order
        const char* typed;
        const char* oldText;  // as written back when the field was not read
    };
    // The fields that Calculate does not overwrite, with their places in the order.
    const std::vector<Field> fields = {
        {kL, 0, "200", "100"},    {kC, 1, "150", "100"},     {kR, 2, "20", "10"},      {kPointFreq, 5, "5", "1"},
        {kPointImZ, 6, "a", ""},  {kPointReZ, 7, "b", ""},   {kPointModZ, 8, "c", ""}, {kPointPhase, 9, "d", ""},
        {kStart, 10, "2", "1"},   {kEnd, 11, "50", "100"},   {kPoints, 14, "300", "200"},
        {kPointIcI0, 20, "e", ""},
    };
    struct Choice {
        std::vector<int> group;
        int position;
        int typed;
        int old;
    };
    const std::vector<Choice> radios = {{{kScaleLin, kScaleLog}, 12, 1, 0},
                                        {{kRadians, kDegrees}, 13, 0, 1},
                                        {{kGraphZPhase, kGraphIcPhase, kGraphZIc}, 24, 2, 0}};
    struct Unit {
        int id;
        int position;
        int typed;
        int old;
    };
    const std::vector<Unit> units = {{kUnitC, 25, 1, 0}, {kUnitF, 26, 2, 1}, {kUnitL, 27, 0, 1}, {kUnitR, 28, 2, 1}};

    struct Failure {
        int id;
        int position;
        const char* text;
        std::string message;
        const char* shownAfter;  // the failed field's text after the command; nullptr: recalculated
    };
    // The bad texts cover letters, an empty field, two decimal commas, a value beyond the range of
    // a double (1e309, the limit being about 1.8e308), a fraction where a whole number is needed,
    // and counts one step outside 2 to 10000.
    const Failure failures[] = {
        {kL, 0, "abc", "Enter a number.", "100"},
        {kC, 1, "", "Enter a number.", "100"},
        {kR, 2, "1,5,1", "Enter a number.", "10"},
        {kR, 2, "1e309", "Enter a number.", "10"},
        {kPointFreq, 5, "12abc", "Enter a number.", "1"},
        {kStart, 10, "x", "Enter a number.", "1"},
        {kEnd, 11, "--1", "Enter a number.", "100"},
        {kPoints, 14, "abc", "Enter an integer.", "200"},
        {kPoints, 14, "2.5", "Enter an integer.", "200"},
        {kPoints, 14, "1", "Enter an integer between 2 and 10000.", "1"},
        {kPoints, 14, "10001", "Enter an integer between 2 and 10000.", "10001"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(::testing::Message() << failure.id << " \"" << failure.text << "\"");
        // A new host and model for each failure, since a refused command leaves all the typed
        // texts, choices and units in place.
        FakeHost h;
        ParLcrModel m(h);
        m.initDialog();
        qv::Form& f = m.form();
        f.setText(kL, "100");
        f.setText(kC, "100");
        f.setText(kR, "10");
        // This first calculation gives the model a circuit and fills the results, so there is
        // something to compare with after the refused one.
        m.command(kCalculate);
        ASSERT_TRUE(h.messages.empty());

        // Everything is changed at once, fields before and after the failing one alike, and
        // directly in the form, so that no command runs until the one under test. The bad text is
        // set last because its field is also in this list.
        for (const Field& field : fields) f.setText(field.id, field.typed);
        for (const Choice& r : radios) f.setRadioIndex(r.group, r.typed);
        for (const Unit& u : units) f.setSelection(u.id, u.typed);
        f.setText(failure.id, failure.text);
        m.command(kCalculate);

        EXPECT_EQ(h.messages, std::vector<std::string>{failure.message});
        // The focus goes to the failing field and to no other.
        EXPECT_EQ(h.focused, std::vector<int>{failure.id});
        for (const Field& field : fields) {
            if (field.id == failure.id) continue;
            EXPECT_EQ(f.text(field.id), field.typed) << "field " << field.id;
        }
        EXPECT_EQ(f.text(failure.id), failure.text);
        for (const Choice& r : radios) EXPECT_EQ(f.radioIndex(r.group), r.typed) << r.group.front();
        for (const Unit& u : units) EXPECT_EQ(f.selection(u.id), u.typed) << "unit " << u.id;

        // F0 is still that of the calculation before: L and C of 100 uH and pF.
        const double f0 = 1 / (2 * kPi * std::sqrt(100e-6 * 100e-12));
        // Had the typed values been taken, 200 nH with 150 nF would have given F of about 918.9 in
        // kHz. The old figure in hertz shows that the calculation did not run, even though the
        // fields before the failing one were readable.
        EXPECT_NEAR(number(f.text(kF)), f0, f0 * 1e-12);
    }
}

TEST_F(ParLcrModelTest, AModeRadioRefusedByAFailedReadShowsTheHeldModeAgain) {
    const std::vector<int> calcRadios = {kCalcL, kCalcC, kCalcF};
    const std::vector<int> fixedRadios = {kFixedQ, kFixedR};
    // Each case: the mode in force (calculated, fixed), the field that fails,
    // its text and message, and the radio then clicked.
    const struct {
        int calculated, fixed;
        int badField;
        const char* badText;
        const char* message;
        int clicked;
    } cases[] = {
        {2, 1, kL, "abc", "Enter a number.", kCalcL},
        {2, 1, kR, "1,5,1", "Enter a number.", kFixedQ},
        {0, 0, kF, "", "Enter a number.", kCalcC},
        {1, 0, kStart, "x", "Enter a number.", kFixedR},
        {1, 1, kPoints, "1", "Enter an integer between 2 and 10000.", kCalcF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked);
        // Both groups are brought to the mode in force while the fields are still good; with the
        // bad text in place these clicks would be refused as well.
        user.click(calcRadios[static_cast<size_t>(c.calculated)]);
        user.click(fixedRadios[static_cast<size_t>(c.fixed)]);
        host.messages.clear();
        const std::string good = text(c.badField);
        user.set(c.badField, c.badText);

        user.click(c.clicked);
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        // The click has already moved the radio when the read fails, so the model has to set both
        // groups back to the mode it still holds. Otherwise the radios would name one mode while
        // the read-only states below follow another.
        EXPECT_EQ(form().radioIndex(calcRadios), c.calculated);
        EXPECT_EQ(form().radioIndex(fixedRadios), c.fixed);
        EXPECT_EQ(form().readOnly(kL), c.calculated == 0);
        EXPECT_EQ(form().readOnly(kC), c.calculated == 1);
        EXPECT_EQ(form().readOnly(kF), c.calculated == 2);
        EXPECT_EQ(form().readOnly(kQ), c.fixed != 0);
        EXPECT_EQ(form().readOnly(kR), c.fixed != 1);
        EXPECT_EQ(text(c.badField), c.badText);  // nothing is written back

        // With the field good again the same click is taken.
        user.set(c.badField, good);
        user.click(c.clicked);
        EXPECT_EQ(form().check(c.clicked), 1);
        // The edit that belongs to the clicked radio. A calculated parameter becomes read-only and
        // a fixed one becomes an input, so the expected state is true for kCalcL with L and false
        // for kFixedQ with Q.
        const int edit = c.clicked == kCalcL ? kL : c.clicked == kCalcC ? kC : c.clicked == kCalcF ? kF
                       : c.clicked == kFixedQ ? kQ : kR;
        const bool calculatedRadio = c.clicked == kCalcL || c.clicked == kCalcC || c.clicked == kCalcF;
        EXPECT_EQ(form().readOnly(edit), calculatedRadio);
    }
}

TEST_F(ParLcrModelTest, GraphTextsAndCurvesByContentAndScale) {
    struct Case {
        int contentRadio;
        int scaleRadio;
        const char* title;
        const char* name1;
        const char* name2;
    };
    const Case cases[] = {
        {kGraphZPhase, kScaleLin, "Модуль Z и фаза напряж. на контуре (отн. тока). Лин. шкала частоты", "Модуль Z",
         "Фаза"},
        {kGraphIcPhase, kScaleLog, "Отнош. Ic/I0 и фаза напряж. на контуре (отн. тока). Лог. шкала частоты",
         "Отношение Ic/I0", "Фаза"},
        {kGraphZIc, kScaleLin, "Модуль Z и отношение Ic/I0. Лин. шкала частоты", "Модуль Z", "Отношение Ic/I0"},
        {kGraphZPhase, kScaleLog, "Модуль Z и фаза напряж. на контуре (отн. тока). Лог. шкала частоты", "Модуль Z",
         "Фаза"},
    };
    const double L = 100e-6, C = 100e-12, R = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        host.graphs.clear();
        typeExampleCircuit();
        // MHz and kOhm: the abscissae stay in MHz, |Z| is handed over in ohms.
        form().setSelection(kUnitF, 3);
        form().setSelection(kUnitR, 2);
        user.set(kR, "0.01");
        user.set(kStart, "1");
        user.set(kEnd, "2");
        user.set(kPoints, "5");
        user.click(c.contentRadio);
        user.click(c.scaleRadio);
        user.click(kShowGraph);
        EXPECT_TRUE(host.messages.empty());
        ASSERT_EQ(host.graphs.size(), 1u);
        const qv::GraphRequest& g = host.graphs[0];
        EXPECT_EQ(g.title, c.title);
        EXPECT_EQ(g.name1, c.name1);
        EXPECT_EQ(g.name2, c.name2);
        const bool log = c.scaleRadio == kScaleLog;
        EXPECT_EQ(g.logarithmic, log);
        ASSERT_EQ(g.x.size(), 5u);
        ASSERT_EQ(g.y1.size(), 5u);
        ASSERT_EQ(g.y2.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            // Both scales start at 1 and end at 2. Linear steps give 1, 1.25, 1.5, 1.75, 2;
            // logarithmic ones multiply by the fourth root of 2 and give 1, 1.189, 1.414, 1.682,
            // 2.
            const double x = log ? std::pow(2.0, i / 4.0) : 1 + 0.25 * i;
            EXPECT_NEAR(g.x[i], x, 1e-12);
            const std::complex<double> z = circuitZ(g.x[i] * 1e6, L, C, R);
            const double modZ = std::abs(z);
            const double phaseDeg = std::arg(z) * 180 / kPi;
            const double ic = circuitIcI0(g.x[i] * 1e6, L, C, R);
            // The first curve is Ic/I0 only for kGraphIcPhase and |Z| for the other two contents;
            // the second is Ic/I0 only for kGraphZIc and otherwise the phase, in degrees because
            // kDegrees is the initial choice.
            const double y1 = c.contentRadio == kGraphIcPhase ? ic : modZ;
            const double y2 = c.contentRadio == kGraphZIc ? ic : phaseDeg;
            EXPECT_NEAR(g.y1[i], y1, std::abs(y1) * 1e-9);
            // The small absolute part keeps the tolerance from shrinking to nothing if a phase
            // comes close to zero.
            EXPECT_NEAR(g.y2[i], y2, std::abs(y2) * 1e-9 + 1e-12);
        }
    }
}

TEST_F(ParLcrModelTest, GraphRefusals) {
    struct Case {
        int field;
        const char* value;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {kStart, "0", {kInputParams}},
        {kEnd, "-5", {kInputParams}},
        {kStart, "100", {kInputParams}},  // start = end
        {kStart, "200", {kInputParams}},  // start > end
        // A field that fails to read stops the graph before anything else.
        {kStart, "x", {"Enter a number."}},
        {kPoints, "1", {"Enter an integer between 2 and 10000."}},
        // The resonance calculation refuses first, then the check of the edits.
        {kC, "0", {kNotPositive, kInputParams}},
        {kL, "-1", {kNotPositive, kInputParams}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.field << " " << c.value);
        typeExampleCircuit();
        user.set(kStart, "1");
        user.set(kEnd, "100");
        user.set(kPoints, "200");
        user.set(c.field, c.value);
        const auto before = texts();
        user.click(kShowGraph);
        EXPECT_EQ(host.messages, c.messages);
        EXPECT_TRUE(host.graphs.empty());
        // Only a failed read promises untouched texts. When the refusal is kInputParams, the
        // fields were readable and the resonance step may already have written its results before
        // the graph's own check.
        if (c.messages.back() != kInputParams) {
            EXPECT_EQ(texts(), before);
        }
        host.messages.clear();
        host.focused.clear();
    }
    // N = 2 draws the start and the end frequency.
    typeExampleCircuit();
    // The end frequency is still the "100" typed in the last round of the loop; L and C, which
    // that loop spoiled, have just been restored.
    user.set(kStart, "1");
    user.set(kPoints, "2");
    user.click(kShowGraph);
    ASSERT_EQ(host.graphs.size(), 1u);
    // Compared exactly: the last abscissa must be the end frequency itself, without a rounding
    // error from the stepping.
    EXPECT_EQ(host.graphs[0].x, (std::vector<double>{1, 100}));
}

TEST_F(ParLcrModelTest, FileHeaderAndRows) {
    // 100 uH with 10 Ohm (0.01 kOhm) beside 100 pF, 1 to 2 MHz in five linear
    // points, degrees: Z = (R + jwL) || 1/(jwC), Ic/I0 = |Z| wC, written in kOhm.
    const std::string path = tempPath("rows.txt");
    host.saveAnswer = path;
    typeExampleCircuit();
    form().setSelection(kUnitF, 3);
    form().setSelection(kUnitR, 2);
    user.set(kR, "0.01");
    user.set(kStart, "1");
    user.set(kEnd, "2");
    user.set(kPoints, "5");
    user.click(kCreateFile);
    EXPECT_TRUE(host.messages.empty());
    // Six significant digits and CRLF line ends. In the first row 1.03825 kOhm times wC at 1 MHz,
    // 6.283e-4 per ohm, gives the 0.652351 of the last column. The phase changes sign between 1.5
    // and 1.75 MHz because the resonance lies at 1.59 MHz.
    EXPECT_EQ(readFile(path),
              "Freq(MHz)\tModZ(kOm)\tImZ\tReZ\tPhase(Grad)\tIc/I0\r\n"
              "1\t1.03825\t1.03789\t0.0272981\t88.4934\t0.652351\r\n"
              "1.25\t2.04958\t2.04845\t0.0680896\t88.0962\t1.60974\r\n"
              "1.5\t8.40552\t8.36781\t0.795313\t84.5707\t7.92201\r\n"
              "1.75\t5.25333\t-5.24837\t0.228243\t-87.5099\t5.77633\r\n"
              "2\t2.1694\t-2.1692\t0.0298012\t-89.2129\t2.72615\r\n");
    std::remove(path.c_str());
}

TEST_F(ParLcrModelTest, ACountOutsideTheFieldRangeLeavesAnExistingFileAsItWas) {
    struct Case {
        const char* value;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"1", {"Enter an integer between 2 and 10000."}},
        {"10001", {"Enter an integer between 2 and 10000."}},
    };
    const std::string path = tempPath("keep.txt");
    host.saveAnswer = path;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Written again for each row, so a file changed by one row cannot affect the check of the
        // next.
        writeFile(path, "earlier contents\r\n");
        typeExampleCircuit();
        user.set(kStart, "1");
        user.set(kEnd, "100");
        user.set(kPoints, c.value);
        user.click(kCreateFile);
        // The field's own range check is the only message, so the command stops there and adds
        // none about the sweep.
        EXPECT_EQ(host.messages, c.messages);
        EXPECT_EQ(readFile(path), "earlier contents\r\n");
        host.messages.clear();
    }
    std::remove(path.c_str());
}

TEST_F(ParLcrModelTest, ARefusedResonanceWritesTheSweepOfTheLastCircuit) {
    const std::string path = tempPath("held.txt");
    host.saveAnswer = path;
    typeExampleCircuit();
    user.set(kStart, "1");
    user.set(kEnd, "2");
    user.set(kPoints, "5");
    // Gives the model the circuit that the later, refused command falls back on.
    user.click(kCalculate);
    user.click(kCreateFile);
    const std::string good = readFile(path);
    ASSERT_TRUE(host.messages.empty());

    user.set(kC, "0");
    user.click(kCreateFile);
    EXPECT_EQ(host.messages, std::vector<std::string>{kNotPositive});
    // The sweep is made with the held 100 pF instead of the typed 0, so the contents are the same
    // byte for byte although a message was shown.
    EXPECT_EQ(readFile(path), good);
    EXPECT_EQ(split(good, "\r\n").size(), 7u);  // header, five rows, the rest after the last line end
    std::remove(path.c_str());
}

TEST_F(ParLcrModelTest, NonFiniteResultsDoNotStopTheCommands) {
    // R = 1e300 MOhm makes the loss figure infinite.
    typeExampleCircuit();
    form().setSelection(kUnitR, 3);
    // 1e300 MOhm is 1e306 Ohm, still a finite double. The ratio to rho is 1e303, and its square
    // passes the largest double, about 1.8e308.
    user.set(kR, "1e300");
    user.set(kPoints, "20");
    user.set(kPointFreq, "1000");
    user.click(kPointCalculate);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kFHigh), "--");
    EXPECT_EQ(text(kFLow), "0");

    user.click(kShowGraph);
    ASSERT_EQ(host.graphs.size(), 1u);
    // The graph still gets all 20 abscissae, whether or not the values that go with them are
    // finite.
    EXPECT_EQ(host.graphs[0].x.size(), 20u);

    const std::string path = tempPath("nonfinite.txt");
    host.saveAnswer = path;
    user.click(kCreateFile);
    EXPECT_TRUE(host.messages.empty());
    // A header and 20 rows, each with a line end, split into 22 pieces counting the empty last
    // one; the check asks for at least 20.
    EXPECT_GE(split(readFile(path), "\r\n").size(), 20u);
    std::remove(path.c_str());
}

TEST_F(ParLcrModelTest, FormulasWindow) {
    user.click(kFormulas);
    // One click makes one request to the host, and no field has to be valid for it.
    EXPECT_EQ(host.formulas, std::vector<int>{145});
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace

namespace {

// Every field that is a result in the mode (calculated 0 L, 1 C, 2 F; fixed 0 Q, 1 R).
std::set<int> parResultsOf(int calculated, int fixed) {
    // The five point figures and the six resonance figures are results in every mode. The two
    // lines below add the calculated one of L, C and F and the one of Q and R that is not fixed,
    // so the set has 13 ids; for (0, 0) the added ones are L and R.
    std::set<int> ids = {kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointIcI0,
                         kRho,      kF0,       kZmax,      kFZmax,      kFLow,      kFHigh};
    const int calculatedField[] = {kL, kC, kF};
    ids.insert(calculatedField[calculated]);
    ids.insert(fixed == 0 ? kR : kQ);
    return ids;
}

}  // namespace

TEST_F(ParLcrModelTest, AModeChangeShowsEveryResultOfTheNewModeAsNotComputed) {
    const std::vector<int> calcRadios = {kCalcL, kCalcC, kCalcF};
    const std::vector<int> fixedRadios = {kFixedQ, kFixedR};
    const std::vector<int> fields = {kL,         kC,         kF,     kQ,     kR,     kPointFreq, kStart,
                                     kEnd,       kPoints,    kPointImZ, kPointReZ, kPointModZ, kPointPhase,
                                     kPointIcI0, kRho,       kF0,    kZmax,  kFZmax, kFLow,      kFHigh};
    for (int calculated = 0; calculated < 3; ++calculated) {
        for (int fixed = 0; fixed < 2; ++fixed) {
            SCOPED_TRACE(::testing::Message() << "calculated " << calculated << ", fixed " << fixed);
            FakeHost h;
            ParLcrModel m(h);
            qv::testing::ModelDriver driver(m, kRadioGroups);
            m.initDialog();
            // The same circuit in every mode: 100 uH, 100 pF, F0, R 10 and Q 100.
            driver.set(kL, "100"), driver.set(kC, "100"), driver.set(kR, "10");
            driver.set(kF, "1591549.43091895"), driver.set(kQ, "100");
            // Starts from a mode that differs in both choices, so that each of the two clicks
            // further down is a real change. For calculated = 2 the remainder wraps round to 0,
            // which is L.
            driver.click(calcRadios[static_cast<size_t>((calculated + 1) % 3)]);
            driver.click(fixedRadios[static_cast<size_t>(1 - fixed)]);
            driver.click(kPointCalculate);
            // Taken by value on purpose: the clicks below change the form, and the inputs are then
            // compared with the texts from before.
            const std::map<int, qv::Control> before = m.form().controls();
            driver.click(calcRadios[static_cast<size_t>(calculated)]);
            driver.click(fixedRadios[static_cast<size_t>(fixed)]);
            EXPECT_TRUE(h.messages.empty());
            const std::set<int> results = parResultsOf(calculated, fixed);
            for (int id : fields) {
                // Of the 20 fields listed, the 13 results must read "--" and the 7 inputs must
                // keep their text. A figure that was calculated in the old mode and is an input in
                // the new one counts among those kept.
                if (results.count(id))
                    EXPECT_EQ(m.form().text(id), "--") << id;
                else
                    EXPECT_EQ(m.form().text(id), before.at(id).text) << id;
            }
            // The point command, also run by a phase radio, fills every result again.
            driver.click(kRadians);
            EXPECT_TRUE(h.messages.empty());
            for (int id : results) EXPECT_NE(m.form().text(id), "--") << id;
        }
    }
}

TEST_F(ParLcrModelTest, AResultThatIsNotFiniteNeverBlocksTheNextCommand) {
    // R = 1e-320 ohm gives Q = inf: a read-only result, then, with "Q"
    // fixed, an input still showing the page's own "inf".
    typeExampleCircuit();
    // Still above zero as a subnormal double, so it is accepted. Q = 1000 / 1e-320 would be 1e323,
    // beyond the range of a double, and becomes infinity.
    user.set(kR, "1e-320");
    user.click(kCalculate);
    ASSERT_EQ(text(kQ), "inf");
    // The first kFixedQ turns the "inf" on show from a result into an input. Each later command
    // has to read it back without complaint, whichever radio or button runs it, and the last fixed
    // radio clicked is kFixedQ again.
    for (int id : {kPointCalculate, kFixedQ, kFixedR, kFixedQ, kCalcC, kCalcF, kDegrees}) {
        SCOPED_TRACE(id);
        user.click(id);
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    }
    EXPECT_EQ(form().radioIndex({kFixedQ, kFixedR}), 0);
    // Only the page's own "inf" passes. With one more character the text is refused like any other
    // bad number, and the clicked radio returns to fixed Q.
    user.set(kQ, "inf1");
    user.click(kFixedR);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(form().radioIndex({kFixedQ, kFixedR}), 0);
}

TEST_F(ParLcrModelTest, APhaseRadioRefusedByAFailedReadKeepsThePhaseAndItsUnit) {
    typeExampleCircuit();
    user.click(kPointCalculate);
    const std::string phase = text(kPointPhase);
    // The start frequency plays no part in the point calculation, yet its two decimal commas stop
    // the command, because the whole page is read first.
    user.set(kStart, "4,7,1");
    user.click(kRadians);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(host.focused, std::vector<int>{kStart});
    EXPECT_EQ(text(kPointPhase), phase);
    // Radio and number stay a pair: had only the radio moved, a phase in degrees would stand under
    // the choice of radians.
    EXPECT_EQ(form().radioIndex({kRadians, kDegrees}), 1);
}

TEST_F(ParLcrModelTest, EngineeringEntryIsReadInTheFieldsUnit) {
    // The unit selectors in "мГн", "нФ", "кОм" and "кГц"; F calculated with R fixed.
    const struct {
        int id;
        const char* typed;
        const char* shown;  // the field rewritten in its own unit
    } cases[] = {
        {kL, "100u", "0.1"},   {kL, "2.2mH", "2.2"},  {kC, "4n7", "4.7"},     {kC, "0.1u", "100"},
        {kC, "47pF", "0.047"}, {kR, "4k7", "4.7"},     {kR, "4.7kOhm", "4.7"}, {kR, "2m", "2e-006"},
        {kR, "470", "470"},    {kR, "4,7", "4.7"},     {kPointFreq, "10kHz", "10"},
        {kPointFreq, "1/(2*pi*1k*100n)", "1.59154943091895"},
    };
    user.select(kUnitL, 2), user.select(kUnitC, 1), user.select(kUnitR, 2), user.select(kUnitF, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Puts the four inputs back to a plain 1, so that just the field under test holds an
        // engineering entry in each round.
        user.set(kL, "1"), user.set(kC, "1"), user.set(kR, "1"), user.set(kPointFreq, "1");
        user.set(c.id, c.typed);
        // The rewriting is part of the command's write-back, so the text changes with this click.
        user.click(kPointCalculate);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(text(c.id), c.shown);
    }
}
