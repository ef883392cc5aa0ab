#pragma once
// The "SerLCR1" tab: the series resonant circuit with three loss resistors.
// The page lays out the inputs with their unit selectors, the circuit, the
// results and the sweep; SerLcr1Model does the work.

#include "resonance/ser_lcr1_model.h"
#include "resonance/ser_lcr1_ids.h"
#include "ui/property_page.h"

namespace qv::resonance {

class SerLcr1Page : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "SerLCR1";
    static constexpr int kDialogResource = ser_lcr1_ids::kDialog;

    explicit SerLcr1Page(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    SerLcr1Model model_;
};

}  // namespace qv::resonance
