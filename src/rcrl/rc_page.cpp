/*
 * Builds the RC tab by joining the control ids of the circuit and the charge definition with the
 * captions and pictures listed here into one layout, making the widgets from it, and binding the
 * model once they exist.
 */
#include "rcrl/rc_page.h"

#include "core/translation.h"
#include "rcrl/charge_model.h"
#include "rcrl/rcrl_page.h"
#include "rcrl/transient.h"

namespace qv::rcrl {

using namespace rc_ids;

RcPage::RcPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    RcRlCaptions captions;
    captions.circuitsTitle = QV_TR("Простые RC цепи");
    captions.variants = {QV_TR("Интегрирующая цепь"), QV_TR("Дифференцирующая цепь"), QV_TR("Мост Вина"),
                         QV_TR("Двойной Т-мост")};
    captions.variantPictures = {kBitmapIntegrating, kBitmapDifferentiating, kBitmapWien, kBitmapTwinT};
    captions.x = "C";
    captions.xUnitTitle = "C unit";
    captions.timeConstant = QV_TR("Пост. времени (R*C)");
    captions.reactance = "| XC |";

    namespace t = charge_ids;
    captions.transientTitle = QV_TR("Заряд емкости");
    captions.modes = {QV_TR("Током"), QV_TR("Через резистор")};
    captions.modePictures = {t::kBitmapByCurrent, t::kBitmapThroughResistor};
    captions.transientFields = {{t::kC, "C"}, {t::kT, "T"}, {t::kDU, "dU"}, {t::kI, "I"}, {t::kR, "R"}, {t::kU0, "U0"}};
    const RcRlPageLayout layout = rcRlPageLayout(rcCircuit(), chargeDefinition(), captions);
    layOutRcRlPage(this, layout);
    bind(model_);
}

}  // namespace qv::rcrl
