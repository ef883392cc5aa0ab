#pragma once
// The "Wire" tab: resistance, cross-section or length of a round wire of a
// chosen material at a temperature; the current it carries at a current
// density; current, voltage and power in it; the heating by a current pulse.
//
// The cross-section, length and resistance fields are shown in the unit of
// their selector; a change of that unit converts the number shown so that the
// physical quantity stays the same.

#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "resistors/wire_ids.h"
#include "core/stale_results.h"
#include "resistors/wire_tables.h"

namespace qv::resistors {

// The message of a temperature outside its limits: "Enter a number between -50 and 200."
std::string temperatureRangeMessage();

class WireModel : public PageModel {
public:
    explicit WireModel(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override;
    void initDialog() override;
    void command(int id) override;
    void selectionChanged(int id) override;

    // The quantities in internal units (diameter mm, length m, resistance Ohm)
    // as the last unit change or calculation left them.
    double diameter() const { return diameter_; }
    double length() const { return length_; }
    double resistance() const { return resistance_; }

private:
    // Reads every field of form; Refused after the message of the first
    // that fails. The temperature is read last and checked against its
    // limits: one outside them is reported (OutOfRange) and kept as read.
    enum class Read { Refused, OutOfRange, Done };
    Read readFields(const Form& form);
    Read readFields() { return readFields(form_); }
    void writeFields();

    void changeUnit(int comboId);
    void calculate();
    // A change of calculation type or of the check box: refused with the
    // choice put back when a field does not read.
    void calculationTypeChanged();
    void applyCalculationTypeStates();
    void applyElectricalStates();
    // Electrical states 0 to 2: the given quantity; 3 to 5: R derived from a pair.
    int electricalMode() const;
    // The read-only ones of fields, results in the states now in force, wait
    // for a calculation when the states differ from those of mode key before.
    int modeKey() const;
    void markResultsOnChange(int before, const std::vector<int>& fields);

    PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;
    Exchange exchange_;    // every field except the temperature
    Exchange temperatureField_;
    Exchange selections_;  // combos, radios and the check box: read without a message

    // As the fields show them, in the units of their selectors.
    double crossSection_ = 1, lengthShown_ = 1, resistanceShown_ = 1;
    double temperature_ = 20;
    double density_ = 2, maxCurrent_ = 0;
    double current_ = 0, voltage_ = 0, power_ = 0;
    double pulseDuration_ = 1, energy_ = 0, temperatureRise_ = 0;

    int material_ = 0;
    int crossSectionKind_ = kInitialCrossSectionUnit;
    int lengthUnit_ = kInitialLengthUnit;
    int resistanceUnit_ = kInitialResistanceUnit;
    int pulseUnit_ = kInitialPulseUnit;
    int calculationType_ = 0;
    int given_ = 0;
    int deriveR_ = 0;
    int derivePair_ = 0;

    // The units in which the fields are shown: a selector's new item becomes
    // the unit in effect once the field has been converted into it.
    int crossSectionInEffect_ = kInitialCrossSectionUnit;
    int lengthInEffect_ = kInitialLengthUnit;
    int resistanceInEffect_ = kInitialResistanceUnit;

    double diameter_ = 1, length_ = 1, resistance_ = 1;

    StaleResults stale_;
};

}  // namespace qv::resistors
