#pragma once
// The "SerLCR1" tab: a series resonant circuit with three loss resistors
// (see ser_lcr1_circuit.h). "Calc" gives, at the test frequency, the resonant
// frequency, |Z0|, U1/U0, U2/U0 and the common current; "Graph" draws two
// chosen quantities over a frequency sweep.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "core/unit_scale.h"
#include "resonance/ser_lcr1_circuit.h"
#include "resonance/ser_lcr1_ids.h"

namespace qv::resonance {

// The unit selectors of the tab, each with its own items.
enum class SerLcr1Unit { Inductance, Capacitance, Resistance, Frequency };
const UnitScale& serLcr1UnitScale(SerLcr1Unit unit);

// The captions of the graph types, in combo order.
std::vector<std::string> serLcr1GraphTypes();

class SerLcr1Model : public PageModel {
public:
    // The count of points the field accepts; a graph draws at least kGraphMinPoints.
    static constexpr int kMinPoints = 1;
    static constexpr int kMaxPoints = 10000;
    static constexpr int kGraphMinPoints = 10;

    explicit SerLcr1Model(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override { return exchange_.ids(); }
    void initDialog() override;
    void command(int id) override;

    // The circuit in SI units, as the last reading of the fields left it.
    SerLcr1Circuit circuit() const;

private:
    // The edits that hold an input, in reading order.
    enum Input { kInL, kInR1, kInR2, kInR3, kInC, kInTestFreq, kInStart, kInEnd, kInputCount };
    // The unit selectors, in reading order.
    enum UnitSlot { kSlotL, kSlotR1, kSlotR2, kSlotR3, kSlotC, kSlotF, kUnitSlotCount };
    // The result edits, in writing order.
    enum Result { kResF0, kResModZ0, kResModU1U0, kResModU2U0, kResPhaseU1, kResCurrentMod, kResCurrentPhase,
                  kResultCount };

    // Reads every field in the tab's order; false (after the framework's
    // message, with the field focused) at the first one that fails. A refused count of points is not
    // kept: the count held before stays.
    bool readFields();
    void writeFields();
    double multiplier(Input input) const;

    // The commands.
    bool calc();
    void graph();

    PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;  // the quantity and unit of every numeric field
    Exchange exchange_;

    std::array<int, kUnitSlotCount> units_{};
    std::array<double, kInputCount> si_{};     // SI values of the inputs
    std::array<double, kInputCount> shown_{};  // the same in their display units
    int points_ = 200;
    int logScale_ = 0;
    int phGrad_ = 1;
    int graphType_ = 0;
    // The shown results in display units; a result the last calculation
    // could not produce is empty and shows "--".
    std::array<std::optional<double>, kResultCount> results_{};
};

}  // namespace qv::resonance
