/*
 * Assembles the RL tab by joining its captions and pictures with the control ids from rlCircuit
 * and riseDefinition into one layout, building the widgets from it and binding the model.
 */
#include "rcrl/rl_page.h"

#include "core/translation.h"
#include "rcrl/rcrl_page.h"
#include "rcrl/rise_model.h"
#include "rcrl/transient.h"

namespace qv::rcrl {

using namespace rl_ids;

// The base class is constructed before model_, so host() can already be passed to the model.
RlPage::RlPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    RcRlCaptions captions;
    captions.circuitsTitle = QV_TR("Простые RL цепи");
    captions.variants = {QV_TR("Интегрирующая цепь"), QV_TR("Дифференцирующая цепь")};
    // The pictures must stay in the order of the variant captions, which is that of RlVariant.
    captions.variantPictures = {kBitmapIntegrating, kBitmapDifferentiating};
    captions.x = "L";
    captions.xUnitTitle = "L unit";
    captions.timeConstant = QV_TR("Пост. времени (L/R)");
    captions.reactance = "| XL |";

    namespace t = rise_ids;
    captions.transientTitle = QV_TR("Нарастание тока в индуктивности");
    captions.modes = {QV_TR("Напряжение"), QV_TR("Через резистор")};
    captions.modePictures = {t::kBitmapByVoltage, t::kBitmapThroughResistor};
    captions.transientFields = {{t::kL, "L"}, {t::kT, "T"}, {t::kDI, "dI"}, {t::kU, "U"}, {t::kR, "R"}};
    const RcRlPageLayout layout = rcRlPageLayout(rlCircuit(), riseDefinition(), captions);
    layOutRcRlPage(this, layout);
    // Binding comes last, once the widgets exist.
    bind(model_);
}

}  // namespace qv::rcrl
