/*
 * Checks a wire calculator by acting on it as a user would and comparing what its form then holds.
 * Input goes through a ModelDriver, which types texts, picks combo items and clicks, while a
 * FakePageHost collects the messages, focus requests and formula requests that the model sends
 * out. Tests that run independent sequences build their own host and model inside the loop; the
 * others reuse the fixture's page, so later steps see the texts left by earlier ones. Most
 * expected numbers start from copper at 20 C: 1 m of 1 mm diameter is 1.75e-8 / 0.7854e-6 =
 * 0.02228 Ohm.
 */
#include "resistors/wire_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/text_parse.h"
#include "support/fake_page_host.h"
#include "support/model_driver.h"

namespace {

using namespace qv::resistors;
using namespace qv::resistors::wire_ids;

// The position in this list is the radio index: 0 is the given current, 1 the voltage, 2 the
// power. The test tables store these positions in their given member, so reordering the list
// changes what those rows mean.
const std::vector<int> kGivenRadios = {kGivenCurrent, kGivenVoltage, kGivenPower};
const std::vector<int> kShownFields = {kCrossSection, kLength,  kResistance,  kMaxCurrent,     kCurrent,
                                       kVoltage,      kPower,   kPulseEnergy, kTemperatureRise};

// Unit combo items.
enum CrossItem { kDiameterMm, kDiameterInch, kAreaMm2, kAwg };
// Enumerators count from 0 in the order of the combo's items, so kM is 2. An item inserted in the
// selector has to be inserted here at the same place.
enum LengthItem { kMm, kCm, kM, kKm, kInch, kFoot };
enum ResistanceItem { kMilliOhm, kOhm, kKiloOhm, kMegaOhm };
enum PulseItem { kNs, kUs, kMs, kS };

// Googletest constructs a new fixture for each test, so no text, selection or recorded message
// carries over from one TEST_F to the next.
class WireModelTest : public ::testing::Test {
protected:
    // initDialog runs in the body, after host, model and user have been constructed, and fills the
    // form that the tests start from.
    WireModelTest() : model(host), user(model, {kGivenRadios}) { model.initDialog(); }

    qv::Form& form() { return model.form(); }
    const std::string& text(int id) { return form().text(id); }
    // Reads the number out of the shown text, so a comparison through it carries the rounding of
    // the display and needs a tolerance.
    double value(int id) { return qv::readDouble(text(id)); }
    // A command carries only the control's id, so the new check state has to be in the form before
    // command is called. The state is flipped, whatever it was: a caller that needs a particular
    // state compares first, as the read-only test does.
    void toggle(int id) {
        form().setCheck(id, form().check(id) ? 0 : 1);
        model.command(id);
    }
    std::map<int, std::string> texts() {
        std::map<int, std::string> all;
        for (const auto& [id, control] : form().controls()) all[id] = control.text;
        return all;
    }

    // Declaration order matters: model is constructed with host and user with model, and members
    // are constructed from top to bottom and destroyed in reverse.
    qv::testing::FakePageHost host;
    WireModel model;
    qv::testing::ModelDriver user;
};

TEST_F(WireModelTest, StartsWithOneMetreOfOneMillimetreCopper) {
    // Exact texts, padding included: the quantity fields are right-aligned to ten characters,
    // while temperature, current density and pulse duration are plain. The start resistance of 1
    // is not a result; this wire comes to 0.02228 Ohm once kCalculate is clicked.
    const std::map<int, std::string> expected = {
        {kCrossSection, "         1"}, {kLength, "         1"},       {kResistance, "         1"},
        {kTemperature, "20"},          {kCurrentDensity, "2"},         {kMaxCurrent, "         0"},
        {kCurrent, "         0"},      {kVoltage, "         0"},       {kPower, "         0"},
        {kPulseDuration, "1"},         {kPulseEnergy, "         0"},   {kTemperatureRise, "         0"},
    };
    for (const auto& [id, shown] : expected) EXPECT_EQ(text(id), shown) << id;
    const std::map<int, int> selections = {{kMaterial, 0},       {kCrossSectionKind, kDiameterMm}, {kLengthUnit, kM},
                                           {kResistanceUnit, kOhm}, {kPulseUnit, kS},          {kCalculationType, 0},
                                           {kDerivePair, 0}};
    for (const auto& [id, index] : selections) EXPECT_EQ(form().selection(id), index) << id;
    EXPECT_EQ(form().radioIndex(kGivenRadios), 0);
    EXPECT_EQ(form()[kMaterial].items.size(), 6u);
    EXPECT_EQ(form()[kMaterial].items[3], "Константан");
    EXPECT_EQ(form()[kCalculationType].items[2], "Сечение,Сопрот.->Длина");
    EXPECT_EQ(form()[kDerivePair].items[2], "Мощность,Напряжение");
    for (int id : {kMaxCurrent, kPulseEnergy, kTemperatureRise}) EXPECT_TRUE(form().readOnly(id)) << id;
}

TEST_F(WireModelTest, UnitChangesKeepTheQuantity) {
    struct Step {
        int combo;
        int item;
        int field;
        const char* shown;
    };
    // Each table is one sequence of choices on a fresh page.
    const std::vector<std::vector<Step>> sequences = {
        // 1 mm across is 0.7854 mm^2 and back 1 mm; AWG 18.2 (not rounded), which
        // is kept as shown: 10^(0.003915 / 19.86535) = 1.000454 mm = 0.039388 inch.
        {{kCrossSectionKind, kAreaMm2, kCrossSection, "    0.7854"},
         {kCrossSectionKind, kDiameterMm, kCrossSection, "         1"},
         {kCrossSectionKind, kAwg, kCrossSection, "      18.2"},
         {kCrossSectionKind, kDiameterInch, kCrossSection, "   0.03939"}},
        {{kCrossSectionKind, kDiameterInch, kCrossSection, "   0.03937"},
         {kCrossSectionKind, kDiameterMm, kCrossSection, "         1"}},
        // 1 m is 3.281 feet, 39.37 inches, 100 cm.
        {{kLengthUnit, kFoot, kLength, "     3.281"},
         {kLengthUnit, kInch, kLength, "     39.37"},
         {kLengthUnit, kCm, kLength, "       100"},
         {kLengthUnit, kKm, kLength, "     0.001"},
         {kLengthUnit, kMm, kLength, "      1000"}},
        // 1 Ohm is 1000 mOhm, 0.001 kOhm, 1e-06 MOhm.
        {{kResistanceUnit, kMilliOhm, kResistance, "      1000"},
         {kResistanceUnit, kKiloOhm, kResistance, "     0.001"},
         {kResistanceUnit, kMegaOhm, kResistance, "    1e-006"}},
    };
    // A new host and model for each sequence keep the rounding left by one chain of conversions
    // out of the next.
    for (const std::vector<Step>& steps : sequences) {
        qv::testing::FakePageHost freshHost;
        WireModel fresh(freshHost);
        fresh.initDialog();
        qv::testing::ModelDriver driver(fresh, {kGivenRadios});
        for (const Step& step : steps) {
            // Steps build on each other, so a conversion starts from what the previous one left.
            // For length, 39.37 inches x 2.54 = 99.9998 cm, which four digits show as 100.
            driver.select(step.combo, step.item);
            // The strings are compared whole, so the ten-character width and the three-digit
            // exponent of 1e-006 are part of the expectation.
            EXPECT_EQ(fresh.form().text(step.field), step.shown) << "combo " << step.combo << " item " << step.item;
        }
        EXPECT_TRUE(freshHost.messages.empty());
    }
}

// The maximum current is area times density, so it is refreshed when the cross-section is
// converted but not when another quantity is. It still shows its start value 0 after the density
// is typed and the length converted.
TEST_F(WireModelTest, CrossSectionConversionsRecomputeTheMaximumCurrent) {
    user.set(kCurrentDensity, "4");
    user.select(kLengthUnit, kCm);
    EXPECT_EQ(text(kMaxCurrent), "         0") << "a length conversion leaves it";
    user.select(kCrossSectionKind, kAreaMm2);
    EXPECT_EQ(text(kMaxCurrent), "     3.142");  // 0.7854 mm^2 x 4 A/mm^2
    user.set(kCrossSection, "2");
    user.select(kCrossSectionKind, kDiameterMm);
    // 2 mm^2 x 4 A/mm^2 = 8 exactly. The diameter is 1.5958 mm, shown as 1.596; an area worked
    // back from that rounded text would be 2.0006 mm^2 and give 8.002, so the expected text also
    // rules out a calculation from the rounded display.
    EXPECT_EQ(text(kMaxCurrent), "         8");
}

TEST_F(WireModelTest, ResultsDoNotDependOnTheUnitsChosen) {
    // The same wire after its quantities were converted into other units gives
    // the same resistance, shown in the unit in effect.
    user.click(kCalculate);
    EXPECT_EQ(text(kResistance), "   0.02228");
    user.select(kCrossSectionKind, kDiameterInch);
    user.select(kLengthUnit, kMm);
    user.select(kResistanceUnit, kMilliOhm);
    user.click(kCalculate);
    // A tolerance instead of an exact text, because the diameter has been through inches: 0.03937
    // inch is 0.999998 mm. The number is 1000 times the first result since the selector now shows
    // milliohms.
    EXPECT_NEAR(value(kResistance), 22.28, 0.01);
    EXPECT_EQ(text(kLength), "      1000");
}

TEST_F(WireModelTest, EachCalculationTypeWritesItsResult) {
    // The type chooses the unknown: 0 finds the resistance, 1 the cross-section, 2 the length.
    // Each row gives 5 for the unknown, which differs from the expected result, so the check
    // passes only if the calculation replaces it.
    struct Case {
        int type;
        const char* crossSection;
        const char* length;
        const char* resistance;
        int resultField;
        const char* result;
    };
    // Copper at 20 C: 1 mm x 1 m is 0.02228 Ohm; 1 Ohm of 1 m is 0.1493 mm
    // across; 1 Ohm of 1 mm is 1 / 0.022282 = 44.88 m.
    const Case cases[] = {
        {0, "1", "1", "5", kResistance, "   0.02228"},
        {1, "5", "1", "1", kCrossSection, "    0.1493"},
        {2, "1", "5", "1", kLength, "     44.88"},
    };
    for (const Case& c : cases) {
        // The type is chosen before the texts are set, because a change of type puts "--" into the
        // fields that become results. All three quantities are then set again, so nothing is
        // inherited from the previous row.
        user.select(kCalculationType, c.type);
        user.set(kCrossSection, c.crossSection);
        user.set(kLength, c.length);
        user.set(kResistance, c.resistance);
        user.click(kCalculate);
        EXPECT_EQ(text(c.resultField), c.result) << "type " << c.type;
        // Whichever quantity was calculated, the maximum current must belong to the cross-section
        // now shown: the start density of 2 A/mm^2 times pi / 4 d^2. For type 1 that is 2 x 0.7854
        // x 0.1493^2 = 0.035 A.
        EXPECT_NEAR(value(kMaxCurrent), 2 * 3.141592653589793 / 4 * std::pow(value(kCrossSection), 2), 1e-3)
            << "type " << c.type;
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WireModelTest, CurrentThroughTheCopperWireAndItsPulse) {
    user.set(kCurrent, "10");
    user.click(kCalculate);
    // U = 10 A x 0.02228 Ohm = 0.2228 V and P = 10 A x 0.2228 V = 2.228 W. The pulse lasts 1 s at
    // the start, so its energy in joules has the same digits as the power.
    EXPECT_EQ(text(kVoltage), "    0.2228");
    EXPECT_EQ(text(kPower), "     2.228");
    EXPECT_EQ(text(kPulseEnergy), "     2.228");
    EXPECT_EQ(text(kTemperatureRise), "      0.83");
    // The same pulse lasting 1 ms carries a thousandth of the energy.
    user.select(kPulseUnit, kMs);
    // Unlike the length or resistance selector, the pulse unit does not convert its number: the 1
    // that meant a second now means a millisecond. The energy is therefore 2.228 W x 0.001 s, and
    // the temperature rise falls in the same proportion.
    user.click(kCalculate);
    EXPECT_EQ(text(kPulseEnergy), "  0.002228");
    EXPECT_EQ(text(kTemperatureRise), "   0.00083");
}

TEST_F(WireModelTest, DerivedResistanceIsShownAndCompletesThePair) {
    user.select(kCalculationType, 1);
    // The box is checked after leaving type 0, where it is disabled.
    toggle(kDeriveR);
    user.select(kDerivePair, 0);
    user.set(kCurrent, "2");
    user.set(kVoltage, "1");
    user.click(kCalculate);
    // Pair 0 makes current and voltage the inputs: R = 1 V / 2 A = 0.5 Ohm, and the remaining
    // electrical quantity is P = 2 A x 1 V = 2 W. The derived resistance then serves as the input
    // for the cross-section.
    EXPECT_EQ(text(kResistance), "       0.5");
    EXPECT_EQ(text(kPower), "         2");
    // 0.5 Ohm of 1 m copper: A = 1.75e-8 / 0.5 m^2, d = sqrt(4 A / pi) = 0.2111 mm.
    EXPECT_EQ(text(kCrossSection), "    0.2111");
}

TEST_F(WireModelTest, RefusedCalculationWritesNothing) {
    // A row describes a page with one quantity at zero and the message that names it. Without
    // derive, given picks the radio that is in force; with derive, pair decides which two
    // electrical quantities are typed.
    struct Case {
        int type;
        bool derive;
        int pair;
        int given;
        std::map<int, const char*> typed;
        const char* message;
    };
    const Case cases[] = {
        {1, false, 0, 1, {{kResistance, "0"}, {kVoltage, "3"}}, "R<=0"},
        {2, false, 0, 1, {{kResistance, "0"}, {kVoltage, "3"}}, "R<=0"},
        {2, true, 2, 0, {{kPower, "0"}, {kVoltage, "3"}}, "Power<=0"},
        {1, true, 1, 0, {{kCurrent, "0"}, {kPower, "3"}}, "Current<=0"},
        {2, true, 2, 0, {{kPower, "2"}, {kVoltage, "0"}}, "dVoltage<=0"},
    };
    for (const Case& c : cases) {
        qv::testing::FakePageHost freshHost;
        WireModel fresh(freshHost);
        fresh.initDialog();
        qv::testing::ModelDriver driver(fresh, {kGivenRadios});
        driver.select(kCalculationType, c.type);
        // The radio is clicked before the check box is set, because deriving the resistance
        // disables the radios.
        driver.click(kGivenRadios[static_cast<size_t>(c.given)]);
        if (c.derive) {
            fresh.form().setCheck(kDeriveR, 1);
            fresh.command(kDeriveR);
        }
        driver.select(kDerivePair, c.pair);
        for (const auto& [id, typed] : c.typed) driver.set(id, typed);
        // The snapshot is taken after typing and just before the click, so it includes the "--"
        // marks left by the change of type. Comparing whole maps then reveals a write to any
        // control, not just to the result.
        std::map<int, std::string> before;
        for (const auto& [id, control] : fresh.form().controls()) before[id] = control.text;
        driver.click(kCalculate);
        // The comparison with a list of one also fails if the model goes on after the first
        // refusal and reports again.
        ASSERT_EQ(freshHost.messages, std::vector<std::string>{c.message}) << c.message;
        std::map<int, std::string> after;
        for (const auto& [id, control] : fresh.form().controls()) after[id] = control.text;
        EXPECT_EQ(after, before) << c.message;
    }
}

TEST_F(WireModelTest, TemperatureOutsideItsLimitsIsReportedAndClamped) {
    struct Case {
        const char* typed;
        const char* shown;
        double factor;  // 1 + 0.0039 (T - 20)
    };
    const Case cases[] = {{"300", "200", 1.702}, {"-80", "-50", 0.727}};
    for (const Case& c : cases) {
        // The rows share the fixture's host, so the records of the previous row are dropped before
        // the next report is compared.
        host.messages.clear();
        host.focused.clear();
        user.set(kTemperature, c.typed);
        user.click(kCalculate);
        EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number between -50 and 200."});
        EXPECT_EQ(host.focused, std::vector<int>{kTemperature});
        EXPECT_EQ(text(kTemperature), c.shown);
        // The report does not stop this calculation, unlike a text that is no number: the
        // resistance comes out for the limit. 300 becomes 200, and 0.0222817 x (1 + 0.0039 x 180)
        // = 0.03792 Ohm.
        EXPECT_NEAR(value(kResistance), 0.0222817 * c.factor, 1e-5) << c.typed;
    }
}

// A text the reader does not take whole stops the calculation at that field,
// the self-formatted fields included: the message, the focus, no field changed.
TEST_F(WireModelTest, FieldThatIsNotANumberStopsTheCalculation) {
    for (int field : {kCurrentDensity, kLength, kCrossSection, kCurrent, kTemperature, kPulseDuration}) {
        // The texts differ in why they fail: letters, a second comma, a value beyond the range of
        // double, nothing at all, and a number with a tail.
        for (const char* typed : {"abc", "4,7,1", "1e309", "", "0.5x"}) {
            SCOPED_TRACE(::testing::Message() << field << " \"" << typed << "\"");
            qv::testing::FakePageHost h;
            WireModel m(h);
            m.initDialog();
            qv::testing::ModelDriver u(m, {kGivenRadios});
            // A length typed without padding shows whether anything was written back: a successful
            // calculation would reformat "2" to ten characters. When length is itself the field
            // under test, the next line replaces this text.
            u.set(kLength, "2");
            u.set(field, typed);
            std::map<int, std::string> before;
            for (const auto& [id, control] : m.form().controls()) before[id] = control.text;
            u.click(kCalculate);
            EXPECT_EQ(h.messages, std::vector<std::string>{"Enter a number."});
            EXPECT_EQ(h.focused, std::vector<int>{field});
            for (const auto& [id, control] : m.form().controls()) EXPECT_EQ(control.text, before[id]) << id;
        }
    }
}

// Values as engineers type them, in the unit the field's selector shows.
TEST_F(WireModelTest, EngineeringEntryIsReadInTheSelectedUnit) {
    // A unit or prefix typed with the number wins over the selector, and the result is shown in
    // the selector's unit: "2m" under mm is two metres, hence 2000. In a resistance field the same
    // text is 0.002 Ohm, as m is milli there.
    struct Case {
        const char* name;
        int type;
        std::map<int, int> units;  // selector, item
        std::map<int, std::string> typed;
        std::map<int, std::string> shown;
    };
    const Case cases[] = {
        {"decimal comma", 0, {}, {{kCrossSection, "0,5"}}, {{kCrossSection, "       0.5"}, {kResistance, "   0.08913"}}},
        {"2m in a length field is two metres", 0, {{kLengthUnit, kMm}}, {{kLength, "2m"}},
         {{kLength, "      2000"}, {kResistance, "   0.04456"}}},
        {"2m in a resistance field is milli", 1, {{kResistanceUnit, kOhm}}, {{kResistance, "2m"}},
         {{kResistance, "     0.002"}}},
        {"4k7 where the selector shows кОм", 1, {{kResistanceUnit, kKiloOhm}}, {{kResistance, "4k7"}},
         {{kResistance, "       4.7"}}},
        {"a typed area", 0, {{kCrossSectionKind, kAreaMm2}}, {{kCrossSection, "785.4e-3 мм²"}},
         {{kCrossSection, "    0.7854"}, {kResistance, "   0.02228"}}},
        {"a duration in microseconds into seconds", 0, {}, {{kPulseDuration, "100мксек"}, {kCurrent, "10"}},
         {{kPulseDuration, "0.0001"}, {kPulseEnergy, " 0.0002228"}}},
        {"arithmetic", 0, {}, {{kCurrent, "2*5"}, {kCurrentDensity, "1/2"}},
         {{kCurrent, "        10"}, {kMaxCurrent, "    0.3927"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::testing::FakePageHost h;
        WireModel m(h);
        m.initDialog();
        qv::testing::ModelDriver u(m, {kGivenRadios});
        u.select(kCalculationType, c.type);
        // Units are selected before the texts are typed; the other way round, the selection would
        // convert the typed length, resistance or cross-section instead of only setting the unit
        // it is read in.
        for (const auto& [id, item] : c.units) u.select(id, item);
        for (const auto& [id, t] : c.typed) u.set(id, t);
        u.click(kCalculate);
        EXPECT_TRUE(h.messages.empty());
        for (const auto& [id, t] : c.shown) EXPECT_EQ(m.form().text(id), t) << id;
    }
}

// A unit change reads the fields in the units they are shown in; a typed
// prefix is taken in the old unit and converted like any number.
TEST_F(WireModelTest, UnitChangeReadsTheFieldInTheUnitItIsShownIn) {
    user.set(kLength, "1k");  // 1 km while the field is in metres
    user.select(kLengthUnit, kKm);
    EXPECT_EQ(text(kLength), "         1");
    // A field that does not read refuses the change: the selector goes back, nothing is converted.
    user.set(kCurrentDensity, "abc");
    // The text that cannot be read is in the density field, not in the length: a unit change reads
    // other fields too, and one bad text refuses it whole.
    user.select(kLengthUnit, kM);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(form().selection(kLengthUnit), kKm);
    EXPECT_EQ(text(kLength), "         1");
    user.set(kCurrentDensity, "2");
    // With the density readable again the calculation goes through. The selector stayed at
    // kilometres, so the length of 1 still means 1000 m: 1000 x 0.02228 = 22.28 Ohm.
    user.click(kCalculate);
    EXPECT_EQ(text(kResistance), "     22.28");  // 1 km of copper
}

// After a change of calculation type or of the check box every result of the
// new states shows "--" until the next calculation; a change of the given
// quantity touches the electrical results only. Inputs keep their text.
TEST_F(WireModelTest, ResultsOfNewStatesWaitForTheCalculation) {
    user.set(kCurrent, "10");
    user.click(kCalculate);
    // Going from type 0 to type 1 swaps roles: the cross-section turns into a result and the
    // resistance into an input.
    user.select(kCalculationType, 1);
    EXPECT_EQ(text(kCrossSection), "--");
    EXPECT_EQ(text(kResistance), "   0.02228");  // typed from now on, kept
    EXPECT_EQ(text(kCurrent), "        10");
    for (int id : {kMaxCurrent, kVoltage, kPower, kPulseEnergy, kTemperatureRise}) EXPECT_EQ(text(id), "--") << id;
    user.select(kLengthUnit, kCm);  // a unit change rewrites the page; the marks stay
    EXPECT_EQ(text(kCrossSection), "--");
    EXPECT_EQ(text(kLength), "       100");
    user.set(kResistance, "1");
    user.select(kLengthUnit, kM);
    user.click(kCalculate);
    EXPECT_EQ(text(kCrossSection), "    0.1493");
    // The typed 1 Ohm and the 10 A kept from the start give 10 V.
    EXPECT_EQ(text(kVoltage), "        10");

    user.click(kGivenVoltage);
    EXPECT_EQ(text(kCrossSection), "    0.1493");
    // The wire itself has not changed, so its maximum current stays: 0.0175 mm^2 x 2 A/mm^2 =
    // 0.035 A. Only the quantities that depend on the given current or voltage lose their values.
    EXPECT_EQ(text(kMaxCurrent), "     0.035");
    EXPECT_EQ(text(kVoltage), "        10");  // typed now
    for (int id : {kCurrent, kPower, kPulseEnergy, kTemperatureRise}) EXPECT_EQ(text(id), "--") << id;
    user.click(kGivenVoltage);  // the same choice again changes nothing
    user.click(kCalculate);
    EXPECT_EQ(text(kCurrent), "        10");
    EXPECT_TRUE(host.messages.empty());
}

// A change of type that a field refuses is no change: the type in force stays.
TEST_F(WireModelTest, ARefusedTypeChangeKeepsTheTypeInForce) {
    user.set(kCurrentDensity, "x");
    user.select(kCalculationType, 2);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(form().selection(kCalculationType), 0);
    // Type 0 still rules the page: the resistance is the read-only result and the length can be
    // edited. Had type 2 taken effect, the length would be read-only and show "--".
    EXPECT_TRUE(form().readOnly(kResistance));
    EXPECT_FALSE(form().readOnly(kLength));
    EXPECT_EQ(text(kLength), "         1");
}

TEST_F(WireModelTest, ReadOnlyStatesFollowTypeCheckBoxAndChoice) {
    struct Case {
        int type;
        bool derive;
        int pair;
        int given;
        std::vector<int> readOnly;  // among the six quantity fields
        bool radiosEnabled;
        bool checkEnabled;
        bool pairVisible;
        bool pairEnabled;
    };
    // While the resistance is derived, the pair decides which fields are locked and the radio has
    // no say. In the row with type 1, pair 0 and given 2, the radio alone would lock current and
    // voltage, yet only the power is locked beside the cross-section.
    const Case cases[] = {
        {0, false, 0, 0, {kResistance, kVoltage, kPower}, true, false, false, false},
        {0, false, 0, 1, {kResistance, kCurrent, kPower}, true, false, false, false},
        {0, false, 0, 2, {kResistance, kCurrent, kVoltage}, true, false, false, false},
        {1, false, 0, 0, {kCrossSection, kVoltage, kPower}, true, true, true, false},
        {2, false, 2, 2, {kLength, kCurrent, kVoltage}, true, true, true, false},
        {1, true, 0, 2, {kCrossSection, kPower}, false, true, true, true},
        {2, true, 1, 0, {kLength, kVoltage}, false, true, true, true},
        {2, true, 2, 1, {kLength, kCurrent}, false, true, true, true},
    };
    const std::vector<int> fields = {kCrossSection, kLength, kResistance, kCurrent, kVoltage, kPower};
    for (const Case& c : cases) {
        user.select(kCalculationType, c.type);
        // The type is selected first because type 0 clears the box; comparing the state it leaves
        // with the wanted one avoids flipping a box that is already right.
        if ((form().check(kDeriveR) != 0) != c.derive) toggle(kDeriveR);
        user.select(kDerivePair, c.pair);
        user.click(kGivenRadios[static_cast<size_t>(c.given)]);
        const std::string what = "type " + std::to_string(c.type) + (c.derive ? " derived" : "") + " pair " +
                                 std::to_string(c.pair) + " given " + std::to_string(c.given);
        for (int id : fields) {
            const bool expected = std::find(c.readOnly.begin(), c.readOnly.end(), id) != c.readOnly.end();
            EXPECT_EQ(form().readOnly(id), expected) << what << ", field " << id;
        }
        for (int id : kGivenRadios) EXPECT_EQ(form().enabled(id), c.radiosEnabled) << what;
        EXPECT_EQ(form().enabled(kDeriveR), c.checkEnabled) << what;
        EXPECT_EQ(form().visible(kDerivePair), c.pairVisible) << what;
        // Whether the hidden pair selector is enabled is left open; the state is compared only
        // while it can be seen.
        if (c.pairVisible) {
            EXPECT_EQ(form().enabled(kDerivePair), c.pairEnabled) << what;
        }
    }
    EXPECT_TRUE(host.messages.empty());
}

// In type 0 the resistance is the unknown, so there is nothing to derive it for.
TEST_F(WireModelTest, TypeZeroClearsTheCheckBox) {
    user.select(kCalculationType, 2);
    toggle(kDeriveR);
    // Stops here if the box did not get checked, since the following expectation would then hold
    // without the model clearing anything.
    ASSERT_EQ(form().check(kDeriveR), 1);
    user.select(kCalculationType, 0);
    EXPECT_EQ(form().check(kDeriveR), 0);
    EXPECT_FALSE(form().enabled(kDeriveR));
    // Back on type 2 the check box stays clear and the given current applies again.
    user.select(kCalculationType, 2);
    EXPECT_EQ(form().check(kDeriveR), 0);
    EXPECT_FALSE(form().enabled(kDerivePair));
    EXPECT_TRUE(form().enabled(kGivenCurrent));
}

TEST_F(WireModelTest, FormulasShowTheirDialog) {
    user.click(kFormulas);
    EXPECT_EQ(host.formulas, std::vector<int>{209});
}

}  // namespace
