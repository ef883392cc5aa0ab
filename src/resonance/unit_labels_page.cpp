#include "resonance/unit_labels_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include "ui/binder.h"
#include "ui/page_widgets.h"
#include "ui/translation.h"

namespace qv::resonance {

namespace {

QLineEdit* fieldOf(QWidget* page, int id) {
    for (QLineEdit* edit : page->findChildren<QLineEdit*>())
        if (qv::ui::Binder::controlId(edit) == id) return edit;
    return nullptr;
}

// A unit label as wide as the widest symbol the field can show, in the
// language shown, so that a change of unit does not move the fields around it.
QLabel* sizedUnitLabel(const FieldCatalogue::Entry& entry) {
    QLabel* label = qv::ui::makeUnitLabel(entry.id);
    int widest = 0;
    for (const DisplayUnit& unit : entry.units)
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(qv::ui::tr(unit.symbol)));
    label->setMinimumWidth(widest);
    return label;
}

}  // namespace

void putUnitsBeside(QWidget* page, const FieldCatalogue& catalogue) {
    for (const FieldCatalogue::Entry& entry : catalogue.entries()) {
        if (!entry.unitShownBeside) continue;
        QLineEdit* field = fieldOf(page, entry.id);
        QWidget* holder = field ? field->parentWidget() : nullptr;
        if (!holder || !holder->layout()) continue;
        // The pair is made inside the field's own window, so that the field
        // keeps its place in the focus chain when it moves into the pair.
        auto* pair = new QWidget(holder);
        auto* row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        delete holder->layout()->replaceWidget(field, pair);
        row->addWidget(field, 1);
        row->addWidget(sizedUnitLabel(entry));
    }
}

}  // namespace qv::resonance
