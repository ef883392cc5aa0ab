#pragma once
// The "Inductors" tab: air-core coils on the left, a coil on a magnetic core
// on the right. The page lays out the widgets; InductorsModel does the work.

#include "coils/inductors_model.h"
#include "ui/property_page.h"

namespace qv::coils {

class InductorsPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    explicit InductorsPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    InductorsModel model_;
};

}  // namespace qv::coils
