/*
 * Converts between circuit elements and a series impedance and does arithmetic on three more
 * impedances, driven by button commands. A command first reads the whole form into working values
 * in SI units, then changes some of them, and finally writes all of them back as text in the
 * selected units. The free functions do the mathematics without touching the form. A division by
 * zero becomes not-a-number, which passes through later steps and appears as "--" instead of
 * stopping the command. A text that cannot be read ends the command before anything is written
 * back.
 */
#include "resonance/complex_model.h"
#include "core/translation.h"

#include <cmath>
#include <limits>

#include "core/text_format.h"
#include "core/number_reader.h"
#include "core/unit_selector.h"
#include "resonance/ccompl.h"
#include "resonance/lcr_units.h"
#include "core/angles.h"

namespace qv::resonance {

using namespace complex_ids;

namespace {

// The position in this list is the value of phaseUnit_: 0 for radians, 1 for degrees.
const std::vector<int> kPhaseRadios = {kRadians, kDegrees};

// The id of each text field, in the order of ComplexModel's fields.
const int kFieldIds[] = {kR,      kL,    kC,    kF,    kOmega, kZ0Re, kZ0Im, kZ0Mod,
                         kZ0Phase, kZ1Re, kZ1Im, kZ2Re, kZ2Im, kZ3Re, kZ3Im};

}  // namespace

LcMode lcModeOf(int index) {
    switch (index) {
        case 1: return LcMode::LrParallel;
        case 2: return LcMode::CrSeries;
        case 3: return LcMode::CrParallel;
        default: return LcMode::LrSeries;
    }
}

Z0Mode z0ModeOf(int index) { return index == 1 ? Z0Mode::ModPhase : Z0Mode::ReIm; }

Operation operationOf(int index) {
    switch (index) {
        case 1: return Operation::Difference;
        case 2: return Operation::Parallel;
        case 3: return Operation::Product;
        case 4: return Operation::Quotient;
        default: return Operation::Sum;
    }
}

int lcModePicture(LcMode mode) {
    switch (mode) {
        case LcMode::LrParallel: return complex_pictures::kLrParallel;
        case LcMode::CrSeries: return complex_pictures::kCrSeries;
        case LcMode::CrParallel: return complex_pictures::kCrParallel;
        case LcMode::LrSeries: break;
    }
    return complex_pictures::kLrSeries;
}

int z0ModePicture(Z0Mode mode) {
    return mode == Z0Mode::ModPhase ? complex_pictures::kZ0ModPhase : complex_pictures::kZ0ReIm;
}

// A divisor that is itself not-a-number passes the test and gives not-a-number again, so nested
// calls carry an earlier zero division to the end.
double quotient(double a, double b) {
    return b != 0 ? a / b : std::numeric_limits<double>::quiet_NaN();
}

namespace {

bool isInductive(LcMode mode) { return mode == LcMode::LrSeries || mode == LcMode::LrParallel; }
bool isSeries(LcMode mode) { return mode == LcMode::LrSeries || mode == LcMode::CrSeries; }

// a / b, or not-a-number in both parts when b is 0 + 0i (shown as "--").
ComplexPair dividedOrNan(const Ccompl& complex, ComplexPair a, ComplexPair b) {
    ComplexPair out;
    if (complex.Div(a, b, out)) return out;
    // Div leaves (0, 0) on failure, which would look like a true result of zero; not-a-number
    // keeps the two apart.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
}

}  // namespace

Impedance seriesEquivalent(LcMode mode, double R, double L, double C, double omega) {
    // The reactance of the mode's element: wL, or -1/(wC).
    const double X = isInductive(mode) ? omega * L : quotient(quotient(-1, omega), C);
    // In series the parts stay independent: with a zero omega or C the reactance is not-a-number,
    // yet R is still returned as the real part.
    if (isSeries(mode)) return {R, X};
    // R in parallel with jX, as a series pair.
    const double D = R * R + X * X;
    // For R = 3 and X = 4, D is 25 and the pair is 48 / 25 = 1.92 and 36 / 25 = 1.44. When R and X
    // are both zero, so is D, and both parts become not-a-number.
    return {quotient(X * (R * X), D), quotient(R * R * X, D)};
}

// Undoes seriesEquivalent for the same mode and omega. A series impedance gives its parts
// directly; a parallel one needs the resistance and reactance recomputed from the ratio of the
// parts.
Elements elementsOf(LcMode mode, Impedance z, double omega) {
    Elements e;
    double X = z.im;
    if (isSeries(mode)) {
        e.R = z.re;
    } else {
        // For z = 1.92 + 1.44i, k is 1.3333, so R = 1.92 * (0.5625 + 1) = 3 and X = 1.44 * (1.7778
        // + 1) = 4. A zero imaginary part makes k, and with it both results, not-a-number; a zero
        // real part makes only R so.
        const double k = quotient(z.re, z.im);
        e.R = z.re * (quotient(quotient(1, k), k) + 1);
        X = z.im * (k * k + 1);
    }
    // With X = 4 and omega = 2, L is 2 and C is -0.125. A zero X gives L = 0 but no finite C.
    e.L = quotient(X, omega);
    e.C = quotient(quotient(-1, omega), X);
    return e;
}

double modulus(Impedance z) { return std::sqrt(z.re * z.re + z.im * z.im); }

double phase(Impedance z) { return std::atan2(z.im, z.re); }

Impedance fromPolar(double modulus, double phase) { return {std::cos(phase) * modulus, std::sin(phase) * modulus}; }

// z1 is the left operand, which matters for the difference and the quotient.
Impedance combine(Operation operation, Impedance z1, Impedance z2) {
    const Ccompl complex;
    const ComplexPair a{z1.re, z1.im}, b{z2.re, z2.im};
    ComplexPair result;
    switch (operation) {
        case Operation::Sum: result = complex.Add(a, b); break;
        case Operation::Difference: result = complex.Sub(a, b); break;
        // Uses z1 * z2 / (z1 + z2). Opposite reactances such as 0 + 4i and 0 - 4i add up to zero,
        // so both parts of the result are not-a-number.
        case Operation::Parallel: result = dividedOrNan(complex, complex.Mul(a, b), complex.Add(a, b)); break;
        case Operation::Product: result = complex.Mul(a, b); break;
        case Operation::Quotient: result = dividedOrNan(complex, a, b); break;
    }
    return {result.re, result.im};
}

std::string shownValue(double value) {
    return std::isfinite(value) ? format("%.4G", value) : std::string(complex_texts::kNotFinite);
}

ComplexModel::ComplexModel(PageHost& host) : host_(host) {
    const std::vector<DisplayUnit> resistance = selectorUnits(UnitKind::Resistance);
    catalogue_.selected(kR, kUnitR, resistance)
        .selected(kL, kUnitL, selectorUnits(UnitKind::Inductance))
        .selected(kC, kUnitC, selectorUnits(UnitKind::Capacitance))
        .selected(kF, kUnitF, selectorUnits(UnitKind::Frequency))
        .fixed(kOmega, DisplayUnit::decimal(Quantity::Other, QV_TR("рад/с"), 0), true)
        .selected({kZ0Re, kZ0Im, kZ0Mod, kZ1Re, kZ1Im, kZ2Re, kZ2Im, kZ3Re, kZ3Im}, kUnitR, resistance)
        .selected(kZ0Phase, kPhaseRadios, phaseUnits(), true);
    exchange_.useCatalogue(catalogue_);
    // Ties the selectors to the members: after exchange_.read they hold the user's choices, which
    // updateMultipliers and the mode functions then use.
    exchange_.selection(kUnitL, unitL_)
        .selection(kUnitC, unitC_)
        .selection(kUnitR, unitR_)
        .selection(kUnitF, unitF_)
        .radio(kPhaseRadios, phaseUnit_);
    // One index serves the Field enum, kFieldIds and texts_, so the three must keep the same
    // order; a field moved in just one of them would show its value in another control.
    for (int i = 0; i < FieldCount; ++i) exchange_.text(kFieldIds[i], texts_[static_cast<size_t>(i)]);
    exchange_.selection(kLcMode, lcMode_).selection(kZ0Mode, z0Mode_).selection(kOperation, operation_);
    updateMultipliers();
}

void ComplexModel::initDialog() {
    form_[kUnitL].items = unitItems(UnitKind::Inductance);
    form_[kUnitC].items = unitItems(UnitKind::Capacitance);
    form_[kUnitR].items = unitItems(UnitKind::Resistance);
    form_[kUnitF].items = unitItems(UnitKind::Frequency);
    form_[kLcMode].items = complex_texts::kLcModes;
    form_[kZ0Mode].items = complex_texts::kZ0Modes;
    form_[kOperation].items = complex_texts::kOperations;
    form_[kToZ0].image = complex_pictures::kRight;
    form_[kToOmega].image = complex_pictures::kRight;
    form_[kFromZ0].image = complex_pictures::kLeft;
    form_[kFromOmega].image = complex_pictures::kLeft;
    form_[kSwapZ1Z2].image = complex_pictures::kSwap;
    form_[kZ2ToZ1].image = complex_pictures::kUp;
    form_[kZ1ToZ2].image = complex_pictures::kDown;
    // The modes come from the members here, since the form gets its selections only in writeFields
    // below.
    form_[kLcPicture].image = lcModePicture(lcModeOf(lcMode_));
    form_[kZ0Picture].image = z0ModePicture(z0ModeOf(z0Mode_));
    // Shows the starting values: F is 1 Hz, so omega appears as 6.283.
    writeFields();
}

// Each command reads the whole form before it computes, because writeFields afterwards replaces
// every text; without that read, edits in fields the command does not use would be lost.
void ComplexModel::command(int id) {
    switch (id) {
        case kToZ0:
            if (!readFields()) return;
            // Omega is derived from F, not from its own field: a typed omega has no effect until
            // kFromOmega turns it into F.
            setZ0(seriesEquivalent(lcModeOf(lcMode_), w_.R, w_.L, w_.C, 2 * kPi * w_.F));
            break;
        case kFromZ0: {
            if (!readFields()) return;
            // Must precede elementsOf, which looks only at the parts of z0; in modulus and phase
            // mode those are out of date until derived here.
            completeZ0();
            const Elements e = elementsOf(lcModeOf(lcMode_), w_.z0, 2 * kPi * w_.F);
            w_.R = e.R;
            w_.L = e.L;
            w_.C = e.C;
            break;
        }
        // Nothing to compute: writeFields derives omega from the F just read.
        case kToOmega: if (!readFields()) return; break;
        case kFromOmega: {
            if (!readFields()) return;
            // Omega is in rad/s and needs no factor. If its text is stale, the value standing in
            // for it is the one belonging to the F just read, so F stays the same apart from
            // rounding.
            const std::optional<double> omega = fieldValue(Omega, 2 * kPi * w_.F);
            // By now the other fields are already stored in w_; a refusal leaves F as read and the
            // form unwritten.
            if (!omega) {
                refuse(kOmega);
                return;
            }
            w_.F = *omega / kPi / 2;
            break;
        }
        case kZ0ToZ1:
        case kZ0ToZ2:
            if (!readFields()) return;
            completeZ0();
            (id == kZ0ToZ1 ? w_.z1 : w_.z2) = w_.z0;
            break;
        // Goes through setZ0 so that the modulus and phase follow the new parts, whichever pair is
        // the given one.
        case kZ1ToZ0: if (!readFields()) return; setZ0(w_.z1); break;
        case kZ2ToZ0: if (!readFields()) return; setZ0(w_.z2); break;
        case kZ3ToZ0: if (!readFields()) return; setZ0(w_.z3); break;
        case kSwapZ1Z2: if (!readFields()) return; std::swap(w_.z1, w_.z2); break;
        case kZ2ToZ1: if (!readFields()) return; w_.z1 = w_.z2; break;
        case kZ1ToZ2: if (!readFields()) return; w_.z2 = w_.z1; break;
        case kZ3ToZ1: if (!readFields()) return; w_.z1 = w_.z3; break;
        case kZ3ToZ2: if (!readFields()) return; w_.z2 = w_.z3; break;
        case kCalcZ3:
            if (!readFields()) return;
            w_.z3 = combine(operationOf(operation_), w_.z1, w_.z2);
            break;
        default: return;  // the phase radios convert nothing by themselves
    }
    writeFields();
}

// Takes the selection from the form, because lcMode_ and z0Mode_ are updated only by the next
// readFields. Only the picture changes; the numbers wait for a command.
void ComplexModel::selectionChanged(int id) {
    if (id == kLcMode) form_[kLcPicture].image = lcModePicture(lcModeOf(form_.selection(kLcMode)));
    if (id == kZ0Mode) form_[kZ0Picture].image = z0ModePicture(z0ModeOf(form_.selection(kZ0Mode)));
}

void ComplexModel::updateMultipliers() {
    multL_ = unitMultiplier(UnitKind::Inductance, unitL_);
    multC_ = unitMultiplier(UnitKind::Capacitance, unitC_);
    multR_ = unitMultiplier(UnitKind::Resistance, unitR_);
    multF_ = unitMultiplier(UnitKind::Frequency, unitF_);
}

// Works in the shown unit: held must already be divided by the unit's factor. An empty result
// means the reader refused the text.
std::optional<double> ComplexModel::fieldValue(Field field, double held) const {
    const int id = kFieldIds[field];
    if (form_.text(id) == kStaleText) return held;
    return readNumberField(form_.text(id), catalogue_.unitOf(id, form_));
}

void ComplexModel::refuse(int id) {
    host_.message(exchange_messages::kNumber);
    host_.focusControl(id);
}

bool ComplexModel::readFields() {
    // Comes before updateMultipliers, which needs the newly chosen units. These choices stay in
    // the members even if a field is refused later.
    exchange_.read(form_, host_);  // text fields, selections and radios never fail
    updateMultipliers();
    const double phaseFactor = phaseUnit_ == kPhaseDegrees ? kRadiansPerDegree : 1;
    // Each field with its working value in SI units and the factor from the
    // shown unit; omega is read by its own command only.
    struct Slot {
        Field field;
        double* working;
        double factor;
    };
    // Collects the values in a copy, so that a refusal halfway leaves w_ without a mix of old and
    // new values.
    Working read = w_;
    const Slot slots[] = {
        {R, &read.R, multR_},        {L, &read.L, multL_},         {C, &read.C, multC_},
        {F, &read.F, multF_},        {Z0Re, &read.z0.re, multR_},  {Z0Im, &read.z0.im, multR_},
        {Z0Mod, &read.z0Mod, multR_}, {Z0Phase, &read.z0Phase, phaseFactor},
        {Z1Re, &read.z1.re, multR_}, {Z1Im, &read.z1.im, multR_},  {Z2Re, &read.z2.re, multR_},
        {Z2Im, &read.z2.im, multR_}, {Z3Re, &read.z3.re, multR_},  {Z3Im, &read.z3.im, multR_},
    };
    for (const Slot& slot : slots) {
        // For a stale text the held number only keeps the result from being empty; the test
        // further down then skips the assignment.
        const std::optional<double> value = fieldValue(slot.field, *slot.working / slot.factor);
        if (!value) {
            refuse(kFieldIds[slot.field]);
            return false;
        }
        // A held value goes back unchanged: a unit changed since it was shown
        // does not rescale a "--".
        if (form_.text(kFieldIds[slot.field]) != kStaleText) *slot.working = *value * slot.factor;
    }
    w_ = read;
    return true;
}

// Divides the SI values by the current factors, so after a unit change the same quantity is shown
// in the new unit.
void ComplexModel::writeFields() {
    updateMultipliers();
    auto show = [this](Field f, double v) { texts_[f] = shownValue(v); };
    show(R, quotient(w_.R, multR_));
    show(Omega, 2 * kPi * w_.F);
    show(C, quotient(w_.C, multC_));
    show(F, quotient(w_.F, multF_));
    show(L, quotient(w_.L, multL_));
    show(Z0Re, quotient(w_.z0.re, multR_));
    show(Z0Im, quotient(w_.z0.im, multR_));
    show(Z0Mod, quotient(w_.z0Mod, multR_));
    show(Z0Phase, phaseInUnit(w_.z0Phase, phaseUnit_));
    show(Z1Re, quotient(w_.z1.re, multR_));
    show(Z1Im, quotient(w_.z1.im, multR_));
    show(Z2Re, quotient(w_.z2.re, multR_));
    show(Z2Im, quotient(w_.z2.im, multR_));
    show(Z3Re, quotient(w_.z3.re, multR_));
    show(Z3Im, quotient(w_.z3.im, multR_));
    // The texts reach the form here, all at once; until then they exist only in texts_.
    exchange_.write(form_);
}

// The pair that is not given is overwritten, so anything typed there is dropped. A modulus of 2
// with a phase of pi / 2 gives 0 + 2i, up to rounding.
void ComplexModel::completeZ0() {
    if (z0ModeOf(z0Mode_) == Z0Mode::ReIm) {
        w_.z0Mod = modulus(w_.z0);
        w_.z0Phase = phase(w_.z0);
    } else {
        w_.z0 = fromPolar(w_.z0Mod, w_.z0Phase);
    }
}

// Keeps both forms of Z0 in step: 3 + 4i stores the modulus 5 and the phase 0.9273 rad.
void ComplexModel::setZ0(Impedance z) {
    w_.z0 = z;
    w_.z0Mod = modulus(z);
    w_.z0Phase = phase(z);
}

}  // namespace qv::resonance
