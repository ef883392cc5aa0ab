/*
 * Checks a lossy LCR chain in two layers: the plain function serLcr1Point, and the page model that
 * reads its inputs from form fields. Expected figures come from Physics, which works the same
 * circuit out a second time with complex impedances, so neither computation vouches for itself.
 * The page tests type texts, run kCalc or kGraph, and then look at field texts and at the
 * messages, focused fields and graphs which the fake host has recorded. Those records pile up on
 * the host, so a test that runs several commands either clears them or builds a new host and model
 * for each case.
 */
#include "resonance/ser_lcr1_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/text_format.h"
#include "support/fake_page_host.h"
#include "support/model_driver.h"

namespace {

using namespace qv::resonance::ser_lcr1_ids;
using qv::resonance::SerLcr1Circuit;
using qv::resonance::SerLcr1Model;
using qv::resonance::SerLcr1Point;
using qv::resonance::serLcr1Point;
using Complex = std::complex<double>;

const double kPi = 3.141592653589793;
const double kInf = std::numeric_limits<double>::infinity();

// The chain by circuit theory: L || R1, then R2, then C || R3, driven by U0 = 1.
struct Physics {
    SerLcr1Circuit c;
    double f;
    Complex zL() const { return {0, 2 * kPi * f * c.L}; }
    Complex zC() const { return 1.0 / Complex(0, 2 * kPi * f * c.C); }
    // A parallel pair is the product over the sum, so R1 + ZL must not be 0. For the initial
    // circuit at 40 kHz ZL is j251.3 ohm beside 1 MOhm, and the result is almost ZL itself.
    Complex z1() const { return c.R1 * zL() / (c.R1 + zL()); }
    // At 40 kHz ZC is -j904.3 ohm beside 1.2 kOhm, about 434.6 - j576.8 ohm together. With R2 and
    // z1 added the chain comes to about 444.7 - j325.4 ohm, whose magnitude is the 551.055 that
    // the page tests expect.
    Complex z3() const { return c.R3 * zC() / (c.R3 + zC()); }
    Complex z() const { return z1() + c.R2 + z3(); }
    Complex current() const { return 1.0 / z(); }
    // U0 is 1, so this divider gives the voltage and its ratio to U0 at once. U1 lies across C ||
    // R3 alone while U2 includes R2 as well: 1.3106 and 1.3216 for the initial circuit at 40 kHz.
    Complex u1() const { return z3() / z(); }
    Complex u2() const { return (c.R2 + z3()) / z(); }
    // Depends on L and C alone, so a caller that wants only the resonance may pass 0 for f. 1 mH
    // with 4.4 nF gives 75874.1 Hz.
    double f0() const { return 1 / (2 * kPi * std::sqrt(c.L * c.C)); }
};
double degrees(double radians) { return radians * 180 / kPi; }

const SerLcr1Circuit kInitial{};  // 1 mH, 1 MOhm, 10 Ohm, 1.2 kOhm, 4.4 nF

TEST(SerLcr1CircuitTest, PointMatchesCircuitTheoryOnBothSidesOfResonance) {
    const SerLcr1Circuit circuits[] = {
        kInitial,
        {100e-6, 50e3, 2.5, 10e3, 100e-12},  // high-Q chain
        {1e-3, 100, 0, 1e6, 1e-6},           // heavy loss across L, no R2
        {10e-9, 1e9, 1e3, 1, 1e-15},         // R3 nearly shorts C
    };
    for (const SerLcr1Circuit& c : circuits) {
        const double f0 = Physics{c, 0}.f0();
        // The frequencies are multiples of the circuit's own f0, so every chain is met far below,
        // at and far above its resonance whatever its component sizes. For the initial values they
        // run from about 2.5 kHz to 3 MHz.
        for (double f : {f0 / 30, f0 / 2, f0, 1.7 * f0, 40 * f0}) {
            SCOPED_TRACE(qv::format("L %g R1 %g R2 %g R3 %g C %g, f %g", c.L, c.R1, c.R2, c.R3, c.C, f));
            const Physics ph{c, f};
            const SerLcr1Point p = serLcr1Point(c, f);
            // A fatal check, because the lines below dereference each result and an incomplete
            // point has none to dereference.
            ASSERT_TRUE(p.complete());
            EXPECT_TRUE(p.finite());
            const double tol = 1e-9;
            // Magnitudes are compared relative to their own size, since |Z| and the current differ
            // by many orders between these circuits. Phases are compared as absolute differences
            // in radians, because a phase can pass through 0.
            EXPECT_NEAR(*p.modZ0, std::abs(ph.z()), tol * std::abs(ph.z()));
            EXPECT_NEAR(*p.modU1U0, std::abs(ph.u1()), tol * std::abs(ph.u1()));
            EXPECT_NEAR(*p.modU2U0, std::abs(ph.u2()), tol * std::abs(ph.u2()));
            EXPECT_NEAR(*p.currentMod, std::abs(ph.current()), tol * std::abs(ph.current()));
            // Four-quadrant phases: U1 turns past -90 degrees above resonance.
            EXPECT_NEAR(*p.phaseU1, std::arg(ph.u1()), 1e-9);
            EXPECT_NEAR(*p.currentPhase, std::arg(ph.current()), 1e-9);
        }
        EXPECT_NEAR(qv::resonance::serLcr1ResonantFrequency(c.L, c.C), f0, 1e-12 * f0);
    }
}

TEST(SerLcr1CircuitTest, ZeroDivisorStopsThePointWithoutResults) {
    struct Case {
        const char* what;
        SerLcr1Circuit c;
        double f;
    };
    // Each row makes one divisor exactly 0. At 0 Hz ZL is 0 even with a real coil, so R1 = 0
    // leaves R1 + ZL = 0; an infinite C has ZC = 0, so R3 = 0 does the same to the other pair. In
    // the last row both pairs and R2 are 0, and the division by Z itself fails.
    const Case cases[] = {
        {"R1 = 0 with L = 0: R1 + ZL is 0", {0, 0, 10, 1200, 4.4e-9}, 40000},
        {"R1 = 0 at 0 Hz", {1e-3, 0, 10, 1200, 4.4e-9}, 0},
        {"R3 = 0 with an infinite C: R3 + ZC is 0", {1e-3, 1e6, 10, 0, kInf}, 40000},
        {"L = 0, R2 = 0, R3 = 0: the chain is a short, Z is 0", {0, 1e6, 0, 0, 4.4e-9}, 40000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const SerLcr1Point p = serLcr1Point(k.c, k.f);
        EXPECT_FALSE(p.complete());
        EXPECT_FALSE(p.finite());
        // Tests whether a value is held, not whether it is nonzero. Nothing may be filled in
        // halfway: in the shorted chain |Z| = 0 could be stated, but modZ0 must stay empty with
        // the rest.
        EXPECT_FALSE(p.modU2U0 || p.modZ0 || p.currentMod || p.currentPhase || p.modU1U0 || p.phaseU1);
    }
}

TEST(SerLcr1CircuitTest, NonFiniteInputsGiveAPointThatIsNotFinite) {
    // C = 0 makes ZC infinite at every frequency; 0 Hz makes it infinite for any C.
    EXPECT_FALSE(serLcr1Point({1e-3, 1e6, 10, 1200, 0}, 40000).finite());
    EXPECT_FALSE(serLcr1Point(kInitial, 0).finite());
    // One hertz is enough to bring ZC back into range: 1 / (2 pi x 4.4 nF) is about 36 MOhm, large
    // but finite.
    EXPECT_TRUE(serLcr1Point(kInitial, 1).finite());
}

class SerLcr1ModelTest : public ::testing::Test {
protected:
    // The model is built on the host and the driver on the model, so the members below must keep
    // their order of declaration. initDialog() runs before any test body because it fills in the
    // fields and unit lists that the tests start from.
    SerLcr1ModelTest() : model(host), user(model, {}) { model.initDialog(); }

    qv::Form& form() { return model.form(); }
    const std::string& text(int id) { return form().text(id); }
    // The last graph; fails the test when there is none.
    const qv::GraphRequest& graph() {
        // A non-fatal check, since a fatal one cannot be used in a function that returns a value.
        // The static empty request gives the returned reference something to point at, and a
        // caller that then asserts the number of points fails there instead of reading past the
        // end.
        EXPECT_FALSE(host.graphs.empty());
        static const qv::GraphRequest none;
        return host.graphs.empty() ? none : host.graphs.back();
    }
    std::string shownUnit(int combo) {
        const qv::Control& c = form()[combo];
        // The sign is tested before the cast: a selection of -1 would turn into a huge size_t. The
        // "?" equals no caption, so a list without a selection fails the comparison that follows.
        if (c.selection < 0 || static_cast<size_t>(c.selection) >= c.items.size()) return "?";
        return c.items[static_cast<size_t>(c.selection)];
    }

    qv::testing::FakePageHost host;
    SerLcr1Model model;
    qv::testing::ModelDriver user;
};

const int kResultIds[] = {kF0, kModZ0, kModU1U0, kModU2U0, kPhaseU1, kCurrentMod, kCurrentPhase};

TEST_F(SerLcr1ModelTest, StartsWithTheInitialValuesUnitsAndZeroResults) {
    // The zeros differ in form because the results have two formats: "%.4f" gives "0.0000", while
    // "%.4g", used for the current and its phase, gives plain "0".
    const std::pair<int, const char*> fields[] = {
        {kL, "1.0000"},      {kR1, "1.0000"},   {kR2, "10.0000"},    {kR3, "1.2000"},     {kC, "4400.0000"},
        {kTestFreq, "40.0000"}, {kStart, "10"}, {kEnd, "100"},       {kPoints, "200"},    {kF0, "0.0000"},
        {kModZ0, "0.0000"},  {kModU1U0, "0.0000"}, {kModU2U0, "0.0000"}, {kPhaseU1, "0.0000"},
        {kCurrentMod, "0"},  {kCurrentPhase, "0"}};
    for (const auto& [id, shown] : fields) EXPECT_EQ(text(id), shown) << id;
    const std::pair<int, const char*> units[] = {{kUnitL, "мГ"}, {kUnitR1, "MOm"}, {kUnitR2, "Om"},
                                                 {kUnitR3, "kOm"}, {kUnitC, "pF"}, {kUnitF, "кГц"}};
    for (const auto& [id, unit] : units) EXPECT_EQ(shownUnit(id), unit) << id;
    EXPECT_EQ(form().check(kLogScale), 0);
    EXPECT_EQ(form().check(kPhGrad), 1);
    EXPECT_EQ(form().selection(kGraphType), 0);
    for (int id : kResultIds) EXPECT_TRUE(form().readOnly(id)) << id;
    for (int id : {kL, kR1, kR2, kR3, kC, kTestFreq, kStart, kEnd, kPoints}) EXPECT_FALSE(form().readOnly(id)) << id;
    EXPECT_EQ(form()[kGraphType].items,
              (std::vector<std::string>{"ModZ0+PhaseU1", "ModZ0+U1/U0", "ModZ0+ModComCur", "ModZ0+PhaseComCur(U0)",
                                        "PhaseU1+U1/U0", "PhaseU1+ModComCur", "PhaseU1+PhaseComCur(U0)",
                                        "U1/U0+ModComCur", "U1/U0+PhaseComCur(U0)", "ModComCur+PhaseComCur"}));
}

TEST_F(SerLcr1ModelTest, CalcShowsTheResultsAtTheTestFrequency) {
    struct Case {
        const char* testFreq;  // in kHz
        bool degrees;
        const char* f0;
        const char* modZ0;
        const char* modU1;
        const char* modU2;
        const char* phaseU1;
        const char* current;
        const char* currentPhase;
    };
    // A null figure is skipped in the comparison with the literals; the comparison with Physics
    // still covers that field. The 100 kHz row therefore pins only the phase of U1, the figure
    // that a two-quadrant arctangent would get wrong by 180 degrees.
    const Case cases[] = {
        // The initial values below resonance.
        {"40", true, "75.8741", "551.0550", "1.3106", "1.3216", "-16.8021", "0.001815", "36.2"},
        // Above resonance U1 lags U0 by more than 90 degrees.
        {"100", true, nullptr, nullptr, nullptr, nullptr, "-142.8270", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.testFreq);
        user.set(kTestFreq, k.testFreq);
        form().setCheck(kPhGrad, k.degrees ? 1 : 0);
        user.click(kCalc);
        EXPECT_TRUE(host.messages.empty());
        // The field is in kHz and Physics wants hertz, hence the factor of 1e3: "40" becomes
        // 40000.
        const Physics ph{kInitial, std::atof(k.testFreq) * 1e3};
        // Every result against circuit theory in its format.
        EXPECT_EQ(text(kF0), qv::format("%.4f", ph.f0() / 1e3));
        EXPECT_EQ(text(kModZ0), qv::format("%.4f", std::abs(ph.z())));
        EXPECT_EQ(text(kModU1U0), qv::format("%.4f", std::abs(ph.u1())));
        EXPECT_EQ(text(kModU2U0), qv::format("%.4f", std::abs(ph.u2())));
        EXPECT_EQ(text(kPhaseU1), qv::format("%.4f", degrees(std::arg(ph.u1()))));
        EXPECT_EQ(text(kCurrentMod), qv::format("%.4g", std::abs(ph.current())));
        EXPECT_EQ(text(kCurrentPhase), qv::format("%.4g", degrees(std::arg(ph.current()))));
        // And the figures worked out by hand for this chain.
        const std::pair<int, const char*> known[] = {{kF0, k.f0},         {kModZ0, k.modZ0},
                                                     {kModU1U0, k.modU1}, {kModU2U0, k.modU2},
                                                     {kPhaseU1, k.phaseU1}, {kCurrentMod, k.current},
                                                     {kCurrentPhase, k.currentPhase}};
        // These literals do not pass through Physics, so an error shared by Physics and the model
        // would still show up here.
        for (const auto& [id, shown] : known)
            if (shown) {
                EXPECT_EQ(text(id), shown) << id;
            }
        // The inputs are written back in their own format.
        EXPECT_EQ(text(kTestFreq), qv::format("%.4f", std::atof(k.testFreq)));
    }
}

TEST_F(SerLcr1ModelTest, PhGradChoosesDegreesOrRadiansForBothPhases) {
    // The check box is set before the click because the unit of the phases is chosen when the
    // results are written. -16.8021 degrees x pi / 180 is the -0.2933 expected at the end.
    form().setCheck(kPhGrad, 0);
    user.click(kCalc);
    const Physics ph{kInitial, 40000};
    EXPECT_EQ(text(kPhaseU1), qv::format("%.4f", std::arg(ph.u1())));
    EXPECT_EQ(text(kCurrentPhase), qv::format("%.4g", std::arg(ph.current())));
    EXPECT_EQ(text(kPhaseU1), "-0.2933");
}

TEST_F(SerLcr1ModelTest, EveryUnitOfEverySelectorScalesItsFields) {
    // The same chain typed in another unit gives the same results; the field
    // is written back in that unit. The frequency unit also scales F0.
    struct Case {
        int combo;
        int index;
        const char* caption;
        int edit;
        const char* typed;
        const char* written;
        double f0Divisor;  // F0 in the selected frequency unit
    };
    // Three rows for each of the six selectors; the item left out is the one selected at the
    // start, which the other tests use. Each typed number is the initial value in the new unit, so
    // 1 mH is typed as 1000000, 1000 or 0.001. F0 follows the frequency unit alone: 75874.1 Hz is
    // divided by 1e6 when MHz is chosen.
    const Case cases[] = {
        {kUnitL, 0, "нГ", kL, "1000000", "1000000.0000", 1e3},  {kUnitL, 1, "мкГ", kL, "1000", "1000.0000", 1e3},
        {kUnitL, 3, "Г", kL, "0.001", "0.0010", 1e3},
        {kUnitC, 0, "fF", kC, "4400000", "4400000.0000", 1e3},  {kUnitC, 2, "nf", kC, "4.4", "4.4000", 1e3},
        {kUnitC, 3, "uF", kC, "0.0044", "0.0044", 1e3},
        {kUnitR1, 0, "mOm", kR1, "1e9", "1000000000.0000", 1e3}, {kUnitR1, 1, "Om", kR1, "1000000", "1000000.0000", 1e3},
        {kUnitR1, 2, "kOm", kR1, "1000", "1000.0000", 1e3},
        {kUnitR2, 0, "mOm", kR2, "10000", "10000.0000", 1e3},   {kUnitR2, 2, "kOm", kR2, "0.01", "0.0100", 1e3},
        {kUnitR2, 3, "MOm", kR2, "0.00001", "0.0000", 1e3},
        {kUnitR3, 0, "mOm", kR3, "1200000", "1200000.0000", 1e3}, {kUnitR3, 1, "Om", kR3, "1200", "1200.0000", 1e3},
        {kUnitR3, 3, "MOm", kR3, "0.0012", "0.0012", 1e3},
        {kUnitF, 0, "мГц", kTestFreq, "40000000", "40000000.0000", 1e-3},
        {kUnitF, 1, "Гц", kTestFreq, "40000", "40000.0000", 1},
        {kUnitF, 3, "МГц", kTestFreq, "0.04", "0.0400", 1e6},
    };
    const Physics ph{kInitial, 40000};
    for (const Case& k : cases) {
        SCOPED_TRACE(qv::format("combo %d item %d", k.combo, k.index));
        // A new page for each row, so that a unit or a rewritten number from one row cannot reach
        // the next.
        qv::testing::FakePageHost freshHost;
        SerLcr1Model fresh(freshHost);
        fresh.initDialog();
        qv::Form& f = fresh.form();
        f.setSelection(k.combo, k.index);
        ASSERT_EQ(f[k.combo].items.at(static_cast<size_t>(k.index)), k.caption);
        f.setText(k.edit, k.typed);
        fresh.command(kCalc);
        EXPECT_EQ(f.text(k.edit), k.written);
        EXPECT_EQ(f.text(kF0), qv::format("%.4f", ph.f0() / k.f0Divisor));
        // 10 uOhm shows as 0.0000 MOhm, but the calculation took the typed value.
        EXPECT_EQ(f.text(kModZ0), "551.0550");
        EXPECT_EQ(f.text(kPhaseU1), "-16.8021");
        EXPECT_TRUE(freshHost.messages.empty());
    }
}

TEST_F(SerLcr1ModelTest, ResultsThatCannotBeComputedShowDashesNotStaleValues) {
    user.click(kCalc);
    // Real figures must be on show first; without them the dashes below would not prove that old
    // results are removed.
    ASSERT_EQ(text(kModZ0), "551.0550");
    // R1 = 0 at 0 Hz: R1 || L divides by zero. F0 still follows from L and C.
    user.set(kR1, "0");
    // At 0 Hz ZL is 0, and with R1 = 0 the sum R1 + ZL vanishes. This is a failed result, not a
    // bad entry, so no message is expected.
    user.set(kTestFreq, "0");
    user.click(kCalc);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kF0), "75.8741");
    for (int id : {kModZ0, kModU1U0, kModU2U0, kPhaseU1, kCurrentMod, kCurrentPhase}) EXPECT_EQ(text(id), "--") << id;
    // A chain that can be computed again shows every result again.
    user.set(kR1, "1");
    user.set(kTestFreq, "40");
    user.click(kCalc);
    EXPECT_EQ(text(kModZ0), "551.0550");
    EXPECT_EQ(text(kCurrentPhase), "36.2");
    // A text that is not a number is refused and changes nothing.
    user.set(kL, "abc");
    // R1 is a second change waiting in the form. It must stay "0" and not become "0.0000", which
    // shows that the refusal of L comes before any field is rewritten.
    user.set(kR1, "0");
    user.click(kCalc);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(host.focused, std::vector<int>{kL});
    EXPECT_EQ(text(kL), "abc");
    EXPECT_EQ(text(kR1), "0");
    EXPECT_EQ(text(kModZ0), "551.0550");
    // L = 0 and R1 = 0: F0 is infinite, the chain divides by zero.
    host.messages.clear();
    // R1 is still "0" from the refused attempt, so both halves of the divisor are now 0. L = 0 is
    // a readable number and is accepted; F0 = 1 / (2 pi sqrt(0)) then shows as "inf" while the
    // chain results turn into dashes.
    user.set(kL, "0");
    user.click(kCalc);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kL), "0.0000");
    EXPECT_EQ(text(kF0), "inf");
    EXPECT_EQ(text(kModU1U0), "--");
}

TEST_F(SerLcr1ModelTest, CountOfPointsIsRefusedOutsideItsRangeAndNeverUsed) {
    struct Case {
        const char* typed;
        const char* message;  // nullptr: accepted
        size_t graphPoints;
    };
    // Two different refusals: 2000000000 fits a 32-bit int and is reported as out of range, while
    // 99999999999 does not fit and is reported as no integer at all. "1k" is accepted because an
    // engineering prefix multiplies, here to 1000. A count from 1 to 9 is valid as an entry but is
    // raised to 10 for the drawing.
    const Case cases[] = {
        {"10001", "Enter an integer between 1 and 10000.", 200},
        {"2000000000", "Enter an integer between 1 and 10000.", 200},
        {"0", "Enter an integer between 1 and 10000.", 200},
        {"-5", "Enter an integer between 1 and 10000.", 200},
        {"99999999999", "Enter an integer.", 200},
        {"12abc", "Enter an integer.", 200},
        {"2.5", "Enter an integer.", 200},
        {"10000", nullptr, 10000},
        {"1k", nullptr, 1000},
        {"1", nullptr, 10},   // below 10 a graph draws 10 points
        {"3", nullptr, 10},
        {"9", nullptr, 10},
        {"11", nullptr, 11},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        qv::testing::FakePageHost freshHost;
        SerLcr1Model fresh(freshHost);
        fresh.initDialog();
        qv::Form& f = fresh.form();
        f.setText(kPoints, k.typed);
        // The fields after the count keep their values when it is refused.
        f.setCheck(kPhGrad, 0);
        fresh.command(kCalc);
        if (k.message) {
            ASSERT_EQ(freshHost.messages, std::vector<std::string>{k.message});
            EXPECT_EQ(freshHost.focused, std::vector<int>{kPoints});
            // "Calc" stops: no result is written.
            EXPECT_EQ(f.text(kModZ0), "0.0000");
        } else {
            EXPECT_TRUE(freshHost.messages.empty());
            EXPECT_EQ(f.text(kModZ0), "551.0550");
        }
        // Calc may have left its own message. Clearing it makes the list after kGraph show what
        // Graph alone reports.
        freshHost.messages.clear();
        fresh.command(kGraph);
        if (k.message) {
            // "Graph" stops at the same field.
            EXPECT_EQ(freshHost.messages, std::vector<std::string>{k.message});
            EXPECT_TRUE(freshHost.graphs.empty());
            continue;
        }
        // Fatal, because the next line takes the first graph by index.
        ASSERT_EQ(freshHost.graphs.size(), 1u);
        const qv::GraphRequest& g = freshHost.graphs[0];
        EXPECT_EQ(g.unitX, "Гц");  // the sweep is handed over in hertz
        EXPECT_EQ(g.unit1, "Ом");
        EXPECT_EQ(g.unit2, k.message ? "град" : "рад");
        EXPECT_EQ(g.x.size(), k.graphPoints);
        EXPECT_EQ(g.y1.size(), k.graphPoints);
        EXPECT_EQ(g.y2.size(), k.graphPoints);
        // An accepted count took PhGrad (radians) with it.
        const double phase0 = std::arg(Physics{kInitial, g.x[0]}.u1());
        // The first point is the start frequency, 10 kHz. A phase still in degrees would be about
        // 57 times larger and miss this by far.
        EXPECT_NEAR(g.y2[0], phase0, 1e-9);
    }
}

TEST_F(SerLcr1ModelTest, GraphSweepsInHertzWithTheRangeRules) {
    struct Case {
        const char* what;
        int unitF;
        const char* start;
        const char* end;
        const char* points;
        bool log;
        double firstHz, lastHz;
        size_t count;
        const char* suffix;
    };
    // With an end of 50 or 100 Hz and a start of 100 Hz the end is not above the start, so the
    // sweep runs to twice the start, 200 Hz. The logarithmic row covers three decades in nine
    // steps, a ratio of 10^(1/3) or about 2.154 from point to point.
    const Case cases[] = {
        {"default: 10 to 100 kHz, linear", 2, "10", "100", "200", false, 10000, 100000, 200, " Лин. шкала частоты"},
        {"end not above start: end = 2 start; N = 3 draws 10", 1, "100", "50", "3", false, 100, 200, 10,
         " Лин. шкала частоты"},
        {"end equal to start", 1, "100", "100", "20", false, 100, 200, 20, " Лин. шкала частоты"},
        {"logarithmic, in MHz", 3, "0.001", "1", "4", true, 1000, 1e6, 10, " Лог. шкала частоты"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // graph() takes the last request, so an old one left here could pass for the result of
        // this case if the command drew nothing.
        host.graphs.clear();
        form().setSelection(kUnitF, k.unitF);
        user.set(kStart, k.start);
        user.set(kEnd, k.end);
        user.set(kPoints, k.points);
        form().setCheck(kLogScale, k.log ? 1 : 0);
        user.click(kGraph);
        EXPECT_TRUE(host.messages.empty());
        const qv::GraphRequest& g = graph();
        ASSERT_EQ(g.x.size(), k.count);
        EXPECT_EQ(g.logarithmic, k.log);
        EXPECT_EQ(g.title, std::string("Модуль Z и фаза U1(отн. U0)") + k.suffix);
        EXPECT_DOUBLE_EQ(g.x.front(), k.firstHz);
        EXPECT_NEAR(g.x.back(), k.lastHz, 1e-9 * k.lastHz);
        // Each later step is held against the first one, as a ratio on a logarithmic scale and as
        // a difference on a linear one. For the default range the linear step is 90000 / 199,
        // about 452 Hz.
        for (size_t i = 1; i + 1 < g.x.size(); ++i) {
            if (k.log) {
                EXPECT_NEAR(g.x[i + 1] / g.x[i], g.x[1] / g.x[0], 1e-9);
            } else {
                EXPECT_NEAR(g.x[i + 1] - g.x[i], g.x[1] - g.x[0], 1e-6 * g.x[1]);
            }
        }
        // The fields still show the typed range: the rules hold for the graph only.
        EXPECT_EQ(text(kPoints), k.points);
    }
}

TEST_F(SerLcr1ModelTest, EveryGraphTypeDrawsItsTwoQuantities) {
    enum Quantity { ModZ0, PhaseU1, ModU1, Current, CurrentPhase };
    struct Case {
        int type;
        const char* title;
        const char* name1;
        const char* name2;
        Quantity q1, q2;
    };
    // Five quantities taken two at a time give these ten types, in the order of the selector's
    // items.
    const Case cases[] = {
        {0, "Модуль Z и фаза U1(отн. U0)", "Модуль Z", "Фаза U1", ModZ0, PhaseU1},
        {1, "Модуль Z и Отнош. U1/U0", "Модуль Z", "Отношение U1/U0", ModZ0, ModU1},
        {2, "Модуль Z и модуль общего тока", "Модуль Z", "Модуль общего тока", ModZ0, Current},
        {3, "Модуль Z и фаза общего тока (от U0)", "Модуль Z", "Фаза общего тока (от U0)", ModZ0, CurrentPhase},
        {4, "Фаза напряж. U1(отн. U0) и отношение U1/U0", "Фаза U1", "Отношение U1/U0", PhaseU1, ModU1},
        {5, "Фаза напряж. U1(отн. U0) и модуль общего тока", "Фаза U1", "Модуль общего тока", PhaseU1, Current},
        {6, "Фаза напряж. U1(отн. U0) и фаза общего тока (от U0)", "Фаза U1", "Фаза общего тока (от U0)", PhaseU1,
         CurrentPhase},
        {7, "Отношение U1/U0 и модуль общего тока", "Отношение U1/U0", "Модуль общего тока", ModU1, Current},
        {8, "Отношение U1/U0 и фаза общего тока (от U0)", "Отношение U1/U0", "Фаза общего тока (от U0)", ModU1,
         CurrentPhase},
        {9, "Модуль общего тока и фаза общего тока", "Модуль общего тока", "Фаза общего тока (от U0)", Current,
         CurrentPhase},
    };
    // Gives the expected value in the unit of the curve. Both phases are in degrees because PhGrad
    // is checked when the page opens. CurrentPhase leaves the switch and is returned after it, so
    // every path through the function returns a value.
    const auto quantity = [](Quantity q, double f) {
        const Physics ph{kInitial, f};
        switch (q) {
            case ModZ0: return std::abs(ph.z());
            case PhaseU1: return degrees(std::arg(ph.u1()));
            case ModU1: return std::abs(ph.u1());
            case Current: return std::abs(ph.current());
            case CurrentPhase: break;
        }
        return degrees(std::arg(ph.current()));
    };
    user.set(kPoints, "12");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        host.graphs.clear();
        user.select(kGraphType, k.type);
        user.click(kGraph);
        const qv::GraphRequest& g = graph();
        EXPECT_EQ(g.title, std::string(k.title) + " Лин. шкала частоты");
        EXPECT_EQ(g.name1, k.name1);
        EXPECT_EQ(g.name2, k.name2);
        ASSERT_EQ(g.x.size(), 12u);
        for (size_t i = 0; i < g.x.size(); ++i) {
            // The 1 + |y| makes the tolerance relative for large values and absolute near zero:
            // about 5.5e-7 for 551 ohm, but 1e-9 for a current of a few milliamperes.
            EXPECT_NEAR(g.y1[i], quantity(k.q1, g.x[i]), 1e-9 * (1 + std::fabs(g.y1[i])));
            EXPECT_NEAR(g.y2[i], quantity(k.q2, g.x[i]), 1e-9 * (1 + std::fabs(g.y2[i])));
        }
    }
}

TEST_F(SerLcr1ModelTest, PhaseOfU1TurnsPastMinus90DegreesContinuously) {
    // The default graph, 10 to 100 kHz across the resonance at 75.9 kHz.
    user.click(kGraph);
    const qv::GraphRequest& g = graph();
    ASSERT_EQ(g.x.size(), 200u);
    EXPECT_GT(g.y2.front(), -10);
    EXPECT_LT(g.y2.back(), -140);
    // The phase falls by roughly 140 degrees over 199 steps, about 0.7 degrees on average, so a
    // limit of 3 leaves room for the steep part near resonance and still catches a wrapped angle.
    for (size_t i = 1; i < g.y2.size(); ++i) {
        EXPECT_LT(g.y2[i], g.y2[i - 1]) << i;       // U1 lags more and more
        EXPECT_LT(g.y2[i - 1] - g.y2[i], 3.0) << i;  // no jump by 180 degrees
    }
}

TEST_F(SerLcr1ModelTest, FailedSweepPointsGiveErrorCountAndNoWindow) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> fields;
        bool log;
    };
    // A falling pair such as -10 and -20 is first turned into -10 to twice that, again -20, so it
    // stays below 0 Hz. In the last row 1e12 kHz is 1e15 Hz, where neighbouring doubles are 0.125
    // Hz apart. The range of about 0.12 Hz over 9999 steps gives some 1.2e-5 Hz, which is lost
    // when it is added to the frequency.
    const Case cases[] = {
        {"R1 = 0 with L = 0: a zero divisor", {{kR1, "0"}, {kL, "0"}}, false},
        {"start 0 on a linear scale: 0 Hz", {{kStart, "0"}}, false},
        {"start 0 on a logarithmic scale", {{kStart, "0"}}, true},
        {"C = 0: not finite at any frequency", {{kC, "0"}}, false},
        {"a falling sweep below 0 Hz", {{kStart, "-10"}, {kEnd, "-20"}}, false},
        {"a logarithmic sweep from below 0 to above", {{kStart, "-10"}, {kEnd, "10"}}, true},
        {"a step too small to move the frequency", {{kStart, "1e12"}, {kEnd, "1000000000000.0001"}, {kPoints, "10000"}},
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        qv::testing::FakePageHost freshHost;
        SerLcr1Model fresh(freshHost);
        fresh.initDialog();
        for (const auto& [id, typed] : k.fields) fresh.form().setText(id, typed);
        fresh.form().setCheck(kLogScale, k.log ? 1 : 0);
        fresh.command(kGraph);
        EXPECT_EQ(freshHost.messages, std::vector<std::string>{"Error count"});
        EXPECT_TRUE(freshHost.graphs.empty());
    }
}

}  // namespace

TEST_F(SerLcr1ModelTest, EngineeringEntryIsReadInTheFieldsUnit) {
    // The initial units: L "мГ", R2 "Om", R3 "kOm", C "pF", frequencies "кГц".
    const struct {
        int id;
        const char* typed;
        const char* shown;  // the field rewritten in its own unit
    } cases[] = {
        {kL, "100u", "0.1000"},           {kL, "1мГ", "1.0000"},      {kC, "4n7", "4700.0000"},
        {kC, "0.1nF", "100.0000"},        {kR3, "4k7", "4.7000"},     {kR3, "4.7kΩ", "4.7000"},
        {kR2, "2m", "0.0020"},            {kR2, "4,7", "4.7000"},     {kR2, "2R2", "2.2000"},
        {kTestFreq, "10kHz", "10.0000"},  {kStart, "1/(2*pi*1k*100n)", "1.592"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        qv::testing::FakePageHost freshHost;
        SerLcr1Model fresh(freshHost);
        fresh.initDialog();
        fresh.form().setText(c.id, c.typed);
        fresh.command(kCalc);
        EXPECT_TRUE(freshHost.messages.empty());
        EXPECT_EQ(fresh.form().text(c.id), c.shown);
    }
}

TEST_F(SerLcr1ModelTest, ARefusedFieldStopsCalcAndGraphWithEveryFieldAsTyped) {
    const struct {
        int id;
        const char* typed;
    } cases[] = {{kL, "abc"}, {kR1, "4,7,1"}, {kC, "1e309"}, {kTestFreq, ""}, {kEnd, "1.2.3"}};
    for (int command : {kCalc, kGraph}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << command << " " << c.id << " \"" << c.typed << "\"");
            qv::testing::FakePageHost freshHost;
            SerLcr1Model fresh(freshHost);
            fresh.initDialog();
            fresh.form().setText(c.id, c.typed);
            // A copy, not a reference, so the comparison after the command is made with the texts
            // as they were typed.
            const std::map<int, qv::Control> before = fresh.form().controls();
            fresh.command(command);
            EXPECT_EQ(freshHost.messages, std::vector<std::string>{"Enter a number."});
            EXPECT_EQ(freshHost.focused, std::vector<int>{c.id});
            EXPECT_TRUE(freshHost.graphs.empty());
            for (const auto& [id, control] : before) EXPECT_EQ(fresh.form().text(id), control.text) << id;
        }
    }
}
