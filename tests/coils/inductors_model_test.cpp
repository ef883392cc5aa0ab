/*
 * Drives the inductor calculator's model as a user would and checks the form it leaves behind:
 * texts, labels, visibility, radio positions and the messages sent to a fake host. One form
 * carries two halves, an air-core coil with selectable variants and a coil on a core, each with
 * its own inputs, unit buttons and calculate button. Several expected inductances are worked out
 * here from the magnetic formulas instead of being read from the model. Order matters inside a
 * test: a change of mode can replace a result with "--", and choosing a core overwrites the path,
 * the area and the unit.
 */
#include "coils/inductors_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "coils/core_tables.h"
#include "core/text_parse.h"
#include "support/fake_page_host.h"
#include "support/model_driver.h"

namespace {

using namespace qv::coils::inductors_ids;
using qv::coils::InductorsModel;
using qv::coils::kAirCoreVariants;

// Magnetic constant in H/m, written out here so that the expected values do not depend on a
// constant of the code under test.
const double kMu0Ref = 4 * 3.141592653589793 * 1e-7;

// In these groups the position is the meaning: radioIndex() reports it and the case tables index
// by it, so kAirUnits[1] must stay the cm button. Reordering an entry silently changes which case
// is tested.
const std::vector<int> kAirUnits = {kAirUnitMm, kAirUnitCm, kAirUnitM};
const std::vector<int> kPaths = {kPathLength, kPathDiameter, kPathKnownAl};
const std::vector<int> kSections = {kSectionWidthThickness, kSectionDiameter, kSectionArea};
const std::vector<int> kCoreUnits = {kCoreUnitMm, kCoreUnitCm, kCoreUnitM};
// In variant order, so that kPictures[v] is the one picture expected to be visible for variant v.
const int kPictures[8] = {kPictureFlatSpiral,  kPictureFlatSquare, kPictureSingleRound, kPictureMultiRound,
                          kPictureSingleRect,  kPictureMultiRect,  kPictureToroidRound, kPictureToroidRect};

// GoogleTest builds a new fixture for each test, so every test starts from the state initDialog()
// leaves and nothing typed in one reaches another.
class InductorsModelTest : public ::testing::Test {
protected:
    InductorsModelTest() : model(host), user(model, {kAirUnits, kPaths, kSections, kCoreUnits}) { model.initDialog(); }

    qv::Form& form() { return model.form(); }
    const std::string& text(int id) { return form().text(id); }
    // The number at the start of a result text, after an optional "L=".
    double resultNumber(int id) {
        // Takes a copy because the prefix is cut off. The rfind from position 0 matches "L=" at
        // the very start only. The unit word after the number is not interpreted, so callers apply
        // the scale themselves and check the unit separately.
        std::string t = text(id);
        if (t.rfind("L=", 0) == 0) t = t.substr(2);
        return qv::readDouble(t);
    }

    // Members are constructed in declaration order: the model is given the host and the driver is
    // given the model, so the three must stay in this order.
    qv::testing::FakePageHost host;
    InductorsModel model;
    qv::testing::ModelDriver user;
};

TEST_F(InductorsModelTest, FirstShown) {
    EXPECT_EQ(form().selection(kVariant), 2);
    EXPECT_EQ(form()[kVariant].items.size(), 8u);
    EXPECT_EQ(form()[kVariant].items[7], "Тороид. катушка прямоуг. сечения");
    EXPECT_EQ(text(kP0Label), "Диаметр намотки D");
    EXPECT_EQ(text(kP1Label), "Длина катушки L");
    EXPECT_TRUE(form().visible(kPictureSingleRound));
    for (int id : {kAirTurns, kP0, kP1, kP2, kP3, kCoreTurns, kQ0, kQ1, kQ2}) EXPECT_EQ(text(id), "1") << id;
    EXPECT_EQ(text(kMu), "2500");
    EXPECT_EQ(text(kBmax), "300");
    EXPECT_EQ(text(kGap), "0");
    for (int id : {kAirResult, kCoreInductance, kImax}) {
        EXPECT_EQ(text(id), "--");
        EXPECT_TRUE(form().readOnly(id));
    }
    // Position 0 in the groups means mm, path length, width and thickness, and mm again, which
    // agrees with the three core labels checked below.
    EXPECT_EQ(form().radioIndex(kAirUnits), 0);
    EXPECT_EQ(form().radioIndex(kPaths), 0);
    EXPECT_EQ(form().radioIndex(kSections), 0);
    EXPECT_EQ(form().radioIndex(kCoreUnits), 0);
    EXPECT_EQ(text(kQ0Label), "Средн. длина магнитного пути серд.");
    EXPECT_EQ(text(kQ1Label), "Ширина сердечника");
    EXPECT_EQ(text(kQ2Label), "Толщина сердечника");
    // The standard tables are offered with their first rows shown but not copied.
    EXPECT_EQ(form()[kCores].items.size(), 83u);
    EXPECT_EQ(form()[kMaterials].items.size(), 29u);
    EXPECT_EQ(form().selection(kCores), 0);
    EXPECT_EQ(form().selection(kMaterials), 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InductorsModelTest, EachVariantShowsItsPictureItsParametersAndTheirLabels) {
    // Bit i of a mask tells whether parameter i is shown: 3 is binary 0011, so only the first two;
    // 7 adds the third; 15 shows all four.
    const unsigned masks[8] = {3, 15, 3, 7, 7, 15, 3, 7};
    const int pictures[8] = {178, 179, 177, 176, 180, 181, 183, 182};
    const int edits[4] = {kP0, kP1, kP2, kP3};
    const int labels[4] = {kP0Label, kP1Label, kP2Label, kP3Label};
    const char* const lastLabels[8] = {"", "Шаг намотки H", "", "", "", "Длина катушки L", "", ""};
    // Starts away from the initial variant 2 and comes back to it last, so each step is a real
    // change and the check after the loop sees the initial label restored.
    for (int v : {0, 1, 3, 4, 5, 6, 7, 2}) {
        SCOPED_TRACE(v);
        user.select(kVariant, v);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(form().visible(kPictures[i]), i == v);
        EXPECT_EQ(form()[kPictures[v]].image, pictures[v]);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(form().visible(edits[i]), (masks[v] >> i & 1u) != 0) << i;
            EXPECT_EQ(text(labels[i]), kAirCoreVariants[v].labels[static_cast<size_t>(i)]);
            // A hidden parameter must also lose its label text, or the label of the previous
            // variant would stay on the form.
            if (!(masks[v] >> i & 1u)) {
                EXPECT_EQ(text(labels[i]), "");
            }
        }
        EXPECT_EQ(text(kP3Label), lastLabels[v]);
    }
    EXPECT_EQ(text(kP0Label), "Диаметр намотки D");
}

TEST_F(InductorsModelTest, AirCoreCalculationByVariantAndUnit) {
    struct Case {
        int variant;
        int unit;
        const char* turns;
        std::vector<const char*> p;
        double henries;  // from physics
    };
    const double R = 0.05, a = 0.01;  // the toroid of 10 and 2 typed in cm
    // Round toroid: L = mu0 * N^2 * (R - sqrt(R^2 - a^2)), with the typed diameters halved, so 10
    // and 2 in cm give R = 0.05 and a = 0.01. The same numbers in mm give a tenth of that.
    // Rectangular toroid: mean diameter 0.02 and radial width 0.004 give the ratio 0.024 / 0.016 =
    // 1.5 under the logarithm, and 0.005 is the height.
    const Case cases[] = {
        {6, 0, "100", {"10", "2"}, 1.2694613e-6},
        {6, 1, "100", {"10", "2"}, kMu0Ref * 1e4 * (R - std::sqrt(R * R - a * a))},
        {7, 2, "50", {"0.02", "0.005", "0.004"}, kMu0Ref * 2500 * 0.005 * std::log(1.5) / (2 * 3.141592653589793)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant * 10 + c.unit);
        user.select(kVariant, c.variant);
        user.click(kAirUnits[static_cast<size_t>(c.unit)]);
        user.set(kAirTurns, c.turns);
        const int edits[4] = {kP0, kP1, kP2, kP3};
        for (size_t i = 0; i < c.p.size(); ++i) user.set(edits[i], c.p[i]);
        user.click(kAirCalculate);
        // The text is in microhenries with six decimals, hence the factor 1e-6 and a relative
        // tolerance instead of equality. The factor holds only for that unit, which the next check
        // pins.
        EXPECT_NEAR(resultNumber(kAirResult) * 1e-6, c.henries, c.henries * 1e-5) << text(kAirResult);
        EXPECT_NE(text(kAirResult).find("(мкГн)"), std::string::npos);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InductorsModelTest, ToroidExampleText) {
    user.select(kVariant, 6);
    user.set(kAirTurns, "100");
    user.set(kP0, "10");
    user.set(kP1, "2");
    user.click(kAirCalculate);
    EXPECT_EQ(text(kAirResult), "1.269461(мкГн)");
    // The inputs are written back as exchanged numbers.
    EXPECT_EQ(text(kP0), "10");
}

// With the mean diameter equal to the radial width the inner diameter is 3 - 3 = 0, so the ratio
// under the logarithm is infinite. That reaches the result as text and is not reported as an input
// error.
TEST_F(InductorsModelTest, ZeroDivisorGivesNoMessage) {
    user.select(kVariant, 7);
    user.set(kP0, "3");
    user.set(kP2, "3");
    user.click(kAirCalculate);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kAirResult), "inf(Гн)");
}

// Each operation reads the form before it acts, so one bad field must leave everything as it was.
// The variant change is stopped by a field of the cored half and the path mode by one of the air
// half: these changes read the whole page, not just their own half.
TEST_F(InductorsModelTest, AFieldThatIsNotANumberStopsTheOperation) {
    struct Case {
        const char* what;
        int field;
        std::function<void()> act;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"air-core calculation", kP1, [&] { user.click(kAirCalculate); }, [&] { EXPECT_EQ(text(kAirResult), "--"); }},
        {"cored calculation", kGap, [&] { user.click(kCoreCalculate); }, [&] { EXPECT_EQ(text(kCoreInductance), "--"); }},
        {"variant change", kMu,
         [&] { user.select(kVariant, 0); },
         [&] {
             // A refused choice must not leave the list on variant 0 while the label and picture
             // still belong to variant 2.
             EXPECT_EQ(form().selection(kVariant), 2);
             EXPECT_EQ(text(kP0Label), "Диаметр намотки D");
             EXPECT_TRUE(form().visible(kPictureSingleRound));
         }},
        {"path mode", kAirTurns,
         [&] { user.click(kPathKnownAl); },
         [&] {
             EXPECT_EQ(form().radioIndex(kPaths), 0);
             EXPECT_TRUE(form().visible(kMu));
             EXPECT_EQ(text(kQ0Label), "Средн. длина магнитного пути серд.");
         }},
        {"core choice", kQ2,
         [&] { user.select(kCores, 16); },
         [&] { EXPECT_EQ(text(kQ0), "1"); }},
        {"material choice", kBmax, [&] { user.select(kMaterials, 7); }, [&] { EXPECT_EQ(text(kMu), "2500"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The host lives through all the cases; without clearing, the exact comparison below would
        // also see the messages of earlier ones.
        host.messages.clear();
        // Must be a copy: text() returns a reference to the form's own string. Putting the old
        // text back leaves just one bad field for the next case.
        const std::string held = text(c.field);
        user.set(c.field, "abc");
        c.act();
        ASSERT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
        c.check();
        user.set(c.field, held);
    }
}

// The rows run on one model, so each starts from the modes the row before it left.
TEST_F(InductorsModelTest, PathAndSectionModes) {
    struct Case {
        int path, section;
        const char* q0Label;
        bool coreShown;   // Mu and gap with their labels
        bool q1Shown, q2Shown;
        const char* q1Label;
    };
    const Case cases[] = {
        {0, 0, "Средн. длина магнитного пути серд.", true, true, true, "Ширина сердечника"},
        {0, 1, "Средн. длина магнитного пути серд.", true, true, false, "Диаметр сердечника"},
        {1, 2, "Средн. диаметр серд.", true, true, false, "Площадь сердечника"},
        {2, 1, "Al (мкГн)", false, false, false, nullptr},
        {1, 0, "Средн. диаметр серд.", true, true, true, "Ширина сердечника"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path * 10 + c.section);
        // A known Al disables the section buttons, so that path is clicked after the section,
        // while any other path is clicked first to enable them again. The null label in the
        // known-Al row skips the check of a text that is hidden there.
        if (c.path != 2) user.click(kPaths[static_cast<size_t>(c.path)]);
        user.click(kSections[static_cast<size_t>(c.section)]);
        if (c.path == 2) user.click(kPathKnownAl);
        EXPECT_EQ(text(kQ0Label), c.q0Label);
        for (int id : {kMu, kMuLabel, kGap, kGapLabel}) EXPECT_EQ(form().visible(id), c.coreShown) << id;
        for (int id : kSections) EXPECT_EQ(form().enabled(id), c.coreShown) << id;
        // Bmax stays visible in every mode, even with a known Al, where Mu and the gap are hidden.
        EXPECT_TRUE(form().visible(kBmax));
        EXPECT_EQ(form().visible(kQ1), c.q1Shown);
        EXPECT_EQ(form().visible(kQ1Label), c.q1Shown);
        EXPECT_EQ(form().visible(kQ2), c.q2Shown);
        EXPECT_EQ(form().visible(kQ2Label), c.q2Shown);
        if (c.q1Label) {
            EXPECT_EQ(text(kQ1Label), c.q1Label);
        }
    }
}

TEST_F(InductorsModelTest, CoredCalculationWithAGap) {
    // RM10 path 44 mm, area 98 mm^2, Mu 2500, gap 0.5 mm, 100 turns, Bmax 300 mT.
    user.click(kSectionArea);
    for (auto [id, value] : {std::pair{kQ0, "44"}, {kQ1, "98"}, {kGap, "0.5"}, {kCoreTurns, "100"}}) user.set(id, value);
    user.click(kCoreCalculate);
    // The gap counts in full and the rest of the path is divided by Mu: 0.5 mm + 43.5 mm / 2500 =
    // 0.5174 mm. This gives about 2.380 mH, and a current of about 1.235 A at 300 mT.
    const double le = 0.0005 + 0.0435 / 2500;
    const double L = kMu0Ref * 98e-6 * 1e4 / le;
    EXPECT_NEAR(resultNumber(kCoreInductance) * 1e-3, L, 1e-9);
    EXPECT_NE(text(kCoreInductance).find(" (мГн)"), std::string::npos);
    const double imax = 0.3 * le / kMu0Ref / 100;
    EXPECT_NEAR(qv::readDouble(text(kImax)), imax, 1e-6);
    EXPECT_NE(text(kImax).find("(A)"), std::string::npos);

    // A change of unit converts nothing on screen; the next calculation reads
    // the same numbers in cm: ten times every length, area a hundredfold.
    user.click(kCoreUnitCm);
    EXPECT_EQ(text(kQ0), "44");
    user.click(kCoreCalculate);
    // Inductance goes as area over length, so 100 / 10 leaves a factor of ten, about 23.80 mH.
    EXPECT_NEAR(resultNumber(kCoreInductance) * 1e-3, L * 10, 1e-8);
}

TEST_F(InductorsModelTest, KnownAlShowsNoCurrent) {
    // Calculates once with a path length, so that a current has been shown before and the final
    // "--" cannot be just the initial text.
    user.click(kCoreCalculate);
    EXPECT_NE(text(kImax), "--");
    user.click(kPathKnownAl);
    user.set(kQ0, "100");
    user.set(kCoreTurns, "10");
    user.click(kCoreCalculate);
    // Al is in microhenries per turn squared: 100 * 10^2 = 10000 microhenries, shown as 10 mH.
    EXPECT_EQ(text(kCoreInductance), "L=10.000000 (мГн)");
    EXPECT_EQ(text(kImax), "--");
}

TEST_F(InductorsModelTest, ChoosingACoreFillsPathAndAreaInMillimetres) {
    // Begins in the known-Al mode with values that differ from the initial ones. The choice of a
    // core must therefore switch path and section itself, and any reset of turns, Mu, Bmax or gap
    // would show.
    user.click(kPathKnownAl);
    user.set(kCoreTurns, "20");
    user.set(kMu, "1800");
    user.set(kBmax, "350");
    user.set(kGap, "0.25");
    user.select(kCores, 16);  // "RM10 (TDK,Epcos)"
    EXPECT_EQ(form().radioIndex(kCoreUnits), 0);
    EXPECT_EQ(form().radioIndex(kPaths), 0);
    EXPECT_EQ(form().radioIndex(kSections), 2);
    EXPECT_EQ(text(kQ0), "44");
    EXPECT_EQ(text(kQ1), "98");
    for (auto [id, value] : {std::pair{kCoreTurns, "20"}, {kMu, "1800"}, {kBmax, "350"}, {kGap, "0.25"}})
        EXPECT_EQ(text(id), value) << id;
    EXPECT_EQ(text(kQ0Label), "Средн. длина магнитного пути серд.");
    EXPECT_EQ(text(kQ1Label), "Площадь сердечника");
    EXPECT_TRUE(form().visible(kMu));
    EXPECT_TRUE(form().visible(kGap));
    EXPECT_FALSE(form().visible(kQ2));
    for (int id : kSections) EXPECT_TRUE(form().enabled(id));

    // A double-click chooses as well; a core is taken from its own row.
    form().setSelection(kCores, 75);
    model.doubleClicked(kCores);
    EXPECT_EQ(text(kQ0), "13.3");
    EXPECT_EQ(text(kQ1), "8.41");
}

// Choosing a core switches the core unit to mm, so the gap number has to be converted to keep its
// length: 0.05 cm becomes 0.5 and 0.001 m becomes 1, while 0.05 mm stays as typed.
TEST_F(InductorsModelTest, ChoosingACoreKeepsTheGapLength) {
    struct Case {
        int unit;
        const char* gap;
        const char* gapInMm;
    };
    const Case cases[] = {{1, "0.05", "0.5"}, {2, "0.001", "1"}, {0, "0.05", "0.05"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        // Needed in every round, because the choice in the previous one left the unit at mm.
        user.click(kCoreUnits[static_cast<size_t>(c.unit)]);
        user.set(kGap, c.gap);
        user.select(kCores, 16);
        EXPECT_EQ(text(kGap), c.gapInMm);
        EXPECT_EQ(form().radioIndex(kCoreUnits), 0);
    }
    // The 0.5 mm gap typed as 0.05 cm gives the inductance of a 0.5 mm gap.
    user.click(kCoreUnitCm);
    user.set(kGap, "0.05");
    user.set(kCoreTurns, "100");
    user.select(kCores, 16);
    user.click(kCoreCalculate);
    const double le = 0.0005 + 0.0435 / 2500;
    EXPECT_NEAR(resultNumber(kCoreInductance) * 1e-3, kMu0Ref * 98e-6 * 1e4 / le, 1e-8);
}

TEST_F(InductorsModelTest, ChoosingAMaterialFillsMuAndBmaxOnly) {
    // Differs from the initial "1", so that a material writing into the path field would be
    // noticed.
    user.set(kQ0, "7");
    user.select(kMaterials, 7);  // "N87 Epcos"
    EXPECT_EQ(text(kMu), "2200");
    EXPECT_EQ(text(kBmax), "390");
    EXPECT_EQ(text(kQ0), "7");
    form().setSelection(kMaterials, 28);
    model.doubleClicked(kMaterials);
    EXPECT_EQ(text(kMu), "1400");
    EXPECT_EQ(text(kBmax), "400");
}

TEST_F(InductorsModelTest, NoSelectionAppliesNothing) {
    user.set(kMu, "abc");  // not even read: no message
    user.select(kCores, -1);
    user.select(kMaterials, -1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kQ0), "1");
    EXPECT_EQ(text(kMu), "abc");
}

// A result goes stale when the variant, path or section it was computed for changes. Choosing the
// mode already set keeps it, and so do a change of unit and a new material, although the material
// rewrites Mu and Bmax.
TEST_F(InductorsModelTest, AResultOfAnotherVariantOrModeShowsTheStaleMark) {
    // Each change, after both halves have computed: which results show "--".
    const struct {
        const char* change;
        std::function<void(qv::testing::ModelDriver&)> apply;
        bool airStale, coredStale;
    } cases[] = {
        {"toroid", [](auto& u) { u.select(kVariant, 6); }, true, false},
        {"same variant", [](auto& u) { u.select(kVariant, 2); }, false, false},
        {"mean diameter", [](auto& u) { u.click(kPathDiameter); }, false, true},
        {"known Al", [](auto& u) { u.click(kPathKnownAl); }, false, true},
        {"same path", [](auto& u) { u.click(kPathLength); }, false, false},
        {"diameter section", [](auto& u) { u.click(kSectionDiameter); }, false, true},
        {"same section", [](auto& u) { u.click(kSectionWidthThickness); }, false, false},
        {"a core", [](auto& u) { u.select(kCores, 3); }, false, true},
        {"a material", [](auto& u) { u.select(kMaterials, 3); }, false, false},
        {"air unit", [](auto& u) { u.click(kAirUnitCm); }, false, false},
        {"core unit", [](auto& u) { u.click(kCoreUnitCm); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Rebuilds the same starting modes after whatever the previous change did. The path comes
        // before the section because a known Al leaves the section buttons disabled.
        user.select(kVariant, 2);
        user.click(kAirUnitMm);
        user.click(kPathLength);
        user.click(kSectionWidthThickness);
        user.click(kCoreUnitMm);
        user.set(kQ0, "40");
        user.click(kAirCalculate);
        user.click(kCoreCalculate);
        // Copies of the shown texts, since the change applied next may overwrite them in the form.
        const std::string air = text(kAirResult), inductance = text(kCoreInductance), imax = text(kImax);
        ASSERT_NE(air, "--");
        ASSERT_NE(imax, "--");
        c.apply(user);
        EXPECT_EQ(text(kAirResult), c.airStale ? "--" : air);
        EXPECT_EQ(text(kCoreInductance), c.coredStale ? "--" : inductance);
        EXPECT_EQ(text(kImax), c.coredStale ? "--" : imax);
        // The inputs keep their texts.
        EXPECT_EQ(text(kP0), "1");
        EXPECT_EQ(text(kCoreTurns), "1");
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InductorsModelTest, CoreDataAreReadInTheUnitTheirModeGives) {
    // Q0 an Al in мкГн with a known Al, Q1 an area in the square of the core unit.
    const struct {
        int path, section, unit;
        const char* q0;
        const char* q1;
        const char* q0Read;
        const char* q1Read;
    } cases[] = {
        {kPathLength, kSectionWidthThickness, kCoreUnitMm, "4cm", "2m", "40", "2000"},
        {kPathLength, kSectionArea, kCoreUnitMm, "1m", "1cm\u00B2", "1000", "100"},
        {kPathLength, kSectionArea, kCoreUnitCm, "1m", "50mm\u00B2", "100", "0.5"},
        {kPathKnownAl, kSectionWidthThickness, kCoreUnitMm, "100n", "1", "0.1", "1"},
        {kPathKnownAl, kSectionWidthThickness, kCoreUnitM, "2.2u", "1", "2.2", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q0);
        user.click(c.path);
        user.click(c.section);
        user.click(c.unit);
        user.set(kQ0, c.q0);
        user.set(kQ1, c.q1);
        // The calculation writes the numbers it read back into the fields, which is how the
        // conversion becomes visible here.
        user.click(kCoreCalculate);
        EXPECT_EQ(text(kQ0), c.q0Read);
        EXPECT_EQ(text(kQ1), c.q1Read);
        user.click(kPathLength);
        user.click(kSectionWidthThickness);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InductorsModelTest, ListingsAndFormulas) {
    user.set(kMu, "abc");  // the listings read no field
    user.click(kShowCores);
    user.click(kShowFerrites);
    user.click(kFormulas);
    // Stops the test here if a listing is absent, since the next lines index both entries. They
    // come in the order of the clicks.
    ASSERT_EQ(host.texts.size(), 2u);
    EXPECT_EQ(host.texts[0], qv::coils::coresListing());
    EXPECT_EQ(host.texts[1], qv::coils::materialsListing());
    EXPECT_EQ(host.formulas, std::vector<int>{184});
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InductorsModelTest, HugeResultsAreWrittenWhole) {
    // With one turn, 1e300 microhenries is 1e294 H, which has 295 digits before the point. A
    // result cut to a fixed length would fail the size check; both sides of it count bytes, so the
    // Cyrillic unit does not disturb it.
    user.click(kPathKnownAl);
    user.set(kQ0, "1e300");
    user.click(kCoreCalculate);
    const std::string t = text(kCoreInductance);
    EXPECT_EQ(t.rfind("L=1", 0), 0u);
    EXPECT_EQ(t.size(), std::string("L=").size() + 295 + std::string(".000000 (Гн)").size());
    EXPECT_NEAR(resultNumber(kCoreInductance), 1e294, 1e282);
}

}  // namespace
