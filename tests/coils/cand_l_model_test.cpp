// The "C and L" tab as a user drives it: what each arrangement and shape
// shows, the fields a calculation reads, the length unit, the messages and
// the texts written back.

#include "coils/cand_l_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "coils/cand_l_ids.h"
#include "core/text_format.h"
#include "support/fake_page_host.h"
#include "support/model_driver.h"

namespace {

using namespace qv::coils::cand_l_ids;
namespace msg = qv::coils::cand_l_messages;
using qv::coils::CandLModel;

// Expected values are worked out from these constants and not taken from the model's own, so the
// tests do not repeat a wrong constant of the code under test.
const double kPi = 3.141592653589793;
const double kE0 = 8.85e-12;

// The position in each list is the index the tests use: arrangement 4 is 1025 and arrangement 5 is
// 1040. The numbers have gaps, so a control cannot be found by adding the index to the first one.
// The tables of labels, pictures and dimensions below follow the same order.
const std::vector<int> kCapRadios = {1016, 1017, 1018, 1023, 1025, 1040};
const std::vector<int> kIndRadios = {1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055};
const std::vector<int> kUnitRadios = {1034, 1035, 1036};
// Dimensions are handed out in this order, so the first number of a row goes to 1026, whatever its
// label says for the chosen arrangement.
const std::vector<int> kCapFields = {1026, 1027, 1028};
const std::vector<int> kCapLabels = {1029, 1030, 1031};
const std::vector<int> kIndFields = {1057, 1059, 1061, 1063};
const std::vector<int> kIndLabels = {1058, 1060, 1062, 1064};

// An inductance text "1.509 (мкГн)" in henries.
double henriesOf(const std::string& text) {
    // Each suffix starts with the space and the bracket. That keeps " (Гн)" from matching the end
    // of "5 (мГн)", so the order of the rows does not matter.
    const struct {
        const char* suffix;
        double factor;
    } units[] = {{" (нГн)", 1e-9}, {" (мкГн)", 1e-6}, {" (мГн)", 1e-3}, {" (Гн)", 1}};
    for (const auto& unit : units) {
        const std::string suffix = unit.suffix;
        // The strict comparison of sizes asks for at least one character before the unit. The unit
        // need not be cut off, because strtod stops at the space: "1.509 (мкГн)" gives 1.509 *
        // 1e-6.
        if (text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
            return std::strtod(text.c_str(), nullptr) * unit.factor;
    }
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // and the caller goes on with 0.
    ADD_FAILURE() << "no unit in " << text;
    return 0;
}

class CandLModelTest : public ::testing::Test {
protected:
    // The dialog is initialised here, so each test starts from a freshly opened page with a host
    // of its own.
    CandLModelTest() : model(host), user(model, {kCapRadios, kIndRadios, kUnitRadios}) { model.initDialog(); }

    qv::Form& form() { return model.form(); }
    // The shorter list decides where this stops. A sphere given as {1} sets 1026 alone, and 1027
    // and 1028 keep what an earlier call left there.
    void setAll(const std::vector<int>& ids, const std::vector<double>& values) {
        for (size_t i = 0; i < ids.size() && i < values.size(); ++i) user.set(ids[i], values[i]);
    }
    // Drives the page in the order a user would: arrangement, unit, dimensions, medium, button.
    // The permittivity is set on each call, so a value such as 2.3 does not carry over into the
    // next row of a table.
    std::string capacitance(int arrangement, const std::vector<double>& dims, double epsilon, int unit) {
        user.click(kCapRadios[static_cast<size_t>(arrangement)]);
        user.click(kUnitRadios[static_cast<size_t>(unit)]);
        setAll(kCapFields, dims);
        user.set(kPermittivity, epsilon);
        user.click(kCapCalculate);
        return form().text(kCapResult);
    }
    // The capacitance fields are left alone here, yet the calculation reads them too, so they must
    // hold numbers when this is called.
    std::string inductance(int shape, const std::vector<double>& dims, int unit) {
        user.click(kIndRadios[static_cast<size_t>(shape)]);
        user.click(kUnitRadios[static_cast<size_t>(unit)]);
        setAll(kIndFields, dims);
        user.click(kIndCalculate);
        // A calculation stopped by an unreadable field leaves the earlier text here, so a
        // plausible result is no proof of a new one. Callers check the host's messages as well.
        return form().text(kIndResult);
    }

    // Members are built in the order of declaration: the model takes the host and the driver takes
    // the model, so these three lines must keep their order.
    qv::testing::FakePageHost host;
    CandLModel model;
    qv::testing::ModelDriver user;
};

TEST_F(CandLModelTest, OpensOnPlatesAndRoundWireWithOneMillimetreEverywhere) {
    EXPECT_EQ(form().radioIndex(kCapRadios), 0);
    EXPECT_EQ(form().radioIndex(kIndRadios), 0);
    EXPECT_EQ(form().radioIndex(kUnitRadios), 0);
    for (int id : {1026, 1027, 1028, 1037, 1057, 1059, 1061, 1063}) EXPECT_EQ(form().text(id), "1") << id;
    EXPECT_EQ(form().text(kCapResult), "--");
    EXPECT_EQ(form().text(kIndResult), "--");
    EXPECT_EQ(form().text(kIndNote), "");
    EXPECT_TRUE(form().readOnly(kCapResult));
    EXPECT_TRUE(form().readOnly(kIndResult));
    EXPECT_EQ(form().text(1029), "Расст.между пласт. H");
    EXPECT_EQ(form().text(1058), "Диаметр провода D");
    EXPECT_EQ(form().text(1060), "Длина провода L");
    EXPECT_FALSE(form().visible(1061));
    EXPECT_FALSE(form().visible(1063));
    // Each picture control carries its own picture; only the chosen one shows.
    const int capPictures[] = {154, 156, 155, 157, 162, 163};
    // The picture numbers do not rise with the controls: 1314 carries 166 and 1316 carries 171.
    // They have to be listed and cannot be derived from the index.
    const int indPictures[] = {164, 165, 167, 169, 166, 172, 171, 173};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(form()[1300 + i].image, capPictures[i]) << i;
        EXPECT_EQ(form().visible(1300 + i), i == 0) << i;
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(form()[1310 + i].image, indPictures[i]) << i;
        EXPECT_EQ(form().visible(1310 + i), i == 0) << i;
    }
    // 8.85e-12 * 1e-3 * 1e-3 / 1e-3 F, right-aligned in eight characters.
    user.click(kCapCalculate);
    // The value is 0.00885 pF. Two significant digits make it "0.0089", and two spaces fill it up
    // to eight characters.
    EXPECT_EQ(form().text(kCapResult), "  0.0089");
}

TEST_F(CandLModelTest, EachArrangementShowsItsFieldsLabelsAndPicture) {
    const struct {
        std::vector<const char*> labels;  // nullptr: hidden
    } cases[] = {
        {{"Расст.между пласт. H", "Длина пластины A", "Ширина пластины B"}},
        {{"Диаметр сферы D", nullptr, nullptr}},
        {{"Диам.внутр.цилиндра d", "Диам.внешн.цилиндра D", "Длина цилиндров L"}},
        {{"Диам.внутр.сферы d", "Диам.внешн.сферы D", nullptr}},
        {{"Диаметр провода D", "Высота над плоск. H", "Длина провода L(Не показ)"}},
        {{"Диаметр проводов D", "Расст. между пров. H", "Длина проводов L(Не показ)"}},
    };
    // A field that is not a number is not read by a selection: no message.
    user.set(1037, "abc");
    // One page goes through all the arrangements, so each starts from what the one before left.
    // After the sphere has hidden 1027 and 1028, the coaxial cylinders must bring them back.
    for (size_t a = 0; a < 6; ++a) {
        user.click(kCapRadios[a]);
        for (size_t i = 0; i < 3; ++i) {
            const bool shown = cases[a].labels[i] != nullptr;
            EXPECT_EQ(form().visible(kCapFields[i]), shown) << a << " " << i;
            EXPECT_EQ(form().visible(kCapLabels[i]), shown) << a << " " << i;
            // The text of a hidden label is left open; just its visibility is checked. The test
            // for nullptr also keeps a null pointer out of the string comparison.
            if (shown) {
                EXPECT_EQ(form().text(kCapLabels[i]), cases[a].labels[i]) << a << " " << i;
            }
        }
        for (int p = 0; p < 6; ++p) EXPECT_EQ(form().visible(1300 + p), p == static_cast<int>(a)) << a;
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(form().text(1037), "abc");
}

TEST_F(CandLModelTest, EachShapeShowsItsFieldsLabelsAndPicture) {
    const std::vector<std::vector<const char*>> cases = {
        {"Диаметр провода D", "Длина провода L", nullptr, nullptr},
        {"Ширина провода A", "Толщина провода B", "Длина провода L", nullptr},
        {"Диаметр проводов D", "Расст. между проводами H", "Длина проводов L (Не показ)", nullptr},
        {"Ширина проводов A", "Толщина проводов B", "Расст. между проводами H", "Длина проводов L (Не показ)"},
        {"Диаметр внутр.жилы d0", "Внутр.диам. экрана d1", "Внешн.диам. экрана d2", "Длина кабеля L (Не показ)"},
        {"Диаметр провода d", "Диаметр контура D", nullptr, nullptr},
        {"Ширина провода A", "Толщина провода B", "Диаметр контура D", nullptr},
        {"Ширина контура A", "Длина контура B", "Диаметр провода D", nullptr},
    };
    // Shapes 3 and 4 use all four fields, and the loop goes on from them to shapes with two and
    // three, so fields must be hidden again as well as shown.
    for (size_t s = 0; s < cases.size(); ++s) {
        user.click(kIndRadios[s]);
        for (size_t i = 0; i < 4; ++i) {
            const bool shown = cases[s][i] != nullptr;
            EXPECT_EQ(form().visible(kIndFields[i]), shown) << s << " " << i;
            EXPECT_EQ(form().visible(kIndLabels[i]), shown) << s << " " << i;
            if (shown) {
                EXPECT_EQ(form().text(kIndLabels[i]), cases[s][i]) << s << " " << i;
            }
        }
        for (int p = 0; p < 8; ++p) EXPECT_EQ(form().visible(1310 + p), p == static_cast<int>(s)) << s;
    }
}

TEST_F(CandLModelTest, CapacitanceInEachUnitAndMedium) {
    const struct {
        const char* what;
        int arrangement;
        std::vector<double> dims;
        double epsilon;
        int unit;
        // NAN marks rows whose formula divides by zero: ln(D/d) is 0 for d = D, acosh(2H/D) is 0
        // for a wire touching the plane, and H itself is 0 for touching plates.
        double picofarads;  // from field theory; nothing computed: "--"
    } cases[] = {
        {"plates 10 x 10 cm, 2 mm, in cm", 0, {0.2, 10, 10}, 1, 1, kE0 * 0.01 / 2e-3 * 1e12},
        {"plates in mm with mica", 0, {0.5, 20, 30}, 6, 0, kE0 * 6 * 6e-4 / 5e-4 * 1e12},
        {"sphere of 1 m", 1, {1}, 1, 2, 4 * kPi * kE0 * 0.5 * 1e12},
        {"coaxial 1 and 3.5 mm, 2 m long (in mm)", 2, {1, 3.5, 2000}, 2.3, 0,
         2 * kPi * kE0 * 2.3 * 2 / std::log(3.5) * 1e12},
        {"concentric spheres 10 and 30 cm", 3, {10, 30}, 1, 1, 4 * kPi * kE0 * 0.05 * 0.15 / 0.1 * 1e12},
        {"wire 1 mm, 10 mm high, 1 m long", 4, {1, 10, 1000}, 1, 0, 2 * kPi * kE0 / std::acosh(20.0) * 1e12},
        {"two wires 1 mm, 100 mm apart, 1 m", 5, {1, 100, 1000}, 1, 0, kPi * kE0 / std::acosh(100.0) * 1e12},
        {"coaxial with d = D", 2, {2, 2, 10}, 1, 0, NAN},
        {"wire touching the plane", 4, {2, 1, 10}, 1, 0, NAN},
        {"plates touching", 0, {0, 1, 1}, 1, 0, NAN},
    };
    for (const auto& c : cases) {
        const std::string text = capacitance(c.arrangement, c.dims, c.epsilon, c.unit);
        // With two significant digits, values from 100 up turn to exponent form: the coaxial row,
        // about 204 pF, reads "   2e+02". Both sides are rounded alike, so a difference below the
        // second digit goes unnoticed.
        const std::string expected = std::isnan(c.picofarads) ? "--" : qv::format("%8.2g", c.picofarads);
        EXPECT_EQ(text, expected) << c.what;
    }
    // The wire over a plane: 15 pF, twice what the wire and its mirror image give.
    EXPECT_EQ(capacitance(4, {1, 10, 1000}, 1, 0), "      15");
    // The impossible arrangements above give dashes without a message, unlike the broken
    // conditions of the inductance section.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CandLModelTest, ChangingTheUnitReadsTheSameNumbersInTheNewUnit) {
    // Every capacitance grows with the size: ten times from mm to cm.
    user.click(1017);
    // A sphere has a single dimension, so its capacitance is proportional to that number: 0.056 pF
    // for 1 mm and 0.56 pF for 1 cm.
    user.set(1026, "1");
    user.click(kCapCalculate);
    const double mm = std::strtod(form().text(kCapResult).c_str(), nullptr);
    user.click(1035);
    // A change of unit must not convert the number in the field. It is checked again after the
    // calculation, which writes the fields back.
    EXPECT_EQ(form().text(1026), "1");
    user.click(kCapCalculate);
    EXPECT_EQ(form().text(1026), "1");
    // The tolerance is as wide as 5 % because each text carries two significant digits.
    EXPECT_NEAR(std::strtod(form().text(kCapResult).c_str(), nullptr), 10 * mm, 0.05 * 10 * mm);

    // And every inductance: each shape in mm, then the same numbers in cm and in m.
    const std::vector<std::vector<double>> dims = {
        {1, 1000}, {3, 1, 1000}, {1, 4, 1000}, {3, 1, 4, 1000}, {1, 4, 5, 1000}, {1, 100}, {2, 1, 100}, {50, 80, 1},
    };
    // Inductance is a length times a function of ratios. Scaling all dimensions together keeps the
    // ratios, so the result grows by exactly the factor of the unit. The texts may change their
    // own unit on the way, hence the comparison in henries.
    for (size_t s = 0; s < dims.size(); ++s) {
        const double inMm = henriesOf(inductance(static_cast<int>(s), dims[s], 0));
        const double inCm = henriesOf(inductance(static_cast<int>(s), dims[s], 1));
        const double inM = henriesOf(inductance(static_cast<int>(s), dims[s], 2));
        EXPECT_NEAR(inCm, 10 * inMm, 1e-3 * 10 * inMm) << s;
        EXPECT_NEAR(inM, 1000 * inMm, 1e-3 * 1000 * inMm) << s;
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CandLModelTest, InductanceResultsAndTheirUnits) {
    // A round wire of 1 mm, 1 m long: about 1.509 uH.
    EXPECT_EQ(inductance(0, {1, 1000}, 0), "1.509 (мкГн)");
    // A loop of 10 cm of 1 mm wire: mu0 R (ln(8R/r) - 7/4) = 0.5 uH or so.
    EXPECT_NEAR(henriesOf(inductance(5, {1, 200}, 0)), 4e-7 * kPi * 0.1 * (std::log(1600.0) - 1.75), 2e-9);
    // A line of two wires 1 mm thick, 5 mm apart, 1 m long: (mu0/pi) acosh(5).
    EXPECT_NEAR(henriesOf(inductance(2, {1, 5, 1}, 0)), 4e-7 * std::acosh(5.0) * 1e-3, 1e-12);
    // Doubling the cable doubles the coaxial line.
    const double one = henriesOf(inductance(4, {1, 4, 5, 1000}, 0));
    // The diameters stay as they were and just the length doubles, which separates the part per
    // metre from any end effect.
    const double two = henriesOf(inductance(4, {1, 4, 5, 2000}, 0));
    EXPECT_NEAR(two, 2 * one, 1e-3 * one);
    // Dimensions are written back as the exchange writes them.
    user.set(1057, "2.50");
    // The cable of the previous step is still chosen, with 4, 5 and 2000 in the other fields. An
    // inner diameter of 2.5 stays below the 4 of the screen, so the calculation goes through
    // without a message.
    user.click(kIndCalculate);
    EXPECT_EQ(form().text(1057), "2.5");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CandLModelTest, BrokenConditionsShowTheirMessageAndZero) {
    const struct {
        int shape;
        std::vector<double> dims;
        const char* message;
    } cases[] = {
        {2, {1, 1, 1000}, msg::kMustBeHOverD},
        {3, {1, 2, 2, 1000}, msg::kMustBeHOverB},
        {6, {1, 100, 100}, msg::kMustBeDOverB},
    };
    for (const auto& c : cases) {
        // Without this the messages of earlier rows would pile up, and the comparison below, which
        // asks for exactly one, would fail from the second row on.
        host.messages.clear();
        // The first two rows have H equal to D or B, and the third has D equal to B, so equality
        // already breaks each condition. The zero is written in the smallest unit.
        EXPECT_EQ(inductance(c.shape, c.dims, 0), "0 (нГн)") << c.message;
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
    }
}

TEST_F(CandLModelTest, RangeNoteStaysThroughAFailureAndGoesWithTheNextResult) {
    // Strips 20 mm wide, 2 mm apart: out of the fit's range, computed all the same.
    const std::string outOfRange = inductance(3, {20, 1, 2, 1000}, 0);
    EXPECT_EQ(form().text(kIndNote), msg::kOutOfRange);
    EXPECT_GT(henriesOf(outOfRange), 0);
    // The range is reported in the note beside the result, not through a message of the host, and
    // the calculation still yields a value.
    EXPECT_TRUE(host.messages.empty());
    // A failed condition keeps the note.
    inductance(3, {20, 3, 2, 1000}, 0);
    // H is 2 and B is 3 here. The width stays at 20, so this call differs from the first one in
    // its thickness alone.
    EXPECT_EQ(host.messages, std::vector<std::string>{msg::kMustBeHOverB});
    EXPECT_EQ(form().text(kIndNote), msg::kOutOfRange);
    // A result within range clears it, as does any other shape.
    inductance(3, {10, 1, 2, 1000}, 0);
    // Against the strips that raised the note, just the width has changed, from 20 to 10 mm.
    EXPECT_EQ(form().text(kIndNote), "");
    // The note is raised once more, so that the change to a round wire has something to clear.
    inductance(3, {20, 1, 2, 1000}, 0);
    inductance(0, {1, 1000}, 0);
    EXPECT_EQ(form().text(kIndNote), "");
}

TEST_F(CandLModelTest, AFieldThatIsNotANumberStopsBothCalculations) {
    user.click(kCapCalculate);
    user.click(kIndCalculate);
    // Both results are computed first and kept. With real values in place of the opening dashes,
    // the checks below can tell a kept result from one that was reset.
    const std::string cap = form().text(kCapResult), ind = form().text(kIndResult);
    // Every field of the page is read, those of the other section too.
    const struct {
        // Field 1063 is hidden for the round wire that is chosen here, and it still stops both
        // calculations.
        int field;
        int calculate;
        int result;
    } cases[] = {
        {1027, kCapCalculate, kCapResult},
        {1037, kCapCalculate, kCapResult},
        {1063, kCapCalculate, kCapResult},
        {1026, kIndCalculate, kIndResult},
        {1059, kIndCalculate, kIndResult},
        {1063, kIndCalculate, kIndResult},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        user.set(c.field, "12abc");
        // A second field is changed so that a calculation that ran after all would show: 7 in 1026
        // would turn 0.0089 pF into about 0.0013. When 1026 is the broken field, 1027 takes the 7.
        user.set(c.field == 1026 ? 1027 : 1026, "7");
        user.click(c.calculate);
        EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."}) << c.field;
        // The unreadable text stays in the field for the user to correct.
        EXPECT_EQ(form().text(c.field), "12abc") << c.field;
        EXPECT_EQ(form().text(c.result), c.result == kCapResult ? cap : ind) << c.field;
        // Both fields go back to 1, so that the next row has a single unreadable field and starts
        // from the values behind the kept results.
        user.set(c.field, "1");
        user.set(c.field == 1026 ? 1027 : 1026, "1");
    }
}

TEST_F(CandLModelTest, AResultOfAnotherArrangementOrShapeShowsTheStaleMark) {
    const struct {
        int calculate;
        int result;
        int otherRadio;  // a radio of the same section, not the one checked
        int sameRadio;   // the radio checked when the result was computed
        int input;       // a dimension that stays an input
    } cases[] = {
        {kCapCalculate, kCapResult, 1018, 1016, 1026},
        {kCapCalculate, kCapResult, 1017, 1016, 1026},
        {kIndCalculate, kIndResult, 1052, 1048, 1057},
        {kIndCalculate, kIndResult, 1055, 1048, 1057},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.otherRadio);
        user.click(c.sameRadio);
        user.set(c.input, "3");
        user.click(c.calculate);
        const std::string computed = form().text(c.result);
        ASSERT_NE(computed, "--");
        // Clicking the radio already checked is no change of arrangement.
        user.click(c.sameRadio);
        EXPECT_EQ(form().text(c.result), computed);
        user.click(c.otherRadio);
        EXPECT_EQ(form().text(c.result), "--");
        EXPECT_EQ(form().text(c.input), "3");
        // Back to the first one: the result was not computed there either.
        user.click(c.sameRadio);
        EXPECT_EQ(form().text(c.result), "--");
        user.click(c.calculate);
        EXPECT_EQ(form().text(c.result), computed);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CandLModelTest, TheRangeNoteGoesWithTheShapeItWasComputedFor) {
    inductance(3, {20, 1, 2, 1000}, 0);
    ASSERT_EQ(form().text(kIndNote), msg::kOutOfRange);
    user.click(kIndRadios[4]);
    EXPECT_EQ(form().text(kIndNote), "");
    EXPECT_EQ(form().text(kIndResult), "--");
}

TEST_F(CandLModelTest, FormulaButtonsOpenTheirDialogs) {
    user.click(kCapFormulas);
    user.click(kIndFormulas);
    // The host records the dialogs in the order of the clicks: 187 belongs to the capacitance
    // button and 189 to the inductance button.
    EXPECT_EQ(host.formulas, (std::vector<int>{187, 189}));
}

TEST_F(CandLModelTest, HugeDimensionsGiveWholeTexts) {
    // A sphere of 1e300 m: 5.6e+301 pF; plates 1e300 m a side, 1e-300 m apart: no finite value.
    EXPECT_EQ(capacitance(1, {1e300}, 1, 2), "5.6e+301");
    // Here the overflow itself is written, padded to eight characters. Dashes stand for an
    // impossible arrangement, such as plates at distance 0, and not for each infinite value.
    EXPECT_EQ(capacitance(0, {1e-300, 1e300, 1e300}, 1, 2), "     inf");
    // A round wire of 1e150 m: about 7.1e+145 H, in henries.
    const std::string text = inductance(0, {1e-3, 1e150}, 2);
    const std::string henries = " (Гн)";
    // The sizes are unsigned, so for a shorter text the subtraction below would wrap round and
    // substr would throw. The assertion ends the test before that.
    ASSERT_GT(text.size(), henries.size());
    EXPECT_EQ(text.substr(text.size() - henries.size()), henries);
    // This is 2e-7 * L * (ln(4L/D) - 0.75) with L = 1e150 and D = 1e-3, so 4L/D is 4e153. The same
    // formula gives the 1.509 uH of the 1 m wire.
    const double expected = 2e-7 * 1e150 * (std::log(4e153) - 0.75);
    EXPECT_NEAR(henriesOf(text), expected, 1e-3 * expected);
}

}  // namespace
