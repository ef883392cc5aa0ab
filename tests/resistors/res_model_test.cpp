// The resistor tab's model driven as a user drives the page: typed texts in,
// shown texts out, with the -1 results, the read-only states of the modes and
// the noise calculator's refusals.
#include "resistors/res_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/text_parse.h"
#include "support/fake_page_host.h"
#include "support/model_driver.h"

namespace {

using namespace qv::resistors::res_ids;
using qv::resistors::ResModel;

const std::vector<int> kSerParRadios = {kSerParMode0, kSerParMode1, kSerParMode2};
const std::vector<int> kOhmRadios = {kOhmMode0, kOhmMode1, kOhmMode2, kOhmMode3, kOhmMode4, kOhmMode5};

class ResModelTest : public ::testing::Test {
protected:
    ResModelTest() : model(host), user(model, {kSerParRadios, kOhmRadios}) { model.initDialog(); }

    const std::string& text(int id) { return model.form().text(id); }
    void type(const std::map<int, std::string>& texts) {
        for (const auto& [id, t] : texts) user.set(id, t);
    }
    void expectTexts(const std::map<int, std::string>& texts) {
        for (const auto& [id, t] : texts) EXPECT_EQ(text(id), t) << "field " << id;
    }

    qv::testing::FakePageHost host;
    ResModel model;
    qv::testing::ModelDriver user;
};

TEST_F(ResModelTest, OpensWithItsInitialValuesAndModes) {
    expectTexts({{kSerParR1, "1"}, {kSerParR2, "1"}, {kSerParRser, "0"}, {kSerParRpar, "0"},
                 {kTriangleR1, "1"}, {kTriangleR3, "1"}, {kStarR2, "1"}, {kResistance, "1"}, {kConductance, "0"},
                 {kOhmR, "1"}, {kOhmPow, "1"}, {kNoiseR, "1"}, {kNoiseT, "20"}, {kNoiseBand, "10"},
                 {kNoiseVoltage, "-"}, {kNoiseCurrent, "-"}});
    EXPECT_EQ(model.form().radioIndex(kSerParRadios), 0);
    EXPECT_EQ(model.form().radioIndex(kOhmRadios), 0);
    EXPECT_EQ(model.form()[kNoiseRUnit].items, (std::vector<std::string>{"мОм", "Ом", "кОм", "МОм", "ГОм"}));
    EXPECT_EQ(model.form()[kNoiseTScale].items, (std::vector<std::string>{"Цельсия", "Кельвина"}));
    EXPECT_EQ(model.form()[kNoiseBandUnit].items, (std::vector<std::string>{"Гц", "кГц", "МГц", "ГГц"}));
    EXPECT_EQ(model.form().selection(kNoiseRUnit), 1);
    EXPECT_EQ(model.form().selection(kNoiseTScale), 0);
    EXPECT_EQ(model.form().selection(kNoiseBandUnit), 0);
    for (int id : {kConductance, kNoiseVoltage, kNoiseCurrent}) EXPECT_TRUE(model.form().readOnly(id)) << id;
}

TEST_F(ResModelTest, SeriesAndParallelByMode) {
    struct Case {
        int radio;
        std::map<int, std::string> typed;
        std::map<int, std::string> shown;
    };
    const Case cases[] = {
        {kSerParMode0, {{kSerParR1, "1000"}, {kSerParR2, "1000"}}, {{kSerParRser, "2000"}, {kSerParRpar, "500"}}},
        {kSerParMode0, {{kSerParR1, "3"}, {kSerParR2, "6"}}, {{kSerParRser, "9"}, {kSerParRpar, "2"}}},
        // No parallel value without a positive sum; the series sum is still written.
        {kSerParMode0, {{kSerParR1, "0"}, {kSerParR2, "0"}}, {{kSerParRser, "0"}, {kSerParRpar, "-1"}}},
        {kSerParMode0, {{kSerParR1, "-5"}, {kSerParR2, "2"}}, {{kSerParRser, "-3"}, {kSerParRpar, "-1"}}},
        {kSerParMode1, {{kSerParR1, "300"}, {kSerParRser, "1000"}}, {{kSerParR2, "700"}}},
        {kSerParMode1, {{kSerParR1, "300"}, {kSerParRser, "300"}}, {{kSerParR2, "-1"}}},
        {kSerParMode2, {{kSerParR1, "300"}, {kSerParRpar, "200"}}, {{kSerParR2, "600"}}},
        {kSerParMode2, {{kSerParR1, "300"}, {kSerParRpar, "300"}}, {{kSerParR2, "-1"}}},
        {kSerParMode2, {{kSerParR1, "100"}, {kSerParRpar, "33.33"}}, {{kSerParR2, "49.99"}}},
    };
    for (const Case& c : cases) {
        user.click(c.radio);
        type(c.typed);
        user.click(kSerParCalculate);
        expectTexts(c.shown);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ResModelTest, SeriesAndParallelModesChooseTheEditableFields) {
    // R2, Rser, Rpar editable by mode; R1 always editable.
    const std::map<int, std::vector<bool>> editable = {
        {kSerParMode0, {true, false, false}},
        {kSerParMode1, {false, true, false}},
        {kSerParMode2, {false, false, true}},
    };
    for (int radio : {kSerParMode1, kSerParMode2, kSerParMode0, kSerParMode2}) {
        user.click(radio);
        const std::vector<bool>& e = editable.at(radio);
        EXPECT_FALSE(model.form().readOnly(kSerParR1)) << radio;
        EXPECT_EQ(!model.form().readOnly(kSerParR2), e[0]) << radio;
        EXPECT_EQ(!model.form().readOnly(kSerParRser), e[1]) << radio;
        EXPECT_EQ(!model.form().readOnly(kSerParRpar), e[2]) << radio;
    }
}

TEST_F(ResModelTest, TriangleToStarAndBackThroughTheFourDigitDisplay) {
    type({{kTriangleR1, "10"}, {kTriangleR2, "20"}, {kTriangleR3, "30"}});
    user.click(kDeltaToStar);
    expectTexts({{kStarR1, "5"}, {kStarR2, "3.333"}, {kStarR3, "10"}});
    // The triangle is typed over, then taken back from the star as shown.
    type({{kTriangleR1, "0"}, {kTriangleR2, "0"}, {kTriangleR3, "0"}});
    // P = 5 * 3.333 + 10 * 5 + 10 * 3.333 = 99.995: the triangle comes back to
    // within the rounding of the shown star (R1 = 9.9995 sits on a rounding tie).
    user.click(kStarToDelta);
    EXPECT_NEAR(qv::readDouble(text(kTriangleR1)), 10, 0.001);
    expectTexts({{kTriangleR2, "20"}, {kTriangleR3, "30"}});

    type({{kTriangleR1, "0"}, {kTriangleR2, "0"}, {kTriangleR3, "0"}});
    user.click(kDeltaToStar);
    expectTexts({{kStarR1, "-1"}, {kStarR2, "-1"}, {kStarR3, "-1"}});
    // No star resistor is positive, so no triangle resistor can be computed.
    user.click(kStarToDelta);
    expectTexts({{kTriangleR1, "-1"}, {kTriangleR2, "-1"}, {kTriangleR3, "-1"}});
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ResModelTest, ConductanceOfAResistance) {
    const std::map<std::string, std::string> cases = {
        {"1000", "0.001"}, {"4", "0.25"}, {"3", "0.3333"}, {"0", "-1"}, {"-2", "-1"}, {"1e-9", "1e+009"}};
    for (const auto& [typed, shown] : cases) {
        user.set(kResistance, typed);
        user.click(kConductanceCalculate);
        EXPECT_EQ(text(kConductance), shown) << typed;
    }
}

TEST_F(ResModelTest, OhmsLawAndPowerInEachDirection) {
    struct Case {
        int radio;
        std::map<int, std::string> typed;  // R, U, I, Pow as needed
        std::map<int, std::string> shown;
    };
    const Case cases[] = {
        {kOhmMode0, {{kOhmU, "10"}, {kOhmI, "2"}}, {{kOhmR, "5"}, {kOhmPow, "20"}}},
        {kOhmMode0, {{kOhmU, "10"}, {kOhmI, "0"}}, {{kOhmR, "-1"}, {kOhmPow, "-1"}}},
        {kOhmMode0, {{kOhmU, "-10"}, {kOhmI, "2"}}, {{kOhmR, "-1"}, {kOhmPow, "-1"}}},
        // A negative voltage is allowed when R and U are given.
        {kOhmMode1, {{kOhmR, "10"}, {kOhmU, "-5"}}, {{kOhmI, "-0.5"}, {kOhmPow, "2.5"}}},
        {kOhmMode1, {{kOhmR, "3"}, {kOhmU, "1"}}, {{kOhmI, "0.3333"}, {kOhmPow, "0.3333"}}},
        {kOhmMode1, {{kOhmR, "0"}, {kOhmU, "5"}}, {{kOhmI, "-1"}, {kOhmPow, "-1"}}},
        {kOhmMode2, {{kOhmR, "10"}, {kOhmI, "0.5"}}, {{kOhmU, "5"}, {kOhmPow, "2.5"}}},
        {kOhmMode2, {{kOhmR, "10"}, {kOhmI, "-0.5"}}, {{kOhmU, "-1"}, {kOhmPow, "-1"}}},
        {kOhmMode3, {{kOhmR, "100"}, {kOhmPow, "1"}}, {{kOhmU, "10"}, {kOhmI, "0.1"}}},
        {kOhmMode3, {{kOhmR, "100"}, {kOhmPow, "0"}}, {{kOhmU, "-1"}, {kOhmI, "-1"}}},
        {kOhmMode4, {{kOhmPow, "2"}, {kOhmU, "10"}}, {{kOhmR, "50"}, {kOhmI, "0.2"}}},
        {kOhmMode4, {{kOhmPow, "2"}, {kOhmU, "0"}}, {{kOhmR, "-1"}, {kOhmI, "-1"}}},
        {kOhmMode5, {{kOhmPow, "8"}, {kOhmI, "2"}}, {{kOhmU, "4"}, {kOhmR, "2"}}},
        {kOhmMode5, {{kOhmPow, "-8"}, {kOhmI, "2"}}, {{kOhmU, "-1"}, {kOhmR, "-1"}}},
    };
    for (const Case& c : cases) {
        user.click(c.radio);
        type(c.typed);
        user.click(kOhmCalculate);
        expectTexts(c.shown);
        expectTexts(c.typed);  // the inputs stay as typed
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ResModelTest, OhmModesLeaveOnlyTheirInputsEditable) {
    // R, U, I, Pow editable by mode.
    const std::map<int, std::vector<bool>> editable = {
        {kOhmMode0, {false, true, true, false}}, {kOhmMode1, {true, true, false, false}},
        {kOhmMode2, {true, false, true, false}}, {kOhmMode3, {true, false, false, true}},
        {kOhmMode4, {false, true, false, true}}, {kOhmMode5, {false, false, true, true}},
    };
    const int fields[] = {kOhmR, kOhmU, kOhmI, kOhmPow};
    for (int radio : {kOhmMode5, kOhmMode1, kOhmMode4, kOhmMode2, kOhmMode3, kOhmMode0}) {
        user.click(radio);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(!model.form().readOnly(fields[i]), editable.at(radio)[i]) << radio << " field " << fields[i];
    }
}

TEST_F(ResModelTest, EveryCommandReadsAndRewritesTheWholePage) {
    // A self-formatted field is written back with four digits by any calculator's command.
    type({{kSerParR1, "1234567"}, {kStarR3, "2.5e-7"}});
    user.click(kConductanceCalculate);
    expectTexts({{kSerParR1, "1.235e+006"}, {kStarR3, "2.5e-007"}});
    EXPECT_TRUE(host.messages.empty());

    // A noise field that is not a number stops every calculator before it computes.
    user.set(kNoiseBand, "ten");
    type({{kSerParR1, "100"}, {kSerParR2, "100"}});
    user.click(kSerParCalculate);
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Enter a number."}));
    EXPECT_EQ(host.focused, (std::vector<int>{kNoiseBand}));
    expectTexts({{kSerParRser, "0"}, {kSerParRpar, "0"}});
}

// A text the reader does not take whole is refused in every editable number
// field, the self-formatted ones included: the command stops at that field
// with the message, the field gets the focus, and no field changes.
TEST_F(ResModelTest, TextThatIsNotANumberStopsTheCommandAndChangesNothing) {
    struct Case {
        int field;
        int command;
    };
    const Case fields[] = {{kSerParR1, kSerParCalculate}, {kTriangleR2, kDeltaToStar}, {kStarR3, kStarToDelta},
                           {kResistance, kConductanceCalculate}, {kOhmU, kOhmCalculate}, {kNoiseR, kNoiseCalculate},
                           {kNoiseBand, kSerParCalculate}};
    for (const Case& c : fields) {
        for (const char* typed : {"abc", "4,7,1", "1e309", "", "2.5e-7x", "1.2.3"}) {
            SCOPED_TRACE(::testing::Message() << c.field << " \"" << typed << "\"");
            qv::testing::FakePageHost h;
            ResModel m(h);
            m.initDialog();
            qv::testing::ModelDriver u(m, {kSerParRadios, kOhmRadios});
            u.set(kSerParR2, "7");
            u.set(c.field, typed);
            const auto before = m.form().controls();
            u.click(c.command);
            EXPECT_EQ(h.messages, (std::vector<std::string>{"Enter a number."}));
            EXPECT_EQ(h.focused, (std::vector<int>{c.field}));
            for (const auto& [id, control] : before) EXPECT_EQ(m.form().text(id), control.text) << id;
        }
    }
}

// Values as engineers type them, read in the unit each field is shown in.
TEST_F(ResModelTest, EngineeringEntryIsReadInTheUnitOfTheField) {
    struct Case {
        const char* name;
        std::map<int, std::string> typed;
        std::map<int, int> units;  // selector, item
        int command;
        std::map<int, std::string> shown;
    };
    const Case cases[] = {
        {"decimal comma and a prefix", {{kSerParR1, "4,7"}, {kSerParR2, "1k"}}, {}, kSerParCalculate,
         {{kSerParR1, "4.7"}, {kSerParR2, "1000"}, {kSerParRser, "1005"}, {kSerParRpar, "4.678"}}},
        {"letter as the point, typed ohms", {{kSerParR1, "4k7"}, {kSerParR2, "2.2kΩ"}}, {}, kSerParCalculate,
         {{kSerParR1, "4700"}, {kSerParR2, "2200"}, {kSerParRser, "6900"}}},
        {"m in a resistance field is milli", {{kResistance, "2m"}}, {}, kConductanceCalculate,
         {{kResistance, "0.002"}, {kConductance, "500"}}},
        {"arithmetic", {{kOhmU, "1/(2*pi*1k*100n)"}, {kOhmI, "2*4m7"}}, {}, kOhmCalculate,
         {{kOhmU, "1592"}, {kOhmI, "0.0094"}}},
        {"typed units of the label's quantity", {{kOhmU, "3.3 mV"}, {kOhmI, "10mA"}}, {}, kOhmCalculate,
         {{kOhmU, "0.0033"}, {kOhmI, "0.01"}, {kOhmR, "0.33"}}},
        {"4k7 where the selector shows кОм", {{kNoiseR, "4k7"}}, {{kNoiseRUnit, 2}}, kNoiseCalculate,
         {{kNoiseR, "4.7"}}},
        {"4k7 where the selector shows Ом", {{kNoiseR, "4k7"}}, {{kNoiseRUnit, 1}}, kNoiseCalculate,
         {{kNoiseR, "4700"}}},
        {"a bandwidth in hertz into a kHz selector", {{kNoiseBand, "500Hz"}}, {{kNoiseBandUnit, 1}}, kNoiseCalculate,
         {{kNoiseBand, "0.5"}}},
        {"a temperature in kelvin", {{kNoiseT, "300K"}}, {{kNoiseTScale, 1}}, kNoiseCalculate, {{kNoiseT, "300"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::testing::FakePageHost h;
        ResModel m(h);
        m.initDialog();
        qv::testing::ModelDriver u(m, {kSerParRadios, kOhmRadios});
        for (const auto& [id, item] : c.units) m.form().setSelection(id, item);
        for (const auto& [id, t] : c.typed) u.set(id, t);
        u.click(c.command);
        EXPECT_TRUE(h.messages.empty());
        for (const auto& [id, t] : c.shown) EXPECT_EQ(m.form().text(id), t) << id;
    }
}

// After a mode change, the results of the new mode show "--" until its
// calculation; fields that are inputs in it keep their text. Clicking the
// mode already in force changes nothing.
TEST_F(ResModelTest, ResultsOfANewModeWaitForItsCalculation) {
    type({{kSerParR1, "300"}, {kSerParR2, "600"}});
    user.click(kSerParCalculate);
    expectTexts({{kSerParRser, "900"}, {kSerParRpar, "200"}});
    user.click(kSerParMode0);
    expectTexts({{kSerParRser, "900"}, {kSerParRpar, "200"}});

    user.click(kSerParMode1);  // R1, Rser -> R2: Rser is typed now, R2 and Rpar wait
    expectTexts({{kSerParR1, "300"}, {kSerParRser, "900"}, {kSerParR2, "--"}, {kSerParRpar, "--"}});
    user.click(kConductanceCalculate);  // another calculator rewrites the page, the marks stay
    expectTexts({{kSerParR2, "--"}, {kSerParRpar, "--"}});
    user.set(kSerParRser, "1000");
    user.click(kSerParCalculate);  // R2 is computed; Rpar is no result of this mode
    expectTexts({{kSerParR2, "700"}, {kSerParRpar, "--"}});
    EXPECT_TRUE(host.messages.empty());

    user.click(kSerParMode0);  // R2 typed again, with the value computed
    expectTexts({{kSerParR2, "700"}, {kSerParRser, "--"}, {kSerParRpar, "--"}});
    user.click(kSerParCalculate);
    expectTexts({{kSerParRser, "1000"}, {kSerParRpar, "210"}});

    // Ohm's law: the two outputs of each new mode wait.
    type({{kOhmU, "10"}, {kOhmI, "2"}});
    user.click(kOhmCalculate);
    expectTexts({{kOhmR, "5"}, {kOhmPow, "20"}});
    user.click(kOhmMode3);  // R, Pow -> U, I
    expectTexts({{kOhmR, "5"}, {kOhmPow, "20"}, {kOhmU, "--"}, {kOhmI, "--"}});
    user.click(kOhmCalculate);
    expectTexts({{kOhmU, "10"}, {kOhmI, "2"}});
    // The series-parallel marks are not touched by the Ohm's-law mode.
    user.click(kSerParMode2);
    user.click(kOhmMode0);
    expectTexts({{kSerParR2, "--"}, {kSerParRser, "--"}, {kOhmR, "--"}, {kOhmPow, "--"}, {kOhmU, "10"}});
}

TEST_F(ResModelTest, ThermalNoiseOfTheTabsExampleInEveryUnitSpelling) {
    struct Case {
        const char* r;
        int rUnit;
        const char* t;
        int tScale;
        const char* band;
        int bandUnit;
    };
    // 1 kOhm at 20 degrees Celsius (293 K) over 10 kHz: 4.0225e-7 V and 4.0225e-10 A.
    const Case cases[] = {
        {"1", 2, "20", 0, "10", 1},
        {"1000", 1, "293", 1, "10000", 0},
        {"1000000", 0, "20", 0, "0.01", 2},
        {"0.001", 3, "293", 1, "1e-5", 3},
        {"1e-6", 4, "20", 0, "10", 1},
    };
    for (const Case& c : cases) {
        type({{kNoiseR, c.r}, {kNoiseT, c.t}, {kNoiseBand, c.band}, {kNoiseVoltage, ""}, {kNoiseCurrent, ""}});
        user.select(kNoiseRUnit, c.rUnit);
        user.select(kNoiseTScale, c.tScale);
        user.select(kNoiseBandUnit, c.bandUnit);
        user.click(kNoiseCalculate);
        expectTexts({{kNoiseVoltage, "402.25 нВ"}, {kNoiseCurrent, "402.25 пА"}});
    }
    // 1 MOhm at 300 K over 1 MHz: U = sqrt(4 k T R df) = 1.2871e-4 V, I = 1.2871e-10 A.
    type({{kNoiseR, "1"}, {kNoiseT, "300"}, {kNoiseBand, "1"}});
    user.select(kNoiseRUnit, 3);
    user.select(kNoiseTScale, 1);
    user.select(kNoiseBandUnit, 2);
    user.click(kNoiseCalculate);
    expectTexts({{kNoiseVoltage, "128.71 мкВ"}, {kNoiseCurrent, "128.71 пА"}});
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ResModelTest, NoiseRefusesNonPositiveResistanceBandwidthAndAbsoluteTemperature) {
    struct Case {
        const char* r;
        const char* t;
        int tScale;
        const char* band;
    };
    const Case cases[] = {
        {"0", "20", 0, "10"},
        {"-1", "20", 0, "10"},
        {"1", "20", 0, "0"},
        {"1", "20", 0, "-10"},
        // At and below absolute zero: 0 K, -273 degrees Celsius (0 K with the
        // tab's offset of 273), and colder.
        {"1", "0", 1, "10"},
        {"1", "-4", 1, "10"},
        {"1", "-273", 0, "10"},
        {"1", "-300", 0, "10"},
    };
    user.click(kNoiseCalculate);
    const std::string voltage = text(kNoiseVoltage), current = text(kNoiseCurrent);
    ASSERT_EQ(voltage, "402.25 пВ");  // 1 Ohm, 293 K, 10 Hz: 4.0225e-10 V
    for (const Case& c : cases) {
        host.messages.clear();
        type({{kNoiseR, c.r}, {kNoiseT, c.t}, {kNoiseBand, c.band}});
        user.select(kNoiseTScale, c.tScale);
        user.click(kNoiseCalculate);
        EXPECT_EQ(host.messages, (std::vector<std::string>{"Error Data"})) << c.r << " " << c.t << " " << c.band;
        EXPECT_EQ(text(kNoiseVoltage), voltage);
        EXPECT_EQ(text(kNoiseCurrent), current);
        EXPECT_EQ(text(kNoiseT), c.t);  // nothing is written back
    }
    // Just above absolute zero the noise is computed.
    host.messages.clear();
    type({{kNoiseR, "1"}, {kNoiseT, "-272"}, {kNoiseBand, "10"}});
    user.select(kNoiseTScale, 0);
    user.click(kNoiseCalculate);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kNoiseVoltage), " 23.50 пВ");  // sqrt(4 k 1 K 1 Ohm 10 Hz) = 2.35e-11 V
}

TEST_F(ResModelTest, NoiseBeyondTheRangeOfDoublesIsShownNotRefused) {
    // 1e308 GOhm is beyond the largest double: the noise voltage is infinite
    // and the current not a number; both are shown as such.
    type({{kNoiseR, "1e308"}, {kNoiseT, "20"}, {kNoiseBand, "10"}});
    user.select(kNoiseRUnit, 4);
    user.click(kNoiseCalculate);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kNoiseVoltage), "   inf В");
    EXPECT_NE(text(kNoiseCurrent).find("nan А"), std::string::npos) << text(kNoiseCurrent);
    // The smallest double as a resistance: the voltage underflows to 0.
    type({{kNoiseR, "4.9e-324"}});
    user.select(kNoiseRUnit, 1);
    user.select(kNoiseBandUnit, 0);
    type({{kNoiseBand, "1e-300"}});
    user.click(kNoiseCalculate);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kNoiseVoltage), "  0.00 фВ");
}

TEST_F(ResModelTest, ButtonsOpenTheFormulasAndTheColourChart) {
    user.click(kFormulas);
    user.click(kColourCode);
    EXPECT_EQ(host.formulas, (std::vector<int>{149}));
    EXPECT_EQ(host.colourCodes, 1);
}

}  // namespace
