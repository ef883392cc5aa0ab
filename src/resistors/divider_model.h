#pragma once
// The "VoltDivider" tab: the two-resistor divider with its rounding onto a
// standard series and its optimisation, the list of the selected series, and
// the composite resistance from two series values with its own optimisation.
// The list windows of both optimisations are asked of the host.

#include <optional>
#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "resistors/composite_calc.h"
#include "resistors/divider_calc.h"
#include "resistors/divider_ids.h"
#include "core/stale_results.h"

namespace qv::resistors {

class DividerModel : public PageModel {
public:
    explicit DividerModel(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override { return exchange_.ids(); }
    void initDialog() override;
    void command(int id) override;
    void selectionChanged(int id) override;
    void doubleClicked(int id) override;

    // The working ratio of the last divider calculation with one resistance fixed.
    std::optional<double> workingRatio() const { return ratio_; }
    // The composite pairs as the last composite command left them.
    const CompositeState& composite() const { return composite_; }

private:
    bool readFields();
    void writeFields();
    DividerSettings settings() const;
    int series() const;

    void modeClicked();
    void applyModeStates();
    void roundClicked();
    // The divider's results in the modes now in force, and those of them a
    // calculation fills (with one resistance fixed the ratio fields are left alone).
    std::vector<int> dividerResults() const;
    std::vector<int> dividerComputed() const;

    void calculate();
    bool runDivider(bool showMessage);
    void optimise();

    void fillSeriesList();
    void copyToResistance(int command);

    bool compositeCalculate();
    void compositeOptimise();

    PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;
    Exchange exchange_;  // every field, in the tab's reading order
    StaleResults stale_;

    DividerValues values_;
    int first_ = 0;   // FixedResistance
    int second_ = 2;  // FixedRatio
    int roundR1_ = 0, roundR2_ = 0;
    std::string rInput_, rOutput_, kError_, u1Error_, u0Error_;
    int showDividerList_ = 0;
    int series_ = 2;  // E24
    int listedSeries_ = 2;
    std::optional<double> ratio_;

    double rNeeded_ = 1.0;
    std::string r1Par_, r2Par_, parResult_, parError_;
    std::string r1Ser_, r2Ser_, serResult_, serError_;
    int showCompositeLists_ = 0;
    CompositeState composite_;
};

}  // namespace qv::resistors
