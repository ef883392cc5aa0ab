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
    explicit ParLcrPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    ParLcrModel model_;
};

}  // namespace qv::resonance
