#include "rcrl/rl_page.h"

#include "rcrl/rcrl_page.h"
#include "rcrl/rise_model.h"
#include "rcrl/transient.h"

namespace qv::rcrl {

using namespace rl_ids;

RlPage::RlPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialog, QStringLiteral("RL цепи"), hosts, parent), model_(host()) {
    RcRlPageLayout layout;
    layout.circuitsTitle = "Простые RL цепи";
    layout.variants = {{kIntegrating, "Интегрирующая цепь"}, {kDifferentiating, "Дифференцирующая цепь"}};
    layout.pictures = {{kPictureIntegrating, kBitmapIntegrating}, {kPictureDifferentiating, kBitmapDifferentiating}};
    layout.r = {kR, "R"};
    layout.x = {kL, "L"};
    layout.f = kF;
    layout.fLabel = {kFLabel, "F среза"};
    layout.unknowns = {{kUnknownR, "R"}, {kUnknownL, "L"}, {kUnknownF, "F"}};
    layout.calculate = kCalculate;
    layout.formulas = kFormulas;
    layout.timeConstant = {kTimeConstant, "Пост. времени (L/R)"};
    layout.units = {{"R unit", {{kROhm, "Om"}, {kRKiloOhm, "кOm"}, {kRMegaOhm, "МOm"}}},
                    {"L unit", {{kLMicro, "uG"}, {kLMilli, "mG"}, {kLHenry, "G"}}},
                    {"Freq unit", {{kFHertz, "Hz"}, {kFKiloHertz, "kHz"}, {kFMegaHertz, "MHz"}}},
                    {"Phase unit", {{kRadians, "Rad"}, {kDegrees, "Grad"}}}};
    layout.point.frequency = kPointFrequency;
    layout.point.calculate = kPointCalculate;
    layout.point.results = {{kPointMagnitude, "| U1 |"}, {kPointPhase, "Phase"}, {kPointReactance, "| XL |"}};
    layout.graphView.start = kStart;
    layout.graphView.end = kEnd;
    layout.graphView.points = kPoints;
    layout.graphView.linear = kLinear;
    layout.graphView.logarithmic = kLogarithmic;
    layout.graphView.showGraph = kShowGraph;
    layout.graphView.createFile = kCreateFile;

    namespace t = rise_ids;
    TransientLayout& rise = layout.transient;
    rise.title = "Нарастание тока в индуктивности";
    rise.modes = {{t::kByVoltage, "Напряжение"}, {t::kThroughResistor, "Через резистор"}};
    rise.typeCombo = t::kType;
    rise.typeItems = riseDefinition().typeItems;
    rise.units = {{"Ед. времени", t::kTimeUnit, timeScale().captions()},
                  {"Ед. напряж.", t::kVoltageUnit, voltageScale().captions()},
                  {"Ед. тока", t::kCurrentUnit, currentScale().captions()}};
    rise.fields = {{t::kL, "L"}, {t::kT, "T"}, {t::kDI, "dI"}, {t::kU, "U"}, {t::kR, "R"}};
    rise.calculate = t::kCalculate;
    rise.pictures = {{t::kPictureByVoltage, t::kBitmapByVoltage}, {t::kPictureThroughResistor, t::kBitmapThroughResistor}};
    layOutRcRlPage(this, layout);
    bind(model_);
}

}  // namespace qv::rcrl
