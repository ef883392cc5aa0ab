/*
 * Runs the units page without widgets: a driver selects, types and clicks as a user would, and the
 * tests read the outcome from the model's form and from a fake host. The page has a unit
 * converter, whose units and values are kept per category, and two calculators, one for dBm and
 * one for decibel ratios. A command reads its input fields, then writes its results into the form;
 * when an input is refused, the host gets a message and the result fields stay as they were. The
 * host gathers messages across commands, so loops that expect one message clear it first.
 */
#include "units/units_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/text_parse.h"
#include "support/fake_page_host.h"
#include "support/model_driver.h"

namespace {

using namespace qv::units::units_ids;
namespace msg = qv::units::units_messages;
using qv::units::UnitsModel;

// The two ratio kinds exclude each other; the first is the one chosen at the start.
const std::vector<std::vector<int>> kRadioGroups = {{kVoltageRatio, kPowerRatio}};

class UnitsModelTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from a freshly filled
    // form and an empty host.
    UnitsModelTest() : model(host), user(model, kRadioGroups) { model.initDialog(); }

    // Returns a reference, not a copy: a test that compares with an earlier text must copy it
    // before the next command.
    const std::string& text(int id) { return model.form().text(id); }
    int selection(int id) { return model.form().selection(id); }

    // Shows the category of a tab as a click on it would.
    void showTab(int tab) { user.select(kCategories, tab); }

    // The order matters: members are built in the order declared, the model takes the host and the
    // driver takes the model.
    qv::testing::FakePageHost host;
    UnitsModel model;
    qv::testing::ModelDriver user;
};

TEST_F(UnitsModelTest, StartsOnLengthFromMillimetresToMils) {
    const std::vector<std::string> tabs = {"Длина",       "Площадь",          "Вес(Сила)",     "Давление",
                                           "Энергия",     "Мощность",         "Температура",   "Напряж.магн.поля",
                                           "Магн.индукция", "Спектрометрия"};
    EXPECT_EQ(model.form()[kCategories].items, tabs);
    EXPECT_EQ(selection(kCategories), 0);
    EXPECT_EQ(model.form()[kFromUnit].items.size(), 10u);
    EXPECT_EQ(model.form()[kToUnit].items, model.form()[kFromUnit].items);
    EXPECT_EQ(selection(kFromUnit), 0);
    // Index 5 is "мил" in the length list, index 0 is "мм".
    EXPECT_EQ(selection(kToUnit), 5);
    EXPECT_EQ(text(kFromValue), "1");
    // 1 mm is not 1 mil: opening the page shows stored values and converts nothing until a button
    // is clicked.
    EXPECT_EQ(text(kToValue), "1");

    const std::vector<std::string> dbmTypes = {"P->U,dBm", "U->P,dBm", "dBm->P,U"};
    EXPECT_EQ(model.form()[kDbmType].items, dbmTypes);
    EXPECT_EQ(selection(kDbmType), 0);
    const std::pair<int, const char*> initial[] = {{kPower, "1"},  {kVoltage, "0"}, {kLevel, "0"}, {kLoad, "50"},
                                                   {kValue1, "1"}, {kValue2, "1"},  {kDecibels, "0"},
                                                   {kValue1Label, "U1"}, {kValue2Label, "U2"}};
    for (const auto& [id, expected] : initial) EXPECT_EQ(text(id), expected) << id;
    EXPECT_EQ(model.form().radioIndex({kVoltageRatio, kPowerRatio}), 0);
    // Type 0 computes voltage and level from the power, so only the power can be typed.
    EXPECT_FALSE(model.form().readOnly(kPower));
    EXPECT_TRUE(model.form().readOnly(kVoltage));
    EXPECT_TRUE(model.form().readOnly(kLevel));
    EXPECT_TRUE(host.messages.empty());
}

struct FieldConversion {
    int tab, from, to;
    const char* typed;
    const char* shown;
    // Equals the typed value except for eV to 1/cm, where the product of the two constants is
    // about 0.99999996.
    double back;  // what InvCalc makes of the shown text
};

TEST_F(UnitsModelTest, CalcAndInvCalcWriteTheConvertedValue) {
    // The results fit in the digits shown, so the text loses nothing on the way back: 500 nm gives
    // 1239.851 / 500 = 2.479702 eV exactly, and that text gives 500 again within the tight
    // tolerance below.
    const FieldConversion cases[] = {
        {0, 4, 0, "1", "25.4", 1},         // inch to mm
        {0, 9, 2, "1", "1853", 1},         // nautical mile to m
        {0, 3, 2, "-2.5", "-2500", -2.5},     // negative values pass
        {6, 0, 2, "100", "212", 100},        // Celsius to Fahrenheit
        {6, 1, 0, "0", "-273", 0},         // Kelvin to Celsius
        {6, 2, 1, "32", "273", 32},         // Fahrenheit to Kelvin
        {9, 0, 1, "1", "1239.851", 1},     // eV to nm
        {9, 1, 0, "500", "2.479702", 500},   // nm to eV
        {9, 0, 2, "1", "8065.485", 8065.485 * 0.0001239851},     // eV to 1/cm
        {7, 1, 0, "2", "158.7302", 2},     // oersted as listed
    };
    for (const FieldConversion& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + ": " + c.typed);
        showTab(c.tab);
        user.select(kFromUnit, c.from);
        user.select(kToUnit, c.to);
        user.set(kFromValue, c.typed);
        // A text that no case expects, so a conversion that wrote nothing could not pass.
        user.set(kToValue, "777");
        user.click(kConvert);
        EXPECT_EQ(text(kToValue), c.shown);
        EXPECT_EQ(text(kFromValue), c.typed);

        // InvCalc is the mirror: the result typed into "В" comes back into "Из" (the two
        // wavenumber constants are reciprocal only to about 4e-8).
        user.set(kToValue, c.shown);
        user.set(kFromValue, "777");
        user.click(kConvertBack);
        EXPECT_NEAR(qv::readDouble(text(kFromValue)), c.back, 1e-12 * std::fabs(c.back) + 1e-12);
    }
    EXPECT_TRUE(host.messages.empty());
}

// Wavelength is a constant divided by energy, so a zero on one side has no value on the other.
// kConvert reads kFromValue and kConvertBack reads kToValue, which is why the field that gets the
// zero goes with the button.
TEST_F(UnitsModelTest, ZeroWavelengthOrEnergyShowsErrDataAndWritesNothing) {
    showTab(9);
    const struct {
        int from, to, button, field;
    } cases[] = {
        {1, 0, kConvert, kFromValue},       // 0 nm
        {0, 1, kConvert, kFromValue},       // 0 eV into nm
        {0, 1, kConvertBack, kToValue},     // InvCalc from 0 nm
        {1, 2, kConvertBack, kToValue},     // InvCalc: 0 1/cm into nm
    };
    for (const auto& c : cases) {
        host.messages.clear();
        user.select(kFromUnit, c.from);
        user.select(kToUnit, c.to);
        // Both fields first get a valid 5, then the one that is read becomes 0; the 5 left in the
        // other shows that no result was written.
        user.set(kFromValue, "5");
        user.set(kToValue, "5");
        user.set(c.field, "0");
        user.click(c.button);
        EXPECT_EQ(host.messages, std::vector<std::string>{msg::kErrData});
        EXPECT_EQ(text(c.field), "0");
        EXPECT_EQ(text(c.field == kFromValue ? kToValue : kFromValue), "5");
    }
}

// The text begins with a number, but the whole of it has to read: taking the leading 12 would
// convert a value the user did not mean. The field at fault gets the focus.
TEST_F(UnitsModelTest, AValueThatDoesNotReadStopsTheConversion) {
    user.set(kFromValue, "12abc");
    user.set(kToValue, "3");
    user.click(kConvert);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(host.focused, std::vector<int>{kFromValue});
    EXPECT_EQ(text(kToValue), "3");
}

TEST_F(UnitsModelTest, EachCategoryKeepsItsUnitsAndValues) {
    user.select(kFromUnit, 3);  // км
    // Typed but not converted: leaving the tab is what must store it.
    user.set(kFromValue, "5");
    showTab(5);  // Мощность starts from its stored defaults
    EXPECT_EQ(model.category(), 5);
    EXPECT_EQ(model.form()[kFromUnit].items, (std::vector<std::string>{"Вт", "Лош.сила.", "кгС*м/сек"}));
    EXPECT_EQ(model.form()[kToUnit].items, model.form()[kFromUnit].items);
    EXPECT_EQ(selection(kFromUnit), 0);
    EXPECT_EQ(selection(kToUnit), 1);
    EXPECT_EQ(text(kFromValue), "1");
    EXPECT_EQ(text(kToValue), "1");

    user.select(kToUnit, 2);
    user.set(kToValue, "0.25");
    // The way back to length leads through a third category, so the values must be kept per
    // category and not just for the tab left last.
    showTab(6);
    showTab(0);
    EXPECT_EQ(selection(kFromUnit), 3);
    EXPECT_EQ(selection(kToUnit), 5);  // the first display's "мил" was kept when leaving
    EXPECT_EQ(text(kFromValue), "5");
    EXPECT_EQ(text(kToValue), "1");
    showTab(5);
    EXPECT_EQ(selection(kFromUnit), 0);
    EXPECT_EQ(selection(kToUnit), 2);
    EXPECT_EQ(text(kToValue), "0.25");
    EXPECT_TRUE(host.messages.empty());
}

// Leaving a tab reads its values in order to keep them. A text that does not read brings the
// message but must not hold back the switch, or the tab would show one category and the unit lists
// another.
TEST_F(UnitsModelTest, ASwitchAfterAValueThatDoesNotReadStillShowsTheNewCategory) {
    user.select(kFromUnit, 4);  // дюйм
    user.set(kFromValue, "2");
    user.click(kConvert);
    user.set(kFromValue, "x");
    showTab(9);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    // The units shown are the new category's, so that the next conversion uses its formulas.
    EXPECT_EQ(model.category(), 9);
    EXPECT_EQ(selection(kCategories), 9);
    EXPECT_EQ(model.form()[kFromUnit].items[1], "Нанометр");
    // Only the target is chosen; the result 1239.851 for 1 shows that the source stands on its
    // first unit, electron volts.
    user.select(kToUnit, 1);
    user.set(kFromValue, "1");
    user.click(kConvert);
    EXPECT_EQ(text(kToValue), "1239.851");

    // Length kept the units chosen and the value last read.
    showTab(0);
    EXPECT_EQ(selection(kFromUnit), 4);
    // The "x" is dropped, and the 2 read by the conversion before it is what comes back.
    EXPECT_EQ(text(kFromValue), "2");
    EXPECT_EQ(text(kToValue), "2000");  // 2 inch in mils
}

TEST_F(UnitsModelTest, DbmTypeSetsWhichValueIsTyped) {
    const struct {
        int type;
        // In each case the one flag that is false belongs to the value the type starts from; the
        // load is an input for all three types and stays editable.
        bool power, voltage, level;  // read-only
    } cases[] = {{1, true, false, true}, {2, true, true, false}, {0, false, true, true}};
    // The order 1, 2, 0 makes each selection a real change, since the form opens on type 0.
    for (const auto& c : cases) {
        user.select(kDbmType, c.type);
        EXPECT_EQ(model.form().readOnly(kPower), c.power) << c.type;
        EXPECT_EQ(model.form().readOnly(kVoltage), c.voltage) << c.type;
        EXPECT_EQ(model.form().readOnly(kLevel), c.level) << c.type;
        EXPECT_FALSE(model.form().readOnly(kLoad));
    }
}

// A plain number in the power field is in milliwatts, so 1 on 50 Ohm gives sqrt(0.001 * 50) =
// 0.223607 V and 10 * log10(1) = 0 dBm. A prefix counts from the watt instead: "1k" is 1 kW, shown
// as 1e+006 mW, while "2.5e3" is 2500 mW.
TEST_F(UnitsModelTest, DbmCalculationWritesSixDigits) {
    const struct {
        int type;
        // The empty texts stand in the fields the type computes. An empty input would be refused,
        // so these cases also show that computed fields are not read.
        const char *power, *voltage, *level, *load;
        const char *shownPower, *shownVoltage, *shownLevel;
    } cases[] = {
        {0, "1", "", "", "50", "1", "0.223607", "0"},           // sqrt(0.05) V, 0 dBm
        {2, "", "", "30", "50", "1000", "7.07107", "30"},       // 1 W, sqrt(50) V
        {1, "", "1", "", "50", "20", "1", "13.0103"},           // 1 V on 50 Ohm: 20 mW
        {0, "2.5e3", "", "", "50", "2500", "11.1803", "33.9794"},
        {0, "0", "", "", "50", "0", "0", "-inf"},               // no power: minus infinitely many dBm
        {0, "-1", "", "", "50", "-1", "nan", "nan"},            // a negative power has no level
        {0, "1k", "", "", "2*25", "1e+006", "223.607", "60"},   // 1 kW, and arithmetic
        {1, "", "100mV", "", "50Ω", "0.2", "0.1", "-6.9897"},   // typed units
        {2, "", "", "30dBm", "0,05k", "1000", "7.07107", "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Comes before the texts are set, because a change of type overwrites the computed fields
        // with "--".
        user.select(kDbmType, c.type);
        user.set(kPower, c.power);
        user.set(kVoltage, c.voltage);
        user.set(kLevel, c.level);
        user.set(kLoad, c.load);
        user.click(kDbmCalculate);
        EXPECT_EQ(text(kPower), c.shownPower);
        EXPECT_EQ(text(kVoltage), c.shownVoltage);
        EXPECT_EQ(text(kLevel), c.shownLevel);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(UnitsModelTest, DbmCalculationIgnoresTheConverterFields) {
    // Would bring the message if the dBm command read the converter's fields as well as its own.
    user.set(kFromValue, "not a number");
    model.form().setSelection(kDbmType, 2);  // chosen without the notification
    user.set(kLevel, "30");
    user.click(kDbmCalculate);
    EXPECT_TRUE(host.messages.empty());
    // The type is read from the form at the click, although the read-only states were still those
    // of type 0: 30 dBm is 10^(30 / 10) = 1000 mW.
    EXPECT_EQ(text(kPower), "1000");
    EXPECT_EQ(text(kFromValue), "not a number");
    // The read succeeded, so the states follow the type read.
    EXPECT_TRUE(model.form().readOnly(kPower));
    EXPECT_FALSE(model.form().readOnly(kLevel));
}

// The page opens on the voltage ratio, so power is clicked first and both clicks change the kind.
TEST_F(UnitsModelTest, RatioKindRelabelsTheValues) {
    user.click(kPowerRatio);
    EXPECT_EQ(text(kValue1Label), "P1");
    EXPECT_EQ(text(kValue2Label), "P2");
    user.click(kVoltageRatio);
    EXPECT_EQ(text(kValue1Label), "U1");
    EXPECT_EQ(text(kValue2Label), "U2");
}

// Voltages count 20 * log10(value1 / value2) and powers 10 * log10, so 10 against 1 is 20 dB or 10
// dB. The inverse commands divide or multiply by the same ratio: for powers, 2 at -3 dB gives 2 *
// 10^(-3 / 10) = 1.00237. A zero or negative value that a command reads is refused, since the
// logarithm needs a positive ratio.
TEST_F(UnitsModelTest, DecibelCommands) {
    const struct {
        int ratio;  // radio
        int button;
        const char *value1, *value2, *db;
        // The field the command writes; on a refusal it must keep its earlier text.
        int field;
        const char* shown;  // "" when the message stops the command
    } cases[] = {
        {kVoltageRatio, kDbCalculate, "10", "1", "0", kDecibels, "20"},
        {kPowerRatio, kDbCalculate, "10", "1", "0", kDecibels, "10"},
        {kVoltageRatio, kDbCalculate, "1", "2", "0", kDecibels, "-6.0206"},
        {kVoltageRatio, kDbCalculate, "10", "0", "7", kDecibels, ""},
        {kPowerRatio, kDbCalculate, "-1", "5", "7", kDecibels, ""},
        {kVoltageRatio, kDbCalculate, "1k", "100", "7", kDecibels, "20"},
        {kVoltageRatio, kValue2FromValue1, "10", "5", "20", kValue2, "1"},
        {kPowerRatio, kValue2FromValue1, "10", "5", "20dB", kValue2, "0.1"},
        {kVoltageRatio, kValue2FromValue1, "0", "9", "20", kValue2, ""},
        {kVoltageRatio, kValue1FromValue2, "5", "1", "20", kValue1, "10"},
        {kPowerRatio, kValue1FromValue2, "5", "2", "-3", kValue1, "1.00237"},
        {kPowerRatio, kValue1FromValue2, "9", "0", "3", kValue1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value1) + " " + c.value2 + " " + c.db);
        host.messages.clear();
        user.click(c.ratio);
        user.set(kValue1, c.value1);
        user.set(kValue2, c.value2);
        user.set(kDecibels, c.db);
        // A copy, taken after the inputs are set and before the click, so that it holds the text a
        // refused command has to leave alone.
        const std::string before = text(c.field);
        user.click(c.button);
        // Tests the first character: an empty expected text marks a case that is refused.
        if (*c.shown) {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(text(c.field), c.shown);
        } else {
            EXPECT_EQ(host.messages, std::vector<std::string>{msg::kNotPositive});
            EXPECT_EQ(text(c.field), before);
        }
    }
}

TEST_F(UnitsModelTest, ACalculatorFieldThatDoesNotReadStopsItsCommand) {
    // Each calculator command with a text it refuses in an editable field:
    // the message, the field focused, every text as it was.
    const struct {
        int button;
        int field;
        // A single comma is a decimal sign but two are not a number, 1e309 is beyond the range of
        // a double, and a ratio value takes a prefix such as "1k" but no unit such as "mV".
        const char* typed;
    } cases[] = {
        {kDbmCalculate, kPower, "abc"},      {kDbmCalculate, kLoad, "4,7,1"},   {kDbmCalculate, kPower, ""},
        {kDbmCalculate, kLoad, "1e309"},     {kDbCalculate, kValue1, "abc"},    {kDbCalculate, kValue2, "12abc"},
        {kDbCalculate, kDecibels, "4,7,1"},  {kValue2FromValue1, kValue1, ""},  {kValue1FromValue2, kDecibels, "1e309"},
        {kValue1FromValue2, kValue2, "2mV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.field));
        // Type 0 makes power and load the inputs, which the dBm cases below depend on.
        user.select(kDbmType, 0);
        // Every input first gets a number that reads, so the one text set next is the only
        // possible cause of the message and the focus.
        for (int id : {kPower, kLoad, kValue1, kValue2, kDecibels}) user.set(id, "4");
        user.set(c.field, c.typed);
        std::vector<std::string> before;
        // Voltage and level are included although nobody types them here: they are the results of
        // type 0, and a command that stopped halfway would show in them.
        for (int id : {kPower, kVoltage, kLevel, kLoad, kValue1, kValue2, kDecibels}) before.push_back(text(id));
        host.messages.clear();
        host.focused.clear();
        user.click(c.button);
        EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
        EXPECT_EQ(host.focused, std::vector<int>{c.field});
        std::vector<std::string> after;
        for (int id : {kPower, kVoltage, kLevel, kLoad, kValue1, kValue2, kDecibels}) after.push_back(text(id));
        EXPECT_EQ(after, before);
    }
}

// The texts computed under the old type no longer belong to the new input, so the fields the new
// type computes show "--" until the next calculation. The new input keeps its text, and so does
// the load.
TEST_F(UnitsModelTest, ADbmTypeChangeShowsTheValuesItComputesAsStale) {
    user.click(kDbmCalculate);
    ASSERT_EQ(text(kVoltage), "0.223607");
    // A type change reads no value: a text that does not read brings no message.
    user.set(kLoad, "abc");
    user.select(kDbmType, 1);
    EXPECT_EQ(text(kPower), "--");
    EXPECT_EQ(text(kVoltage), "0.223607");
    EXPECT_EQ(text(kLevel), "--");
    EXPECT_EQ(text(kLoad), "abc");
    // The same type again changes nothing.
    user.set(kLoad, "50");
    user.set(kVoltage, "1");
    user.select(kDbmType, 1);
    EXPECT_EQ(text(kVoltage), "1");
    user.click(kDbmCalculate);
    // 1 V on 50 Ohm is 1 / 50 = 0.02 W, or 20 mW, and 10 * log10(20) = 13.0103 dBm.
    EXPECT_EQ(text(kPower), "20");
    EXPECT_EQ(text(kLevel), "13.0103");
    user.select(kDbmType, 2);
    EXPECT_EQ(text(kPower), "--");
    EXPECT_EQ(text(kVoltage), "--");
    // The level was a result until now and becomes the input, so its number stays as the starting
    // value.
    EXPECT_EQ(text(kLevel), "13.0103");
    EXPECT_TRUE(host.messages.empty());
}

// A known unit wins over a prefix: "2m" under length is two metres, 2000 in мм, not two
// thousandths. Spectrometry has no such units, so "500n" is 500 * 1e-9, shown as 5e-007.
TEST_F(UnitsModelTest, ConverterValuesAreReadInTheUnitsOfTheirCombos) {
    // Typed units give the quantity, shown in the unit the combo selects;
    // where the category has no units the reader knows, a prefix multiplies.
    const struct {
        int tab, from, to;
        const char* typed;
        const char* read;
    } cases[] = {
        {0, 0, 2, "2m", "2000"},            // metres typed, shown in мм
        {0, 2, 0, "25.4mm", "0.0254"},
        {0, 4, 0, "2.54cm", "1"},           // into дюйм
        {0, 0, 2, "4,7", "4.7"},
        {1, 0, 2, "1cm\u00B2", "100"},
        {5, 1, 0, "735.5W", "1"},           // into Лош.сила.
        {5, 0, 1, "1k", "1000"},
        {6, 0, 1, "1k", "1000"},            // Celsius: the prefix multiplies
        {6, 1, 0, "300Кельвина", "300"},    // the unit shown may be typed
        {3, 2, 0, "2k", "2000"},
        {9, 1, 0, "500n", "5e-007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        showTab(c.tab);
        user.select(kFromUnit, c.from);
        user.select(kToUnit, c.to);
        user.set(kFromValue, c.typed);
        user.click(kConvert);
        // The conversion also rewrites its source field, with the value as read in the unit of the
        // combo.
        EXPECT_EQ(text(kFromValue), c.read);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(UnitsModelTest, FormulasOpenTheirWindow) {
    user.click(kFormulas);
    EXPECT_EQ(host.formulas, std::vector<int>{kFormulasDialog});
    // Pins the number itself; the check above would hold for whatever value the constant had.
    EXPECT_EQ(kFormulasDialog, 206);
}

}  // namespace
