#pragma once
// The "Res" tab: the five resistor calculators laid out in their groups with
// their sketches; ResModel does the work.

#include "resistors/res_model.h"
#include "ui/property_page.h"

namespace qv::resistors {

class ResPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    explicit ResPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    ResModel model_;
};

}  // namespace qv::resistors
