#pragma once
// The "Res" tab: the five resistor calculators laid out in their groups with
// their sketches; ResModel does the work.

#include "resistors/res_model.h"
#include "resistors/res_ids.h"
#include "ui/property_page.h"

namespace qv::resistors {

class ResPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "Res";
    static constexpr int kDialogResource = res_ids::kDialog;

    explicit ResPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    ResModel model_;
};

}  // namespace qv::resistors
