#pragma once
// The "SerLCR1" tab: the series resonant circuit with three loss resistors.
// The page lays out the inputs with their unit selectors, the circuit, the
// results and the sweep; SerLcr1Model does the work.

#include "resonance/ser_lcr1_model.h"
#include "ui/property_page.h"

namespace qv::resonance {

class SerLcr1Page : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    explicit SerLcr1Page(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    SerLcr1Model model_;
};

}  // namespace qv::resonance
