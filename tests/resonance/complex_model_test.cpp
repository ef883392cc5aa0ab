/*
 * Tests a complex impedance calculator by writing texts and selections into its form, sending a
 * command and reading the fields back. The expected values come from two sources: std::complex
 * formulas written out here independently of the model, and fixed strings where the displayed text
 * itself matters. A command reads the number fields in the units selected at that moment and
 * writes them back rounded to four digits, so one click both calculates and reformats. Selections
 * made through the fixture reach the model only with the next command or an explicit
 * selectionChanged. The later tests cover refused texts, divisions by zero and engineering
 * notation.
 */
#include "resonance/complex_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "core/text_format.h"
#include "core/text_parse.h"
#include "support/fake_page_host.h"

namespace {

using namespace qv::resonance::complex_ids;
using qv::resonance::ComplexModel;
using Z = std::complex<double>;

const double kPi = 3.141592653589793;
// The order gives the radio index: 0 is radians and 1 is degrees, which degrees() in the fixture
// relies on.
const std::vector<int> kPhaseRadios = {kRadians, kDegrees};

// The values are the item indices of kLcMode and are passed straight to select. The first two
// modes use L and the last two C; the even ones are series circuits and the odd ones parallel.
enum Mode { LrSer = 0, LrPar = 1, CrSer = 2, CrPar = 3 };

// The circuit by physics: the impedance of R with jwL or 1/(jwC), in series
// or in parallel.
Z circuitImpedance(Mode mode, double R, double L, double C, double f) {
    // f is in hertz, so 50 gives w = 314.16 rad/s.
    const double w = 2 * kPi * f;
    // 1 / (jwC) equals -j / (wC): a capacitive reactance comes out negative and an inductive one
    // positive.
    const Z element = mode == LrSer || mode == LrPar ? Z(0, w * L) : 1.0 / Z(0, w * C);
    if (mode == LrSer || mode == CrSer) return R + element;
    // Needs R and the element to be nonzero. The rows that call this use nonzero values; zero
    // inputs have a test with fixed texts.
    return 1.0 / (1.0 / R + 1.0 / element);
}

// The callers' usual 5e-4 is the largest relative error of rounding to four significant digits:
// 1000.5 shown as 1000 is off by 0.5 in 1000. The absolute 1e-12 lets an expected zero match,
// where a purely relative bound would shrink to nothing.
bool nearRel(double actual, double expected, double rel) {
    return std::fabs(actual - expected) <= rel * std::fabs(expected) + 1e-12;
}

class ComplexModelTest : public ::testing::Test {
protected:
    // host is declared above model, so it exists when the model is constructed with it.
    ComplexModelTest() : model(host) { model.initDialog(); }

    qv::Form& form() { return model.form(); }
    void set(int id, const std::string& text) { form().setText(id, text); }
    const std::string& text(int id) { return form().text(id); }
    double number(int id) { return qv::readDouble(text(id)); }
    // Writes the index into the form without telling the model. That is enough for units and
    // modes, which the next command picks up, but a picture follows only after selectionChanged.
    void select(int id, int index) { form().setSelection(id, index); }
    void degrees(bool on) { form().setRadioIndex(kPhaseRadios, on ? 1 : 0); }
    void click(int id) { model.command(id); }
    // Fifteen digits keep the typed operands practically exact, so the differences measured later
    // come from the model's calculation and its four-digit display.
    void setZ(int reId, int imId, Z z) {
        set(reId, qv::format("%.15g", z.real()));
        set(imId, qv::format("%.15g", z.imag()));
    }

    qv::testing::FakePageHost host;
    ComplexModel model;
};

// The start values are independent ones, not a consistent set: Z0 shows 1 + 1i next to a modulus
// of 1 and a phase of 57.3 degrees, whereas that impedance has modulus 1.414 and phase 45. They
// agree only after a command has completed Z0.
TEST_F(ComplexModelTest, FirstShownWritesTheStartValuesInTheStartUnits) {
    // 1 H in microhenries, 1 F in picofarads, 1 rad in degrees, omega = 2 pi.
    const std::pair<int, const char*> fields[] = {
        {kR, "1"},     {kL, "1E+006"},   {kC, "1E+012"}, {kF, "1"},     {kOmega, "6.283"},
        {kZ0Re, "1"},  {kZ0Im, "1"},     {kZ0Mod, "1"},  {kZ0Phase, "57.3"},
        {kZ1Re, "1"},  {kZ1Im, "1"},     {kZ2Re, "1"},   {kZ2Im, "1"},  {kZ3Re, "1"}, {kZ3Im, "1"},
    };
    for (const auto& [id, expected] : fields) EXPECT_EQ(text(id), expected) << id;
    EXPECT_EQ(form().selection(kUnitL), 1);
    EXPECT_EQ(form().selection(kUnitC), 0);
    EXPECT_EQ(form().selection(kUnitR), 1);
    EXPECT_EQ(form().selection(kUnitF), 1);
    EXPECT_EQ(form()[kUnitR].items, (std::vector<std::string>{"мОм", "Ом", "кОм", "МОм"}));
    EXPECT_EQ(form()[kOperation].items[2], "Z1 par  Z2");
    EXPECT_EQ(form().selection(kLcMode), 0);
    EXPECT_EQ(form().selection(kZ0Mode), 0);
    EXPECT_EQ(form().selection(kOperation), 0);
    EXPECT_EQ(form().radioIndex(kPhaseRadios), 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ComplexModelTest, PicturesFollowTheModesAndButtonsShowArrows) {
    EXPECT_EQ(form()[kLcPicture].image, 232);
    EXPECT_EQ(form()[kZ0Picture].image, 236);
    const std::pair<int, int> buttons[] = {{kToZ0, 242},    {kToOmega, 242}, {kFromZ0, 241}, {kFromOmega, 241},
                                           {kSwapZ1Z2, 238}, {kZ2ToZ1, 239},  {kZ1ToZ2, 240}};
    for (const auto& [id, image] : buttons) EXPECT_EQ(form()[id].image, image) << id;

    const int lcPictures[] = {232, 233, 234, 235};
    // Each step changes the mode, starting from 0, and the last one returns to 0, so the part on
    // the Z0 mode begins with picture 232 again.
    for (int mode : {2, 1, 3, 0}) {
        select(kLcMode, mode);
        // Setting the selection in the form does not switch the picture; the model has to be
        // notified. The Z0 picture is checked along with it to show that the two modes do not
        // affect each other.
        model.selectionChanged(kLcMode);
        EXPECT_EQ(form()[kLcPicture].image, lcPictures[mode]);
        EXPECT_EQ(form()[kZ0Picture].image, 236);
    }
    select(kZ0Mode, 1);
    model.selectionChanged(kZ0Mode);
    EXPECT_EQ(form()[kZ0Picture].image, 237);
    EXPECT_EQ(form()[kLcPicture].image, 232);
    select(kZ0Mode, 0);
    model.selectionChanged(kZ0Mode);
    EXPECT_EQ(form()[kZ0Picture].image, 236);
}

TEST_F(ComplexModelTest, CircuitToZ0FollowsTheImpedanceOfTheCircuit) {
    // The texts and unit indices are what the page sees; the capital members repeat the same
    // circuit in SI units for the independent formula. The element that a mode does not use has a
    // placeholder value of 1.
    struct Case {
        Mode mode;
        const char *r, *lc, *f;
        int unitL, unitC, unitR, unitF;
        double R, L, C, F;  // SI values of the texts
    };
    // The third row reads as 4.7 kOhm, 22 uH and 3.3 MHz: w = 2.0735e7 rad/s and wL = 456.2 Ohm,
    // in parallel with 4700 Ohm.
    const Case cases[] = {
        {LrSer, "10", "1", "1", 2, 0, 1, 2, 10, 1e-3, 1, 1e3},             // 10 Ohm, 1 mH at 1 kHz
        {LrPar, "10", "1", "1", 2, 0, 1, 2, 10, 1e-3, 1, 1e3},
        {LrPar, "4.7", "22", "3.3", 1, 0, 2, 3, 4700, 22e-6, 1, 3.3e6},    // kOhm, uH, MHz
        {CrSer, "1", "159.2", "1", 1, 1, 2, 2, 1000, 1, 159.2e-9, 1e3},    // 1 kOhm, 159.2 nF at 1 kHz
        {CrPar, "1", "159.2", "1", 1, 1, 2, 2, 1000, 1, 159.2e-9, 1e3},
        {CrPar, "220", "47", "50", 1, 2, 1, 1, 220, 1, 47e-6, 50},        // 220 Ohm, 47 uF at 50 Hz
        {CrSer, "0.5", "2", "0.25", 1, 4, 0, 0, 0.5e-3, 1, 2, 0.25e-3},   // mOhm, F, mHz
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " R " << c.r << " L/C " << c.lc << " F " << c.f);
        select(kLcMode, c.mode);
        select(kUnitL, c.unitL);
        select(kUnitC, c.unitC);
        select(kUnitR, c.unitR);
        select(kUnitF, c.unitF);
        degrees(true);
        set(kR, c.r);
        set(c.mode == LrSer || c.mode == LrPar ? kL : kC, c.lc);
        set(kF, c.f);
        click(kToZ0);
        const Z z = circuitImpedance(c.mode, c.R, c.L, c.C, c.F);
        // Z0 is shown in the unit selected for R, so its parts and modulus need the same factor to
        // get back to ohms: 4700 / 4.7 = 1000 for kOhm. Phase and omega have no such unit and are
        // compared directly.
        const double multR = c.R / qv::readDouble(c.r);
        EXPECT_TRUE(nearRel(number(kZ0Re) * multR, z.real(), 5e-4)) << text(kZ0Re) << " vs " << z.real();
        EXPECT_TRUE(nearRel(number(kZ0Im) * multR, z.imag(), 5e-4)) << text(kZ0Im) << " vs " << z.imag();
        EXPECT_TRUE(nearRel(number(kZ0Mod) * multR, std::abs(z), 5e-4)) << text(kZ0Mod);
        EXPECT_TRUE(nearRel(number(kZ0Phase), std::arg(z) * 180 / kPi, 5e-4)) << text(kZ0Phase);
        EXPECT_TRUE(nearRel(number(kOmega), 2 * kPi * c.F, 5e-4)) << text(kOmega);
        // The inputs are rewritten as they were typed.
        EXPECT_EQ(text(kR), c.r);
        EXPECT_EQ(text(kF), c.f);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ComplexModelTest, KnownCircuitsShowTheirImpedanceToFourDigits) {
    // 10 Ohm with 1 mH at 1 kHz: wL = 6.2832, |Z| = 11.81, atan(0.62832) = 32.14 degrees.
    select(kUnitL, 2);
    select(kUnitF, 2);
    set(kR, "10");
    set(kL, "1");
    set(kF, "1");
    click(kToZ0);
    EXPECT_EQ(text(kZ0Re), "10");
    EXPECT_EQ(text(kZ0Im), "6.283");
    EXPECT_EQ(text(kZ0Mod), "11.81");
    EXPECT_EQ(text(kZ0Phase), "32.14");

    // 1 kOhm parallel with a reactance of -1000 Ohm: 500 - 500i, -45 degrees.
    // 159.2 nF at 1 kHz is that reactance to four digits.
    select(kLcMode, CrPar);
    // The frequency field still holds 1 in kHz from the first circuit; only the mode, the
    // resistance and the capacitance are new.
    select(kUnitC, 1);
    select(kUnitR, 2);
    set(kR, "1");
    set(kC, "159.2");
    click(kToZ0);
    // The results are in kOhm, hence 0.5 and not 500. Exact texts would not fit here: 159.2 nF
    // gives a reactance of -999.7 Ohm, which makes the real part 0.4999 and the phase -45.01.
    EXPECT_TRUE(nearRel(number(kZ0Re), 0.5, 5e-4)) << text(kZ0Re);
    EXPECT_TRUE(nearRel(number(kZ0Im), -0.5, 5e-4)) << text(kZ0Im);
    EXPECT_TRUE(nearRel(number(kZ0Phase), -45, 5e-4)) << text(kZ0Phase);
}

TEST_F(ComplexModelTest, CircuitToZ0AndBackReturnsTheCircuitToFourDigits) {
    struct Case {
        Mode mode;
        const char *r, *lc, *f;
        double otherAtW2;  // the dual element times omega^2: -1/L for C, -1/C for L (SI)
    };
    // The units are the initial ones, so the texts are ohms, microhenries, picofarads and hertz,
    // while the last column is in SI units.
    const Case cases[] = {
        {LrSer, "10", "1000", "1000", -1 / 1e-3},     // 10 Ohm, 1000 uH
        {LrPar, "47", "220", "10000", -1 / 220e-6},
        {CrSer, "330", "4700", "1000", -1 / 4700e-12},  // 4.7 nF in pF
        {CrPar, "1000", "100000", "1000", -1 / 100e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        const bool inductive = c.mode == LrSer || c.mode == LrPar;
        const int element = inductive ? kL : kC;
        select(kLcMode, c.mode);
        set(kR, c.r);
        set(element, c.lc);
        set(kF, c.f);
        click(kToZ0);
        // The circuit is now worked out from the Z0 that the previous command produced. R and the
        // element must survive the trip within the four digits of the display.
        click(kFromZ0);
        EXPECT_TRUE(nearRel(number(kR), qv::readDouble(c.r), 5e-4)) << text(kR);
        EXPECT_TRUE(nearRel(number(element), qv::readDouble(c.lc), 5e-4)) << text(element);
        // The other field shows the element of the same reactance, of the
        // opposite sign: C = -1/(w^2 L), L = -1/(w^2 C).
        const double w = 2 * kPi * qv::readDouble(c.f);
        // Converts the dual element from its initial unit to SI: pF x 1e-12 or uH x 1e-6. For 1000
        // uH at 1 kHz, C = -1 / (6283.2^2 x 1e-3) = -2.533e-5 F, a negative capacitance that has
        // the reactance of the coil.
        const double other = inductive ? number(kC) * 1e-12 : number(kL) * 1e-6;
        EXPECT_TRUE(nearRel(other, c.otherAtW2 / w / w, 1e-3)) << text(inductive ? kC : kL);
    }
}

TEST_F(ComplexModelTest, Z0IsCompletedByItsModeBeforeItIsUsed) {
    // The mode decides which pair of fields defines Z0: with 1 it is modulus and phase, with 0 the
    // two parts. The other pair is filled with numbers that do not fit, so using the wrong pair
    // shows up in the result.
    struct Case {
        int z0Mode;
        bool degreesSelected;
        const char *re, *im, *mod, *phase;
        Z expected;
    };
    const Case cases[] = {
        // |Z0| = 2 at 90 degrees: the real part is the rounding of cos 90 degrees.
        {1, true, "5", "5", "2", "90", {0, 2}},
        {1, true, "5", "5", "10", "-135", {-7.0710678, -7.0710678}},
        {1, false, "5", "5", "3", "0.5", {3 * std::cos(0.5), 3 * std::sin(0.5)}},
        // Re;Im: the parts are kept, modulus and phase follow.
        {0, true, "-3", "4", "99", "99", {-3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mod << " " << c.phase);
        select(kZ0Mode, c.z0Mode);
        degrees(c.degreesSelected);
        set(kZ0Re, c.re);
        set(kZ0Im, c.im);
        set(kZ0Mod, c.mod);
        set(kZ0Phase, c.phase);
        // Copying to Z1 makes the completed Z0 visible in other fields.
        click(kZ0ToZ1);
        // The tolerance scales with the modulus and not with the part itself, because at 90
        // degrees the real part is close to zero and a relative bound on it would be meaningless.
        EXPECT_NEAR(number(kZ1Re), c.expected.real(), 5e-4 * std::abs(c.expected)) << text(kZ1Re);
        EXPECT_NEAR(number(kZ1Im), c.expected.imag(), 5e-4 * std::abs(c.expected)) << text(kZ1Im);
        EXPECT_NEAR(number(kZ0Mod), std::abs(c.expected), 5e-4 * std::abs(c.expected));
        // std::arg gives radians between -pi and pi, so the third-quadrant row expects -135
        // degrees, not 225.
        const double phase = std::arg(c.expected) * (c.degreesSelected ? 180 / kPi : 1);
        EXPECT_NEAR(number(kZ0Phase), phase, 5e-4 * std::fabs(phase));
        // Z2 is left alone.
        EXPECT_EQ(text(kZ2Re), "1");
    }
    // The real part of 2 at 90 degrees is not 0 but cos(pi/2) * 2, a rounding rest.
    select(kZ0Mode, 1);
    degrees(true);
    set(kZ0Mod, "2");
    set(kZ0Phase, "90");
    click(kZ0ToZ2);
    EXPECT_NE(text(kZ2Re), "0");
    // 2 x cos(pi / 2) is about 1.2e-16 in double arithmetic. Together with the check above, this
    // requires the rest to be shown as it is and not rounded off to 0.
    EXPECT_LT(std::fabs(number(kZ2Re)), 1e-15);
    EXPECT_EQ(text(kZ2Im), "2");
}

TEST_F(ComplexModelTest, OperationsFollowComplexArithmetic) {
    const std::pair<Z, Z> operands[] = {
        {{100, 0}, {100, 0}}, {{3, 4}, {1, -2}}, {{-7.5, 0.25}, {0, 12}}, {{0.001, 1000}, {250, -0.5}},
    };
    for (const auto& [z1, z2] : operands) {
        // Listed in the order of the kOperation items, so op indexes both. For 3 + 4i and 1 - 2i
        // the results are 4 + 2i, 2 + 6i, 2 - 1.5i, 11 - 2i and -1 + 2i.
        const Z expected[] = {z1 + z2, z1 - z2, 1.0 / (1.0 / z1 + 1.0 / z2), z1 * z2, z1 / z2};
        for (int op = 0; op < 5; ++op) {
            SCOPED_TRACE(testing::Message() << "operation " << op << " of " << z1 << " and " << z2);
            setZ(kZ1Re, kZ1Im, z1);
            setZ(kZ2Re, kZ2Im, z2);
            select(kOperation, op);
            click(kCalcZ3);
            // Both parts are measured against the modulus of the result, so a part that is zero or
            // nearly cancels does not demand more precision than the result has.
            const double scale = std::abs(expected[op]);
            EXPECT_NEAR(number(kZ3Re), expected[op].real(), 5e-4 * scale) << text(kZ3Re);
            EXPECT_NEAR(number(kZ3Im), expected[op].imag(), 5e-4 * scale) << text(kZ3Im);
        }
    }
    // Z1 par Z2 with 100 + 0i twice is 50 + 0i.
    setZ(kZ1Re, kZ1Im, {100, 0});
    setZ(kZ2Re, kZ2Im, {100, 0});
    select(kOperation, 2);
    click(kCalcZ3);
    EXPECT_EQ(text(kZ3Re), "50");
    EXPECT_EQ(text(kZ3Im), "0");
}

TEST_F(ComplexModelTest, ProductAndQuotientAreFormedInOhms) {
    // In kOhm: 2 kOhm * 3 kOhm = 6e6 Ohm^2, shown / 1000 as 6000;
    // 6 kOhm / 3 kOhm = 2 (Ohm), shown as 0.002.
    select(kUnitR, 2);
    const struct {
        int op;
        const char *z1, *z2, *re;
    } cases[] = {{3, "2", "3", "6000"}, {4, "6", "3", "0.002"}, {0, "2", "3", "5"}};
    // Only the product and the quotient reveal the unit they are formed in. The sum is there for
    // contrast: (2000 + 3000) / 1000 gives the same 5 as adding the shown numbers.
    for (const auto& c : cases) {
        set(kZ1Re, c.z1);
        set(kZ1Im, "0");
        set(kZ2Re, c.z2);
        set(kZ2Im, "0");
        select(kOperation, c.op);
        click(kCalcZ3);
        EXPECT_EQ(text(kZ3Re), c.re) << c.op;
        EXPECT_EQ(text(kZ3Im), "0") << c.op;
    }
}

TEST_F(ComplexModelTest, CopiesMoveImpedancesBetweenTheFields) {
    // A row names one command and the parts of Z0, Z1 and Z2 expected after it, including those it
    // should leave alone. Z3 has no columns because none of these commands writes to it.
    struct Case {
        int command;
        const char *z0Re, *z0Im, *z1Re, *z1Im, *z2Re, *z2Im;
    };
    // Starting from Z0 = 9 + 9i, Z1 = 1 + 2i, Z2 = 3 + 4i, Z3 = -5 + 6i.
    const Case cases[] = {
        {kSwapZ1Z2, "9", "9", "3", "4", "1", "2"},
        {kZ2ToZ1, "9", "9", "3", "4", "3", "4"},
        {kZ1ToZ2, "9", "9", "1", "2", "1", "2"},
        {kZ3ToZ1, "9", "9", "-5", "6", "3", "4"},
        {kZ3ToZ2, "9", "9", "1", "2", "-5", "6"},
        {kZ1ToZ0, "1", "2", "1", "2", "3", "4"},
        {kZ2ToZ0, "3", "4", "1", "2", "3", "4"},
        {kZ3ToZ0, "-5", "6", "1", "2", "3", "4"},
        {kZ0ToZ1, "9", "9", "9", "9", "3", "4"},
        {kZ0ToZ2, "9", "9", "1", "2", "9", "9"},
    };
    // All four impedances are typed again for each command, since the previous one has overwritten
    // some of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        set(kZ0Re, "9");
        set(kZ0Im, "9");
        set(kZ1Re, "1");
        set(kZ1Im, "2");
        set(kZ2Re, "3");
        set(kZ2Im, "4");
        set(kZ3Re, "-5");
        set(kZ3Im, "6");
        // In the swap row both impedances change places; copying one after the other without
        // holding a value would leave the same number in both.
        click(c.command);
        EXPECT_EQ(text(kZ0Re), c.z0Re);
        EXPECT_EQ(text(kZ0Im), c.z0Im);
        EXPECT_EQ(text(kZ1Re), c.z1Re);
        EXPECT_EQ(text(kZ1Im), c.z1Im);
        EXPECT_EQ(text(kZ2Re), c.z2Re);
        EXPECT_EQ(text(kZ2Im), c.z2Im);
        EXPECT_EQ(text(kZ3Re), "-5");
        EXPECT_EQ(text(kZ3Im), "6");
    }
    // A copy into Z0 gives its modulus and its four-quadrant phase.
    const struct {
        bool degreesSelected;
        const char *mod, *phase;
    } phases[] = {{true, "7.81", "129.8"}, {false, "7.81", "2.266"}};
    for (const auto& p : phases) {
        degrees(p.degreesSelected);
        set(kZ3Re, "-5");
        set(kZ3Im, "6");
        // -5 + 6i lies in the second quadrant. A plain atan(6 / -5) would give -50.19 degrees; the
        // correct phase is 180 degrees away from it.
        click(kZ3ToZ0);
        EXPECT_EQ(text(kZ0Mod), p.mod);    // sqrt(61)
        EXPECT_EQ(text(kZ0Phase), p.phase);  // pi - atan(6/5), 180 - 50.19 degrees
    }
}

TEST_F(ComplexModelTest, FrequencyAndOmegaConvertBothWays) {
    const struct {
        int command, unitF;
        const char *f, *omega, *expectedF, *expectedOmega;
    } cases[] = {
        {kToOmega, 1, "50", "0", "50", "314.2"},
        {kToOmega, 2, "1", "0", "1", "6283"},
        {kFromOmega, 1, "0", "1000", "159.2", "1000"},
        {kFromOmega, 2, "0", "1000", "0.1592", "1000"},  // F in kHz, omega in rad/s
        {kFromOmega, 0, "0", "6.283", "1000", "6.283"},   // 1 Hz in mHz
    };
    // The field to be calculated starts at 0 and the source is checked as well, so both the
    // direction and the unit are pinned. In the last row 6.283 / (2 pi) = 0.99997 Hz is 999.97
    // mHz, shown as 1000.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " " << c.omega);
        select(kUnitF, c.unitF);
        set(kF, c.f);
        set(kOmega, c.omega);
        click(c.command);
        EXPECT_EQ(text(kF), c.expectedF);
        EXPECT_EQ(text(kOmega), c.expectedOmega);
    }
}

TEST_F(ComplexModelTest, EveryFieldIsRoundedAndEveryTextThatIsNoNumberIsRefused) {
    set(kR, "12.3456");
    set(kZ1Re, "2.71828e3");
    set(kZ3Re, "1e-20");
    // This command concerns F and omega, yet R, Z1 and Z3 are rewritten too: 12.3456 becomes
    // 12.35, and 1e-20 gets the upper-case, three-digit exponent.
    click(kToOmega);
    EXPECT_EQ(text(kR), "12.35");
    EXPECT_EQ(text(kZ1Re), "2718");
    EXPECT_EQ(text(kZ3Re), "1E-020");
    EXPECT_TRUE(host.messages.empty());

    // A refused text stops every command at its field: nothing is written
    // back and the working values stay as they were.
    const struct {
        int id;
        const char* typed;
    } refused[] = {{kL, "abc"}, {kZ1Re, "2.71828e3x"}, {kZ2Im, ""}, {kF, "4,7,1"}, {kZ0Phase, "1e309"}};
    for (int command : {kToZ0, kFromZ0, kToOmega, kZ0ToZ1, kSwapZ1Z2, kCalcZ3}) {
        for (const auto& r : refused) {
            SCOPED_TRACE(::testing::Message() << command << " " << r.id << " \"" << r.typed << "\"");
            qv::testing::FakePageHost freshHost;
            ComplexModel fresh(freshHost);
            fresh.initDialog();
            fresh.form().setText(r.id, r.typed);
            // A copy of the controls, not a reference, so it keeps the texts from before the
            // command, the refused one included.
            const std::map<int, qv::Control> before = fresh.form().controls();
            // Two held values are sampled because kL and kZ1Re are among the refused fields: a
            // failed reading must not replace the number behind the text.
            const double heldL = fresh.working().L, heldZ1 = fresh.working().z1.re;
            fresh.command(command);
            EXPECT_EQ(freshHost.messages, std::vector<std::string>{"Enter a number."});
            EXPECT_EQ(freshHost.focused, std::vector<int>{r.id});
            for (const auto& [id, control] : before) EXPECT_EQ(fresh.form().text(id), control.text) << id;
            EXPECT_EQ(fresh.working().L, heldL);
            EXPECT_EQ(fresh.working().z1.re, heldZ1);
        }
    }
    // omega is read by its own command only.
    set(kOmega, "abc");
    click(kToZ0);
    EXPECT_TRUE(host.messages.empty());
    set(kOmega, "abc");
    // The bad text had to be typed again, because kToZ0 has overwritten omega with 2 pi F.
    click(kFromOmega);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(host.focused, std::vector<int>{kOmega});
    host.messages.clear();

    // A unit change converts nothing until the next command, which reads the
    // same text in the new unit.
    set(kOmega, "1");
    set(kL, "1");
    select(kUnitL, 2);
    EXPECT_EQ(text(kL), "1");
    set(kR, "0");
    set(kF, "1000");
    // With R = 0 the impedance is the reactance alone: 2 pi x 1000 Hz x 1 mH = 6.283 Ohm at a
    // phase of exactly 90 degrees, which the phase unit check below builds on.
    click(kToZ0);
    EXPECT_EQ(text(kZ0Im), "6.283");  // 1 mH at 1 kHz
    EXPECT_EQ(text(kL), "1");
    // The phase unit converts nothing by itself either: the shown 90 degrees
    // stay 90 after a click on "Радианы"; the next result is in radians.
    degrees(false);
    click(kRadians);
    EXPECT_EQ(text(kZ0Phase), "90");
    click(kToZ0);
    // pi / 2, the phase of the same pure reactance in the unit now selected.
    EXPECT_EQ(text(kZ0Phase), "1.571");
}

TEST_F(ComplexModelTest, DivisionsByZeroShowDashesOnlyWhereTheyReach) {
    struct Case {
        const char* what;
        Mode mode;
        const char *r, *l, *c, *f, *z0Re, *z0Im;
        int command;
        std::vector<std::pair<int, const char*>> expected;
    };
    // A dash marks a value that cannot be formed, and it spreads only to values that depend on it.
    // At zero omega the series capacitor has no finite reactance, so the imaginary part, modulus
    // and phase are dashes while the real part stays 10. The inductor's reactance is simply 0
    // there, and everything remains a number.
    const Case cases[] = {
        {"zero omega, capacitive series", CrSer, "10", "1", "1", "0", "9", "9", kToZ0,
         {{kZ0Re, "10"}, {kZ0Im, "--"}, {kZ0Mod, "--"}, {kZ0Phase, "--"}, {kOmega, "0"}, {kR, "10"}}},
        {"zero omega, inductive series", LrSer, "10", "1", "1", "0", "9", "9", kToZ0,
         {{kZ0Re, "10"}, {kZ0Im, "0"}, {kZ0Mod, "10"}, {kZ0Phase, "0"}}},
        {"zero omega, inductive parallel without R", LrPar, "0", "1", "1", "0", "9", "9", kToZ0,
         {{kZ0Re, "--"}, {kZ0Im, "--"}, {kZ0Mod, "--"}, {kZ0Phase, "--"}}},
        {"zero capacitance, parallel", CrPar, "10", "1", "0", "1", "9", "9", kToZ0,
         {{kZ0Re, "--"}, {kZ0Im, "--"}, {kC, "0"}, {kR, "10"}}},
        {"zero omega back to a series circuit", LrSer, "1", "1", "1", "0", "5", "3", kFromZ0,
         {{kR, "5"}, {kL, "--"}, {kC, "--"}, {kZ0Mod, "5.831"}}},
        {"zero Z0 im back to a series circuit", CrSer, "1", "1", "1", "1", "5", "0", kFromZ0,
         {{kR, "5"}, {kL, "0"}, {kC, "--"}, {kZ0Phase, "0"}}},
        {"zero Z0 im back to a parallel circuit", LrPar, "1", "1", "1", "1", "5", "0", kFromZ0,
         {{kR, "--"}, {kL, "--"}, {kC, "--"}, {kZ0Re, "5"}}},
        // A pure reactance: R would be infinite; the reactance itself is finite,
    // 6.283 Ohm at 1 Hz: L = X / w = 1 H, C = -1 / (w X) = -0.02533 F.
        {"zero Z0 re back to a parallel circuit", LrPar, "1", "1", "1", "1", "0", "6.283", kFromZ0,
         {{kR, "--"}, {kL, "1E+006"}, {kC, "-2.533E+010"}, {kZ0Phase, "90"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row types its circuit and both parts of Z0 anew, so dashes from the previous row
        // are replaced before the command reads the fields.
        select(kLcMode, c.mode);
        set(kR, c.r);
        set(kL, c.l);
        set(kC, c.c);
        set(kF, c.f);
        set(kZ0Re, c.z0Re);
        set(kZ0Im, c.z0Im);
        click(c.command);
        for (const auto& [id, expected] : c.expected) EXPECT_EQ(text(id), expected) << id;
        // Z1 takes no part in these commands and keeps its start value.
        EXPECT_EQ(text(kZ1Re), "1");
    }

    // The operations: Z2 = 0 in the quotient, Z1 + Z2 = 0 in the parallel
    // combination, an overflow in the product.
    const struct {
        int op;
        const char *z1Re, *z1Im, *z2Re, *z2Im, *re, *im;
    } operations[] = {
        {4, "3", "4", "0", "0", "--", "--"},
        {2, "1", "1", "-1", "-1", "--", "--"},
        {2, "0", "0", "0", "0", "--", "--"},
        {3, "1e300", "0", "1e300", "0", "--", "0"},
        {4, "0", "0", "3", "4", "0", "0"},
    };
    // The parts are judged separately: in the product of 1e300 by itself the real part overflows
    // and turns into dashes, while the imaginary part, 1e300 x 0 + 0 x 1e300, is still 0. A zero
    // numerator over 3 + 4i is an ordinary 0.
    for (const auto& o : operations) {
        SCOPED_TRACE(testing::Message() << "operation " << o.op << " with Z2 " << o.z2Re << " " << o.z2Im);
        set(kZ1Re, o.z1Re);
        set(kZ1Im, o.z1Im);
        set(kZ2Re, o.z2Re);
        set(kZ2Im, o.z2Im);
        select(kOperation, o.op);
        click(kCalcZ3);
        EXPECT_EQ(text(kZ3Re), o.re);
        EXPECT_EQ(text(kZ3Im), o.im);
        // A failed result does not damage the operands: Z2 is rewritten from its own number in the
        // usual four-digit form, 1e300 as 1E+300.
        EXPECT_EQ(text(kZ2Re), qv::format("%.4G", qv::readDouble(o.z2Re)));
    }
    // A dash reads back as 0 at the next command.
    set(kZ3Re, "--");
    set(kZ3Im, "--");
    // The last operation in the table left Z3 at 0, and that is the value the dashes stand for
    // here. Over a held value of 5 they read as 5, as the engineering entry test shows.
    click(kZ3ToZ1);
    EXPECT_EQ(text(kZ1Re), "0");
    EXPECT_EQ(text(kZ1Im), "0");
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace

// The fixture and the constants of the unnamed namespace stay visible after its closing brace,
// within the same translation unit.
TEST_F(ComplexModelTest, EngineeringEntryIsReadInTheFieldsUnit) {
    // The initial units: "мкГн", "пФ", "Ом", "Гц"; written back "%.4G".
    const struct {
        int id;
        const char* typed;
        const char* shown;
    } cases[] = {
        {kL, "4m7", "4700"},           {kL, "100nH", "0.1"},   {kC, "0.1u", "1E+005"}, {kC, "4,7", "4.7"},
        {kR, "4k7", "4700"},           {kR, "4.7 кОм", "4700"}, {kR, "2m", "0.002"},   {kF, "10kHz", "1E+004"},
        {kF, "1/(2*pi*1k*100n)", "1592"}, {kZ1Re, "2*4k7", "9400"}, {kZ0Phase, "90°", "90"},
        {kZ0Phase, "1.5708rad", "90"},
    };
    // The rows share one page in its initial units. "4m7" is 4.7 mH, or 4700 uH; "0.1u" is 100000
    // pF; 1 / (2 pi x 1000 x 100e-9) is 1591.5 Hz, shown as 1592. A phase typed in radians is
    // shown in the selected degrees.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        set(c.id, c.typed);
        click(kToOmega);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(text(c.id), c.shown);
    }
    // A field showing "--" reads as the value held, not rescaled by a unit
    // chosen since: 5 ohm shows as 0.005 in kOhm.
    set(kZ2Re, "5");
    // Any command will do here: it takes the typed 5 over as the held value of 5 Ohm.
    click(kToOmega);
    set(kZ2Re, "--");
    select(kUnitR, 2);
    click(kSwapZ1Z2);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(kZ1Re), "0.005");
    // The text 9400 left in Z1 was a real number, so it was read in the new unit as 9400 kOhm and
    // keeps its digits on the way to Z2. The dashes carried the held 5 Ohm instead, which is why
    // only that value was rescaled.
    EXPECT_EQ(text(kZ2Re), "9400");
}
