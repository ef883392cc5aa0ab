#pragma once
// The "Wire" tab: the wire with its material, cross-section, length,
// resistance and temperature; the current at a density; the electrical
// quantities; the current pulse. The page lays out the groups; WireModel does
// the work.

#include "resistors/wire_model.h"
#include "resistors/wire_ids.h"
#include "ui/property_page.h"

namespace qv::resistors {

class WirePage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "Wire";
    static constexpr int kDialogResource = wire_ids::kDialog;

    explicit WirePage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    WireModel model_;
};

}  // namespace qv::resistors
