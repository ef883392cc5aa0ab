#pragma once
// The "Inductors" tab: air-core coils on the left, a coil on a magnetic core
// on the right. The page lays out the widgets; InductorsModel does the work.

#include "coils/inductors_model.h"
#include "coils/inductors_ids.h"
#include "ui/property_page.h"

namespace qv::coils {

class InductorsPage : public qv::ui::PropertyPage {
    Q_OBJECT
public:
    // The tab's caption and the page's dialog resource (its help context).
    static constexpr const char* kCaption = "Inductors";
    static constexpr int kDialogResource = inductors_ids::kDialog;

    explicit InductorsPage(qv::ui::HostFactory& hosts, QWidget* parent = nullptr);

private:
    InductorsModel model_;
};

}  // namespace qv::coils
