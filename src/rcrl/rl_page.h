#pragma once
// The "RL цепи" tab: the widgets of the RL networks, the single-frequency and
// sweep groups and the inductor current-rise calculator; RlModel does the work.

#include "core/translation.h"
#include "rcrl/rl_model.h"
#include "ui/property_page.h"

namespace qv::rcrl {

class RlPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = QV_TR("RL цепи");
    static constexpr int kDialogResource = rl_ids::kDialog;

    explicit RlPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    RlModel model_;
};

}  // namespace qv::rcrl
