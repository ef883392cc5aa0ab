#pragma once
// The "Units" tab: converts a value between two units of one category (the
// category chosen on a tab control, each category keeping its own units and
// values), computes power levels in dBm for a load and decibel ratios of two
// voltages or powers.

#include <vector>

#include "core/exchange.h"
#include "core/field_catalogue.h"
#include "core/form.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "units/decibels.h"
#include "units/unit_categories.h"
#include "units/units_ids.h"

namespace qv::units {

// The dBm calculations as the combo lists them.
inline const char* const kDbmCalculationCaptions[] = {"P->U,dBm", "U->P,dBm", "dBm->P,U"};

class UnitsModel : public PageModel {
public:
    explicit UnitsModel(PageHost& host);

    Form& form() override { return form_; }
    const FieldCatalogue* fieldCatalogue() const override { return &catalogues_[static_cast<size_t>(category_)]; }
    std::vector<int> exchangedIds() const override;
    void initDialog() override;
    void command(int id) override;
    void selectionChanged(int id) override;

    // What a category keeps while another one is shown.
    struct CategoryState {
        double from = 1.0;
        double to = 1.0;
        int fromUnit = 0;
        int toUnit = 1;
    };
    int category() const { return category_; }

private:
    void switchCategory();
    void showCategory(const CategoryState& state);
    void convert(bool back);

    void dbmTypeChanged();
    void calculateDbmLevels();

    void ratioKindClicked();
    void calculateDecibels();
    void calculateValue2();
    void calculateValue1();
    DbRatio ratio() const;

    PageHost& host_;
    Form form_;
    // One catalogue a category: the converter's units are the category's.
    std::vector<FieldCatalogue> catalogues_;
    // The three parts of the tab are read and written apart: a number that
    // does not read in the converter never stops the dBm or dB calculators,
    // and their commands never rewrite what the converter shows.
    Exchange conversionFields_;
    Exchange dbmFields_;
    Exchange dbFields_;

    // Converter: the shown category with its units and values, and what every category keeps.
    int category_ = 0;
    int fromUnit_ = 0;
    int toUnit_ = 1;
    double from_ = 1.0;
    double to_ = 1.0;
    std::vector<CategoryState> stored_;

    // dBm calculator: power in mW, voltage in V, level in dBm, load in ohms.
    int dbmType_ = 0;
    double power_ = 1;
    double voltage_ = 0;
    double level_ = 0;
    double load_ = 50;

    // dB calculator: 0 voltage ratio, 1 power ratio.
    int ratioKind_ = 0;
    double value1_ = 1;
    double value2_ = 1;
    double decibels_ = 0;
};

}  // namespace qv::units
