// The RC and RL page models driven as a user would: the characteristic
// calculation with its four-digit fields, the modes and their pictures and
// read-only fields, the point, the graph and the sweep file, and the charge
// and current-rise calculators inside the two tabs.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/text_format.h"
#include "rcrl/charge_model.h"
#include "rcrl/rc_model.h"
#include "rcrl/rise_model.h"
#include "rcrl/rl_model.h"
#include "support/fake_page_host.h"
#include "support/model_driver.h"
#include "support/test_files.h"

namespace {

using namespace qv::rcrl;
using FakeHost = qv::testing::FakePageHost;

// Expected frequencies, phases and reactances are worked out from this constant and the circuit
// relations, not taken from the model, so a test compares two separate calculations. Fields are
// compared as text after rounding, for example 159.155 as "159.2"; graph curves are compared as
// doubles within a small tolerance.
const double kPi = 3.141592653589793;

// One inner list per radio group. The order matters in two ways: AFailedReadKeepsTheModesInForce
// takes the networks from entry 0 and the unknowns from entry 1, and it checks the position inside
// the group, where 2 in the second entry is kUnknownF. The last entry belongs to the charge
// calculator, whose radios are clicked through the same driver.
const std::vector<std::vector<int>> kRcGroups = {
    {rc_ids::kIntegrating, rc_ids::kDifferentiating, rc_ids::kWien, rc_ids::kTwinT},
    {rc_ids::kUnknownR, rc_ids::kUnknownC, rc_ids::kUnknownF},
    {rc_ids::kROhm, rc_ids::kRKiloOhm, rc_ids::kRMegaOhm},
    {rc_ids::kCPico, rc_ids::kCNano, rc_ids::kCMicro},
    {rc_ids::kFHertz, rc_ids::kFKiloHertz, rc_ids::kFMegaHertz},
    {rc_ids::kRadians, rc_ids::kDegrees},
    {rc_ids::kLinear, rc_ids::kLogarithmic},
    {charge_ids::kByCurrent, charge_ids::kThroughResistor}};
// The counterpart for the RL tab, with the radios of the current-rise calculator as its last
// group. A radio added to the tab has to be added to its group here as well if the tests are to
// treat it as part of that group.
const std::vector<std::vector<int>> kRlGroups = {
    {rl_ids::kIntegrating, rl_ids::kDifferentiating},
    {rl_ids::kUnknownR, rl_ids::kUnknownL, rl_ids::kUnknownF},
    {rl_ids::kROhm, rl_ids::kRKiloOhm, rl_ids::kRMegaOhm},
    {rl_ids::kLMicro, rl_ids::kLMilli, rl_ids::kLHenry},
    {rl_ids::kFHertz, rl_ids::kFKiloHertz, rl_ids::kFMegaHertz},
    {rl_ids::kRadians, rl_ids::kDegrees},
    {rl_ids::kLinear, rl_ids::kLogarithmic},
    {rise_ids::kByVoltage, rise_ids::kThroughResistor}};

// A page model with its fake host and a driver that plays the user. The constructor ends with
// initDialog, so a test starts from the default values and modes and needs no setup of its own. A
// test that must not see earlier messages or modes builds a new Tab instead of resetting one.
template <class Model>
struct Tab {
    // The groups come by reference; both derived tabs pass tables of namespace scope, which
    // outlive every tab.
    explicit Tab(const std::vector<std::vector<int>>& groups) : model(host), user(model, groups) {
        model.initDialog();
    }
    qv::Form& form() { return model.form(); }
    // Gives a reference, not a copy. A test that compares a text with its state after later clicks
    // has to store it in a std::string first.
    const std::string& text(int id) { return form().text(id); }
    // The order of these three members is part of the design: members are initialised in the order
    // of declaration, the model takes the host, and the driver takes the model. Moving one up
    // would hand an object that is not yet constructed to another's constructor.
    FakeHost host;
    Model model;
    qv::testing::ModelDriver user;
};

// Starts as the integrating network with F unknown, 1 kOm, 1 nF, kHz and degrees. Its charge
// calculator starts at type 0 in the current mode with 1 nA, 1 us and 1 uF, the last shown as 1000
// nF.
struct RcTab : Tab<RcModel> {
    RcTab() : Tab(kRcGroups) {}
};
// Starts as the integrating network with F unknown, 1 Om, 1 G, Hz and degrees. Its rise calculator
// starts at type 0 in the voltage mode with every quantity at 1, so many expected results are
// simply 1 or 1 / (2 pi).
struct RlTab : Tab<RlModel> {
    RlTab() : Tab(kRlGroups) {}
};

TEST(RcModel, FirstCalculateGivesTheCutOffOfOneKiloOhmAndOneNanoFarad) {
    RcTab tab;
    // Checked before the first click: the read-only state has to come from initDialog, not from a
    // later change of the unknown.
    EXPECT_TRUE(tab.form().readOnly(rc_ids::kF));
    EXPECT_FALSE(tab.form().readOnly(rc_ids::kR));
    EXPECT_FALSE(tab.form().readOnly(rc_ids::kC));
    EXPECT_EQ(tab.text(rc_ids::kFLabel), "F среза");
    tab.user.click(rc_ids::kCalculate);
    // 1 / (2 pi 1e3 1e-9) Hz = 159.155 kHz.
    EXPECT_EQ(tab.text(rc_ids::kF), "159.2");
    // The time constant is R C = 1e3 * 1e-9 = 1e-6 s, exactly on the limit between two units; the
    // limit belongs to the larger one, so the text is 1 мксек and not 1000 нсек.
    EXPECT_EQ(tab.text(rc_ids::kTimeConstant), "1 мксек");
    EXPECT_TRUE(tab.host.messages.empty());
}

// F = R / (2 pi L) = 1 / 6.2832 = 0.1592 Hz, and the time constant L / R is 1 s.
TEST(RlModel, FirstCalculateGivesTheCutOffOfOneOhmAndOneHenry) {
    RlTab tab;
    tab.user.click(rl_ids::kCalculate);
    EXPECT_EQ(tab.text(rl_ids::kF), "0.1592");
    EXPECT_EQ(tab.text(rl_ids::kTimeConstant), "1 сек");
}

TEST(RcModel, ComputedValuesReenterRoundedToFourDigits) {
    RcTab tab;
    tab.user.click(rc_ids::kCalculate);  // F shown as 159.2 kHz
    // F turns from a result into an input here, and what the next calculation reads is its shown
    // text, 159.2, not the full value behind it.
    tab.user.click(rc_ids::kUnknownR);
    tab.user.click(rc_ids::kCalculate);
    // R from the shown 159.2 kHz, not from 159.155 kHz: 0.99971 kOhm.
    const double r = 1 / (2 * kPi) / 1e-9 / 159.2e3 / 1e3;
    // Guards the expectation itself: 159.155 / 159.2 is 0.99972, which differs from 1 within four
    // digits. If both came out as "1", the test could not tell a reread field from a value kept in
    // full precision.
    EXPECT_EQ(qv::format("%1.4g", r), "0.9997");
    EXPECT_EQ(tab.text(rc_ids::kR), "0.9997");
}

TEST(RcRlModels, AChangedUnitRereadsTheNumberAsItStands) {
    {
        RcTab tab;
        // The radio changes the meaning of the number, not the number: 1 kOm becomes 1 Om. R is a
        // thousand times smaller, so F grows a thousandfold, from 159.2 to 1.592e+005 kHz, and the
        // time constant drops from 1 us to 1 ns.
        tab.user.click(rc_ids::kROhm);  // R = 1 Om now
        tab.user.click(rc_ids::kCalculate);
        // 1 / (2 pi 1 1e-9) = 159.155 MHz = 1.592e5 kHz.
        EXPECT_EQ(tab.text(rc_ids::kF), "1.592e+005");
        EXPECT_EQ(tab.text(rc_ids::kTimeConstant), "1 нсек");
        EXPECT_EQ(tab.text(rc_ids::kR), "1");
    }
    {
        RlTab tab;
        // L goes from 1 G to 1 mG, so F = 1 / (2 pi 1e-3) = 159.2 Hz and L / R = 1e-3 s.
        tab.user.click(rl_ids::kLMilli);  // L = 1 mG
        tab.user.click(rl_ids::kCalculate);
        EXPECT_EQ(tab.text(rl_ids::kF), "159.2");
        EXPECT_EQ(tab.text(rl_ids::kTimeConstant), "1 мсек");
    }
}

TEST(RcRlModels, VariantsShowTheirPictureAndLabel) {
    struct Case {
        int radio;
        int picture;
        const char* label;
    };
    {
        const std::vector<int> pictures = {rc_ids::kPictureIntegrating, rc_ids::kPictureDifferentiating,
                                           rc_ids::kPictureWien, rc_ids::kPictureTwinT};
        // Integrating stands last because it is the network in force at the start: in this order
        // every click is a real change. The bridges are labelled by the frequency where their
        // output is zero, the two simple networks by their cut-off.
        const Case cases[] = {{rc_ids::kWien, rc_ids::kPictureWien, "F нуля"},
                              {rc_ids::kDifferentiating, rc_ids::kPictureDifferentiating, "F среза"},
                              {rc_ids::kTwinT, rc_ids::kPictureTwinT, "F нуля"},
                              {rc_ids::kIntegrating, rc_ids::kPictureIntegrating, "F среза"}};
        RcTab tab;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.radio);
            tab.user.click(c.radio);
            // All four pictures are checked after each click, so a picture left over from the
            // network before is caught as well as a missing one.
            for (int id : pictures) EXPECT_EQ(tab.form().visible(id), id == c.picture) << id;
            EXPECT_EQ(tab.text(rc_ids::kFLabel), c.label);
        }
    }
    {
        RlTab tab;
        // Both RL networks have a cut-off and no zero, so the label stays the same when the
        // picture changes.
        tab.user.click(rl_ids::kDifferentiating);
        EXPECT_TRUE(tab.form().visible(rl_ids::kPictureDifferentiating));
        EXPECT_FALSE(tab.form().visible(rl_ids::kPictureIntegrating));
        EXPECT_EQ(tab.text(rl_ids::kFLabel), "F среза");
    }
}

TEST(RcRlModels, OnlyTheChosenUnknownIsReadOnly) {
    const struct {
        int radio;
        int readOnly;
    } rc[] = {{rc_ids::kUnknownR, rc_ids::kR}, {rc_ids::kUnknownC, rc_ids::kC}, {rc_ids::kUnknownF, rc_ids::kF}},
      rl[] = {{rl_ids::kUnknownR, rl_ids::kR}, {rl_ids::kUnknownL, rl_ids::kL}, {rl_ids::kUnknownF, rl_ids::kF}};
    // One tab goes through all three unknowns, so a field that stayed read-only after losing the
    // role would fail at the next step. The first step already moves the role, since F is the
    // unknown at the start.
    RcTab rcTab;
    for (const auto& c : rc) {
        rcTab.user.click(c.radio);
        for (int id : {rc_ids::kR, rc_ids::kC, rc_ids::kF}) EXPECT_EQ(rcTab.form().readOnly(id), id == c.readOnly);
    }
    RlTab rlTab;
    for (const auto& c : rl) {
        rlTab.user.click(c.radio);
        for (int id : {rl_ids::kR, rl_ids::kL, rl_ids::kF}) EXPECT_EQ(rlTab.form().readOnly(id), id == c.readOnly);
    }
}

TEST(RcModel, AFailedReadKeepsTheModesInForce) {
    RcTab tab;
    // A click on a mode reads the fields before the mode takes effect. With R unreadable, each of
    // the two clicks below ends in one message, and the radios, the picture and the read-only
    // fields all stay as they were.
    tab.user.set(rc_ids::kR, "abc");
    tab.user.click(rc_ids::kTwinT);
    tab.user.click(rc_ids::kUnknownC);
    EXPECT_EQ(tab.host.messages, (std::vector<std::string>{"Enter a number.", "Enter a number."}));
    EXPECT_EQ(tab.form().radioIndex(kRcGroups[0]), 0);
    // Position 2 in the group of unknowns is kUnknownF, so the radio the user clicked has been set
    // back to the mode that is really in use.
    EXPECT_EQ(tab.form().radioIndex(kRcGroups[1]), 2);
    EXPECT_TRUE(tab.form().visible(rc_ids::kPictureIntegrating));
    EXPECT_FALSE(tab.form().visible(rc_ids::kPictureTwinT));
    EXPECT_TRUE(tab.form().readOnly(rc_ids::kF));
    EXPECT_FALSE(tab.form().readOnly(rc_ids::kC));
    // With R readable again the integrating network is still the one computed.
    tab.user.set(rc_ids::kR, "1");
    // At 159.154943 kHz with 1 kOm and 1 nF, x is 1. The integrating network gives 1 / sqrt(2) =
    // 0.7071 there, while the twin-T gives practically 0, so the result shows which network the
    // model computes and not just which radio is set.
    tab.user.set(rc_ids::kPointFrequency, "159.154943");
    tab.user.click(rc_ids::kPointCalculate);
    EXPECT_EQ(tab.text(rc_ids::kPointMagnitude), "0.7071");
}

TEST(RcRlModels, ANeededValueNotAboveZeroIsRefusedAndNothingIsWritten) {
    struct Case {
        int field;
        const char* value;
        int command;
    };
    // Each row spoils one field and leaves the others at their defaults. An end of 1 and a start
    // of 20 are above zero and still refused: they do not form a rising range with the other limit
    // left at its default.
    const Case rc[] = {{rc_ids::kR, "0", rc_ids::kCalculate},        {rc_ids::kC, "-1", rc_ids::kCalculate},
                       {rc_ids::kPointFrequency, "0", rc_ids::kPointCalculate},
                       {rc_ids::kC, "0", rc_ids::kPointCalculate},    {rc_ids::kR, "-2", rc_ids::kShowGraph},
                       {rc_ids::kStart, "0", rc_ids::kShowGraph},     {rc_ids::kEnd, "1", rc_ids::kShowGraph},
                       {rc_ids::kStart, "20", rc_ids::kCreateFile},   {rc_ids::kC, "0", rc_ids::kCreateFile}};
    for (const Case& c : rc) {
        SCOPED_TRACE(qv::format("field %d = %s, command %d", c.field, c.value, c.command));
        // A new tab for each row: messages pile up in the host, and the test expects exactly one.
        RcTab tab;
        tab.user.set(c.field, c.value);
        // A copy, taken after the bad value is typed and before the command runs, so the
        // comparison below sees only what the command itself changed.
        const std::map<int, qv::Control> before = tab.form().controls();
        tab.user.click(c.command);
        EXPECT_EQ(tab.host.messages, std::vector<std::string>{"Error in input params"});
        EXPECT_EQ(tab.form().text(rc_ids::kF), before.at(rc_ids::kF).text);
        EXPECT_EQ(tab.form().text(rc_ids::kPointMagnitude), before.at(rc_ids::kPointMagnitude).text);
        EXPECT_TRUE(tab.host.graphs.empty());
        // The refusal comes before the question for a file name, so the user is not asked to
        // choose a path for a file that cannot be written.
        EXPECT_TRUE(tab.host.saveRequests.empty());
    }
    RlTab tab;
    // One tab takes all three commands this time. Each refusal adds its own message, and a refused
    // command does not stop the next from checking again.
    tab.user.set(rl_ids::kL, "0");
    tab.user.click(rl_ids::kCalculate);
    tab.user.click(rl_ids::kPointCalculate);
    tab.user.click(rl_ids::kShowGraph);
    EXPECT_EQ(tab.host.messages, std::vector<std::string>(3, "Error in input params"));
    // A value the unknown does not need may be anything.
    tab.user.click(rl_ids::kUnknownL);
    tab.host.messages.clear();
    // F still holds its default 1 although it was the unknown until now, because the refused
    // calculation above wrote nothing into it. That is the 1 Hz the expected L is computed from.
    tab.user.click(rl_ids::kCalculate);
    EXPECT_TRUE(tab.host.messages.empty());
    // L = R / (2 pi F) with R = 1 Om and F = 1 Hz.
    EXPECT_EQ(tab.text(rl_ids::kL), "0.1592");
}

TEST(RcRlModels, PointResultsAtTheCutOffShowFourDigits) {
    // At x = 1 the integrating networks give |U1| = 1/sqrt(2) and -45 degrees;
    // |XC| = 1/(2 pi f C) = R and |XL| = 2 pi f L = R there.
    {
        RcTab tab;  // 1 kOm, 1 nF, kHz, degrees
        // The field is in kHz, hence the last division: 1 / (2 pi R C) is 159155 Hz, entered as
        // 159.155.
        tab.user.set(rc_ids::kPointFrequency, 1 / (2 * kPi * 1e3 * 1e-9) / 1e3);
        tab.user.click(rc_ids::kPointCalculate);
        EXPECT_EQ(tab.text(rc_ids::kPointMagnitude), "0.7071");
        EXPECT_EQ(tab.text(rc_ids::kPointPhase), "-45");
        EXPECT_EQ(tab.text(rc_ids::kPointReactance), "1");  // in kOm
        // The differentiating network leads by pi / 2 - atan(x); at x = 1 that is pi / 4 = 0.7854.
        // The point is calculated again after both clicks, since neither a new unit nor a new
        // network computes a result by itself.
        tab.user.click(rc_ids::kRadians);
        tab.user.click(rc_ids::kDifferentiating);
        tab.user.click(rc_ids::kPointCalculate);
        EXPECT_EQ(tab.text(rc_ids::kPointPhase), "0.7854");
    }
    {
        RlTab tab;  // 1 Om, 1 G, Hz, degrees
        // With 1 Om and 1 G, x = 2 pi f L / R is 1 at f = 1 / (2 pi) Hz, and |XL| equals R, shown
        // as 1.
        tab.user.set(rl_ids::kPointFrequency, 1 / (2 * kPi));
        tab.user.click(rl_ids::kPointCalculate);
        EXPECT_EQ(tab.text(rl_ids::kPointMagnitude), "0.7071");
        EXPECT_EQ(tab.text(rl_ids::kPointPhase), "-45");
        EXPECT_EQ(tab.text(rl_ids::kPointReactance), "1");
    }
}

TEST(RcModel, AnInfiniteReactanceDoesNotBlockTheNextCommand) {
    // 1e-300 kHz and 1e-300 nF: |XC| = 1/(2 pi f C) overflows to infinity.
    RcTab tab;
    // In SI units these are 1e-309 F and 1e-297 Hz. Their product is far below the smallest double
    // and becomes 0, so the reciprocal is infinite; the typed values themselves are above zero and
    // pass the check.
    tab.user.set(rc_ids::kC, "1e-300");
    tab.user.set(rc_ids::kPointFrequency, "1e-300");
    tab.user.click(rc_ids::kPointCalculate);
    EXPECT_EQ(tab.text(rc_ids::kPointReactance), "inf");
    // The read-only field cannot be typed into: the next commands still read.
    tab.user.set(rc_ids::kC, "1");
    tab.user.set(rc_ids::kPointFrequency, "1");
    tab.user.click(rc_ids::kCalculate);
    tab.user.click(rc_ids::kPointCalculate);
    // The result field held "inf" when these commands ran. Results must not be read back as
    // inputs, or one extreme calculation could block the tab through a field the user cannot edit.
    EXPECT_TRUE(tab.host.messages.empty());
    EXPECT_EQ(tab.text(rc_ids::kF), "159.2");
    EXPECT_NE(tab.text(rc_ids::kPointReactance), "inf");
}

TEST(RcRlModels, GraphsHaveExactlyNPointsAndTheTitlesOfTheirScale) {
    struct Case {
        const char* name;
        // Hides which tab is used, so RC and RL share the checks below although their models and
        // ids differ. The host is an output: the tab lives only inside the call.
        std::function<void(FakeHost&, int scaleRadio, const char* start, const char* end, const char* points)> run;
        int linear, logarithmic;
        const char* linearTitle;
        const char* logTitle;
    };
    auto runRc = [](FakeHost& host, int radio, const char* start, const char* end, const char* points) {
        RcTab tab;
        tab.user.click(radio);
        tab.user.set(rc_ids::kStart, start), tab.user.set(rc_ids::kEnd, end), tab.user.set(rc_ids::kPoints, points);
        tab.user.click(rc_ids::kShowGraph);
        // The copy replaces the whole host, including graphs of an earlier run, so each run leaves
        // exactly the one graph of its own tab.
        host = tab.host;
    };
    auto runRl = [](FakeHost& host, int radio, const char* start, const char* end, const char* points) {
        RlTab tab;
        tab.user.click(radio);
        tab.user.set(rl_ids::kStart, start), tab.user.set(rl_ids::kEnd, end), tab.user.set(rl_ids::kPoints, points);
        tab.user.click(rl_ids::kShowGraph);
        host = tab.host;
    };
    // The two tabs word their titles differently: RC names U1 only on the logarithmic scale, RL
    // only on the linear one. The texts are compared exactly, so a shared title would fail for one
    // of the tabs.
    const Case cases[] = {
        {"RC", runRc, rc_ids::kLinear, rc_ids::kLogarithmic, "Графики напряжения и фазы. Линейная шкала частоты",
         "Графики напряжения U1 и его фазы. Логарифмическая шкала частоты"},
        {"RL", runRl, rl_ids::kLinear, rl_ids::kLogarithmic, "Графики напряжения U1 и его фазы. Линейная шкала частоты",
         "Графики напряжения и фазы. Логарифмическая шкала частоты"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        c.run(host, c.logarithmic, "1", "10", "2");
        ASSERT_EQ(host.graphs.size(), 1u);
        // Refers into host.graphs and is valid only until the next run assigns to host, so every
        // check of the logarithmic graph has to stand before that call.
        const qv::GraphRequest& log = host.graphs[0];
        EXPECT_EQ(log.x, (std::vector<double>{1, 10}));
        EXPECT_TRUE(log.logarithmic);
        EXPECT_EQ(log.title, c.logTitle);
        EXPECT_EQ(log.name1, "Напряжение U1");
        EXPECT_EQ(log.name2, "Фаза U1");
        // Linear 1..2 in 11 points: the accumulated x passes 2 before the
        // eleventh point, yet the graph has all eleven.
        c.run(host, c.linear, "1", "2", "11");
        ASSERT_EQ(host.graphs.size(), 1u);
        const qv::GraphRequest& lin = host.graphs[0];
        // The graph counts its points, while the RC sweep file for the same range stops at the end
        // frequency and has ten rows. The three vectors must have equal length, one value of each
        // curve per frequency.
        EXPECT_EQ(lin.x.size(), 11u);
        EXPECT_EQ(lin.y1.size(), 11u);
        EXPECT_EQ(lin.y2.size(), 11u);
        EXPECT_FALSE(lin.logarithmic);
        EXPECT_EQ(lin.title, c.linearTitle);
    }
}

TEST(RcModel, GraphCurvesAreTheMagnitudeAndThePhaseInTheSelectedUnit) {
    RcTab tab;  // 1 kOm, 1 nF, kHz: x = f / 159.155 kHz
    tab.user.set(rc_ids::kStart, "10");
    tab.user.set(rc_ids::kEnd, "1000");
    tab.user.set(rc_ids::kPoints, "3");
    tab.user.click(rc_ids::kShowGraph);
    ASSERT_EQ(tab.host.graphs.size(), 1u);
    const qv::GraphRequest& g = tab.host.graphs[0];
    EXPECT_EQ(g.unitX, "kHz");
    EXPECT_EQ(g.unit1, "");  // a ratio
    EXPECT_EQ(g.unit2, "град");
    ASSERT_EQ(g.x.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The factors take the graph's kHz, the kOm and the nF to SI units. The expected curve is
        // computed at the graph's own frequencies, so this test does not depend on how the points
        // are spaced or which scale is selected.
        const double x = 2 * kPi * g.x[i] * 1e3 * 1e3 * 1e-9;
        EXPECT_NEAR(g.y1[i], 1 / std::sqrt(1 + x * x), 1e-12);
        EXPECT_NEAR(g.y2[i], -std::atan(x) * 180 / kPi, 1e-9);
    }
}

// Writes a sweep file through the tab and returns its bytes.
struct FileCase {
    const char* name;
    std::function<std::string(const std::string& path)> write;
    size_t rows;
};

TEST(RcRlModels, SweepFilesHaveTheHeaderCrLfAndTheirRowCounts) {
    qv::testing::TempFolder folder;
    auto rcWrite = [](const char* start, const char* end, const char* points, int scale) {
        // The returned function runs after rcWrite has ended, so it must capture by value. The
        // texts are string literals, and copying their pointers is enough.
        return [=](const std::string& path) {
            RcTab tab;
            tab.user.click(scale);
            tab.user.set(rc_ids::kStart, start), tab.user.set(rc_ids::kEnd, end), tab.user.set(rc_ids::kPoints, points);
            tab.host.saveAnswer = path;
            tab.user.click(rc_ids::kCreateFile);
            // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not
            // compile in a function that returns a string.
            EXPECT_TRUE(tab.host.messages.empty());
            return qv::testing::readFile(path);
        };
    };
    auto rlWrite = [](const char* start, const char* end, const char* points, int scale) {
        return [=](const std::string& path) {
            RlTab tab;
            tab.user.click(scale);
            tab.user.set(rl_ids::kStart, start), tab.user.set(rl_ids::kEnd, end), tab.user.set(rl_ids::kPoints, points);
            tab.host.saveAnswer = path;
            tab.user.click(rl_ids::kCreateFile);
            EXPECT_TRUE(tab.host.messages.empty());
            return qv::testing::readFile(path);
        };
    };
    // The rows that come out depend on rounding. From 1 to 2 in 5 points the step 0.25 is exact in
    // binary, the sum reaches 2 and RC writes all five rows; in 11 points the step 0.1 is not
    // exact and RC ends at 1.9. RL writes all eleven rows up to 2 for the same input, so the two
    // sweeps do not end by the same rule.
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> write;
        const char* header;
        size_t rows;
        const char* lastFrequency;
    } cases[] = {
        // 1 + 10 * 0.1 accumulates past 2: the RC file stops one row short.
        {"RC linear 1..2 in 11", rcWrite("1", "2", "11", rc_ids::kLinear), "Freq(kHz)\tUout(%)\tPhase(Grad)", 10, "1.9"},
        {"RC linear 1..2 in 5", rcWrite("1", "2", "5", rc_ids::kLinear), "Freq(kHz)\tUout(%)\tPhase(Grad)", 5, "2"},
        {"RC log 1..10 in 2", rcWrite("1", "10", "2", rc_ids::kLogarithmic), "Freq(kHz)\tUout(%)\tPhase(Grad)", 2, "10"},
        {"RL linear 1..2 in 11", rlWrite("1", "2", "11", rl_ids::kLinear), "Freq(Hz)\tUout(%)\tPhase(Grad)", 11, "2"},
        {"RL log 1..1000 in 4", rlWrite("1", "1000", "4", rl_ids::kLogarithmic), "Freq(Hz)\tUout(%)\tPhase(Grad)", 4,
         "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes to the same name, so a file that was appended to and not replaced
        // would show up as too many rows.
        const std::string bytes = c.write(folder.file("sweep.txt"));
        std::vector<std::string> lines = qv::testing::split(bytes, "\r\n");
        // Protects the calls below: front, back and pop_back need elements, and an empty or
        // unreadable file would give fewer than a header and an end piece.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), "");  // the last line ends in CR LF too
        lines.pop_back();
        EXPECT_EQ(lines.front(), c.header);
        EXPECT_EQ(lines.size() - 1, c.rows);
        // The first line feed must directly follow the first carriage return, so the header does
        // not end in a bare LF. A bare LF in a later row would join two rows in the split above
        // and spoil the count.
        EXPECT_EQ(bytes.find('\n') , bytes.find("\r\n") + 1);
        EXPECT_EQ(qv::testing::split(lines.back(), "\t").front(), c.lastFrequency);
    }
}

TEST(RcModel, SweepFileRowsAreTheResponseInTheSelectedUnits) {
    qv::testing::TempFolder folder;
    RcTab tab;
    // Every unit is chosen away from its default where the defaults would hide a missing
    // conversion: radians for degrees, Hz for kHz, Om for kOm and uF for nF.
    tab.user.click(rc_ids::kRadians);
    tab.user.click(rc_ids::kFHertz);
    tab.user.click(rc_ids::kLinear);
    tab.user.click(rc_ids::kROhm);
    tab.user.click(rc_ids::kCMicro);
    // R = 1 Om, C = 1 uF: x = 2 pi f 1e-6; rows at 1e5 and 2e5 Hz.
    tab.user.set(rc_ids::kStart, "100000");
    tab.user.set(rc_ids::kEnd, "200000");
    tab.user.set(rc_ids::kPoints, "2");
    tab.host.saveAnswer = folder.file("rc.txt");
    tab.user.click(rc_ids::kCreateFile);
    std::string expected = "Freq(Hz)\tUout(%)\tPhase(Rad)\r\n";
    for (double f : {1e5, 2e5}) {
        // x is 0.628 in the first row and 1.257 in the second. The first row therefore has a
        // magnitude of about 0.847 and a phase of about -0.561 rad.
        const double x = 2 * kPi * f * 1e-6;
        expected += qv::format("%.6g\t%.6g\t%.6g\r\n", f, 1 / std::sqrt(1 + x * x), -std::atan(x));
    }
    // Compared byte for byte, so the header, the tabs, the six digits, the CR LF and the absence
    // of further rows are all fixed at once.
    EXPECT_EQ(qv::testing::readFile(folder.file("rc.txt")), expected);
    EXPECT_EQ(tab.host.saveRequests.size(), 1u);
    EXPECT_EQ(tab.host.saveRequests[0].defaultName, "Data");
}

TEST(RcModel, ASweepStepBelowTheSpacingOfDoublesEndsTheFile) {
    // Between 1e16 and 1e16 + 2 the doubles are 2 apart: a step of 2 / 9999
    // never moves x, so the file ends after its first row instead of never.
    qv::testing::TempFolder folder;
    RcTab tab;
    tab.user.click(rc_ids::kLinear);
    tab.user.set(rc_ids::kStart, "1e16");
    // Written out in full because the start and the end are neighbouring doubles; a shorter text
    // such as 1e16 would make the range empty and the command would be refused.
    tab.user.set(rc_ids::kEnd, "10000000000000002");
    // The largest number of points the field takes, which makes the step as small as possible for
    // this range: 2 / 9999 is about 0.0002.
    tab.user.set(rc_ids::kPoints, "10000");
    tab.host.saveAnswer = folder.file("tiny.txt");
    tab.user.click(rc_ids::kCreateFile);
    const std::vector<std::string> lines = qv::testing::split(qv::testing::readFile(folder.file("tiny.txt")), "\r\n");
    // The header, one row, and the empty piece after the final CR LF.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(qv::testing::split(lines[1], "\t").front(), "1e+016");
}

TEST(RcRlModels, ACancelledOrUnopenableFileWritesNothing) {
    qv::testing::TempFolder folder;
    RcTab tab;
    tab.user.click(rc_ids::kCreateFile);  // no answer: cancelled
    EXPECT_TRUE(tab.host.messages.empty());
    EXPECT_TRUE(folder.names().empty());
    tab.host.saveAnswer = folder.path();  // a folder cannot be written
    tab.user.click(rc_ids::kCreateFile);
    EXPECT_EQ(tab.host.messages, std::vector<std::string>{"Can't open specified file"});
    RlTab rl;
    // The folder "missing" does not exist. It must not be created on the way: the last check finds
    // the temporary folder still empty.
    rl.host.saveAnswer = folder.file("missing/rl.txt");
    rl.user.click(rl_ids::kCreateFile);
    EXPECT_EQ(rl.host.messages, std::vector<std::string>{"Can't open specified file"});
    EXPECT_TRUE(folder.names().empty());
}

TEST(RcRlModels, FormulaButtonsOpenTheirDialogs) {
    RcTab rc;
    rc.user.click(rc_ids::kFormulas);
    // Comparing the whole vector also proves that one click makes one request. Each tab has its
    // own dialog number.
    EXPECT_EQ(rc.host.formulas, std::vector<int>{195});
    RlTab rl;
    rl.user.click(rl_ids::kFormulas);
    EXPECT_EQ(rl.host.formulas, std::vector<int>{197});
}

// The field states of a transient calculator, as words in the order of its table.
std::string uses(qv::Form& form, const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) {
        if (!out.empty()) out += ' ';
        // Disabled is tested first, so a field that is both disabled and read-only counts as
        // "off"; "out" means an enabled field that shows the result.
        out += !form.enabled(id) ? "off" : form.readOnly(id) ? "out" : "in";
    }
    return out;
}

TEST(ChargeCalculator, FieldsFollowTheTypeAndModeAndThePictureTheMode) {
    using namespace charge_ids;
    const std::vector<int> columns = {kI, kDU, kT, kC, kR, kU0};  // I dU T C R U0
    const struct {
        int type;
        int modeRadio;
        const char* uses;
    } cases[] = {
        {0, kByCurrent, "in out in in off off"},        {0, kThroughResistor, "off out in in in in"},
        {1, kByCurrent, "in in out in off off"},        {1, kThroughResistor, "off in out in in in"},
        {2, kByCurrent, "off in in in out in"},         {2, kThroughResistor, "off in in in out in"},
        {3, kByCurrent, "off in in in in out"},         {3, kThroughResistor, "off in in in in out"},
        {4, kByCurrent, "out in in in off off"},        {4, kThroughResistor, "out in in in off off"},
        {5, kByCurrent, "in in in out off off"},        {5, kThroughResistor, "off in in out in in"},
    };
    RcTab tab;
    EXPECT_EQ(uses(tab.form(), columns), "in out in in off off");
    EXPECT_TRUE(tab.form().visible(kPictureByCurrent));
    EXPECT_FALSE(tab.form().visible(kPictureThroughResistor));
    EXPECT_EQ(tab.form()[kType].items.size(), 6u);
    EXPECT_EQ(tab.form()[kType].items[3], "C,T,dU,R-->U0(через резистор)");
    // The same tab walks through the whole table, so each row also proves that nothing of the type
    // and mode before it is left in the fields.
    for (const auto& c : cases) {
        SCOPED_TRACE(qv::format("type %d mode %d", c.type, c.modeRadio));
        tab.user.select(kType, c.type);
        tab.user.click(c.modeRadio);
        EXPECT_EQ(uses(tab.form(), columns), c.uses);
        EXPECT_EQ(tab.form().visible(kPictureThroughResistor), c.modeRadio == kThroughResistor);
        EXPECT_EQ(tab.form().visible(kPictureByCurrent), c.modeRadio == kByCurrent);
    }
}

TEST(RiseCalculator, FieldsFollowTheTypeAndModeAndThePictureTheMode) {
    using namespace rise_ids;
    const std::vector<int> columns = {kDI, kT, kL, kR, kU};  // dI T L R U
    // Types 0 to 4 compute dI, T, R, U and L. Type 2 needs the resistor and type 3 works without
    // it, so the mode does not change their fields; the calculation itself refuses the mode that
    // does not fit, as RefusesAnUnreachableRiseAndTheWrongMode shows.
    const struct {
        int type;
        int modeRadio;
        const char* uses;
    } cases[] = {
        {0, kByVoltage, "out in in off in"}, {0, kThroughResistor, "out in in in in"},
        {1, kByVoltage, "in out in off in"}, {1, kThroughResistor, "in out in in in"},
        {2, kByVoltage, "in in in in out"},  {2, kThroughResistor, "in in in in out"},
        {3, kByVoltage, "in in in off out"}, {3, kThroughResistor, "in in in off out"},
        {4, kByVoltage, "in in out off in"}, {4, kThroughResistor, "in in out in in"},
    };
    RlTab tab;
    EXPECT_EQ(uses(tab.form(), columns), "out in in off in");
    EXPECT_TRUE(tab.form().visible(kPictureByVoltage));
    EXPECT_FALSE(tab.form().visible(kPictureThroughResistor));
    for (const auto& c : cases) {
        SCOPED_TRACE(qv::format("type %d mode %d", c.type, c.modeRadio));
        tab.user.select(kType, c.type);
        tab.user.click(c.modeRadio);
        EXPECT_EQ(uses(tab.form(), columns), c.uses);
        EXPECT_EQ(tab.form().visible(kPictureThroughResistor), c.modeRadio == kThroughResistor);
    }
}

TEST(ChargeCalculator, ComputesInTheShownUnitsOfTheTab) {
    using namespace charge_ids;
    RcTab tab;
    // 1 uF (1000 nF), 1 nA, 1 us: dU = I T / C = 1e-9 V.
    EXPECT_EQ(tab.text(kC), "1000");
    EXPECT_EQ(tab.text(kI), "1e-009");
    tab.user.click(kCalculate);
    EXPECT_EQ(tab.text(kDU), "1e-009");
    tab.user.select(kVoltageUnit, 0);  // нВ
    // The result is written in the unit chosen at the time of the calculation: the same 1e-9 V
    // that stood as 1e-009 in volts is 1 in nanovolts.
    tab.user.click(kCalculate);
    EXPECT_EQ(tab.text(kDU), "1");
    // A changed current unit takes the number as it stands: 1e-009 mA is
    // 1e-12 A, so dU = 1e-12 V = 0.001 nV.
    tab.user.select(kCurrentUnit, 2);
    tab.user.click(kCalculate);
    EXPECT_EQ(tab.text(kDU), "0.001");
    EXPECT_EQ(tab.text(kI), "1e-009");
    EXPECT_TRUE(tab.host.messages.empty());
}

TEST(ChargeCalculator, U0FromTheDefaultsIsComputedNotRefused) {
    using namespace charge_ids;
    RcTab tab;
    // dU = U0 = 1 V stand in the fields; R = 1 kOm, C = 1 uF (tau 1 ms), T = 1 ms.
    tab.user.set(kT, "0.001");
    tab.user.select(kType, 3);
    tab.user.click(kThroughResistor);
    tab.user.click(kCalculate);
    EXPECT_TRUE(tab.host.messages.empty());
    // U0 = dU / (1 - exp(-T / (R C))). T equals the time constant here, so the divisor is 1 - 1/e
    // = 0.632.
    EXPECT_EQ(tab.text(kU0), qv::format("%1.4g", 1 / (1 - std::exp(-1.0))));  // 1.582
    // In the current mode type 3 is refused and nothing changes.
    tab.user.click(kByCurrent);
    // A marker in the result field: if the refused calculation wrote anything, the 5 would be
    // gone.
    tab.user.set(kU0, "5");
    tab.user.click(kCalculate);
    EXPECT_EQ(tab.host.messages, std::vector<std::string>{"Ошибка выбора режима"});
    EXPECT_EQ(tab.text(kU0), "5");
}

// Every text the form holds, but that of one field.
std::map<int, std::string> textsBut(qv::Form& form, int id) {
    // The texts are copied into a map of their own, so the result keeps the earlier state while
    // the form goes on changing.
    std::map<int, std::string> texts;
    for (const auto& [control, state] : form.controls())
        if (control != id) texts[control] = state.text;
    return texts;
}

TEST(RcRlModels, ATextThatIsNotReadWholeIsRefusedAndChangesNothing) {
    // Each field the tabs read as numbers, typed fields of the page and of
    // the transient calculator alike, by the command that reads it.
    const struct {
        const char* name;
        bool rl;
        int field;
        // Not only calculate buttons: for the charge time it is a mode radio, because switching
        // the mode reads the fields too and has to refuse a bad text in the same way.
        int command;
    } fields[] = {
        {"RC R", false, rc_ids::kR, rc_ids::kCalculate},
        {"RC point frequency", false, rc_ids::kPointFrequency, rc_ids::kPointCalculate},
        {"RC start", false, rc_ids::kStart, rc_ids::kShowGraph},
        {"RC charge C", false, charge_ids::kC, charge_ids::kCalculate},
        {"RC charge I", false, charge_ids::kI, charge_ids::kCalculate},
        {"RC charge T by the type list", false, charge_ids::kT, charge_ids::kThroughResistor},
        {"RL L", true, rl_ids::kL, rl_ids::kPointCalculate},
        {"RL end", true, rl_ids::kEnd, rl_ids::kCreateFile},
        {"RL rise U", true, rise_ids::kU, rise_ids::kCalculate},
        {"RL rise T", true, rise_ids::kT, rise_ids::kCalculate},
    };
    // Near misses of texts that are accepted elsewhere: "4,7" and "4k7" are numbers, but a second
    // comma or a trailing x is not dropped silently. "1e309" is well formed and lies above the
    // range of a double, and an empty field is not taken as zero.
    const char* const texts[] = {"abc", "4,7,1", "1e309", "", "1.2.3", "4k7x"};
    for (const auto& f : fields) {
        for (const char* text : texts) {
            SCOPED_TRACE(qv::format("%s \"%s\"", f.name, text));
            // A generic lambda because RcTab and RlTab are unrelated types for this purpose: their
            // models differ, and only the members used here are common.
            auto check = [&](auto& tab) {
                tab.user.set(f.field, text);
                // Leaves out the field under test, which is checked by itself: its bad text must
                // stay for the user to correct, with the focus on it, while everything else is
                // unchanged.
                const std::map<int, std::string> before = textsBut(tab.form(), f.field);
                tab.user.click(f.command);
                EXPECT_EQ(tab.host.messages, std::vector<std::string>{"Enter a number."});
                EXPECT_EQ(tab.host.focused, std::vector<int>{f.field});
                EXPECT_EQ(tab.text(f.field), text);
                EXPECT_EQ(textsBut(tab.form(), f.field), before);
                EXPECT_TRUE(tab.host.graphs.empty());
                EXPECT_TRUE(tab.host.saveRequests.empty());
            };
            if (f.rl) {
                RlTab tab;
                check(tab);
            } else {
                RcTab tab;
                check(tab);
            }
        }
    }
}

TEST(RcRlModels, ValuesTypedAsEngineersWriteThemAreReadInTheUnitShown) {
    // The text typed, the unit radios or combos as they stand, and the field
    // as the command writes it back in its own unit.
    const struct {
        const char* name;
        bool rl;
        std::vector<int> unitClicks;  // radios clicked first
        int field;
        // A number with a prefix has a fixed size whatever unit is selected, and only then is it
        // expressed in that unit: 4.7kΩ is 4700 Om, and with MOm selected the field shows 0.0047.
        // Case matters: 2m is 0.002 Om, while 1M5 is 1500 kOm. A number without a prefix is taken
        // in the unit shown.
        const char* typed;
        int command;
        // Inputs are written back with far more than the four digits of results. The arithmetic
        // case gives 1591.549 Hz and stays as 1.59154943091895 in the kHz field, so that rewriting
        // a typed value does not visibly round it.
        const char* shown;
    } cases[] = {
        {"4k7 in kOm", false, {}, rc_ids::kR, "4k7", rc_ids::kCalculate, "4.7"},
        {"4k7 in Om", false, {rc_ids::kROhm}, rc_ids::kR, "4k7", rc_ids::kCalculate, "4700"},
        {"4.7kOhm in MOm", false, {rc_ids::kRMegaOhm}, rc_ids::kR, "4.7kΩ", rc_ids::kCalculate, "0.0047"},
        {"decimal comma", false, {}, rc_ids::kR, "4,7", rc_ids::kCalculate, "4.7"},
        {"R47", false, {rc_ids::kROhm}, rc_ids::kR, "R47", rc_ids::kCalculate, "0.47"},
        {"2m in a resistance is milliohms", false, {rc_ids::kROhm}, rc_ids::kR, "2m", rc_ids::kCalculate, "0.002"},
        {"100n in nF", false, {}, rc_ids::kC, "100n", rc_ids::kCalculate, "100"},
        {"0.1u in nF", false, {}, rc_ids::kC, "0.1u", rc_ids::kCalculate, "100"},
        {"100nF in uF", false, {rc_ids::kCMicro}, rc_ids::kC, "100nF", rc_ids::kCalculate, "0.1"},
        {"10kHz in Hz", false, {rc_ids::kFHertz}, rc_ids::kPointFrequency, "10kHz", rc_ids::kPointCalculate, "10000"},
        {"arithmetic", false, {}, rc_ids::kPointFrequency, "1/(2*pi*1k*100n)", rc_ids::kPointCalculate,
         "1.59154943091895"},
        {"2*4k7", false, {rc_ids::kROhm}, rc_ids::kR, "2*4k7", rc_ids::kCalculate, "9400"},
        {"charge T 1m in seconds", false, {}, charge_ids::kT, "1m", charge_ids::kCalculate, "0.001"},
        {"charge I 2.2u in A", false, {}, charge_ids::kI, "2.2u", charge_ids::kCalculate, "2.2e-006"},
        {"charge C 4n7 in nF", false, {}, charge_ids::kC, "4n7", charge_ids::kCalculate, "4.7"},
        {"RL L 1m in G", true, {}, rl_ids::kL, "1m", rl_ids::kCalculate, "0.001"},
        {"RL R 1M5 in kOm", true, {rl_ids::kRKiloOhm}, rl_ids::kR, "1M5", rl_ids::kCalculate, "1500"},
        {"RL rise U 3.3V in V", true, {}, rise_ids::kU, "3.3V", rise_ids::kCalculate, "3.3"},
        {"RL rise R 4.7 кОм in Om", true, {}, rise_ids::kR, "4.7 кОм", rise_ids::kCalculate, "4700"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = [&](auto& tab) {
            for (int radio : c.unitClicks) tab.user.click(radio);
            // The resistor field of the rise calculator is off in the voltage mode and would not
            // be read there. The test of c.rl keeps RC cases out, since their ids come from other
            // lists and a rise id means nothing to that model.
            if (c.field == rise_ids::kR && c.rl) tab.user.click(rise_ids::kThroughResistor);
            tab.user.set(c.field, c.typed);
            tab.user.click(c.command);
            EXPECT_TRUE(tab.host.messages.empty());
            EXPECT_EQ(tab.text(c.field), c.shown);
        };
        if (c.rl) {
            RlTab tab;
            run(tab);
        } else {
            RcTab tab;
            run(tab);
        }
    }
}

TEST(RcRlModels, TheNumberOfPointsTakesWholeNumbersOnly) {
    const struct {
        const char* typed;
        std::vector<std::string> messages;
        // Zero stands for a refused text: no graph is drawn and the focus goes to the field.
        size_t points;
    } cases[] = {
        {"1k", {}, 1000},
        {"2*50", {}, 100},
        {"2.5", {"Enter an integer."}, 0},
        {"20k", {"Enter an integer between 2 and 10000."}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RcTab tab;
        tab.user.set(rc_ids::kPoints, c.typed);
        // The text is evaluated before it is judged: 1k and 2*50 become 1000 and 100 and pass, 2.5
        // fails as not whole, and 20k becomes 20000 and fails the upper limit with a message of
        // its own.
        tab.user.click(rc_ids::kShowGraph);
        EXPECT_EQ(tab.host.messages, c.messages);
        if (c.points == 0) {
            EXPECT_TRUE(tab.host.graphs.empty());
            EXPECT_EQ(tab.host.focused, std::vector<int>{rc_ids::kPoints});
        } else {
            ASSERT_EQ(tab.host.graphs.size(), 1u);
            EXPECT_EQ(tab.host.graphs[0].x.size(), c.points);
        }
    }
}

TEST(RcRlModels, NoResultOutlivesTheNetworkOrTheUnknownItWasComputedFor) {
    RcTab tab;
    tab.user.click(rc_ids::kPointCalculate);
    const std::string reactance = tab.text(rc_ids::kPointReactance);
    // Makes sure a real result stood there; otherwise the check for the mark after the change of
    // network would pass without proving anything.
    ASSERT_NE(tab.text(rc_ids::kPointMagnitude), "--");
    // The twin-T does not have the integrator's |U1| and phase; |XC| is the capacitor's.
    tab.user.click(rc_ids::kTwinT);
    EXPECT_EQ(tab.text(rc_ids::kPointMagnitude), "--");
    EXPECT_EQ(tab.text(rc_ids::kPointPhase), "--");
    // The reactance 1 / (2 pi f C) does not depend on the network, so it is still correct and is
    // kept.
    EXPECT_EQ(tab.text(rc_ids::kPointReactance), reactance);
    // A calculation of something else keeps the mark; the point calculation replaces it.
    tab.user.click(rc_ids::kCalculate);
    EXPECT_EQ(tab.text(rc_ids::kPointMagnitude), "--");
    EXPECT_TRUE(tab.host.messages.empty());
    tab.user.click(rc_ids::kPointCalculate);
    EXPECT_NE(tab.text(rc_ids::kPointMagnitude), "--");
    EXPECT_NE(tab.text(rc_ids::kPointPhase), "--");
    // Clicking the network in force again changes nothing.
    const std::string magnitude = tab.text(rc_ids::kPointMagnitude);
    tab.user.click(rc_ids::kTwinT);
    EXPECT_EQ(tab.text(rc_ids::kPointMagnitude), magnitude);

    // The new unknown shows the mark; the old one, now an input, keeps the value it was computed to.
    const std::string f = tab.text(rc_ids::kF);  // 159.2
    tab.user.click(rc_ids::kUnknownR);
    EXPECT_EQ(tab.text(rc_ids::kR), "--");
    EXPECT_EQ(tab.text(rc_ids::kF), f);
    // The point needs R although its field shows the mark. The model works with the value it still
    // holds, and the mark is neither read as a number nor reported as a bad text.
    tab.user.click(rc_ids::kPointCalculate);
    EXPECT_EQ(tab.text(rc_ids::kR), "--");
    // An input that showed the mark shows its value again when it is an input once more.
    tab.user.click(rc_ids::kUnknownF);
    // R was never computed while it was the unknown, so the value that returns is the original
    // input 1.
    EXPECT_EQ(tab.text(rc_ids::kR), "1");
    EXPECT_EQ(tab.text(rc_ids::kF), "--");
    tab.user.click(rc_ids::kCalculate);
    EXPECT_EQ(tab.text(rc_ids::kF), "159.2");
    EXPECT_TRUE(tab.host.messages.empty());

    RlTab rl;
    rl.user.click(rl_ids::kPointCalculate);
    EXPECT_EQ(rl.text(rl_ids::kPointReactance), "6.283");  // 2 pi 1 Hz 1 G in Om
    rl.user.click(rl_ids::kDifferentiating);
    EXPECT_EQ(rl.text(rl_ids::kPointMagnitude), "--");
    EXPECT_EQ(rl.text(rl_ids::kPointPhase), "--");
    EXPECT_EQ(rl.text(rl_ids::kPointReactance), "6.283");
    rl.user.click(rl_ids::kUnknownL);
    EXPECT_EQ(rl.text(rl_ids::kL), "--");
}

TEST(RcRlModels, TheTransientResultOfAnotherTypeOrModeIsNotShown) {
    using namespace charge_ids;
    RcTab tab;
    tab.user.click(kCalculate);
    EXPECT_EQ(tab.text(kDU), "1e-009");
    // Through the resistor dU is computed otherwise: the mark until the next calculation.
    tab.user.click(kThroughResistor);
    EXPECT_EQ(tab.text(kDU), "--");
    tab.user.click(kCalculate);
    // Through the resistor dU = U0 (1 - exp(-T / (R C))): with 1 V, 1 us and a time constant of 1
    // ms that is 1 - exp(-0.001) = 0.0009995 V.
    EXPECT_EQ(tab.text(kDU), "0.0009995");
    // Type 1 computes T: dU is an input again and keeps its text.
    tab.user.select(kType, 1);
    EXPECT_EQ(tab.text(kT), "--");
    EXPECT_EQ(tab.text(kDU), "0.0009995");
    // Back to type 0: T is an input and shows its value instead of the mark.
    tab.user.select(kType, 0);
    EXPECT_EQ(tab.text(kT), "1e-006");
    EXPECT_EQ(tab.text(kDU), "--");
    EXPECT_TRUE(tab.host.messages.empty());

    using namespace rise_ids;
    RlTab rl;
    rl.user.click(rise_ids::kCalculate);
    rl.user.select(rise_ids::kType, 4);
    EXPECT_EQ(rl.text(rise_ids::kL), "--");
    // dI was computed as U T / L = 1 and becomes an input for type 4, so it keeps its number,
    // while L takes the mark as the new result.
    EXPECT_EQ(rl.text(rise_ids::kDI), "1");
}

TEST(RcRlModels, TheTransientCalculatorsCheckOnlyTheValuesTheTypeAndModeRead) {
    // -5 typed while a field was an input stays in it when the mode disables it.
    {
        using namespace charge_ids;
        RcTab tab;
        tab.user.click(kThroughResistor);
        tab.user.set(kR, "-5");
        tab.user.click(kCalculate);
        // The resistor mode reads R, so here the negative value is refused. This proves that the
        // -5 really is in the field before the mode is changed.
        EXPECT_EQ(tab.host.messages, std::vector<std::string>{"Не положительное значение переменной"});
        tab.host.messages.clear();
        tab.user.click(kByCurrent);
        ASSERT_FALSE(tab.form().enabled(kR));
        tab.user.click(kCalculate);
        EXPECT_TRUE(tab.host.messages.empty());
        EXPECT_EQ(tab.text(kDU), "1e-009");
        // The calculation that skips R must not tidy it up either: the typed text is still there
        // if the user returns to the resistor mode.
        EXPECT_EQ(tab.text(kR), "-5");
    }
    {
        using namespace rise_ids;
        RlTab tab;
        tab.user.click(kThroughResistor);
        tab.user.set(kR, "-5");
        // The switch itself goes through with -5 in the field: changing the mode only needs texts
        // that are numbers, and the sign is checked by the calculation for the values it uses.
        tab.user.click(kByVoltage);
        tab.user.click(kCalculate);
        EXPECT_TRUE(tab.host.messages.empty());
        EXPECT_EQ(tab.text(kDI), "1");  // U T / L
    }
}

TEST(RiseCalculator, RefusesAnUnreachableRiseAndTheWrongMode) {
    using namespace rise_ids;
    RlTab tab;  // 1 G, 1 Om, 1 A, 1 V, 1 s: R dI = U
    tab.user.select(kType, 1);
    tab.user.click(kThroughResistor);
    // Through the resistor the current only approaches U / R = 1 A. A rise of exactly 1 A would
    // take the logarithm of 0, an infinite time, and is refused.
    tab.user.click(kCalculate);
    tab.user.select(kType, 3);
    // Type 3 belongs to the voltage mode and type 2, below, to the resistor mode. Each is
    // calculated in the other one, and the messages are compared together at the end, in the order
    // of the three clicks.
    tab.user.click(kCalculate);
    tab.user.select(kType, 2);
    tab.user.click(kByVoltage);
    tab.user.click(kCalculate);
    EXPECT_EQ(tab.host.messages, (std::vector<std::string>{"Недостижимое условие:I>=U/R", "Ошибка выбора режима",
                                                           "Ошибка выбора режима"}));
    // Half the final current: T = -ln(1/2) L / R = 0.6931 s.
    tab.user.set(kDI, "0.5");
    tab.user.select(kType, 1);
    tab.user.click(kThroughResistor);
    tab.user.click(kCalculate);
    EXPECT_EQ(tab.text(kT), "0.6931");
}

}  // namespace
