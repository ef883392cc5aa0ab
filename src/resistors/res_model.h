#pragma once
// The "Res" tab: five small resistor calculators on one page, each with its
// own command: series and parallel, triangle and star, conductance, Ohm's law
// with power, and the thermal noise of a resistor. Every command reads all
// fields of the page, computes, and writes all fields back; a result that
// cannot be computed shows -1. Two buttons open the formulas and the colour
// code chart.

#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "resistors/res_formulas.h"
#include "resistors/res_ids.h"
#include "core/stale_results.h"

namespace qv::resistors {

class ResModel : public PageModel {
public:
    explicit ResModel(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override { return exchange_.ids(); }
    void initDialog() override;
    void command(int id) override;

private:
    bool readFields();
    void writeFields();

    void calculateSerPar();
    void calculateDeltaToStar();
    void calculateStarToDelta();
    void calculateConductance();
    void calculateOhm();
    void calculateNoise();

    // A mode click: the mode's read-only states; on a change of mode its
    // results wait for the next calculation.
    void setSerParMode(SerParMode mode);
    void setOhmMode(OhmMode mode);

    PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;
    Exchange exchange_;  // every field, in the page's reading order
    StaleResults stale_;

    SerPar serPar_;
    SerParMode serParMode_ = SerParMode::SeriesParallel;
    Triple triangle_{1, 1, 1};
    Triple star_{1, 1, 1};
    double resistance_ = 1;
    double conductance_ = 0;
    Ohm ohm_;
    OhmMode ohmMode_ = OhmMode::UI;
    double noiseR_ = 1;
    int noiseRUnit_ = 1;  // "Ом"
    double noiseT_ = 20;
    int noiseTScale_ = 0;  // Celsius
    double noiseBand_ = 10;
    int noiseBandUnit_ = 0;  // "Гц"
    std::string noiseVoltage_ = "-";
    std::string noiseCurrent_ = "-";
};

}  // namespace qv::resistors
