#include "rcrl/rc_page.h"

#include "rcrl/charge_model.h"
#include "rcrl/rcrl_page.h"
#include "rcrl/transient.h"

namespace qv::rcrl {

using namespace rc_ids;

RcPage::RcPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    RcRlCaptions captions;
    captions.circuitsTitle = "Простые RC цепи";
    captions.variants = {"Интегрирующая цепь", "Дифференцирующая цепь", "Мост Вина", "Двойной Т-мост"};
    captions.variantPictures = {kBitmapIntegrating, kBitmapDifferentiating, kBitmapWien, kBitmapTwinT};
    captions.x = "C";
    captions.xUnitTitle = "C unit";
    captions.timeConstant = "Пост. времени (R*C)";
    captions.reactance = "| XC |";

    namespace t = charge_ids;
    captions.transientTitle = "Заряд емкости";
    captions.modes = {"Током", "Через резистор"};
    captions.modePictures = {t::kBitmapByCurrent, t::kBitmapThroughResistor};
    captions.transientFields = {{t::kC, "C"}, {t::kT, "T"}, {t::kDU, "dU"}, {t::kI, "I"}, {t::kR, "R"}, {t::kU0, "U0"}};
    const RcRlPageLayout layout = rcRlPageLayout(rcCircuit(), chargeDefinition(), captions);
    layOutRcRlPage(this, layout);
    bind(model_);
}

}  // namespace qv::rcrl
