#pragma once
// The "C and L" tab: the capacitance section, the shared length unit and the
// inductance section. CandLModel does the work.

#include "coils/cand_l_model.h"
#include "coils/cand_l_ids.h"
#include "ui/property_page.h"

namespace qv::coils {

class CandLPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "C and L";
    static constexpr int kDialogResource = cand_l_ids::kDialog;

    explicit CandLPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    CandLModel model_;
};

}  // namespace qv::coils
