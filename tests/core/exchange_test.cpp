/*
 * Tests the table that ties control ids to variables and moves values both ways between them and a
 * form. Writing formats the variables into the controls; reading goes through the entries in the
 * order they were added and stops at the first refused one, which yields a message, the focus and
 * a failed id. Entries before that point are already stored and later ones keep their values, so a
 * failed read leaves a mixture. The later tests cover formatted results, the "--" mark, units
 * taken from a catalogue and unit selectors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/page_host.h"
#include "support/fake_page_host.h"

using namespace qv;

namespace {


// One variable for each basic kind of entry, with initial values unlike those typed in the failure
// tests, so a field that was read can be told from one that was skipped. The table is bound to the
// variables of this very object: a test changes f.number and the next write shows it.
struct Fields {
    double number = 1;
    int count = 200;
    int whole = 7;
    unsigned positive = 3;
    std::string text = "abc";
    int option = 0;
    int choice = 1;
    int unit = 0;
    Exchange table;
    Fields() {
        // The order of these calls is the order of reading, and the tests compare ids on that
        // basis. The radio group takes 16 to 18, so the selection follows at 19.
        table.number(10, number)
            .integerInRange(11, count, 2, 10000)
            .integer(12, whole)
            .positiveInteger(13, positive)
            .text(14, text, 5)
            .check(15, option)
            .radio({16, 17, 18}, choice)
            .selection(19, unit);
    }
};

}  // namespace

// Numbers are written with up to 15 significant digits and an exponent of at least three digits,
// so 1e20 becomes "1e+020" and not the "1e+20" that printf gives on many platforms.
TEST(Exchange, WritesNumbersAsTheFrameworkDoes) {
    struct Case { double value; const char* text; };
    const Case cases[] = {{0.1, "0.1"}, {1.0 / 3, "0.333333333333333"}, {1e20, "1e+020"},
                          {-2.5e-7, "-2.5e-007"}, {100, "100"}, {123456789012345678.0, "1.23456789012346e+017"}};
    for (const Case& c : cases) {
        Fields f;
        f.number = c.value;
        Form form;
        f.table.write(form);
        EXPECT_EQ(form.text(10), c.text);
    }
    Fields f;
    Form form;
    f.table.write(form);
    EXPECT_EQ(form.text(11), "200");
    EXPECT_EQ(form.text(14), "abc");
    EXPECT_EQ(form.radioIndex({16, 17, 18}), 1);
}

TEST(Exchange, ReadStopsAtTheFirstBadFieldWithTheFrameworksMessage) {
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // Integers accept suffixes and arithmetic, and the value decides the message: "15k" is the
    // whole number 15000, out of range, while "2.5k/1000" is 2.5 and no integer. A number too
    // large for an int is refused as not an integer. The last text has six characters, one over
    // the limit.
    const Case cases[] = {
        {10, "12abc", "Enter a number."},
        {10, "", "Enter a number."},
        {10, "1,5,1", "Enter a number."},
        {10, "4k7x", "Enter a number."},
        {11, "1", "Enter an integer between 2 and 10000."},
        {11, "10001", "Enter an integer between 2 and 10000."},
        {11, "2.5", "Enter an integer."},
        {11, "15k", "Enter an integer between 2 and 10000."},
        {11, "2.5k/1000", "Enter an integer."},
        {12, "x", "Enter an integer."},
        {12, "99999999999", "Enter an integer."},
        {13, "-1", "Enter a positive integer."},
        {14, "привет", "Enter no more than 5 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Fields f;
        Form form;
        f.table.write(form);
        // Every field gets a new valid value, then one of them a bad one.
        form.setText(10, "2.5");
        form.setText(11, "300");
        form.setText(12, "-4");
        form.setText(13, "9");
        form.setText(14, "xyz");
        form.setCheck(15, 1);
        form.setRadioIndex({16, 17, 18}, 2);
        form.setSelection(19, 3);
        form.setText(c.id, c.text);
        qv::testing::FakePageHost host;
        EXPECT_FALSE(f.table.read(form, host));
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(host.focused, std::vector<int>{c.id});
        EXPECT_EQ(f.table.failedId(), c.id);
        // Fields before the bad one are taken, the ones after it keep their values.
        EXPECT_EQ(f.number, c.id > 10 ? 2.5 : 1);
        EXPECT_EQ(f.whole, c.id > 12 ? -4 : 7);
        EXPECT_EQ(f.option, 0);
        EXPECT_EQ(f.choice, 1);
        EXPECT_EQ(f.unit, 0);
    }
}

// The range is checked after the value is stored, so count can lie outside 2 to 10000 once read()
// has returned false. A text over its limit behaves differently and keeps the old value.
TEST(Exchange, ARefusedRangeKeepsTheValueTyped) {
    Fields f;
    Form form;
    f.table.write(form);
    form.setText(11, "20000");
    qv::testing::FakePageHost host;
    EXPECT_FALSE(f.table.read(form, host));
    EXPECT_EQ(f.count, 20000);
}

TEST(Exchange, ReadTakesEveryFieldWhenAllAreValid) {
    Fields f;
    Form form;
    // Spaces around a number are accepted. Further down, 0 passes as a positive integer, and the
    // four Cyrillic letters fit the limit of five because characters are counted, not their eight
    // bytes.
    form.setText(10, " 1e-3 ");
    form.setText(11, "5");
    form.setText(12, "-12");
    form.setText(13, "0");
    form.setText(14, "ёжик");
    form.setCheck(15, 1);
    form.setRadioIndex({16, 17, 18}, 0);
    form.setSelection(19, 2);
    qv::testing::FakePageHost host;
    EXPECT_TRUE(f.table.read(form, host));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_DOUBLE_EQ(f.number, 1e-3);
    EXPECT_EQ(f.count, 5);
    EXPECT_EQ(f.whole, -12);
    EXPECT_EQ(f.positive, 0u);
    EXPECT_EQ(f.text, "ёжик");
    EXPECT_EQ(f.option, 1);
    EXPECT_EQ(f.choice, 0);
    EXPECT_EQ(f.unit, 2);
}

TEST(Exchange, ANumberBeyondTheRangeOfADoubleIsRefusedWhereItIsTyped) {
    // "inf" is not a number; a typed overflow must not become one either.
    for (const char* typed : {"inf", "1e309", "-1e400", "  1e999  "}) {
        SCOPED_TRACE(typed);
        Fields f;
        Form form;
        f.table.write(form);
        form.setText(10, typed);
        form.setText(12, "-4");
        qv::testing::FakePageHost host;
        EXPECT_FALSE(f.table.read(form, host));
        EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
        EXPECT_EQ(f.table.failedId(), 10);
        EXPECT_EQ(f.number, 1);
        EXPECT_EQ(f.whole, 7);
        // Written back, the field holds the old number, which reads again.
        f.table.write(form);
        EXPECT_EQ(form.text(10), "1");
        qv::testing::FakePageHost again;
        EXPECT_TRUE(f.table.read(form, again));
        EXPECT_TRUE(again.messages.empty());
    }
}

TEST(Exchange, ATextOverItsMaximumLengthKeepsTheOldValue) {
    Fields f;
    Form form;
    f.table.write(form);
    form.setText(10, "2.5");
    form.setText(14, "abcdef");  // six characters, five allowed
    form.setCheck(15, 1);
    form.setRadioIndex({16, 17, 18}, 2);
    form.setSelection(19, 3);
    qv::testing::FakePageHost host;
    EXPECT_FALSE(f.table.read(form, host));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter no more than 5 characters."});
    EXPECT_EQ(f.text, "abc");
    EXPECT_EQ(f.number, 2.5);  // read before it
    EXPECT_EQ(f.option, 0);    // not read after it
    EXPECT_EQ(f.choice, 1);
    EXPECT_EQ(f.unit, 0);
    // Five characters (of two bytes each) are taken.
    form.setText(14, "ёжики");
    EXPECT_TRUE(f.table.read(form, host));
    EXPECT_EQ(f.text, "ёжики");
}

TEST(Exchange, AFormattedFieldIsWrittenWithItsFormatAndReadAsANumber) {
    struct Case {
        const char* typed;
        bool readOnly;
        const char* message;  // nullptr when the read succeeds
        double read;
        const char* shown;  // written back with "%10.4g"
    };
    // An editable field follows the rules for typed numbers: a decimal comma and "4k7" are taken,
    // while trailing letters are refused and leave the 7. A read-only field is read leniently up
    // to the first character that does not fit, so "-2.5e3 V" gives -2500 and "inf" gives 0.
    const Case cases[] = {
        {"0.022282", false, nullptr, 0.022282, "   0.02228"},
        {"1,5", false, nullptr, 1.5, "       1.5"},
        {"4k7", false, nullptr, 4700, "      4700"},
        {"12abc", false, "Enter a number.", 7, "         7"},
        {"abc", false, "Enter a number.", 7, "         7"},
        {"", false, "Enter a number.", 7, "         7"},
        {"1e309", false, "Enter a number.", 7, "         7"},
        // A result the page wrote with its unit word reads as the C library reads it.
        {"  -2.5e3 V", true, nullptr, -2500, "     -2500"},
        {"inf", true, nullptr, 0, "         0"},
        // The stale mark leaves the member, editable or not.
        {"--", false, nullptr, 7, "         7"},
        {"--", true, nullptr, 7, "         7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        double value = 7;
        int after = 0;
        Exchange table;
        // The selection behind the formatted field is a probe: it becomes 2 only if the read went
        // on past that field.
        table.formatted(20, value, "%10.4g").selection(21, after);
        Form form;
        form.setText(20, c.typed);
        form.setReadOnly(20, c.readOnly);
        form.setSelection(21, 2);
        qv::testing::FakePageHost host;
        EXPECT_EQ(table.read(form, host), c.message == nullptr);
        EXPECT_EQ(host.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(value, c.read);
        EXPECT_EQ(after, c.message ? 0 : 2);  // the fields after a refused one are not read
        table.write(form);
        EXPECT_EQ(form.text(20), c.shown);
    }
    // The written text passes through the display rounding when read back.
    double value = 1.0 / 3;
    Exchange table;
    table.formatted(20, value, "%.4f");
    Form form;
    table.write(form);
    EXPECT_EQ(form.text(20), "0.3333");
    qv::testing::FakePageHost host;
    ASSERT_TRUE(table.read(form, host));
    // Writing and then reading a formatted field is not neutral: one third comes back as exactly
    // 0.3333, and the digits beyond the format are lost.
    EXPECT_EQ(value, 0.3333);
}

TEST(Exchange, StaleAndReadOnlyResultsNeverFailARead) {
    // A result that is not a number ("inf", "--") must not block the next command.
    for (const char* shown : {"--", "inf", "-nan"}) {
        SCOPED_TRACE(shown);
        Fields f;
        Form form;
        f.table.write(form);
        form.setText(10, shown);
        // Only "--" is tried in an editable field; "inf" and "-nan" are shown as read-only
        // results. In a plain number entry such a text leaves the variable at 1, unlike a
        // formatted entry, where "inf" reads as 0.
        form.setReadOnly(10, std::string(shown) != "--");
        form.setText(11, "--");
        form.setText(12, "5");
        qv::testing::FakePageHost host;
        EXPECT_TRUE(f.table.read(form, host));
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(f.number, 1);
        // The mark also works for a ranged integer: count keeps 200 with no range message, and
        // whole still becomes 5, so the read went on.
        EXPECT_EQ(f.count, 200);
        EXPECT_EQ(f.whole, 5);
    }
    Form form;
    markStale(form, {3, 4});
    EXPECT_EQ(form.text(3), "--");
    EXPECT_EQ(form.text(4), "--");
}

// The variables hold values in the displayed unit, not in the base unit. A bare number is taken to
// be in that unit already, while one with a suffix is converted into it.
TEST(Exchange, NumbersAreReadInTheUnitTheCatalogueGivesThem) {
    double r = 1, c = 1;
    int unit = 0;
    Exchange table;
    FieldCatalogue catalogue;
    catalogue.selected(50, UnitControl(60), unitSeries(Quantity::Resistance, {"Ом", "кОм"}, 0))
        .fixed(51, DisplayUnit::decimal(Quantity::Capacitance, "нФ", -9));
    // The selector is entered after both fields, yet its current choice already governs how they
    // are read, as the second case shows: "4k7" gives 4.7 as soon as the second unit is chosen.
    table.number(50, r).number(51, c).unit(60, unit).useCatalogue(catalogue);
    struct Case {
        const char* typedR;
        int selector;
        double r;
    };
    // With the second unit selected, "470R" is 470 / 1000 = 0.47 and "2*4k7" is 9400 / 1000 = 9.4.
    // The capacitance has a fixed unit, so "0.1u" reads as 100 nF in every case.
    const Case cases[] = {{"4k7", 0, 4700}, {"4k7", 1, 4.7}, {"4.7", 1, 4.7}, {"470R", 1, 0.47}, {"2*4k7", 1, 9.4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typedR);
        Form form;
        form.setText(50, k.typedR);
        form.setText(51, "0.1u");
        form.setSelection(60, k.selector);
        qv::testing::FakePageHost host;
        ASSERT_TRUE(table.read(form, host));
        EXPECT_DOUBLE_EQ(r, k.r);
        EXPECT_EQ(c, 100);
    }
    Form form;
    form.setText(50, "100nF");  // a unit of another quantity
    form.setText(51, "1");
    qv::testing::FakePageHost host;
    EXPECT_FALSE(table.read(form, host));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(table.ids(), (std::vector<int>{50, 51, 60}));
}

TEST(Exchange, AUnitSelectorIsAComboOrARadioGroup) {
    int comboUnit = 0;
    int radioUnit = 0;
    const std::vector<int> radios = {31, 32, 33};
    Exchange table;
    // A single id makes the entry a combo box, and a list of ids, braced or in a vector, makes it
    // a radio group. The variable receives a position in both cases, not a control id.
    table.unit(30, comboUnit).unit({41, 42, 43}, radioUnit);
    int vectorUnit = 0;
    table.unit(radios, vectorUnit);
    Form form;
    form.setSelection(30, 2);
    form.setRadioIndex({41, 42, 43}, 1);
    form.setRadioIndex(radios, 2);
    qv::testing::FakePageHost host;
    ASSERT_TRUE(table.read(form, host));
    EXPECT_EQ(comboUnit, 2);
    EXPECT_EQ(radioUnit, 1);
    EXPECT_EQ(vectorUnit, 2);
    // None selected reads -1; writing selects the member's index.
    form.setSelection(30, -1);
    form.setRadioIndex({41, 42, 43}, -1);
    ASSERT_TRUE(table.read(form, host));
    EXPECT_EQ(comboUnit, -1);
    EXPECT_EQ(radioUnit, -1);
    comboUnit = 1;
    radioUnit = 0;
    table.write(form);
    EXPECT_EQ(form.selection(30), 1);
    EXPECT_EQ(form.radioIndex({41, 42, 43}), 0);
    EXPECT_EQ(form.check(42), 0);
}
