/*
 * Drives the divider dialog's model with no window on screen: a driver sets texts and clicks
 * controls, a fake host records messages, focus, menus and list windows, and the results are read
 * back as texts of the form. Tests with one story use the fixture's model, while most tables build
 * a fresh host, model and driver for each row, so that texts and messages of one row do not reach
 * the next. Order counts in the set-up: mode clicks come first, because they overwrite result
 * fields with "--", then the typed texts, then the command. Tests of refused input take a copy of
 * the texts just before the command and compare it afterwards.
 */
#include "resistors/divider_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/text_format.h"
#include "support/fake_page_host.h"
#include "support/model_driver.h"

namespace {

using namespace qv::resistors;
using namespace qv::resistors::divider_ids;
using FakeHost = qv::testing::FakePageHost;
using qv::ListWindowRequest;

// The order is the radio index: position 0 is kFixedR1 and position 4 is kFixedU1. The tables
// below give modes as these positions and the radioIndex checks rely on them, so reordering would
// change what the cases test.
const std::vector<int> kFirst = {kFixedR1, kFixedR2, kFixedSum, kFixedU0, kFixedU1};
const std::vector<int> kSecond = {kRatioK, kRatioInverseK, kRatioVoltages};
// Same order as the letters of the "editable" strings in the mode table, which are matched to
// these ids by position.
const std::vector<int> kEdits = {kR1, kR2, kSum, kK, kInverseK, kU0, kU1};

class DividerModelTest : public ::testing::Test {
protected:
    // host is declared before model, and model before user, because members are built in that
    // order and each constructor takes the earlier one. initDialog then fills the form, so a test
    // body starts from the initial values.
    DividerModelTest() : model(host), user(model, {kFirst, kSecond}) { model.initDialog(); }

    std::string text(int id) { return model.form().text(id); }
    // A copy of the texts, not a view, so a test can hold it across a command and compare the
    // whole form with a second copy.
    std::map<int, std::string> texts() {
        std::map<int, std::string> all;
        for (const auto& [id, control] : model.form().controls()) all[id] = control.text;
        return all;
    }
    // setCheck alone changes the box without running the model's handler; the click after it does
    // that, and the handler is what enables Optimize.
    void roundBoth() {
        user.form().setCheck(kRoundR1, 1);
        user.click(kRoundR1);
        user.form().setCheck(kRoundR2, 1);
        user.click(kRoundR2);
    }
    // at() throws on a row that is too short, so a missing cell fails the test instead of being
    // read out of range.
    std::vector<std::string> column(const ListWindowRequest& list, size_t c) {
        std::vector<std::string> cells;
        for (const auto& row : list.rows) cells.push_back(row.at(c));
        return cells;
    }

    FakeHost host;
    DividerModel model;
    qv::testing::ModelDriver user;
};

TEST_F(DividerModelTest, StartsWithItsInitialValuesAndTheE24List) {
    // No calculation has run yet, so these texts do not form a worked divider: K is 2 although 12
    // V over 2.5 V would give 4.8, and the sum is 1 with both resistances at 1.
    const std::pair<int, const char*> initial[] = {{kR1, "1"}, {kR2, "1"}, {kSum, "1"}, {kK, "2"}, {kInverseK, "0"},
                                                   {kU0, "12"}, {kU1, "2.5"}, {kRNeeded, "1"}, {kRInput, ""}};
    for (const auto& [id, expected] : initial) EXPECT_EQ(text(id), expected) << id;
    EXPECT_EQ(model.form().radioIndex(kFirst), 0);
    EXPECT_EQ(model.form().radioIndex(kSecond), 2);
    EXPECT_EQ(model.form()[kSeries].items, (std::vector<std::string>{"E6", "E12", "E24", "E48", "E96"}));
    EXPECT_EQ(model.form().selection(kSeries), 2);
    const auto& list = model.form()[kSeriesList].items;
    // ASSERT rather than EXPECT, since front, back and index 1 are read next and need a filled
    // list.
    ASSERT_EQ(list.size(), 24u);
    EXPECT_EQ(list.front(), "1.00");
    EXPECT_EQ(list[1], "1.10");
    EXPECT_EQ(list.back(), "9.10");
    // Both Round boxes start unchecked, and Optimize needs the two of them.
    EXPECT_FALSE(model.form().enabled(kOptimize));
    EXPECT_EQ(text(kNote), "* R1 and R2 fixed. Must be set U0 (or U1). Calc K and U1(U0)");
    for (int id : {kRInput, kROutput, kKError, kU1Error, kU0Error, kR1Par, kR2Par, kParResult, kParError, kR1Ser,
                   kR2Ser, kSerResult, kSerError})
        EXPECT_TRUE(model.form().readOnly(id)) << id;
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DividerModelTest, ModesDecideWhichFieldsAreTyped) {
    struct Case {
        int first, second;
        const char* editable;  // R1 R2 R1+R2 K 1/K U0 U1, 'e' editable, 'r' read-only
        bool note, ratioRadios;
    };
    // The typed fields follow from both choices. First 0 with second 0 leaves R1 and K open,
    // "errerrr"; first 2 with second 2 leaves the sum, U0 and U1, "rrerree". With first 3 or 4
    // both resistances are typed plus one voltage, so the second group has no say: it is disabled
    // and the note appears.
    const Case cases[] = {
        {0, 0, "errerrr", false, true}, {0, 1, "errrerr", false, true}, {0, 2, "errrree", false, true},
        {1, 0, "rererrr", false, true}, {2, 2, "rrerree", false, true}, {2, 1, "rrererr", false, true},
        {3, 0, "eerrrer", true, false}, {3, 2, "eerrrer", true, false}, {4, 1, "eerrrre", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "first " << c.first << " second " << c.second);
        user.click(kSecond[static_cast<size_t>(c.second)]);
        user.click(kFirst[static_cast<size_t>(c.first)]);
        for (size_t i = 0; i < kEdits.size(); ++i) {
            EXPECT_EQ(model.form().readOnly(kEdits[i]), c.editable[i] == 'r') << kEdits[i];
        }
        EXPECT_EQ(model.form().visible(kNote), c.note);
        for (int radio : kSecond) EXPECT_EQ(model.form().enabled(radio), c.ratioRadios);
    }
}

TEST_F(DividerModelTest, AModeClickWithAFieldThatDoesNotReadKeepsTheMode) {
    // A mode click reads the fields before it switches. As "two" does not read, the radio is back
    // at index 0 and the read-only states and the hidden note still belong to the old mode.
    user.set(kU0, "two");
    user.click(kFixedU0);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(model.form().radioIndex(kFirst), 0);
    EXPECT_FALSE(model.form().readOnly(kR1));
    EXPECT_TRUE(model.form().readOnly(kR2));
    EXPECT_FALSE(model.form().visible(kNote));
}

// A text the reader does not take whole stops every command at its field:
// the message, the focus, no field changed.
TEST_F(DividerModelTest, TextThatIsNotANumberStopsTheCommandAndChangesNothing) {
    struct Case {
        int field;
        int command;
    };
    const Case cases[] = {{kR1, kCalculate},    {kU0, kCalculate},           {kU1, kOptimize},
                          {kR1, kCopyToR1},     {kRNeeded, kCompositeCalculate}, {kRNeeded, kCompositeOptimize}};
    for (const Case& c : cases) {
        // Ways not to be a number: letters, a second decimal separator, a value beyond the range
        // of a double (1e309), an empty field and a second point. A tiny value such as 1e-320 does
        // read and is refused later with another message.
        for (const char* typed : {"abc", "4,7,1", "1e309", "", "1.2.3"}) {
            SCOPED_TRACE(::testing::Message() << c.field << " \"" << typed << "\" " << c.command);
            FakeHost h;
            DividerModel m(h);
            m.initDialog();
            qv::testing::ModelDriver u(m, {kFirst, kSecond});
            // The setup removes other reasons for a command to do nothing, so that the bad text is
            // what stops it. The boxes are set without a click, so Optimize has to be enabled by
            // hand, and the copy needs a selected list row.
            m.form().setCheck(kRoundR1, 1);
            m.form().setCheck(kRoundR2, 1);
            m.form().enable(kOptimize, true);
            m.form().setSelection(kSeriesList, 3);
            // Answers the menu that the double click opens; kCopyToR1 is reached through that
            // menu, not by a button. For the other commands no menu is opened and the answer goes
            // unused.
            h.menuAnswer = c.command;
            u.set(c.field, typed);
            const auto before = m.form().controls();
            if (c.command == kCopyToR1)
                m.doubleClicked(kSeriesList);
            else
                u.click(c.command);
            EXPECT_EQ(h.messages, std::vector<std::string>{"Enter a number."});
            EXPECT_EQ(h.focused, std::vector<int>{c.field});
            EXPECT_TRUE(h.lists.empty());
            for (const auto& [id, control] : before) EXPECT_EQ(m.form().text(id), control.text) << id;
        }
    }
}

// Values as engineers type them: resistances in ohms, voltages in volts.
TEST_F(DividerModelTest, EngineeringEntryIsReadInOhmsAndVolts) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> typed, expected;
    };
    // Each row gives a round ratio. 5 V over 2500 mV is K = 2, so R2 = 4700 / (2 - 1) = 4700, the
    // input resistance is 9400 and the output 4700 || 4700 = 2350. With 12 V over 4 V, K = 3 and
    // R2 = 2200 / 2 = 1100. In the last row 2*4k7 is 9400 and 9.9 V over 3.3 V is 3, which gives
    // 4700. The fields are rewritten as plain ohms and volts.
    const Case cases[] = {
        {"4k7 and millivolts", {{kR1, "4k7"}, {kU0, "5V"}, {kU1, "2500mV"}},
         {{kR1, "4700"}, {kR2, "4700"}, {kU1, "2.5"}, {kRInput, "9400"}, {kROutput, "2350"}}},
        {"decimal comma and a typed unit", {{kR1, "2,2 кОм"}, {kU0, "12"}, {kU1, "4"}},
         {{kR1, "2200"}, {kR2, "1100"}, {kROutput, "733.3"}}},
        {"arithmetic", {{kR1, "2*4k7"}, {kU0, "3*3.3"}, {kU1, "3.3"}}, {{kR1, "9400"}, {kR2, "4700"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost h;
        DividerModel m(h);
        m.initDialog();
        qv::testing::ModelDriver u(m, {kFirst, kSecond});
        for (const auto& [id, t] : c.typed) u.set(id, t);
        u.click(kCalculate);
        EXPECT_TRUE(h.messages.empty());
        for (const auto& [id, t] : c.expected) EXPECT_EQ(m.form().text(id), t) << id;
    }
}

// After a change of either fixed parameter or of a rounding, the results of
// the new modes show "--" until the next calculation; inputs keep their text.
TEST_F(DividerModelTest, ResultsOfNewModesWaitForTheCalculation) {
    user.set(kR1, "10");
    user.click(kCalculate);  // K = 12/2.5
    // K = 4.8 gives 10 / 3.8 = 2.63158, written with five significant figures. The next
    // calculation reads this shortened text back, not the full value.
    EXPECT_EQ(text(kR2), "2.6316");
    EXPECT_EQ(text(kK), "2");  // the initial K, read-only and not computed in this mode

    user.click(kFixedU0);  // both resistances typed: K, 1/K, U1 and the results wait
    for (int id : {kK, kInverseK, kU1, kSum, kRInput, kROutput, kKError}) EXPECT_EQ(text(id), "--") << id;
    EXPECT_EQ(text(kR2), "2.6316");
    EXPECT_EQ(text(kU0), "12");
    user.click(kCalculate);
    // (10 + 2.6316) / 2.6316, slightly below 4.8 because R2 was read back from its five-figure
    // text. U1 = 12 / K therefore lands just above 2.5. K and the voltages keep far more digits
    // than the resistances.
    EXPECT_EQ(text(kK), "4.7999696002432");
    EXPECT_EQ(text(kU1), "2.50001583330694");

    user.click(kFixedR1);  // "U0 and U1": K and 1/K are no results of this mode and show "--"
    for (int id : {kK, kInverseK, kR2, kSum, kRInput}) EXPECT_EQ(text(id), "--") << id;
    EXPECT_EQ(text(kU1), "2.50001583330694");
    user.click(kCalculate);
    EXPECT_EQ(text(kR2), "2.6316");
    EXPECT_EQ(text(kK), "--");
    EXPECT_EQ(text(kInverseK), "--");

    user.form().setCheck(kRoundR1, 1);
    user.click(kRoundR1);  // rounding changes the results
    EXPECT_EQ(text(kR2), "--");
    EXPECT_EQ(text(kR1), "10");
    user.click(kCalculate);
    // 10 is itself an E24 value, so rounding R1 does not move it, and R2 is not rounded because
    // its box is unchecked.
    EXPECT_EQ(text(kR2), "2.6316");
    EXPECT_NE(text(kKError), "--");
    EXPECT_TRUE(host.messages.empty());
}

// Optimize is enabled exactly when both Round boxes are checked, also when
// the read of a Round click is refused.
TEST_F(DividerModelTest, OptimizeFollowsTheRoundBoxesWhateverTheReadGives) {
    // Keeps R1 unreadable for the whole test, so each of the five clicks ends in a refusal and one
    // message; the count at the end relies on it.
    user.set(kR1, "abc");
    const int states[][2] = {{1, 0}, {1, 1}, {0, 1}, {1, 1}, {0, 0}};
    for (const auto& s : states) {
        user.form().setCheck(kRoundR1, s[0]);
        user.form().setCheck(kRoundR2, s[1]);
        // The clicked box is not always the one that changed: going from {1, 1} to {0, 1} clicks
        // Round R2 while Round R1 was cleared. The handler must therefore look at both boxes
        // whichever was clicked.
        user.click(s[1] ? kRoundR2 : kRoundR1);
        EXPECT_EQ(model.form().enabled(kOptimize), s[0] && s[1]) << s[0] << s[1];
    }
    EXPECT_EQ(host.messages.size(), 5u);
}

// The same rule with fields that do read. The first state equals the initial one and shows that a
// click with both boxes clear leaves Optimize disabled.
TEST_F(DividerModelTest, OptimizeFollowsBothRoundCheckboxes) {
    const int states[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 1}};
    for (const auto& s : states) {
        user.form().setCheck(kRoundR1, s[0]);
        user.form().setCheck(kRoundR2, s[1]);
        user.click(s[1] ? kRoundR2 : kRoundR1);
        EXPECT_EQ(model.form().enabled(kOptimize), s[0] && s[1]) << s[0] << s[1];
    }
}

TEST_F(DividerModelTest, CalculateWritesTheDividerAndItsErrors) {
    struct Case {
        const char* name;
        int first, second;
        bool round1, round2;
        std::vector<std::pair<int, const char*>> typed, expected;
    };
    // Worked row, 100 ohms in total at 12 V to 2.5 V: K = 4.8, R2 = 100 / 4.8 = 20.83 becomes 20
    // and R1 = 79.17 becomes 82, so the real ratio is 102 / 20 = 5.1. The K error is (4.8 - 5.1) /
    // 4.8 = -6.25 %, the U0 error (5.1 - 4.8) / 5.1 = 5.88 %. In the next row R1 = 38 becomes 39,
    // K is 4.9 and the errors are -2.08 and 2.04. Large values use a three-digit exponent, as in
    // 1.2346e+006.
    const Case cases[] = {
        {"R1 = 10, K = 2", 0, 0, false, false, {{kR1, "10"}, {kK, "2"}},
         {{kR2, "10"}, {kSum, "20"}, {kRInput, "20"}, {kROutput, "5"}, {kKError, ""}, {kU0Error, ""}}},
        {"R1+R2 = 100, 12 V to 2.5 V, E24", 2, 2, true, true, {{kSum, "100"}, {kU0, "12"}, {kU1, "2.5"}},
         {{kR1, "82"}, {kR2, "20"}, {kSum, "102"}, {kKError, "-6.25"}, {kU1Error, "-6.25"}, {kU0Error, "5.88"},
          {kRInput, "102"}, {kROutput, "16.08"}, {kK, "--"}, {kU0, "12"}}},
        {"R2 given, Round R1 only", 1, 2, true, false, {{kR2, "10"}},
         {{kR2, "10"}, {kR1, "39"}, {kKError, "-2.08"}, {kU0Error, "2.04"}}},
        {"R1 = 3, R2 = 1, U0 = 12", 3, 2, true, true, {{kR1, "3"}, {kR2, "1"}, {kU0, "12"}},
         {{kK, "4"}, {kInverseK, "0.25"}, {kU1, "3"}, {kSum, "4"}, {kRInput, "4"}, {kROutput, "0.75"}, {kKError, ""}}},
        {"R1 = 3, R2 = 1, U1 = 3", 4, 2, false, false, {{kR1, "3"}, {kR2, "1"}, {kU1, "3"}},
         {{kU0, "12"}, {kK, "4"}}},
        {"R1 = 1234567, 1/K = 0.1, five figures", 0, 1, false, false, {{kR1, "1234567"}, {kInverseK, "0.1"}},
         {{kR1, "1.2346e+006"}, {kR2, "1.3717e+005"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost h;
        DividerModel m(h);
        m.initDialog();
        qv::testing::ModelDriver u(m, {kFirst, kSecond});
        // The modes are clicked before the boxes, stale texts and typed values are set, because a
        // mode click puts "--" into result fields and would wipe the stale texts this test depends
        // on.
        u.click(kSecond[static_cast<size_t>(c.second)]);
        u.click(kFirst[static_cast<size_t>(c.first)]);
        m.form().setCheck(kRoundR1, c.round1);
        m.form().setCheck(kRoundR2, c.round2);
        // Errors from an earlier rounded run are cleared by a run without rounding.
        m.form().setText(kKError, "stale");
        m.form().setText(kU0Error, "stale");
        for (const auto& [id, t] : c.typed) u.set(id, t);
        u.click(kCalculate);
        EXPECT_TRUE(h.messages.empty());
        for (const auto& [id, t] : c.expected) EXPECT_EQ(m.form().text(id), t) << id;
    }
}

TEST_F(DividerModelTest, RefusedInputsShowOneMessageAndChangeNoField) {
    struct Case {
        const char* name;
        int first, second;
        int id;
        const char* typed;
    };
    // Three kinds of refusal. K = 1, reached directly, through 1/K or through equal voltages,
    // would divide by K - 1 = 0. A typed resistance or sum must be above zero. With 1e-320 the
    // text reads as a number, but 12 / 1e-320 and 1 / 1e-320 overflow a double, so the ratio is
    // not finite.
    const Case cases[] = {
        {"K = 1", 0, 0, kK, "1"},          {"U1 = U0", 0, 2, kU1, "12"},      {"1/K = 1", 0, 1, kInverseK, "1"},
        {"R1 = 0", 0, 2, kR1, "0"},        {"R2 < 0", 1, 2, kR2, "-1"},       {"R1+R2 = 0", 2, 2, kSum, "0"},
        {"R2 = 0, both", 3, 2, kR2, "0"},  {"U1 = 1e-320", 0, 2, kU1, "1e-320"}, {"U1 tiny, sum", 2, 2, kU1, "1e-320"},
        {"1/K tiny", 1, 1, kInverseK, "1e-320"},
    };
    for (const Case& c : cases) {
        // Run with and without rounding, since a bad value must be caught before it reaches the
        // series rounding and give the same single message on both paths.
        for (bool round : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (round ? ", rounded" : ""));
            FakeHost h;
            DividerModel m(h);
            m.initDialog();
            qv::testing::ModelDriver u(m, {kFirst, kSecond});
            u.click(kSecond[static_cast<size_t>(c.second)]);
            u.click(kFirst[static_cast<size_t>(c.first)]);
            m.form().setCheck(kRoundR1, round);
            m.form().setCheck(kRoundR2, round);
            u.set(c.id, c.typed);
            const auto before = m.form().controls();
            u.click(kCalculate);
            EXPECT_EQ(h.messages, std::vector<std::string>{"Error Parameters"});
            for (const auto& [id, control] : before) EXPECT_EQ(m.form().text(id), control.text) << id;
        }
    }
}

TEST_F(DividerModelTest, TheSeriesSelectorRefillsTheList) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"1.00", "1.50", "2.20", "3.30", "4.70", "6.80"}},
        {1, {"1.00", "1.20", "1.50", "1.80", "2.20", "2.70", "3.30", "3.90", "4.70", "5.60", "6.80", "8.20"}},
    };
    for (const auto& [series, items] : cases) {
        // select changes the selector and runs the model's handler, which refills the list;
        // setSelection on the form, used in other tests, just marks a row.
        user.select(kSeries, series);
        EXPECT_EQ(model.form()[kSeriesList].items, items);
    }
    user.select(kSeries, 4);
    const auto& e96 = model.form()[kSeriesList].items;
    ASSERT_EQ(e96.size(), 96u);
    EXPECT_EQ(e96[3], "1.07");
    EXPECT_EQ(e96.back(), "9.76");
}

TEST_F(DividerModelTest, CopyPutsTheListedValueIntoR1OrR2) {
    user.set(kR1, "4700");
    user.set(kR2, "330");
    // Rows count from 0 in the E24 table: 1.00 is row 0, 4.70 row 16 and 9.10 row 23.
    user.form().setSelection(kSeriesList, 16);  // 4.70
    host.menuAnswer = kCopyToR1;
    model.doubleClicked(kSeriesList);
    ASSERT_EQ(host.menus.size(), 1u);
    EXPECT_EQ(host.menus[0].first, kSeriesList);
    ASSERT_EQ(host.menus[0].second.size(), 2u);
    // Literal numbers, so a change of the menu's command ids shows up here even if the constants
    // change along with them.
    EXPECT_EQ(host.menus[0].second[0].command, 32771);
    EXPECT_EQ(host.menus[0].second[0].text, "CopyToR1");
    EXPECT_EQ(host.menus[0].second[1].command, 32772);
    EXPECT_EQ(host.menus[0].second[1].text, "CopyToR2");
    EXPECT_EQ(text(kR1), "4.7");  // as stored, without the decade of the field
    EXPECT_EQ(text(kR2), "330");

    user.form().setSelection(kSeriesList, 23);  // 9.10
    host.menuAnswer = kCopyToR2;
    model.doubleClicked(kSeriesList);
    EXPECT_EQ(text(kR1), "4.7");
    EXPECT_EQ(text(kR2), "9.1");

    // Dismissed menu, or no value selected: nothing changes.
    const auto before = texts();
    host.menuAnswer = 0;
    model.doubleClicked(kSeriesList);
    host.menuAnswer = kCopyToR1;
    user.form().setSelection(kSeriesList, -1);
    model.doubleClicked(kSeriesList);
    EXPECT_EQ(texts(), before);
    EXPECT_TRUE(host.messages.empty());
}

// The list keeps the series it shows when a selector change is refused, and
// the copy takes its value from that list, never from an index outside a table.
TEST_F(DividerModelTest, CopyReadsTheSeriesTheListShows) {
    user.select(kSeries, 4);  // E96 listed
    user.set(kU0, "x");
    // U0 holds "x", so the handler stops at the read. The selector has already moved to E6, yet
    // the list is not refilled.
    user.select(kSeries, 0);  // refused: E6 selected, E96 still listed
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(model.form()[kSeriesList].items.size(), 96u);
    // The copy reads the fields too and would be refused while U0 is unreadable.
    user.set(kU0, "12");
    // Row 95 exists in the 96 values of E96 but not in the 6 of E6, so taking the table from the
    // selector would index past its end.
    user.form().setSelection(kSeriesList, 95);
    host.menuAnswer = kCopyToR1;
    model.doubleClicked(kSeriesList);
    EXPECT_EQ(text(kR1), "9.76");
}

TEST_F(DividerModelTest, OptimizeListsEveryCandidateAndKeepsTheBestPair) {
    for (int series = 0; series < 5; ++series) {
        SCOPED_TRACE(series);
        FakeHost h;
        DividerModel m(h);
        m.initDialog();
        qv::testing::ModelDriver u(m, {kFirst, kSecond});
        // K = 2 needs R1 = R2, and any table value pairs exactly with itself, so the expected rows
        // are known for all five series without a table of results.
        u.click(kRatioK);
        u.set(kK, "2");
        u.set(kR1, "4700");
        m.form().setCheck(kRoundR1, 1);
        m.form().setCheck(kRoundR2, 1);
        // Shown for odd series and hidden for even ones. The rows are filled either way; the box
        // decides just the visible flag.
        m.form().setCheck(kShowDividerList, series % 2);
        u.select(kSeries, series);
        u.click(kOptimize);
        EXPECT_TRUE(h.messages.empty());
        EXPECT_EQ(h.listEvents, std::vector<std::string>{"open 0"});
        const ListWindowRequest& list = h.lists.at(0);
        EXPECT_EQ(list.title, "Оптимизация делителя");
        EXPECT_EQ(list.headings, (std::vector<std::string>{"Ошибка (%)", "R1", "R2"}));
        EXPECT_EQ(list.visible, series % 2 == 1);
        const SeriesTable& t = standardSeries(series);
        // Two passes over the table, one row per value: the first half steps through R1, the
        // second through R2, as column 2 of the second half shows.
        ASSERT_EQ(list.rows.size(), 2 * t.count);
        for (size_t i = 0; i < t.count; ++i) {
            EXPECT_EQ(list.rows[i], (std::vector<std::string>{"0.000000", qv::format("%f", t.values[i]),
                                                              qv::format("%f", t.values[i])}));
            EXPECT_EQ(list.rows[t.count + i][2], qv::format("%f", t.values[i]));
        }
        // With each error at 0 the earliest pair, 1 and 1, is kept, so a tie does not replace the
        // best one. The typed 4700 is overwritten: the pair is taken from the table without a
        // decade.
        EXPECT_EQ(m.form().text(kR1), "1");
        EXPECT_EQ(m.form().text(kR2), "1");
        // An exact rounded result writes "0"; an empty error field is what a run without rounding
        // leaves.
        EXPECT_EQ(m.form().text(kKError), "0");
        EXPECT_EQ(m.form().radioIndex(kFirst), 0);
    }
}

TEST_F(DividerModelTest, OptimizeRecomputesTheBestPairInTheUsersMode) {
    // 12 V to 2.5 V: in E24 the pair 9.1 over 2.4 comes nearest (error +0.174 %).
    user.click(kFixedSum);
    // Only the ratio matters to the search, so the typed total of 1000 is replaced by the sum of
    // the best pair, 9.1 + 2.4 = 11.5.
    user.set(kSum, "1000");
    roundBoth();
    user.click(kOptimize);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(model.form().radioIndex(kFirst), 2);
    // The sum mode recomputes both from R1+R2 = 11.5: R2 = 2.396 -> 2.4, R1 = 9.104 -> 9.1.
    EXPECT_EQ(text(kR1), "9.1");
    EXPECT_EQ(text(kR2), "2.4");
    EXPECT_EQ(text(kSum), "11.5");
    // The pair gives K = 11.5 / 2.4 = 4.7917, and (4.8 - 4.7917) / 4.8 = 0.174 %. The U0 error is
    // taken against 4.7917 and has the other sign.
    EXPECT_EQ(text(kKError), "0.174");
    EXPECT_EQ(text(kU0Error), "-0.174");
    EXPECT_EQ(text(kROutput), "1.899");
    ASSERT_EQ(host.lists.at(0).rows.size(), 48u);
    // 9.1 is the last E24 value, so its row ends the first half of the 48. The error is already
    // cut to three figures before it is formatted, hence 0.174000 and not 0.173611.
    EXPECT_EQ(host.lists.at(0).rows[23], (std::vector<std::string>{"0.174000", "9.100000", "2.400000"}));
    EXPECT_FALSE(host.lists.at(0).visible);
}

TEST_F(DividerModelTest, ARefusedRatioIsReportedOnceAndListsNothing) {
    user.click(kRatioK);
    user.set(kK, "1");
    roundBoth();
    user.select(kSeries, 4);
    const auto before = texts();
    user.click(kOptimize);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Error Parameters"});
    // A list window is still requested in slot 0, empty and hidden. The message comes once, not
    // for each of the candidates nor a second time from the final calculation.
    ASSERT_EQ(host.lists.count(0), 1u);
    EXPECT_TRUE(host.lists.at(0).rows.empty());
    EXPECT_FALSE(host.lists.at(0).visible);
    EXPECT_EQ(texts(), before);

    // The same for a ratio that only the working values refuse.
    host.messages.clear();
    user.click(kRatioVoltages);
    // Reads as a positive number, so the field itself is accepted; the refusal comes when 12 /
    // 1e-320 overflows.
    user.set(kU1, "1e-320");
    user.click(kOptimize);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Error Parameters"});
    EXPECT_TRUE(host.lists.at(0).rows.empty());
}

// Refused before anything: the list window in the first slot, which may be
// the composite's parallel list, stays.
TEST_F(DividerModelTest, ARefusedOptimizeLeavesTheFirstListAlone) {
    user.set(kRNeeded, "1234");
    user.click(kCompositeOptimize);
    ASSERT_EQ(host.lists.at(0).title, "Параллельное соединение");
    // From here an empty event list proves that the refused commands opened no window over the
    // parallel list.
    host.listEvents.clear();
    roundBoth();
    // With both resistances typed there is no pair to search for. Optimize then does nothing and
    // says nothing, as the empty message list at the end confirms.
    for (int first : {kFixedU0, kFixedU1}) {
        user.click(first);
        const auto before = texts();
        user.click(kOptimize);
        EXPECT_TRUE(host.listEvents.empty());
        EXPECT_EQ(host.lists.at(0).title, "Параллельное соединение");
        EXPECT_EQ(texts(), before);
    }
    user.click(kFixedR1);
    // Cleared without a click, so the Round handler has not run when Optimize is pressed and the
    // refusal does not depend on it.
    user.form().setCheck(kRoundR2, 0);
    user.click(kOptimize);
    EXPECT_TRUE(host.listEvents.empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DividerModelTest, CompositeCalculateShowsBothPairs) {
    struct Case {
        const char* rn;
        int series;
        std::vector<std::pair<int, const char*>> expected;
    };
    // For 1234 in E24 the serial pair starts at the value below, 1200, and the remaining 34
    // becomes 33: 1233, or -0.081 %. The parallel pair starts at the value above, 1300, needs 1234
    // * 1300 / 66 = 24306 and takes 24000. For 9990 in E6 the value above is 10000, in the next
    // decade. A needed value that is in the series stands alone, with the second resistor and the
    // error empty. Here the error is (result - needed) / needed.
    const Case cases[] = {
        {"1234", 2, {{kR1Ser, "1200"}, {kR2Ser, "33"}, {kSerResult, "1233"}, {kSerError, "-0.081"},
                     {kR1Par, "1300"}, {kR2Par, "2.4e+004"}, {kParResult, "1233"}, {kParError, "-0.0647"}}},
        {"1000", 0, {{kR1Ser, "1000"}, {kR2Ser, ""}, {kSerResult, "1000"}, {kSerError, ""},
                     {kR1Par, "1000"}, {kR2Par, ""}, {kParResult, "1000"}, {kParError, ""}}},
        {"9990", 0, {{kR1Ser, "6800"}, {kR2Ser, "3300"}, {kSerResult, "1.01e+004"}, {kSerError, "1.1"},
                     {kR1Par, "1e+004"}, {kR2Par, "1e+007"}, {kParResult, "9990"}, {kParError, "0.0001"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rn);
        // Stale texts of an earlier run are replaced, emptied ones included.
        for (int id : {kR2Ser, kSerError, kR2Par, kParError}) user.form().setText(id, "stale");
        user.select(kSeries, c.series);
        user.set(kRNeeded, c.rn);
        user.click(kCompositeCalculate);
        for (const auto& [id, t] : c.expected) EXPECT_EQ(text(id), t) << id;
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.listEvents.empty());
}

// A needed resistance whose pairs cannot all be finite normal numbers is
// refused before any rounding: no "Error GetNearValue", no field written.
TEST_F(DividerModelTest, CompositeRefusesANeededResistanceBeyondThePairsRange) {
    // The range ends well inside that of a double. 1e200 and 1e-200 are ordinary numbers, but a
    // product of two resistances of that size overflows or falls to zero.
    for (const char* typed : {"1.7976931348623157e308", "4.9e-324", "1e-320", "1e-200", "1e200"}) {
        for (int command : {kCompositeCalculate, kCompositeOptimize}) {
            SCOPED_TRACE(::testing::Message() << typed << " " << command);
            FakeHost h;
            DividerModel m(h);
            m.initDialog();
            qv::testing::ModelDriver u(m, {kFirst, kSecond});
            u.set(kRNeeded, typed);
            const auto before = m.form().controls();
            u.click(command);
            EXPECT_EQ(h.messages, std::vector<std::string>{"Error Parameters"});
            EXPECT_TRUE(h.lists.empty());
            for (const auto& [id, control] : before) EXPECT_EQ(m.form().text(id), control.text) << id;
        }
    }
}

TEST_F(DividerModelTest, CompositeRefusesANeededResistanceNotAboveZero) {
    for (const char* rn : {"0", "-5"}) {
        for (int command : {kCompositeCalculate, kCompositeOptimize}) {
            // The fixture's host is shared by the four passes, so messages are cleared to let each
            // pass expect exactly one.
            host.messages.clear();
            user.set(kRNeeded, rn);
            // Taken after the typed value is in place, so the comparison covers what the command
            // does and not the typing.
            const auto before = texts();
            user.click(command);
            EXPECT_EQ(host.messages, std::vector<std::string>{"Error: R<=0"});
            EXPECT_EQ(texts(), before);
        }
    }
    EXPECT_TRUE(host.listEvents.empty());
}

TEST_F(DividerModelTest, CompositeOptimizeListsBothWalksSideBySide) {
    user.set(kRNeeded, "1234");
    user.form().setCheck(kShowCompositeLists, 1);
    user.click(kCompositeOptimize);
    // Slot 0 holds the parallel list and slot 1 the serial one; both must be open before they can
    // be placed side by side.
    EXPECT_EQ(host.listEvents, (std::vector<std::string>{"open 0", "open 1", "beside 0 1"}));
    const ListWindowRequest& parallel = host.lists.at(0);
    const ListWindowRequest& serial = host.lists.at(1);
    EXPECT_EQ(parallel.title, "Параллельное соединение");
    EXPECT_EQ(serial.title, "Последовательное соединение");
    for (const ListWindowRequest* list : {&parallel, &serial}) {
        EXPECT_EQ(list->headings, (std::vector<std::string>{"Ошибка (%)", "R1", "R2"}));
        EXPECT_TRUE(list->visible);
        EXPECT_EQ(list->rows.size(), 9u);
    }
    // R1 steps down through E24 from 1200 to 560, the first value below 617, half of 1234. Further
    // down the two resistors would merely swap roles.
    EXPECT_EQ(column(serial, 1), (std::vector<std::string>{"1200.000000", "1100.000000", "1000.000000", "910.000000",
                                                           "820.000000", "750.000000", "680.000000", "620.000000",
                                                           "560.000000"}));
    // (1233 - 1234) / 1234 = -0.081037 %. The composite lists keep the error unrounded, while the
    // field shows -0.081.
    EXPECT_EQ(serial.rows[0], (std::vector<std::string>{"-0.081037", "1200.000000", "33.000000"}));
    // The needed R2 falls as R1 rises, so this column runs downwards: 1300 needs 24306 and gets
    // 24000, 1500 needs 6959 and gets 6800.
    EXPECT_EQ(column(parallel, 2), (std::vector<std::string>{"24000.000000", "6800.000000", "5600.000000",
                                                             "3900.000000", "3300.000000", "2700.000000",
                                                             "2400.000000", "2200.000000", "2000.000000"}));
    // The best pairs are the first ones.
    EXPECT_EQ(text(kR1Ser), "1200");
    EXPECT_EQ(text(kR2Ser), "33");
    EXPECT_EQ(text(kSerError), "-0.081");
    EXPECT_EQ(text(kR1Par), "1300");
    EXPECT_EQ(text(kR2Par), "2.4e+004");
    EXPECT_EQ(text(kParResult), "1233");

    // 5 kOhm in E24: both pairs exact after the walk; hidden lists replace the old ones.
    host.listEvents.clear();
    user.form().setCheck(kShowCompositeLists, 0);
    user.set(kRNeeded, "5000");
    user.click(kCompositeOptimize);
    EXPECT_EQ(host.listEvents, (std::vector<std::string>{"open 0", "open 1", "beside 0 1"}));
    EXPECT_FALSE(host.lists.at(0).visible);
    // 5000 is not an E24 value. 4700 + 300 is exact at the first serial step, but the parallel
    // walk has to go past its first candidate, 5100, to reach 7500 || 15000 = 5000. An exact pair
    // shows the error "0", not an empty field.
    const std::pair<int, const char*> best[] = {{kR1Ser, "4700"}, {kR2Ser, "300"},       {kSerResult, "5000"},
                                                {kSerError, "0"},  {kR1Par, "7500"},     {kR2Par, "1.5e+004"},
                                                {kParResult, "5000"}, {kParError, "0"}};
    for (const auto& [id, t] : best) EXPECT_EQ(text(id), t) << id;
    // The model keeps the value as a number; the field shows it as 1.5e+004.
    EXPECT_DOUBLE_EQ(model.composite().parallel.r2, 15000);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DividerModelTest, CompositeOptimizeOfASeriesValueOpensNoList) {
    // 1000 is in E24, so one resistor is enough and there is nothing to walk through.
    user.set(kRNeeded, "1000");
    user.click(kCompositeOptimize);
    EXPECT_TRUE(host.listEvents.empty());
    EXPECT_EQ(text(kR1Ser), "1000");
    EXPECT_EQ(text(kR2Par), "");
    // -1 marks a missing second resistor; in the form it appears as an empty text.
    EXPECT_EQ(model.composite().serial.r2, -1);
}

}  // namespace
