#include "resonance/lcr_page.h"
#include "core/translation.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/unit_selector.h"
#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::resonance {

namespace {

// "Calculate" at the left, the resonance results at the right: one pair alone,
// several two pairs a row (each with its unit) in edits sized for their
// four-digit texts.
QLayout* resonanceRow(const LcrPageLayout& layout) {
    auto* results = new QGridLayout;
    const bool several = layout.resonanceResults.size() > 1;
    const int pairs = several ? 2 : 1;
    int i = 0;
    for (const qv::ui::Captioned& result : layout.resonanceResults) {
        const int row = i / pairs, column = (i % pairs) * 2;
        // SerLCR's one result is exchanged at fifteen digits, ParLCR's are "%0.4g".
        QLineEdit* edit = several ? qv::ui::makeEdit(result.id, true, qv::ui::widestNumber(4))
                                  : qv::ui::makeEdit(result.id, true);
        results->addWidget(qv::ui::makeFieldLabel(result.caption, edit), row, column, Qt::AlignRight);
        results->addWidget(edit, row, column + 1);
        ++i;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(qv::ui::makeButton(layout.calculate, "Calculate"), 0, Qt::AlignTop);
    row->addStretch(1);
    row->addLayout(results);
    return row;
}

// The circuit, then "Фаза" over its two radios and "Формулы".
QLayout* pictureColumn(QWidget* page, const LcrPageLayout& layout) {
    auto* picture = qv::ui::makePicture(layout.picture, QSize(240, 140));

    auto* phaseButtons = new QButtonGroup(page);
    auto* phaseRow = new QHBoxLayout;
    phaseRow->addWidget(qv::ui::makeRadio(layout.radians, kRadiansCaption, phaseButtons));
    phaseRow->addWidget(qv::ui::makeRadio(layout.degrees, kDegreesCaption, phaseButtons));
    phaseRow->addStretch(1);
    phaseRow->addWidget(qv::ui::makeButton(layout.formulas, QV_TR("Формулы")));

    auto* column = new QVBoxLayout;
    column->addWidget(picture, 1);
    column->addWidget(qv::ui::makeLabel(QV_TR("Фаза")));
    column->addLayout(phaseRow);
    return column;
}

}  // namespace

std::vector<qv::ui::UnitChoice> lcrUnitChoices(const LcrUnitIds& ids) {
    return {{"L", ids.l, unitItems(UnitKind::Inductance)},
            {"C", ids.c, unitItems(UnitKind::Capacitance)},
            {"R", ids.r, unitItems(UnitKind::Resistance)},
            {"Freq", ids.f, unitItems(UnitKind::Frequency)}};
}

void layOutLcrPage(QWidget* page, const LcrPageLayout& layout) {
    auto* parameters = new QHBoxLayout;
    parameters->addWidget(qv::ui::makeParameterGroup(page, "Calc. Par", layout.calculated));
    parameters->addWidget(qv::ui::makeParameterGroup(page, "Fixed Par", layout.fixed));

    auto* left = new QVBoxLayout;
    left->addLayout(parameters);
    left->addLayout(resonanceRow(layout));
    left->addWidget(qv::ui::makeUnitGroup(layout.units));
    left->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(pictureColumn(page, layout), 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(qv::ui::makePointGroup(layout.point), 1);
    bottom->addWidget(qv::ui::makeGraphViewGroup(page, layout.graphView), 1);

    // Installed last, so that the widgets join the focus chain in the order they stand.
    auto* whole = new QVBoxLayout;
    whole->addLayout(top);
    whole->addLayout(bottom, 1);
    page->setLayout(whole);
}

}  // namespace qv::resonance
