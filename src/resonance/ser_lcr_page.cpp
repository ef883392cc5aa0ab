/*
 * Describes the tab as data: control ids and captions go into one LcrPageLayout, which
 * layOutLcrPage turns into widgets on the page. The model is bound last and works with the same
 * ids.
 */
#include "resonance/ser_lcr_page.h"
#include "core/translation.h"

#include "resonance/lcr_page.h"

#include "ui/page_sections.h"

namespace qv::resonance {

using namespace ser_lcr_ids;

SerLcrPage::SerLcrPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    LcrPageLayout layout;
    // Each radio is paired with the field it makes a result: with kCalcL checked the model
    // computes kL and makes it read-only.
    layout.calculated = {{kCalcL, "L", kL}, {kCalcC, "C", kC}, {kCalcF, "F(Freq)", kF}};
    // Here the pairing is reversed: with kFixedQ checked kQ stays editable, while kR and kDeltaF
    // become read-only results.
    layout.fixed = {{kFixedQ, "Q", kQ}, {kFixedR, "R", kR}, {kFixedDeltaF, "DeltaF", kDeltaF}};
    layout.calculate = kCalculate;
    layout.resonanceResults = {{kRho, QV_TR("Rхар(sqrt(L/C))")}};
    layout.units = lcrUnitChoices(kUnitIds);
    layout.picture = 139;
    layout.radians = kRadians;
    layout.degrees = kDegrees;
    layout.formulas = kFormulas;
    layout.point.frequency = kPointFreq;
    layout.point.calculate = kPointCalculate;
    layout.point.results = {{kPointImZ, "Im Z "}, {kPointReZ, "Re Z"}, {kPointModZ, "| Z |"},
                            {kPointPhase, "Phase"}, {kPointUcU0, "Uc/U0"}};
    layout.graphView.start = kStart;
    layout.graphView.end = kEnd;
    layout.graphView.points = kPoints;
    layout.graphView.linear = kScaleLin;
    layout.graphView.logarithmic = kScaleLog;
    // Listed in the order of the model's graph choices, |Z| with phase being index 0.
    layout.graphView.extraRadios = {{kGraphZPhase, QV_TR("Вывод | Z |  и фазы")},
                                    {kGraphUcPhase, QV_TR("Вывод Uc/U0  и фазы")},
                                    {kGraphZUc, QV_TR("Вывод | Z |  и Uc/U0")}};
    layout.graphView.showGraph = kShowGraph;
    layout.graphView.createFile = kCreateFile;
    layOutLcrPage(this, layout);
    qv::ui::putUnitsBeside(this, *model_.fieldCatalogue());
    bind(model_);
}

}  // namespace qv::resonance
