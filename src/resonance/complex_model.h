#pragma once
// The "Complex" tab: a resistance R with an inductance L or a capacitance C,
// in series or in parallel, at a frequency F, turned into its equivalent series
// impedance Z0 and back; and arithmetic on three impedances Z1, Z2, Z3.
//
// Every field of the tab is a text field: the tab writes each value with
// "%.4G" and reads it back through the number reader in the unit its selector
// shows, so every value shown is rounded to four digits after each command
// and read back in that form by the next one. A text the reader refuses stops
// the command with "Enter a number."; a value that is not finite (a division
// by zero, an overflow) is shown as "--", which reads as the value held.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "core/translation.h"

namespace qv::resonance {

// Control ids of the tab.
namespace complex_ids {
// Edits.
inline constexpr int kR = 1557;
inline constexpr int kL = 1549;
inline constexpr int kC = 1550;
inline constexpr int kF = 1551;
inline constexpr int kOmega = 1556;
inline constexpr int kZ0Re = 1558;
inline constexpr int kZ0Im = 1555;
inline constexpr int kZ0Mod = 1566;
inline constexpr int kZ0Phase = 1567;
inline constexpr int kZ1Re = 1563;
inline constexpr int kZ1Im = 1575;
inline constexpr int kZ2Re = 1576;
inline constexpr int kZ2Im = 1577;
inline constexpr int kZ3Re = 1578;
inline constexpr int kZ3Im = 1579;
// Buttons.
inline constexpr int kToZ0 = 1561;      // R, L/C, F to Z0
inline constexpr int kFromZ0 = 1562;    // Z0 to R, L, C
inline constexpr int kToOmega = 1559;   // F to omega
inline constexpr int kFromOmega = 1560; // omega to F
inline constexpr int kZ0ToZ1 = 1570;
inline constexpr int kZ0ToZ2 = 1571;
inline constexpr int kZ1ToZ0 = 1572;
inline constexpr int kZ2ToZ0 = 1573;
inline constexpr int kZ3ToZ0 = 1574;
inline constexpr int kSwapZ1Z2 = 1583;  // "^v"
inline constexpr int kZ2ToZ1 = 1584;    // "^": Z1 = Z2
inline constexpr int kZ1ToZ2 = 1585;    // "V": Z2 = Z1
inline constexpr int kZ3ToZ1 = 1586;
inline constexpr int kZ3ToZ2 = 1587;
inline constexpr int kCalcZ3 = 1580;
// Selectors.
inline constexpr int kLcMode = 1565;
inline constexpr int kZ0Mode = 1568;
inline constexpr int kOperation = 1582;
inline constexpr int kUnitL = 1548;
inline constexpr int kUnitC = 1552;
inline constexpr int kUnitR = 1553;  // R and every impedance
inline constexpr int kUnitF = 1554;
inline constexpr int kRadians = 1178;
inline constexpr int kDegrees = 1167;
// Pictures.
inline constexpr int kLcPicture = 1564;
inline constexpr int kZ0Picture = 1569;
}  // namespace complex_ids

// Picture resources of the tab.
namespace complex_pictures {
inline constexpr int kLrSeries = 232;
inline constexpr int kLrParallel = 233;
inline constexpr int kCrSeries = 234;
inline constexpr int kCrParallel = 235;
inline constexpr int kZ0ReIm = 236;
inline constexpr int kZ0ModPhase = 237;
inline constexpr int kSwap = 238;
inline constexpr int kUp = 239;
inline constexpr int kDown = 240;
inline constexpr int kLeft = 241;
inline constexpr int kRight = 242;
}  // namespace complex_pictures

// Captions of the tab's selectors and buttons.
namespace complex_texts {
inline const std::vector<std::string> kLcModes = {"LR ser", "LR par", "CR ser", "CR par"};
inline const std::vector<std::string> kZ0Modes = {"Re;Im", QV_TR("|Z|;Фаза")};
inline const std::vector<std::string> kOperations = {"Z1 + Z2 (ser)", "Z1 - Z2", "Z1 par  Z2", "Z1 * Z2",
                                                     "Z1 /  Z2"};
inline const char* const kNotFinite = "--";
}  // namespace complex_texts

// The L/C mode, in the order of its selector.
enum class LcMode { LrSeries, LrParallel, CrSeries, CrParallel };
// Which pair of Z0 is the given one.
enum class Z0Mode { ReIm, ModPhase };
// The operation of "Calc Z3", in the order of its selector.
enum class Operation { Sum, Difference, Parallel, Product, Quotient };

// Selector index to mode; an index outside the selector gives its first item.
LcMode lcModeOf(int index);
Z0Mode z0ModeOf(int index);
Operation operationOf(int index);
// The picture of a mode.
int lcModePicture(LcMode mode);
int z0ModePicture(Z0Mode mode);

struct Impedance {
    double re = 1;
    double im = 1;
};

// a / b, or not-a-number when b is 0: every division of the tab goes through
// it, so that a zero frequency, part or sum shows as "--" in the fields it
// reaches and leaves the others as they are.
double quotient(double a, double b);

// The equivalent series impedance of R with L or C at omega (rad/s); the
// element the mode does not use is ignored.
Impedance seriesEquivalent(LcMode mode, double R, double L, double C, double omega);

// The elements that give z at omega in the mode's arrangement (series or
// parallel). L and C are both set: the one the mode does not name is the
// element of the same reactance, of the opposite sign to a real one.
struct Elements {
    double R = 1;
    double L = 1;
    double C = 1;
};
Elements elementsOf(LcMode mode, Impedance z, double omega);

double modulus(Impedance z);
double phase(Impedance z);  // atan2(im, re), radians
Impedance fromPolar(double modulus, double phase);

// Z1 (operation) Z2.
Impedance combine(Operation operation, Impedance z1, Impedance z2);

// A value as the tab shows it: "%.4G", or "--" when it is not finite.
std::string shownValue(double value);

class ComplexModel : public PageModel {
public:
    explicit ComplexModel(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override { return exchange_.ids(); }
    void initDialog() override;
    void command(int id) override;
    void selectionChanged(int id) override;

    // The working values in SI units, as the last command left them.
    struct Working {
        double R = 1, L = 1, C = 1, F = 1;
        Impedance z0;
        double z0Mod = 1;
        double z0Phase = 1;  // radians
        Impedance z1, z2, z3;
    };
    const Working& working() const { return w_; }

private:
    // The text fields in the order of the tab.
    enum Field { R, L, C, F, Omega, Z0Re, Z0Im, Z0Mod, Z0Phase, Z1Re, Z1Im, Z2Re, Z2Im, Z3Re, Z3Im, FieldCount };

    // Reads every field into the working values; false (after "Enter a
    // number.", with the field focused and the working values as they were)
    // at the first text the reader refuses.
    bool readFields();
    // The value of a field's text in its display unit; held when it shows "--".
    std::optional<double> fieldValue(Field field, double held) const;
    // "Enter a number." for field id, which takes the focus.
    void refuse(int id);
    void writeFields();
    void updateMultipliers();
    // In mode "Re;Im" derives |Z0| and its phase from the parts, in mode
    // "|Z|;Фаза" the parts from |Z0| and the phase.
    void completeZ0();
    void setZ0(Impedance z);

    PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;  // the quantity and unit of every numeric field
    Exchange exchange_;
    std::array<std::string, FieldCount> texts_;

    int unitL_ = 1, unitC_ = 0, unitR_ = 1, unitF_ = 1;
    int phaseUnit_ = 1;  // 0 radians, 1 degrees
    int lcMode_ = 0, z0Mode_ = 0, operation_ = 0;
    double multL_ = 1, multC_ = 1, multR_ = 1, multF_ = 1;

    Working w_;
};

}  // namespace qv::resonance
