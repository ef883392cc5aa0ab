// The calculator tab driven as its page drives it: texts typed into the
// register fields, clicks by control id, selections and double-clicks of the
// memory list, and the answers to the sheet.

#include "calc/calc_model.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "calc/full_data.h"
#include "support/fake_page_host.h"

namespace {

using qv::calc::CalcModel;
using qv::calc::FullData;


using FakeHost = qv::testing::FakePageHost;

class FakeSettings : public qv::SettingsStore {
public:
    std::optional<std::vector<uint8_t>> readBinary(const std::string& section, const std::string& name) override {
        auto it = values.find({section, name});
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool holds(const std::string& section, const std::string& name) override {
        return values.count({section, name}) > 0 || damagedFile;
    }
    bool writeBinary(const std::string& section, const std::string& name, const std::vector<uint8_t>& data) override {
        ++writes;
        if (failWrites) return false;
        values[{section, name}] = data;
        return true;
    }
    std::vector<uint8_t>* data() {
        auto it = values.find({"Settings", "Data"});
        return it == values.end() ? nullptr : &it->second;
    }

    std::map<std::pair<std::string, std::string>, std::vector<uint8_t>> values;
    int writes = 0;
    bool damagedFile = false;  // something is stored that cannot be read at all
    bool failWrites = false;  // every write fails, as on a folder that cannot be written
};

// The order of the radix ids and of the digits matters, because press() computes with them:
// kDigit0 + 11 is the key "B", and id - kHex is a radio index.
enum Id {
    kSaveState = 5, kUndo = 6, kRedo = 8, kX = 1000, kY = 1001, kZ = 1002,
    kHex = 1007, kDec = 1008, kOct = 1009, kBin = 1010, kRad = 1011, kGrad = 1012,
    kZreg = 1023, kAutoClrX = 1024, kAutoZY = 1025, kHyp = 1035, kInvFun = 1041,
    kDigit0 = 1042, kExp = 1060, kPrecision = 1067, kList = 1197,
};

// The position in this list is the radio index the tests compare with: HEX 0, DEC 1, OCT 2, BIN 3.
// It must follow the order of the ids, as press() takes 1009 - 1007 = 2 for OCT.
const std::vector<int> kRadixButtons = {kHex, kDec, kOct, kBin};

// Keys are found by the caption they carry with no option box checked. The model changes captions
// with the options, but the names here stay: with Zreg on, "X->m0" still presses 1021, then shown
// as "Z->m0".
const std::map<std::string, int> kKeys = {
    {",", 1059},     {"+/-", 1058},   {"Exp", 1060},   {"PI", 1061},    {"BkSpc", 1003}, {"ClrX", 1004},
    {"ClrAll", 1005}, {"ClrM", 1006},  {"X->Y", 1013},  {"X<->Y", 1014}, {"X<->Z", 1015}, {"Z->X", 1062},
    {"Z->Y", 1063},  {"X->m0", 1021}, {"m0->X", 1022}, {"m0+=X", 1016}, {"m0-=X", 1017}, {"X->m_", 1020},
    {"m_->X", 1018}, {"m_<->X", 1019}, {"Y+X", 1026},   {"Y-X", 1027},   {"Y*X", 1028},   {"Y/X", 1029},
    {"1/X", 1030},   {"X!", 1031},    {"Sin", 1032},   {"Cos", 1033},   {"Tan", 1034},   {"X^Y", 1036},
    {"X^3", 1037},   {"X^2", 1038},   {"Ln", 1039},    {"Log", 1040},   {"Undo", kUndo}, {"Redo", kRedo},
    {"Save", kSaveState},
};
const std::map<std::string, int> kBoxes = {
    {"Zreg", kZreg}, {"AutoClrX", kAutoClrX}, {"AutoZ->Y", kAutoZY}, {"InvFun", kInvFun}, {"Hyp", kHyp}};
const std::map<std::string, int> kRadios = {{"HEX", kHex}, {"DEC", kDec}, {"OCT", kOct},
                                            {"BIN", kBin}, {"RAD", kRad}, {"Grad", kGrad}};

// Plays the part of the page: it changes the form first and then tells the model, which answers
// through the form, the host's messages and the store. host and settings are declared before
// model, so they are destroyed after the model that was given them.
class CalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is empty here, so the first start reports that nothing could be restored. That
        // message is set aside, letting each test compare host.messages with what its own steps
        // caused.
        start();
        firstStartMessages = host.messages;
        host.messages.clear();
    }

    // A new page on the same settings store, as at the next program start.
    void start() {
        // The new model is built before the old one is released, and nothing is saved on the way.
        // What the old page held is lost unless the test saved it first.
        model = std::make_unique<CalcModel>(host, settings);
        model->initDialog();
    }
    // For tests that do not care whether the start found saved data. In a loop it gives each case
    // a fresh undo history, and default registers as long as nothing was stored.
    void startClean() {
        start();
        host.messages.clear();
    }

    qv::Form& form() { return model->form(); }
    std::string text(int id) { return form().text(id); }
    // Sets the text without telling the model, so typing is no command and leaves no undo record.
    // The model finds the text when it next reads the field.
    void type(int id, const std::string& t) { form().setText(id, t); }

    // Presses keys given by their captions, separated by spaces. As on the
    // page, a disabled control cannot be clicked; a radio button is checked
    // and a check box toggled before the model hears of the click.
    void press(const std::string& keys) {
        // An empty string presses nothing. An unknown or disabled key ends this function with a
        // failure, but the calling test goes on, because gtest's fatal checks return just from the
        // function they stand in.
        std::istringstream in(keys);
        std::string key;
        while (in >> key) {
            int id = 0;
            // One upper-case hex character is a digit key: "B" gives 11 and so id 1053. Lower-case
            // letters are kept out, and "," goes on to the table since it is no hex digit.
            if (key.size() == 1 && std::isxdigit(static_cast<unsigned char>(key[0])) &&
                !std::islower(static_cast<unsigned char>(key[0]))) {
                id = kDigit0 + std::stoi(key, nullptr, 16);
            } else if (kKeys.count(key)) {
                id = kKeys.at(key);
            } else if (kBoxes.count(key)) {
                id = kBoxes.at(key);
            } else if (kRadios.count(key)) {
                id = kRadios.at(key);
            } else {
                FAIL() << "unknown key " << key;
            }
            ASSERT_TRUE(form().enabled(id)) << key << " is disabled";
            // Toggling makes a second press of the same box clear it, so "Hyp InvFun Hyp" ends
            // with Hyp off.
            if (kBoxes.count(key)) form()[id].check ^= 1;
            // The button is checked before the model agrees, so a model that refuses the radix has
            // to put the index back itself.
            if (id >= kHex && id <= kBin) form().setRadioIndex(kRadixButtons, id - kHex);
            if (id == kRad || id == kGrad) form().setRadioIndex({kRad, kGrad}, id - kRad);
            model->command(id);
        }
    }

    void selectPrecision(int digits) {
        // Rows count from 0 and precisions from 1, so 16 digits are row 15 and 3 digits are row 2.
        form().setSelection(kPrecision, digits - 1);
        model->selectionChanged(kPrecision);
    }
    void selectRow(int row) {
        form().setSelection(kList, row);
        model->selectionChanged(kList);
    }
    // A row is the cell number in two places, a tab and the value. at() throws for a missing row,
    // so a short list fails the test instead of being read past its end.
    std::string row(int i) { return form()[kList].items.at(static_cast<size_t>(i)); }

    FakeHost host;
    FakeSettings settings;
    std::unique_ptr<CalcModel> model;
    std::vector<std::string> firstStartMessages;
};

// ---------------------------------------------------------------------------
// Start-up and the answers to the sheet

TEST_F(CalcTest, FirstStartIsQuietAndShowsTheDefaults) {
    // Nothing stored yet is no failure.
    EXPECT_TRUE(firstStartMessages.empty());
    EXPECT_EQ(form().radioIndex(kRadixButtons), 1);
    EXPECT_EQ(form().check(kGrad), 1);
    EXPECT_EQ(form().check(kRad), 0);
    EXPECT_EQ(form().selection(kPrecision), 15);
    EXPECT_EQ(form()[kExp].image, 205);
    EXPECT_FALSE(form().enabled(kUndo));
    EXPECT_FALSE(form().enabled(kRedo));
    EXPECT_EQ(text(kX), "");
    EXPECT_EQ(text(1016), "m0+=X");
    EXPECT_EQ(text(1032), "Sin");
    ASSERT_EQ(form()[kList].items.size(), 16u);
    EXPECT_EQ(row(0), " 0\t        0.000000");
    EXPECT_EQ(row(15), "15\t        0.000000");
    EXPECT_EQ(form().selection(kList), -1);
}

TEST_F(CalcTest, StoredStateThatCannotBeReadIsReported) {
    // A settings file that is there but yields no record (too large, say).
    settings.damagedFile = true;
    host.messages.clear();
    start();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Can't restore data"});
    EXPECT_EQ(form().radioIndex(kRadixButtons), 1);
}

TEST_F(CalcTest, ClosedStateComesBackAtTheNextStart) {
    press("3 , 5 X->m_ 1");                // m[1] = 3.5
    // HEX has to come last: it disables the option and function boxes, and press() refuses a
    // disabled control. The registers are typed after it because a radix change rewrites them.
    press("InvFun Zreg HEX");
    type(kX, "FF");
    type(kY, "1");
    type(kZ, "Жук");                       // the texts come back as typed, Cyrillic too
    model->close();
    ASSERT_NE(settings.data(), nullptr);
    // The block has this size whatever the texts contain, and the next start refuses a shorter
    // one.
    EXPECT_EQ(settings.data()->size(), 508u);

    host.messages.clear();
    start();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kX), "FF");
    EXPECT_EQ(text(kY), "1");
    EXPECT_EQ(text(kZ), "Жук");
    EXPECT_EQ(form().radioIndex(kRadixButtons), 0);
    EXPECT_EQ(form().check(kInvFun), 1);
    EXPECT_EQ(form().check(kZreg), 1);
    EXPECT_EQ(text(1021), "Z->m0");
    EXPECT_TRUE(form().enabled(kDigit0 + 15));  // HEX enables "F"
    EXPECT_EQ(row(1), " 1\t        3.500000");
    EXPECT_FALSE(form().enabled(kUndo));    // the history starts empty
}

TEST_F(CalcTest, PrecisionAndAngleUnitAreRestored) {
    selectPrecision(3);
    press("RAD");
    // cancel() saves as well, so the precision and the unit are not lost when the sheet is left
    // that way.
    model->cancel();
    startClean();
    EXPECT_EQ(form().selection(kPrecision), 2);
    EXPECT_EQ(form().check(kRad), 1);
    type(kX, "3");
    press("1/X");
    EXPECT_EQ(text(kZ), "0.333");
    // This is pi / 2, whose sine is 1 in radians. Had the unit fallen back to degrees, the result
    // would be about 0.027.
    type(kX, "1.5707963267948966");
    press("Sin");
    EXPECT_EQ(text(kZ), "1");
}

TEST_F(CalcTest, TextsNotInTheCodePageComeBackAsQuestionMarks) {
    type(kY, "a€b✓");  // "€" exists in code page 1251, "✓" does not
    // The texts are stored in a one-byte code page, so a character outside it is replaced on
    // saving and cannot be brought back.
    model->close();
    startClean();
    EXPECT_EQ(text(kY), "a€b?");
}

TEST_F(CalcTest, StateSavedDuringExponentEntryResumesIt) {
    press("1 2 Exp 3");
    model->close();
    startClean();
    // The entry mode survives the restart, so the 4 below extends the exponent 3 to 34. The image
    // 130 and the disabled arithmetic show the mode before any digit is pressed.
    EXPECT_EQ(form()[kExp].image, 130);
    EXPECT_FALSE(form().enabled(1026));    // mode 1: arithmetic off
    press("4");
    EXPECT_EQ(text(kX), "12e34");
}

TEST_F(CalcTest, StateSavedDuringCellChoiceResumesIt) {
    type(kX, "9");
    press("X->m_");
    model->close();
    startClean();
    EXPECT_TRUE(form().enabled(kDigit0 + 0xB));
    EXPECT_FALSE(form().enabled(1026));
    // The waiting store was saved along with the mode, so "B" completes it and puts 9 into cell
    // 11. In plain DEC the key would be disabled, as it is again afterwards.
    press("B");
    EXPECT_EQ(row(11), "11\t9");
    EXPECT_FALSE(form().enabled(kDigit0 + 0xB));
}

TEST_F(CalcTest, SavingMakesTheNextDigitStartANewX) {
    // Each of these saves the state; AutoClrX is off.
    const std::vector<std::function<void(CalcModel&)>> saves = {
        [](CalcModel& m) { m.command(kSaveState); }, [](CalcModel& m) { EXPECT_TRUE(m.killActive()); },
        [](CalcModel& m) { m.apply(); },           [](CalcModel& m) { m.cancel(); },
        [](CalcModel& m) { m.close(); }};
    for (size_t i = 0; i < saves.size(); ++i) {
        startClean();
        // From the second pass on, startClean() brings back the "12" saved by the pass before;
        // emptying X keeps the passes alike.
        type(kX, "");
        press("1 2");
        saves[i](*model);
        press("3");
        // The digit replaces "12" although AutoClrX is off, because a save leaves clear-X-pending
        // set in the running model.
        EXPECT_EQ(text(kX), "3") << "save " << i;
        // The stored record keeps clear-X-pending as it was before the save.
        auto stored = qv::calc::decodeFullData(*settings.data());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->clearXPending, 0);
        EXPECT_EQ(stored->xText, "12");
    }
    // One write for each save: neither a start nor a digit key writes to the store.
    EXPECT_EQ(settings.writes, 5);
}

TEST_F(CalcTest, OnlyTheFirstFailedSaveOfARunIsReported) {
    // Failing from the beginning keeps the store empty. Each startClean() therefore also meets a
    // failed restore, whose message it drops, and leaves a new model that has not yet reported a
    // failed save.
    settings.failWrites = true;
    const std::vector<std::function<void(CalcModel&)>> saves = {
        [](CalcModel& m) { m.command(kSaveState); }, [](CalcModel& m) { EXPECT_TRUE(m.killActive()); },
        [](CalcModel& m) { m.apply(); },           [](CalcModel& m) { m.cancel(); },
        [](CalcModel& m) { m.close(); }};
    // Each kind of save is the first of a run once, and a later one once.
    for (size_t first = 0; first < saves.size(); ++first) {
        startClean();
        saves[first](*model);
        EXPECT_EQ(host.messages, std::vector<std::string>{"Can't save data"}) << "first " << first;
        host.messages.clear();
        // The five kinds share one report: whichever failed first, the later failures stay silent,
        // a repeat of the first kind included.
        for (const auto& save : saves) save(*model);
        EXPECT_TRUE(host.messages.empty()) << "after " << first;
        // A failed save still makes the next digit start a new X.
        type(kX, "12");
        press("3");
        EXPECT_EQ(text(kX), "3");
    }
    // Saves that succeed say nothing.
    settings.failWrites = false;
    startClean();
    for (const auto& save : saves) save(*model);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CalcTest, LeavingTheTabWithATooLongTextIsRefused) {
    // The length is checked when a field is read, not when a key adds to it, so 70 characters can
    // build up. Reports caused by the presses themselves are dropped before the step under test.
    for (int i = 0; i < 70; ++i) press("7");    // key entry is not limited
    EXPECT_EQ(text(kX), std::string(70, '7'));
    host.messages.clear();
    host.focused.clear();
    EXPECT_FALSE(model->killActive());
    // The saved state's read and the tab's own read both refuse the text.
    const std::string tooLong = "Enter no more than 64 characters.";
    EXPECT_EQ(host.messages, (std::vector<std::string>{tooLong, tooLong}));
    EXPECT_EQ(host.focused, (std::vector<int>{kX, kX}));
    // The record keeps the first 63 characters.
    auto stored = qv::calc::decodeFullData(*settings.data());
    ASSERT_TRUE(stored);
    // The stored field has 64 bytes including its closing zero, which leaves 63 characters. The
    // save is made even though the tab refuses to be left.
    EXPECT_EQ(stored->xText, std::string(63, '7'));

    // Six characters fewer make 64, the longest text the read accepts.
    press("BkSpc BkSpc BkSpc BkSpc BkSpc BkSpc");
    host.messages.clear();
    EXPECT_TRUE(model->killActive());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CalcTest, UnreadableStoredDataGivesTheDefaults) {
    // A valid record whose values differ from the defaults, so a restored start and a refused one
    // can be told apart: X 42 against empty, BIN against DEC, 5 digits against 16, and cell 4 at
    // 2.5 against 0.
    FullData good;
    good.xText = "42";
    good.radix = 3;
    good.precision = 5;
    good.cells[4] = 2.5;
    const std::vector<uint8_t> valid = qv::calc::encodeFullData(good);

    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> spoil;
        bool restores;
    };
    // Returns a change that writes a 32-bit number at a byte offset, lowest byte first: precision
    // 17 becomes the bytes 17, 0, 0, 0. The cast to unsigned keeps the shift well defined for -1,
    // which gives four bytes of 255.
    auto setInt = [](size_t offset, int32_t v) {
        return [offset, v](std::vector<uint8_t>& b) {
            for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
        };
    };
    // Each case changes at most one thing in the valid block. A single value out of range refuses
    // the whole record, so nothing of it is mixed with the defaults. Bytes beyond the first 508
    // are ignored, and the X text must have its zero within its 64 bytes.
    const std::vector<Case> cases = {
        {"intact", [](std::vector<uint8_t>&) {}, true},
        {"longer block", [](std::vector<uint8_t>& b) { b.resize(600, 0xFF); }, true},
        {"reserved field is free", setInt(348, 77), true},
        {"507 bytes", [](std::vector<uint8_t>& b) { b.resize(507); }, false},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, false},
        {"radix 4", setInt(344, 4), false},
        {"radix -1", setInt(344, -1), false},
        {"precision 0", setInt(364, 0), false},
        {"precision 17", setInt(364, 17), false},
        {"entry mode 3", setInt(360, 3), false},
        {"chosen cell 16", setInt(352, 16), false},
        {"chosen cell -1", setInt(352, -1), false},
        {"memory operation 4", setInt(356, 4), false},
        {"Zreg 2", setInt(320, 2), false},
        {"angle buttons 2", setInt(324, 2), false},
        {"clear-X-pending 2", setInt(376, 2), false},
        {"cell choice pending -1", setInt(372, -1), false},
        {"X text without its zero", [](std::vector<uint8_t>& b) { std::fill(b.begin(), b.begin() + 64, '1'); }, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> block = valid;
        c.spoil(block);
        settings.values[{"Settings", "Data"}] = block;
        host.messages.clear();
        // start() rather than startClean(), because the message of the start is part of the result
        // here.
        start();
        if (c.restores) {
            EXPECT_TRUE(host.messages.empty()) << c.name;
            EXPECT_EQ(text(kX), "42") << c.name;
            EXPECT_EQ(form().radioIndex(kRadixButtons), 3) << c.name;
            EXPECT_EQ(form().selection(kPrecision), 4) << c.name;
            EXPECT_EQ(row(4), " 4\t        2.500000") << c.name;
        } else {
            EXPECT_EQ(host.messages, std::vector<std::string>{"Can't restore data"}) << c.name;
            EXPECT_EQ(text(kX), "") << c.name;
            EXPECT_EQ(form().radioIndex(kRadixButtons), 1) << c.name;
            EXPECT_EQ(form().selection(kPrecision), 15) << c.name;
            EXPECT_EQ(row(4), " 4\t        0.000000") << c.name;
        }
    }
}

// ---------------------------------------------------------------------------
// Entry keys

TEST_F(CalcTest, KeySequencesBuildTheXText) {
    struct Case {
        const char* before;  // X text typed first
        const char* keys;
        const char* x;
    };
    // "Exp" opens a separate exponent part that takes the next digits: "1 2 Exp 3" shows 12e3, and
    // "+/-" then flips the sign of the exponent, not of the number. A second "Exp" ends the entry
    // and keeps the text. Outside exponent entry "+/-" reads X as a number and writes it back
    // negated, which is why "1.50" loses its zero and an empty X becomes -0.
    const Case cases[] = {
        {"", "1 2 Exp 3 +/-", "12e-3"},
        {"", "1 2 Exp 3 +/- Exp", "12e-3"},
        {"", "1 2 Exp 3 +/- +/-", "12e3"},
        {"", "1 2 Exp +/-", "12e0"},               // an empty exponent becomes 0
        {"1.5E2", "Exp", "1.5e2"},
        {"1.5E2", "Exp 3", "1.5e23"},
        {"", "1 , 5", "1.5"},
        {"", "1 2 3 BkSpc", "12"},
        {"", "BkSpc", ""},
        {"", "1 2 Exp 3 4 BkSpc", "12e3"},          // BkSpc works on the X text only ...
        {"", "1 2 Exp 3 4 BkSpc 5", "12e345"},      // ... the next digit rebuilds it from its parts
        {"", "1 2 Exp 3 ClrX", ""},
        {"", "1 2 Exp 3 ClrX 4", "4"},
        {"", "+/-", "-0"},
        {"1.50", "+/-", "-1.5"},
        {"abc", "+/-", "-0"},                      // text that is not a number reads as 0
        {"", "PI", "3.141592653589793"},
        {"", "PI 7", "3.1415926535897937"},        // AutoClrX off: the digit appends
        {"", "ClrAll PI 7", "7"},                  // after "Clear All" a digit starts a new X
        {"", "AutoClrX PI 7", "7"},
        {"5", "AutoClrX PI , 7", "7"},            // "," appends, the digit then starts over
        {"", "ClrAll , 5", "5"},
        {"Я", "BkSpc", ""},                        // one character, two bytes in UTF-8
    };
    for (const Case& c : cases) {
        // No case saves, so each one starts from the defaults, with AutoClrX off.
        startClean();
        type(kX, c.before);
        press(c.keys);
        EXPECT_EQ(text(kX), c.x) << c.before << " | " << c.keys;
        EXPECT_TRUE(host.messages.empty()) << c.keys;
    }
}

TEST_F(CalcTest, ExpKeyEntersAndLeavesExponentEntry) {
    // The key works as a switch, with image 130 during exponent entry and 205 outside. Leaving
    // without an exponent digit keeps "12e" as it stands, whereas "+/-" would have filled in a 0.
    press("1 2 Exp");
    EXPECT_EQ(form()[kExp].image, 130);
    EXPECT_TRUE(form().enabled(1058));     // "+/-"
    EXPECT_FALSE(form().enabled(1059));    // ","
    EXPECT_FALSE(form().enabled(1008));    // radix buttons
    press("Exp");
    EXPECT_EQ(form()[kExp].image, 205);
    EXPECT_TRUE(form().enabled(1059));
    EXPECT_EQ(text(kX), "12e");
}

TEST_F(CalcTest, ClearAllEmptiesRegistersAndMemory) {
    type(kX, "4");
    type(kY, "5");
    type(kZ, "6");
    // X->m0 first puts 4 into cell 0, so the 0 found there at the end comes from the clearing.
    press("X->m0 ClrAll");
    EXPECT_EQ(text(kX), "");
    EXPECT_EQ(text(kY), "");
    EXPECT_EQ(text(kZ), "");
    EXPECT_EQ(row(0), " 0\t0");
}

TEST_F(CalcTest, RegisterMovesCopyTextsInEveryRadix) {
    struct Case {
        const char* key;
        const char* x;
        const char* y;
        const char* z;
    };
    // These texts are no numbers, and "x1" would be refused as binary. A move that converted its
    // register would therefore change the text or cause a message.
    const Case cases[] = {
        {"X->Y", "x1", "x1", "z3"},  {"X<->Y", "y2", "x1", "z3"}, {"X<->Z", "z3", "y2", "x1"},
        {"Z->X", "z3", "y2", "z3"},  {"Z->Y", "x1", "z3", "z3"},
    };
    for (const Case& c : cases) {
        for (const char* radix : {"DEC", "BIN"}) {
            startClean();
            // The radix is chosen before typing, because the change reads and rewrites the
            // registers.
            press(radix);
            type(kX, "x1");
            type(kY, "y2");
            type(kZ, "z3");
            press(c.key);
            EXPECT_EQ(text(kX), c.x) << c.key << " " << radix;
            EXPECT_EQ(text(kY), c.y) << c.key << " " << radix;
            EXPECT_EQ(text(kZ), c.z) << c.key << " " << radix;
            EXPECT_TRUE(host.messages.empty());
        }
    }
}

TEST_F(CalcTest, AutoClrXAfterMovesAndPrecision) {
    type(kX, "1");
    // With AutoClrX off the move leaves X open and 2 is appended. Below, the same key followed by
    // 3 starts a new X.
    press("X->Y 2");
    EXPECT_EQ(text(kX), "12");
    press("AutoClrX 4");                    // the click itself starts nothing new
    EXPECT_EQ(text(kX), "124");
    press("X->Y 3");
    EXPECT_EQ(text(kX), "3");
    // X is "34" after this. Choosing a precision marks X as finished, so the 5 replaces it instead
    // of making "345".
    press("4");
    selectPrecision(8);
    press("5");
    EXPECT_EQ(text(kX), "5");
    press("AutoClrX 6");                    // off again: digits append
    EXPECT_EQ(text(kX), "56");
}

TEST_F(CalcTest, PrecisionAppliesToTheNextResult) {
    type(kX, "3");
    press("1/X");
    EXPECT_EQ(text(kZ), "0.3333333333333333");
    selectPrecision(3);
    EXPECT_EQ(text(kZ), "0.3333333333333333");  // texts shown are not re-formatted
    press("1/X");
    EXPECT_EQ(text(kZ), "0.333");
    selectPrecision(1);
    type(kX, "1e-20");
    press("1/X");
    // Precision counts significant digits, so one is enough for 1e20. Exponents are written with
    // at least three digits, hence e+020.
    EXPECT_EQ(text(kZ), "1e+020");
}

TEST_F(CalcTest, TooLongRegisterTextStopsTheRead) {
    type(kX, "2");
    // 65 is the shortest length refused. The focus goes to Y, the field at fault, and no result is
    // written.
    type(kY, std::string(65, '1'));
    type(kZ, "old");
    press("Y+X");
    // Both the undo snapshot and the operation read the fields, each with the message.
    const std::string tooLong = "Enter no more than 64 characters.";
    EXPECT_EQ(host.messages, (std::vector<std::string>{tooLong, tooLong}));
    EXPECT_EQ(host.focused, (std::vector<int>{kY, kY}));
    EXPECT_EQ(text(kZ), "old");
    EXPECT_EQ(text(kY), std::string(65, '1'));
    host.messages.clear();
    // 64 characters pass. Taking 2 from a number of about 1.1e63 is lost in the precision of a
    // double, so Z shows Y rounded to 16 digits.
    type(kY, std::string(64, '1'));
    press("Y-X");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kZ), "1.111111111111111e+063");
}

// ---------------------------------------------------------------------------
// Radixes

TEST_F(CalcTest, RadixChangesRewriteAllRegisters) {
    struct Case {
        const char* from;
        const char* text;
        const char* to;
        const char* shown;
    };
    // The registers pass through a number. For HEX, OCT and BIN it is written as a 32-bit pattern:
    // 2.9 is cut to 2, and -5 becomes 4294967296 - 5, FFFFFFFB. Outside the signed 32-bit range
    // the result is 80000000, or 20000000000 in octal. Hex text is read as unsigned, so FFFFFFFB
    // gives 4294967291 in DEC, and reading stops at a foreign character, as in 12G. An empty
    // register becomes 32 binary zeros, while 5 has no leading zeros.
    const Case cases[] = {
        {"DEC", "2.9", "HEX", "2"},
        {"DEC", "-5", "HEX", "FFFFFFFB"},
        {"HEX", "FFFFFFFB", "DEC", "4294967291"},
        {"HEX", "FFFFFFFF", "HEX", "80000000"},
        {"HEX", "7FFFFFFF", "HEX", "7FFFFFFF"},
        {"HEX", "-1", "DEC", "4294967295"},
        {"HEX", "12G", "DEC", "18"},
        {"HEX", "0x1f", "OCT", "37"},
        {"OCT", "777", "DEC", "511"},
        {"DEC", "100", "BIN", "1100100"},
        {"BIN", "1100100", "OCT", "144"},
        {"DEC", "", "BIN", "00000000000000000000000000000000"},
        {"DEC", "5", "BIN", "101"},
        {"BIN", " 101\t", "DEC", "5"},
        {"BIN", " 101 ", "BIN", "101"},
        {"DEC", "1e10", "HEX", "80000000"},
        {"DEC", "-1e300", "OCT", "20000000000"},
    };
    for (const Case& c : cases) {
        startClean();
        press(c.from);
        type(kX, c.text);
        // Pressing the radix already in effect converts too, which is how FFFFFFFF turns into
        // 80000000 without leaving HEX.
        press(c.to);
        EXPECT_EQ(text(kX), c.shown) << c.from << " " << c.text << " -> " << c.to;
        EXPECT_TRUE(host.messages.empty()) << c.text;
    }
}

TEST_F(CalcTest, RefusedBinaryTextKeepsTheRadix) {
    struct Case {
        int reg;
        std::string text;
        const char* message;
    };
    // Binary texts are checked more strictly than hex ones: without the white space at their ends
    // they may have at most 32 characters, each 0 or 1. A bad text in Y or Z blocks the change
    // just as one in X does.
    const Case cases[] = {
        {kX, std::string(33, '1'), "Too long string"},
        {kX, "102", "ErrorSymbol"},
        {kX, "1 1", "ErrorSymbol"},
        {kY, "2", "ErrorSymbol"},
        {kZ, std::string(40, '0'), "Too long string"},
    };
    for (const Case& c : cases) {
        startClean();
        press("BIN");
        type(c.reg, c.text);
        // press() has already checked DEC on the form, so after refusing the model must set the
        // buttons back to BIN, index 3.
        press("DEC");
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message}) << c.text;
        EXPECT_EQ(text(c.reg), c.text);
        // The buttons show the radix still in effect, and so does the keypad.
        EXPECT_EQ(form().radioIndex(kRadixButtons), 3) << c.text;
        EXPECT_FALSE(form().enabled(kDigit0 + 2));
        EXPECT_FALSE(form().enabled(1061));  // "PI"
    }
    // A 32-digit text is still accepted, also with white space around it.
    startClean();
    press("BIN");
    type(kX, "  " + std::string(32, '1') + " ");
    press("HEX");
    EXPECT_TRUE(host.messages.empty());
    // Thirty-two ones are 4294967295, above the signed range, so HEX shows 80000000.
    EXPECT_EQ(text(kX), "80000000");
}

TEST_F(CalcTest, ArithmeticInHexUsesThe32BitConversion) {
    struct Case {
        const char* radix;
        const char* y;
        const char* x;
        const char* key;
        const char* z;
    };
    // The operation runs on numbers and the result is converted last. FFFFFFFF + 1 is 4294967296,
    // out of range and shown as 80000000; 1 - 2 is -1, shown as FFFFFFFF; 7 / 2 is 3.5, cut to 3.
    // In octal 7 * 7 is 49, written 61.
    const Case cases[] = {
        {"HEX", "FFFFFFFF", "1", "Y+X", "80000000"},
        {"HEX", "10", "1", "Y-X", "F"},
        {"HEX", "1", "2", "Y-X", "FFFFFFFF"},
        {"HEX", "7", "2", "Y/X", "3"},
        {"OCT", "7", "7", "Y*X", "61"},
        {"BIN", "110", "11", "Y+X", "1001"},
    };
    for (const Case& c : cases) {
        startClean();
        press(c.radix);
        type(kY, c.y);
        type(kX, c.x);
        press(c.key);
        EXPECT_EQ(text(kZ), c.z) << c.y << " " << c.key << " " << c.x;
    }
}

// ---------------------------------------------------------------------------
// Enabling and captions

TEST_F(CalcTest, EnablingFollowsModeAndRadix) {
    // One group holds controls that switch together. Mode 1 is exponent entry and mode 2 the wait
    // for a memory cell; in mode 2 the radix makes no difference.
    struct Group {
        const char* name;
        std::vector<int> ids;
        bool on[4];  // mode 0 in DEC, mode 0 in HEX/OCT/BIN, mode 1, mode 2
    };
    // Z->Y (1063) stands apart from the other register moves: it stays on even while a cell is
    // awaited, as do Save (5) and the list.
    const std::vector<Group> groups = {
        {"edit keys", {1003, 1004, 1005}, {true, true, true, false}},
        {"clear memory", {1006}, {true, true, false, false}},
        {"radix buttons", {1007, 1008, 1009, 1010}, {true, true, false, false}},
        {"angle buttons", {1011, 1012}, {true, false, false, false}},
        {"register moves", {1013, 1014, 1015, 1062}, {true, true, false, false}},
        {"memory keys", {1021, 1022, 1016, 1017, 1020, 1018, 1019}, {true, true, false, false}},
        {"arithmetic", {1026, 1027, 1028, 1029}, {true, true, false, false}},
        {"reciprocal and factorial", {1030, 1031}, {true, false, false, false}},
        {"trigonometric", {1032, 1033, 1034}, {true, false, false, false}},
        {"logarithms and powers", {1039, 1040, 1036, 1037, 1038}, {true, false, false, false}},
        {"sign and exponent", {1058, 1060}, {true, false, true, false}},
        {"point and pi", {1059, 1061}, {true, false, false, false}},
        {"function modifiers", {1041, 1035}, {true, false, false, false}},
        {"options", {1023, 1024, 1025, 1067}, {true, false, false, false}},
        {"never disabled", {1063, 5, 1197, 1000, 1001, 1002}, {true, true, true, true}},
    };
    struct State {
        const char* keys;
        int column;
        int digits;  // digit keys enabled from "0"
    };
    // Digits are counted separately since they follow the radix: 10, 16, 8 or 2 keys. Exponent
    // entry has 10, and the wait for a cell has 16 in any radix, because the cells are numbered 0
    // to F. The last four states check that a cell digit, a second Exp, ClrX or a return to DEC
    // brings the normal set back.
    const State states[] = {
        {"", 0, 10},           {"HEX", 1, 16},       {"OCT", 1, 8},          {"BIN", 1, 2},
        {"Exp", 2, 10},        {"X->m_", 3, 16},     {"HEX ClrM", 3, 16},    {"BIN m_<->X", 3, 16},
        {"X->m_ 4", 0, 10},    {"Exp Exp", 0, 10},   {"Exp ClrX", 0, 10},    {"HEX DEC", 0, 10},
    };
    for (const State& s : states) {
        startClean();
        press(s.keys);
        for (const Group& g : groups)
            for (int id : g.ids)
                EXPECT_EQ(form().enabled(id), g.on[s.column]) << "'" << s.keys << "' " << g.name << " " << id;
        for (int d = 0; d < 16; ++d)
            EXPECT_EQ(form().enabled(kDigit0 + d), d < s.digits) << "'" << s.keys << "' digit " << d;
    }
}

TEST_F(CalcTest, CaptionsFollowTheOptions) {
    struct Case {
        const char* boxes;
        std::vector<std::pair<int, const char*>> captions;
    };
    // Each box acts on its own captions: Zreg on the memory keys, InvFun on the functions, Hyp on
    // the trigonometric keys alone. Hyp and InvFun combine to names such as hASin, and pressing
    // Hyp again takes just its part away.
    const Case cases[] = {
        {"",
         {{1021, "X->m0"}, {1022, "m0->X"}, {1016, "m0+=X"}, {1017, "m0-=X"}, {1020, "X->m_"}, {1018, "m_->X"},
          {1019, "m_<->X"}, {1039, "Ln"}, {1040, "Log"}, {1036, "X^Y"}, {1037, "X^3"}, {1038, "X^2"},
          {1032, "Sin"}, {1033, "Cos"}, {1034, "Tan"}}},
        {"Zreg",
         {{1021, "Z->m0"}, {1022, "m0->Z"}, {1016, "m0+=Z"}, {1017, "m0-=Z"}, {1020, "Z->m_"}, {1018, "m_->Z"},
          {1019, "m_<->Z"}, {1039, "Ln"}}},
        {"InvFun",
         {{1021, "X->m0"}, {1039, "e^X"}, {1040, "10^X"}, {1036, "X^1/Y"}, {1037, "X^1/3"}, {1038, "X^1/2"},
          {1032, "ASin"}, {1033, "ACos"}, {1034, "ATan"}}},
        {"Hyp", {{1039, "Ln"}, {1032, "hSin"}, {1033, "hCos"}, {1034, "hTan"}}},
        {"Hyp InvFun", {{1039, "e^X"}, {1032, "hASin"}, {1033, "hACos"}, {1034, "hATan"}}},
        {"Hyp InvFun Hyp", {{1032, "ASin"}, {1033, "ACos"}, {1034, "ATan"}}},
    };
    for (const Case& c : cases) {
        startClean();
        press(c.boxes);
        for (const auto& [id, caption] : c.captions) EXPECT_EQ(text(id), caption) << c.boxes << " " << id;
    }
}

// ---------------------------------------------------------------------------
// Operations

struct OperationCase {
    const char* options;  // option boxes and angle buttons pressed first
    const char* y;
    const char* x;
    const char* key;
    const char* z;        // expected Z text, or the message
    // When set, z is compared with the host's message, and the Z register must keep its old text.
    bool refused;
};

TEST_F(CalcTest, OperationsPutTheirResultIntoZ) {
    // Angles are in degrees unless RAD is pressed, for Hyp too: Hyp Sin of 90 is sinh(pi / 2) =
    // 2.301. InvFun turns X^Y into the Y-th root, so 27 with Y = 3 gives 3, and Y = 0 is refused.
    // A factorial drops the fraction and the sign: 5.9 gives 5! = 120 and -4 gives 24. 170! is the
    // largest factorial a double can hold.
    const OperationCase cases[] = {
        {"", "10", "2", "X^Y", "1024", false},
        {"InvFun", "3", "27", "X^Y", "3", false},
        {"InvFun", "0", "27", "X^Y", "Divide 0", true},
        {"", "3", "2", "Y-X", "1", false},
        {"", "3", "2", "Y/X", "1.5", false},
        {"", "3", "2", "Y+X", "5", false},
        {"", "3", "2", "Y*X", "6", false},
        {"", "3", "0", "Y/X", "Div 0", true},
        {"", "", "4", "1/X", "0.25", false},
        {"", "", "0", "1/X", "Div 0", true},
        {"", "", "5.9", "X!", "120", false},
        {"", "", "-4", "X!", "24", false},
        {"", "", "0", "X!", "1", false},
        {"", "", "1", "X!", "1", false},
        {"", "", "170", "X!", "7.257415615307994e+306", false},
        {"", "", "170.9", "X!", "7.257415615307994e+306", false},
        {"", "", "171", "X!", "TooBigX", true},
        {"", "", "1e300", "X!", "TooBigX", true},
        {"", "", "-171", "X!", "inf", false},
        {"", "", "-1e300", "X!", "inf", false},     // no multiplying up to 1e300
        {"", "", "30", "Sin", "0.4999999999999999", false},
        {"", "", "90", "Cos", "6.123233995736766e-017", false},
        {"", "", "45", "Tan", "0.9999999999999999", false},
        {"Hyp", "", "90", "Sin", "2.301298902307295", false},
        {"InvFun", "", "1", "Sin", "90", false},
        {"InvFun", "", "1.5", "Sin", ">1", true},
        {"InvFun", "", "-1.5", "Cos", ">1", true},
        {"InvFun", "", "0", "Cos", "90", false},
        {"InvFun", "", "1", "Tan", "45", false},
        {"InvFun", "", "1e300", "Tan", "90", false},
        {"RAD InvFun", "", "1", "Sin", "1.570796326794897", false},
        {"RAD", "", "1.5707963267948966", "Sin", "1", false},
        {"Hyp InvFun", "", "0", "Sin", "0", false},
        {"Hyp InvFun", "", "0.5", "Cos", "|x| mast be >1", true},
        {"Hyp InvFun", "", "-0.5", "Cos", "|x| mast be >1", true},
        {"Hyp InvFun", "", "1", "Cos", "0", false},
        {"Hyp InvFun", "", "1", "Tan", "|x| mast be <1", true},
        {"Hyp InvFun", "", "-1", "Tan", "|x| mast be <1", true},
        {"Hyp InvFun", "", "0", "Tan", "0", false},
        {"", "", "0", "Ln", "NotPozitive", true},
        {"", "", "-1", "Log", "NotPozitive", true},
        {"", "", "1000", "Log", "3", false},
        {"", "", "1", "Ln", "0", false},
        {"InvFun", "", "1", "Ln", "2.718281828459045", false},
        {"InvFun", "", "-2", "Log", "0.01", false},
        {"", "", "2", "X^3", "8", false},
        {"InvFun", "", "27", "X^3", "3", false},
        {"", "", "-3", "X^2", "9", false},
        {"InvFun", "", "16", "X^2", "4", false},
    };
    for (const OperationCase& c : cases) {
        startClean();
        // Options go first, because RAD converts the X it finds and would change one typed
        // earlier.
        press(c.options);
        type(kY, c.y);
        type(kX, c.x);
        // A text that no operation produces, so an untouched Z can be recognised.
        type(kZ, "old");
        press(c.key);
        std::string label = std::string(c.options) + " y=" + c.y + " x=" + c.x + " " + c.key;
        if (c.refused) {
            EXPECT_EQ(host.messages, std::vector<std::string>{c.z}) << label;
            EXPECT_EQ(text(kZ), "old") << label;
        } else {
            EXPECT_TRUE(host.messages.empty()) << label;
            EXPECT_EQ(text(kZ), c.z) << label;
        }
        EXPECT_EQ(text(kX), c.x) << label;  // operations never change X ...
        EXPECT_EQ(text(kY), c.y) << label;  // ... nor Y without AutoZ->Y
        // The state is recorded before the operation is tried, so a refusal leaves an undo step
        // too.
        EXPECT_TRUE(form().enabled(kUndo)) << label;
    }
}

TEST_F(CalcTest, SomeArgumentsGiveNotANumberWithoutAMessage) {
    struct Case {
        const char* options;
        const char* x;
        const char* key;
    };
    // The argument checks let these through. For the inverse hyperbolic Cos the check looks at
    // |x|, so -1 passes, and the logarithm of -1 + sqrt(1 - 1) = -1 is not a number.
    const Case cases[] = {
        {"InvFun", "-8", "X^3"},        // pow of a negative base with a fractional exponent
        {"InvFun", "-4", "X^2"},
        {"Hyp InvFun", "-1", "Cos"},    // the logarithm's argument is not positive
        {"Hyp InvFun", "-2", "Cos"},
    };
    for (const Case& c : cases) {
        startClean();
        press(c.options);
        type(kX, c.x);
        press(c.key);
        EXPECT_TRUE(host.messages.empty()) << c.x << " " << c.key;
        // C libraries write not-a-number differently, some with a sign or an addition, so the test
        // looks for "nan" anywhere in the text.
        EXPECT_NE(text(kZ).find("nan"), std::string::npos) << c.x << " " << c.key << ": " << text(kZ);
    }
}

TEST_F(CalcTest, AutoZtoYCopiesTheResult) {
    type(kX, "2");
    type(kY, "3");
    press("AutoZ->Y Y+X");
    EXPECT_EQ(text(kX), "2");
    EXPECT_EQ(text(kY), "5");
    EXPECT_EQ(text(kZ), "5");
    // Y is 5 from the first sum, so 5 + 2 gives 7, which goes to Y as well. With the box off
    // again, 7 + 2 = 9 stays in Z.
    press("Y+X");
    EXPECT_EQ(text(kZ), "7");
    press("AutoZ->Y Y+X");
    EXPECT_EQ(text(kY), "7");
    EXPECT_EQ(text(kZ), "9");
}

TEST_F(CalcTest, OperationWithAutoClrXStartsANewX) {
    type(kX, "2");
    press("X^2 3");
    EXPECT_EQ(text(kX), "23");           // a digit after a result appends to the X shown
    // After the operation "," still appends to the old X and gives "23."; the digit 5 then starts
    // over.
    press("AutoClrX X^2 , 5");
    EXPECT_EQ(text(kX), "5");
}

TEST_F(CalcTest, FailedReadStopsAnOperationBeforeItsCheck) {
    press("BIN");
    type(kY, "0");
    type(kX, "12");
    type(kZ, "1");
    // 12 is no binary number, so the operation ends at the read and "Div 0" is not reached. The
    // single message also shows that the undo snapshot takes the texts without converting them; it
    // reports just a text that is too long.
    press("Y/X");
    EXPECT_EQ(host.messages, std::vector<std::string>{"ErrorSymbol"});
    EXPECT_EQ(text(kZ), "1");
}

TEST_F(CalcTest, AngleButtonsConvertX) {
    type(kX, "180");
    press("RAD");
    EXPECT_EQ(text(kX), "3.141592653589793");
    type(kX, "180");
    press("RAD");                          // already in radians: nothing changes
    EXPECT_EQ(text(kX), "180");
    type(kX, "3.141592653589793");
    // Grad stands for degrees here: pi converts to 180, not to 200.
    press("Grad");
    EXPECT_EQ(text(kX), "180");
    press("Grad");
    EXPECT_EQ(text(kX), "180");
    type(kY, "90");
    type(kZ, "45");
    press("RAD");
    EXPECT_EQ(text(kY), "90");             // only X is converted
    EXPECT_EQ(text(kZ), "45");
    EXPECT_FALSE(form().enabled(kUndo));   // the angle buttons record no state
}

// ---------------------------------------------------------------------------
// Memory

TEST_F(CalcTest, CellKeysWaitForTheDigitThatNamesTheCell) {
    // The cell key starts the wait, and the next digit ends it and names the cell instead of going
    // into X. The whole list is written anew, so cell 0 changes to the short form too.
    press("5 X->m_ 3");
    EXPECT_EQ(row(3), " 3\t5");
    EXPECT_EQ(row(0), " 0\t0");
    EXPECT_EQ(text(kX), "5");

    press("X->m_");
    EXPECT_TRUE(form().enabled(kDigit0 + 15));
    press("F");
    EXPECT_EQ(row(15), "15\t5");
    EXPECT_FALSE(form().enabled(kDigit0 + 15));

    type(kX, "8");
    // An exchange: cell 3 still held 5 from the first store, and X held 8.
    press("m_<->X 3");
    EXPECT_EQ(text(kX), "5");
    EXPECT_EQ(row(3), " 3\t8");

    press("m_->X 3");
    EXPECT_EQ(text(kX), "8");
    press("ClrM F");
    EXPECT_EQ(row(15), "15\t0");
    EXPECT_EQ(row(3), " 3\t8");
}

TEST_F(CalcTest, ZregMakesTheMemoryKeysWorkOnZ) {
    type(kX, "1");
    type(kZ, "7");
    press("Zreg X->m_ 3");
    EXPECT_EQ(row(3), " 3\t7");
    press("m0->X");
    EXPECT_EQ(text(kZ), "0");
    EXPECT_EQ(text(kX), "1");
    type(kZ, "2");
    // 2 is stored, added twice and taken off once, so cell 0 goes 2, 4, 6, 4. X stays at 1,
    // although the key names in this string speak of X.
    press("X->m0 m0+=X m0+=X m0-=X");
    EXPECT_EQ(row(0), " 0\t4");
    EXPECT_EQ(text(kX), "1");
}

TEST_F(CalcTest, DirectMemoryKeys) {
    type(kX, "2.5");
    press("X->m0");
    EXPECT_EQ(row(0), " 0\t2.5");
    type(kX, "1");
    press("m0+=X");
    EXPECT_EQ(row(0), " 0\t3.5");
    type(kX, "4");
    press("m0-=X");
    EXPECT_EQ(row(0), " 0\t-0.5");
    press("m0->X");
    EXPECT_EQ(text(kX), "-0.5");
    // Cell 0 still holds -0.5; writing it in HEX cuts the fraction and leaves 0.
    press("HEX m0->X");                     // written in the radix
    EXPECT_EQ(text(kX), "0");
}

TEST_F(CalcTest, MemoryKeysSetClearXPendingOnlyOnX) {
    press("AutoClrX");
    type(kX, "6");
    // Storing X marks it as finished, so 1 replaces the 6.
    press("X->m0 1");
    EXPECT_EQ(text(kX), "1");
    press("Zreg");                          // any option click sets it as well
    press("2");
    EXPECT_EQ(text(kX), "2");
    // Zreg is on now, so the store takes Z and leaves X open: 3 is appended to 2.
    press("X->m0 3");
    EXPECT_EQ(text(kX), "23");
    // 4 names the cell to clear, and 5 is then appended to "23".
    press("ClrM 4 5");                      // "Clear M_" does not set it
    EXPECT_EQ(text(kX), "235");
    press("m_->X 4 6");                     // the cell keys that move data set it, also on Z
    EXPECT_EQ(text(kX), "6");
    // The click on Zreg turns it off and lets 7 start a new X. The recall then puts the 0 of cell
    // 4 into X.
    press("Zreg 7 m_->X 4");
    EXPECT_EQ(text(kX), "0");
    press("8");
    EXPECT_EQ(text(kX), "8");
}

TEST_F(CalcTest, FailedReadLeavesTheCellAndTheList) {
    press("BIN");
    type(kX, "2");
    press("X->m0");
    EXPECT_EQ(host.messages, std::vector<std::string>{"ErrorSymbol"});
    // The fixed form from the start is still shown, so the list was not rewritten.
    EXPECT_EQ(row(0), " 0\t        0.000000");
    host.messages.clear();
    press("X->m_ 1");
    EXPECT_EQ(host.messages, std::vector<std::string>{"ErrorSymbol"});
    EXPECT_EQ(row(1), " 1\t        0.000000");
    EXPECT_TRUE(form().enabled(1026));      // the cell choice is over all the same
}

TEST_F(CalcTest, DoubleClickRecallsTheSelectedCell) {
    type(kX, "0.125");
    press("X->m_ 2");
    // The row is chosen once and serves each double-click below, through the changes of Zreg and
    // radix.
    selectRow(2);
    type(kX, "");
    model->doubleClicked(kList);
    EXPECT_EQ(text(kX), "0.125");

    press("Zreg");
    model->doubleClicked(kList);
    EXPECT_EQ(text(kZ), "0.125");

    // Zreg is switched off before HEX, which would disable it.
    press("Zreg HEX");
    type(kX, "");
    model->doubleClicked(kList);
    EXPECT_EQ(text(kX), "0.125");          // decimal whatever the radix
    // HEX again reads "0.125" as hex text and stops at the point, which leaves 0.
    press("HEX");
    EXPECT_EQ(text(kX), "0");
}

TEST_F(CalcTest, DoubleClickWithoutSelectedRowDoesNothing) {
    type(kX, "3");
    model->doubleClicked(kList);
    EXPECT_EQ(text(kX), "3");
    EXPECT_FALSE(form().enabled(kUndo));    // no snapshot either
    // Choosing a row and then taking the choice back must leave the model with no cell, not with
    // the last one.
    selectRow(5);
    selectRow(-1);
    model->doubleClicked(kList);
    EXPECT_EQ(text(kX), "3");
    EXPECT_FALSE(form().enabled(kUndo));
}

// ---------------------------------------------------------------------------
// Undo and redo

TEST_F(CalcTest, UndoAndRedoOneDigit) {
    type(kX, "7");
    press("1");
    EXPECT_TRUE(form().enabled(kUndo));
    EXPECT_FALSE(form().enabled(kRedo));
    // Undo also keeps the state it leaves, "71", so that Redo can bring it back. The typed 7
    // belongs to the recorded state and is no step of its own.
    press("Undo");
    EXPECT_EQ(text(kX), "7");
    EXPECT_FALSE(form().enabled(kUndo));
    EXPECT_TRUE(form().enabled(kRedo));
    press("Redo");
    EXPECT_EQ(text(kX), "71");
    EXPECT_TRUE(form().enabled(kUndo));
    EXPECT_FALSE(form().enabled(kRedo));
}

TEST_F(CalcTest, HistoryKeepsSixtyFourStates) {
    // Command i finds X = i and Y = i - 1, so each record can be recognised by its two texts.
    for (int i = 1; i <= 70; ++i) {
        type(kX, std::to_string(i));
        press("X->Y");
    }
    // The newest record holds the state before command 70, the oldest one
    // left the state before command 8.
    for (int k = 1; k <= 63; ++k) {
        ASSERT_TRUE(form().enabled(kUndo)) << k;
        press("Undo");
        EXPECT_EQ(text(kX), std::to_string(71 - k));
        EXPECT_EQ(text(kY), std::to_string(70 - k));
    }
    EXPECT_FALSE(form().enabled(kUndo));
    // Sent straight to the model, since press() fails on a disabled key.
    model->command(kUndo);                   // even when clicked: nothing
    EXPECT_EQ(text(kX), "8");
    // 62 steps forward reach the state before command 70. One more reaches the state after it,
    // where Y is 70.
    for (int k = 1; k <= 62; ++k) press("Redo");
    EXPECT_EQ(text(kX), "70");
    EXPECT_EQ(text(kY), "69");
    press("Redo");
    EXPECT_EQ(text(kY), "70");
    EXPECT_FALSE(form().enabled(kRedo));
}

TEST_F(CalcTest, NewCommandAfterUndoDropsTheRedoStates) {
    press("1 2 3 Undo Undo");
    EXPECT_EQ(text(kX), "1");
    press("9");
    // The states "12" and "123" are dropped, and the new command adds its own record. Stepping
    // back from "19" therefore passes "1" twice before it reaches the empty X.
    EXPECT_EQ(text(kX), "19");
    EXPECT_FALSE(form().enabled(kRedo));
    model->command(kRedo);
    EXPECT_EQ(text(kX), "19");
    press("Undo");
    EXPECT_EQ(text(kX), "1");
    press("Undo");                          // the record before "9" shows the same
    EXPECT_EQ(text(kX), "1");
    press("Undo");
    EXPECT_EQ(text(kX), "");
    EXPECT_FALSE(form().enabled(kUndo));
}

TEST_F(CalcTest, UndoRestoresModesOptionsAndMemory) {
    type(kX, "4");
    // Three records arise here, for the first "X->m_", the 6 and the second "X->m_"; the HEX click
    // adds none. Each record carries radix, mode and cells, so stepping back over the click still
    // restores DEC.
    press("X->m_ 6 HEX X->m_");             // m[6] = 4, then a cell choice in HEX
    press("Undo");                          // HEX, mode 0
    EXPECT_EQ(form().radioIndex(kRadixButtons), 0);
    EXPECT_TRUE(form().enabled(1026));
    EXPECT_EQ(row(6), " 6\t4");
    press("Redo");                          // the cell choice again
    EXPECT_FALSE(form().enabled(1026));
    EXPECT_TRUE(form().enabled(kDigit0 + 15));
    press("Undo Undo");                     // DEC, waiting for the cell of the first "X->m_"
    EXPECT_EQ(form().radioIndex(kRadixButtons), 1);
    EXPECT_FALSE(form().enabled(1026));
    EXPECT_TRUE(form().enabled(kDigit0 + 10));
    // The oldest record is from before the first key, when cell 6 was empty and no choice was
    // open.
    press("Undo");
    EXPECT_EQ(row(6), " 6\t0");
    EXPECT_FALSE(form().enabled(kDigit0 + 10));
    EXPECT_FALSE(form().enabled(kUndo));
    // Redo returns to the state before the 6, with the store waiting and 4 in X, so the digit
    // completes it a second time.
    press("Redo 6");                        // the restored choice names the cell
    EXPECT_EQ(row(6), " 6\t4");
}

TEST_F(CalcTest, RefusedCommandStillRecordsAState) {
    type(kX, "0");
    type(kY, "1");
    press("Y/X");
    EXPECT_EQ(host.messages, std::vector<std::string>{"Div 0"});
    press("Undo");                          // steps over an equal state
    EXPECT_EQ(text(kX), "0");
    EXPECT_EQ(text(kY), "1");
    EXPECT_FALSE(form().enabled(kUndo));
}

}  // namespace
