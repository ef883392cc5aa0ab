#pragma once
// A small transient calculator inside an RC or RL tab: a list of quantities
// held in SI units, each typed in a text field in a display unit, a
// calculation type chosen in a combo, two modes chosen with radios, a picture
// per mode, and per (type, mode) which fields are inputs, the result or unused.
// The capacitor charge and the inductor current rise are two such
// calculators, given as TransientDefinition data.

#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/form.h"
#include "core/state_table.h"
#include "core/translation.h"
#include "core/unit_scale.h"

namespace qv::rcrl {

// The refusals both transient calculators share.
namespace transient_messages {
inline const char* const kNotPositive = QV_TR("Не положительное значение переменной");
inline const char* const kWrongMode = QV_TR("Ошибка выбора режима");
}  // namespace transient_messages

// The values of the quantities in SI units, by the calculator's own numbering.
using Quantities = std::vector<double>;

// The unit a quantity's field is shown in.
enum class TransientUnit { PageResistance, PageReactive, Time, Voltage, Current };

struct TransientField {
    int id;
    size_t quantity;
    TransientUnit unit;
};

// What a field is for one calculation type and mode.
enum class FieldUse { In, Out, Off };

inline constexpr int kEitherMode = -1;

// One row of the field table: a type, its mode (or either mode), and the use
// of each field in the order of TransientDefinition::columns.
struct FieldUseRow {
    int type;
    int mode;
    std::vector<FieldUse> uses;
};

struct TransientDefinition {
    int typeCombo = 0;
    std::vector<std::string> typeItems;
    int timeUnit = 0, voltageUnit = 0, currentUnit = 0;  // combos
    std::vector<int> modeRadios;
    std::vector<int> modePictures;  // the picture control of each mode
    int calculate = 0;
    std::vector<TransientField> fields;  // in the order the tab reads them
    std::vector<int> columns;            // the field ids in the order of FieldUseRow::uses
    std::vector<FieldUseRow> rows;
    Quantities initial;
    // The message for an input of the type and mode that is not above 0.
    const char* notPositive = "";
    // Computes the quantity of type in mode from inputs above 0; an empty
    // text on success, otherwise the message (the quantities are then left
    // as they were).
    std::string (*compute)(Quantities& values, int type, int mode) = nullptr;
};

// The field ids that are used as use by (type, mode), in column order; none
// for a type or mode outside the table.
std::vector<int> fieldsUsedAs(const TransientDefinition& definition, int type, int mode, FieldUse use);
// The quantities the inputs of (type, mode) hold.
std::vector<size_t> inputQuantities(const TransientDefinition& definition, int type, int mode);
// Checks that every input of (type, mode) is above 0 (a field the type does
// not read, or the one it computes, may hold anything), then computes.
std::string checkedCalculation(const TransientDefinition& definition, Quantities& values, int type, int mode);

// The time, voltage and current combos: "нсек" "мксек" "мсек" "сек",
// "нВ" "мкВ" "мВ" "В", "нА" "мкА" "мА" "А"; factors 1000^(index - 3).
const UnitScale& timeScale();
const UnitScale& voltageScale();
const UnitScale& currentScale();

// The in/out/off table of definition as states: mode index type * 2 + mode; in is
// enabled and editable, out enabled and read-only, off disabled.
StateTable fieldUseStates(const TransientDefinition& definition);

class TransientCalculator {
public:
    explicit TransientCalculator(const TransientDefinition& definition);

    // The type, the three unit combos, the texts and the mode, in that order.
    void addFields(Exchange& exchange);
    // The units of the texts: the page's R and C or L radios, the three combos.
    void addCatalogue(FieldCatalogue& catalogue, const UnitControl& rUnit, const std::vector<DisplayUnit>& rUnits,
                      const UnitControl& xUnit, const std::vector<DisplayUnit>& xUnits) const;
    // After a complete read: texts times their units give the SI values.
    void takeShown(double kR, double kX);
    // Before a write: the SI values in their units, for "%1.4g".
    void makeShown(double kR, double kX);

    // The combo items, the first row's field states and the mode-0 picture.
    void initDialog(Form& form) const;
    // The picture of the mode and the field states of (type, mode).
    void applyType(Form& form) const;
    // Puts the type combo and the mode radios back to the type and mode held.
    void showModeInForce(Form& form) const;
    // Holds type and mode again after a read that failed part way.
    void keepMode(int type, int mode) {
        type_ = type;
        mode_ = mode;
    }
    // The fields used as use by the type and mode held.
    std::vector<int> fieldsUsedAs(FieldUse use) const { return rcrl::fieldsUsedAs(definition_, type_, mode_, use); }
    // The value of field id as the page writes it ("%1.4g" in its unit).
    std::string shownText(int id, double kR, double kX) const;
    // Runs the calculation; an empty text on success, otherwise the message.
    std::string calculate();

    bool isTypeControl(int id) const;
    int calculateButton() const { return definition_.calculate; }

    const Quantities& values() const { return values_; }
    int type() const { return type_; }
    int mode() const { return mode_; }

private:
    double unitFactor(TransientUnit unit, double kR, double kX) const;

    const TransientDefinition& definition_;
    StateTable states_;
    StateTable pictures_;
    Quantities values_;
    std::vector<double> shown_;
    int type_ = 0;
    int mode_ = 0;
    int unitTime_ = 3, unitVoltage_ = 3, unitCurrent_ = 3;
};

}  // namespace qv::rcrl
