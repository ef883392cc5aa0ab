#pragma once
// The "Units" tab: the unit converter under its tab control of categories,
// and below it the dBm and dB calculators. UnitsModel does the work.

#include "ui/property_page.h"
#include "units/units_model.h"

namespace qv::units {

class UnitsPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    explicit UnitsPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    UnitsModel model_;
};

}  // namespace qv::units
