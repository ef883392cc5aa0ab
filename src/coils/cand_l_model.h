#pragma once
// The "C and L" tab: the capacitance of six electrode arrangements and the
// self-inductance of eight conductor shapes from their dimensions, typed in
// one length unit shared by both sections.

#include <array>
#include <string>
#include <vector>

#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "core/unit_scale.h"

namespace qv::coils {

// The length unit of the dimension fields: мм, см, м.
const UnitScale& lengthUnits();

class CandLModel : public PageModel {
public:
    explicit CandLModel(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogue_; }
    std::vector<int> exchangedIds() const override { return exchange_.ids(); }
    void initDialog() override;
    void command(int id) override;

private:
    // Shows the fields, labels and picture of the chosen arrangement or shape;
    // reads no field. A result of another arrangement or shape shows "--".
    void selectArrangement(int index);
    void selectShape(int index);
    void calculateCapacitance();
    void calculateInductance();

    PageHost& host_;
    Form form_;
    FieldCatalogue catalogue_;
    Exchange exchange_;  // every field of the page, in its reading order

    int arrangement_ = 0;
    std::array<double, 3> capDims_ = {1, 1, 1};
    double permittivity_ = 1;
    std::string capResult_ = "--";
    int lengthUnit_ = 0;
    int shape_ = 0;
    std::array<double, 4> indDims_ = {1, 1, 1, 1};
    std::string note_;
    std::string indResult_ = "--";
};

}  // namespace qv::coils
