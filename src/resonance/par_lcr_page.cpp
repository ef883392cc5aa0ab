/*
 * Builds the page of the parallel circuit from data: an LcrPageLayout collects control ids and
 * captions, and layOutLcrPage turns it into widgets. The units listed in the model's catalogue are
 * then put beside the fields, and binding the model comes last, once the controls are in place.
 */
#include "resonance/par_lcr_page.h"
#include "core/translation.h"

#include "resonance/lcr_page.h"

#include "ui/page_sections.h"

namespace qv::resonance {

using namespace par_lcr_ids;

// host() belongs to the base class, which C++ constructs before model_, so the model gets a usable
// host. The model in turn is complete before the body asks it for its catalogue.
ParLcrPage::ParLcrPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    LcrPageLayout layout;
    // Each row ties a radio button to its caption and to the edit holding that quantity.
    layout.calculated = {{kCalcL, "L", kL}, {kCalcC, "C", kC}, {kCalcF, "F(F0)", kF}};
    layout.fixed = {{kFixedQ, "Q", kQ}, {kFixedR, "R", kR}};
    layout.calculate = kCalculate;
    layout.resonanceResults = {{kRho, QV_TR("Rхар(sqrt(L/C))")}, {kF0, "F0 (fund. freq)"}, {kZmax, "| Zmax |"},
                               {kFZmax, "F(Zmax)"},       {kFLow, "F low"},          {kFHigh, "F high"}};
    layout.units = lcrUnitChoices(kUnitIds);
    layout.picture = 138;
    layout.radians = kRadians;
    layout.degrees = kDegrees;
    layout.formulas = kFormulas;
    layout.point.frequency = kPointFreq;
    layout.point.calculate = kPointCalculate;
    layout.point.results = {{kPointImZ, "Im Z "}, {kPointReZ, "Re Z"}, {kPointModZ, "| Z |"},
                            {kPointPhase, "Phase"}, {kPointIcI0, "Ic/I0"}};
    layout.graphView.start = kStart;
    layout.graphView.end = kEnd;
    layout.graphView.points = kPoints;
    layout.graphView.linear = kScaleLin;
    layout.graphView.logarithmic = kScaleLog;
    layout.graphView.extraRadios = {{kGraphZPhase, QV_TR("Вывод | Z |  и фазы")},
                                    {kGraphIcPhase, QV_TR("Вывод Ic/I0  и фазы")},
                                    {kGraphZIc, QV_TR("Вывод | Z |  и Ic/I0")}};
    layout.graphView.showGraph = kShowGraph;
    layout.graphView.createFile = kCreateFile;
    layOutLcrPage(this, layout);
    qv::ui::putUnitsBeside(this, *model_.fieldCatalogue());
    bind(model_);
}

}  // namespace qv::resonance
