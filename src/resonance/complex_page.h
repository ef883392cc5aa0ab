#pragma once
// The "Complex" tab: R with L or C to the series impedance Z0 and back, and
// arithmetic on the impedances Z1, Z2, Z3. The page lays out the widgets;
// ComplexModel does the work.

#include "resonance/complex_model.h"
#include "ui/property_page.h"

namespace qv::resonance {

class ComplexPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "Complex";
    static constexpr int kDialogResource = 230;

    explicit ComplexPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    ComplexModel model_;
};

}  // namespace qv::resonance
