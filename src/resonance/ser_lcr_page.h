#pragma once
// The "SerLCR" tab: the series resonant circuit. The page lays out the
// parameter, unit, frequency-point and sweep controls of the tab; SerLcrModel
// does the work.

#include "resonance/ser_lcr_model.h"
#include "ui/property_page.h"

namespace qv::resonance {

class SerLcrPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "SerLCR";
    static constexpr int kDialogResource = 204;

    explicit SerLcrPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    SerLcrModel model_;
};

}  // namespace qv::resonance
