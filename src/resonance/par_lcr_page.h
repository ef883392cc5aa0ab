#pragma once
// The "ParLCR" tab: the widgets of the parallel resonant circuit page, bound
// to ParLcrModel, which does all the work.

#include <QWidget>

#include "resonance/par_lcr_model.h"
#include "ui/property_page.h"

namespace qv::resonance {

class ParLcrPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "ParLCR";
    static constexpr int kDialogResource = 131;

    explicit ParLcrPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    ParLcrModel model_;
};

}  // namespace qv::resonance
