#include "rcrl/rc_page.h"

#include "rcrl/charge_model.h"
#include "rcrl/rcrl_page.h"
#include "rcrl/transient.h"

namespace qv::rcrl {

using namespace rc_ids;

RcPage::RcPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialog, QStringLiteral("RC цепи"), hosts, parent), model_(host()) {
    RcRlPageLayout layout;
    layout.circuitsTitle = "Простые RC цепи";
    layout.variants = {{kIntegrating, "Интегрирующая цепь"},
                       {kDifferentiating, "Дифференцирующая цепь"},
                       {kWien, "Мост Вина"},
                       {kTwinT, "Двойной Т-мост"}};
    layout.pictures = {{kPictureIntegrating, kBitmapIntegrating},
                       {kPictureDifferentiating, kBitmapDifferentiating},
                       {kPictureWien, kBitmapWien},
                       {kPictureTwinT, kBitmapTwinT}};
    layout.r = {kR, "R"};
    layout.x = {kC, "C"};
    layout.f = kF;
    layout.fLabel = {kFLabel, "F среза"};
    layout.unknowns = {{kUnknownR, "R"}, {kUnknownC, "C"}, {kUnknownF, "F"}};
    layout.calculate = kCalculate;
    layout.formulas = kFormulas;
    layout.timeConstant = {kTimeConstant, "Пост. времени (R*C)"};
    layout.units = {{"R unit", {{kROhm, "Om"}, {kRKiloOhm, "кOm"}, {kRMegaOhm, "МOm"}}},
                    {"C unit", {{kCPico, "pF"}, {kCNano, "nF"}, {kCMicro, "uF"}}},
                    {"Freq unit", {{kFHertz, "Hz"}, {kFKiloHertz, "kHz"}, {kFMegaHertz, "MHz"}}},
                    {"Phase unit", {{kRadians, "Rad"}, {kDegrees, "Grad"}}}};
    layout.point.frequency = kPointFrequency;
    layout.point.calculate = kPointCalculate;
    layout.point.results = {{kPointMagnitude, "| U1 |"}, {kPointPhase, "Phase"}, {kPointReactance, "| XC |"}};
    layout.graphView.start = kStart;
    layout.graphView.end = kEnd;
    layout.graphView.points = kPoints;
    layout.graphView.linear = kLinear;
    layout.graphView.logarithmic = kLogarithmic;
    layout.graphView.showGraph = kShowGraph;
    layout.graphView.createFile = kCreateFile;

    namespace t = charge_ids;
    TransientLayout& charge = layout.transient;
    charge.title = "Заряд емкости";
    charge.modes = {{t::kByCurrent, "Током"}, {t::kThroughResistor, "Через резистор"}};
    charge.typeCombo = t::kType;
    charge.typeItems = chargeDefinition().typeItems;
    charge.units = {{"Ед. времени", t::kTimeUnit, timeScale().captions()},
                    {"Ед. напряж.", t::kVoltageUnit, voltageScale().captions()},
                    {"Ед. тока", t::kCurrentUnit, currentScale().captions()}};
    charge.fields = {{t::kC, "C"}, {t::kT, "T"}, {t::kDU, "dU"}, {t::kI, "I"}, {t::kR, "R"}, {t::kU0, "U0"}};
    charge.calculate = t::kCalculate;
    charge.pictures = {{t::kPictureByCurrent, t::kBitmapByCurrent}, {t::kPictureThroughResistor, t::kBitmapThroughResistor}};
    layOutRcRlPage(this, layout);
    bind(model_);
}

}  // namespace qv::rcrl
