#pragma once
// The "VoltDivider" tab: the divider inputs and results beside its schematic,
// the series selector with its list, and the composite-resistance group
// below. DividerModel does the work.

#include "resistors/divider_model.h"
#include "resistors/divider_ids.h"
#include "ui/property_page.h"

namespace qv::resistors {

class DividerPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "VoltDivider";
    static constexpr int kDialogResource = divider_ids::kDialog;

    explicit DividerPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    DividerModel model_;
};

}  // namespace qv::resistors
