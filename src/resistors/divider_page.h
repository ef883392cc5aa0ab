#pragma once
// The "VoltDivider" tab: the divider inputs and results beside its schematic,
// the series selector with its list, and the composite-resistance group
// below. DividerModel does the work.

#include "resistors/divider_model.h"
#include "ui/property_page.h"

namespace qv::resistors {

class DividerPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    explicit DividerPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    DividerModel model_;
};

}  // namespace qv::resistors
