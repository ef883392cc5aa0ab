#include "coils/cand_l_page.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "coils/cand_l_ids.h"
#include "coils/cand_l_shapes.h"
#include "core/translation.h"
#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::coils {

using namespace cand_l_ids;

namespace {

// The arrangement radios of a section, one under the other.
template <class Rows>
QLayout* radioColumn(QObject* owner, const Rows& rows) {
    auto* buttons = new QButtonGroup(owner);
    auto* column = new QVBoxLayout;
    for (const auto& row : rows) column->addWidget(qv::ui::makeRadio(row.radio, row.caption, buttons));
    column->addStretch(1);
    return column;
}

// The labelled dimension fields of a section, their labels at the right edge
// of the label column; hidden rows take no room.
template <class Ids>
QGridLayout* dimensionGrid(const Ids& labels, const Ids& fields) {
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < fields.size(); ++i) {
        const int row = static_cast<int>(i);
        QLineEdit* field = qv::ui::makeEdit(fields[i]);
        grid->addWidget(qv::ui::named(qv::ui::makeFieldLabel("", field), labels[i]), row, 0, Qt::AlignRight);
        grid->addWidget(field, row, 1);
    }
    grid->setColumnStretch(1, 1);
    return grid;
}

// The pictures of a section in one place; the model shows one of them.
QLayout* pictureStack(int firstControl, int count) {
    auto* stack = new QVBoxLayout;
    for (int i = 0; i < count; ++i) {
        auto* picture = qv::ui::named(qv::ui::makePicture(0, QSize(240, 140)), firstControl + i);
        stack->addWidget(picture, 1);
    }
    return stack;
}

// "Calculate", the result with its caption, and "Формулы" in one row.
QLayout* resultRow(int calculate, const char* caption, int result, const std::string& widestResult, int formulas) {
    auto* row = new QHBoxLayout;
    row->addWidget(qv::ui::makeButton(calculate, "Calculate"));
    row->addSpacing(8);
    QLineEdit* field = qv::ui::makeEdit(result, true, widestResult);
    row->addWidget(qv::ui::makeFieldLabel(caption, field));
    row->addWidget(field);
    row->addStretch(1);
    row->addWidget(qv::ui::makeButton(formulas, QV_TR("Формулы")));
    return row;
}

QGroupBox* capacitanceGroup(QObject* owner) {
    QGridLayout* fields = dimensionGrid(kCapacitanceLabels, kCapacitanceFields);
    const int last = static_cast<int>(kCapacitanceFields.size());
    QLineEdit* permittivity = qv::ui::makeEdit(kPermittivity);
    fields->addWidget(qv::ui::makeFieldLabel(QV_TR("Отн.Диэл. прониц. среды"), permittivity), last, 0, Qt::AlignRight);
    fields->addWidget(permittivity, last, 1);
    fields->setRowStretch(last + 1, 1);

    auto* middle = new QVBoxLayout;
    middle->addLayout(fields, 1);
    // "%8.2g" of picofarads: eight characters or a two-digit number with a three-digit exponent.
    middle->addLayout(resultRow(kCapCalculate, QV_TR("Емкость (pF)"), kCapResult, qv::ui::widestNumber(2), kCapFormulas));

    auto* row = new QHBoxLayout;
    row->addLayout(radioColumn(owner, kCapacitanceRows));
    row->addLayout(middle, 1);
    row->addLayout(pictureStack(kCapPicture0, static_cast<int>(kCapacitanceRows.size())));
    return qv::ui::makeGroup(QV_TR("Емкость"), row);
}

QGroupBox* unitGroup(QObject* owner) {
    auto* buttons = new QButtonGroup(owner);
    auto* row = new QHBoxLayout;
    const std::vector<std::string>& captions = lengthUnits().captions();
    for (size_t i = 0; i < kLengthUnitRadios.size() && i < captions.size(); ++i)
        row->addWidget(qv::ui::makeRadio(kLengthUnitRadios[i], captions[i].c_str(), buttons));
    return qv::ui::makeGroup(QV_TR("Ед. измерения"), row);
}

QGroupBox* inductanceGroup(QObject* owner) {
    QGridLayout* fields = dimensionGrid(kInductanceLabels, kInductanceFields);
    fields->setRowStretch(static_cast<int>(kInductanceFields.size()), 1);

    auto* note = qv::ui::named(qv::ui::makeLabel(""), kIndNote);
    note->setWordWrap(true);

    auto* middle = new QVBoxLayout;
    middle->addLayout(fields, 1);
    middle->addWidget(note);
    // "%1.4g" with its unit.
    middle->addLayout(
        resultRow(kIndCalculate, "L=", kIndResult, qv::ui::widestNumber(4) + " (мкГн)", kIndFormulas));

    auto* row = new QHBoxLayout;
    row->addLayout(radioColumn(owner, kInductanceRows));
    row->addLayout(middle, 1);
    row->addLayout(pictureStack(kIndPicture0, static_cast<int>(kInductanceRows.size())));
    return qv::ui::makeGroup(QV_TR("Индуктивность"), row);
}

}  // namespace

CandLPage::CandLPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    auto* units = new QHBoxLayout;
    units->addWidget(unitGroup(this));
    units->addSpacing(16);
    units->addWidget(qv::ui::makeLabel("M =1"));
    units->addStretch(1);

    // Installed last, so that the widgets join the focus chain in the order they stand.
    auto* whole = new QVBoxLayout;
    whole->addWidget(capacitanceGroup(this));
    whole->addLayout(units);
    whole->addWidget(inductanceGroup(this), 1);
    setLayout(whole);
    bind(model_);
}

}  // namespace qv::coils
