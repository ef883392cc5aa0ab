#pragma once
// The "RC цепи" tab: the widgets of the RC networks, the single-frequency and
// sweep groups and the capacitor charge calculator; RcModel does the work.

#include "core/translation.h"
#include "rcrl/rc_model.h"
#include "ui/property_page.h"

namespace qv::rcrl {

class RcPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = QV_TR("RC цепи");
    static constexpr int kDialogResource = rc_ids::kDialog;

    explicit RcPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    RcModel model_;
};

}  // namespace qv::rcrl
