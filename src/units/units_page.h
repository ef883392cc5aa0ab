#pragma once
// The "Units" tab: the unit converter under its tab control of categories,
// and below it the dBm and dB calculators. UnitsModel does the work.

#include "units/units_ids.h"
#include "ui/property_page.h"
#include "units/units_model.h"

namespace qv::units {

class UnitsPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "Units";
    static constexpr int kDialogResource = units_ids::kDialog;

    explicit UnitsPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    UnitsModel model_;
};

}  // namespace qv::units
