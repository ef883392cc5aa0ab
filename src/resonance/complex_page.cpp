/*
 * Builds the widgets of the complex impedance tab and connects them to its model. Local functions
 * each assemble one group: the circuit with Z0, the arithmetic on Z1 to Z3, and the unit
 * selectors. Every input and button is created with the control id that the model uses for it, so
 * the code here contains no calculation and no click handling. The constructor arranges the groups
 * first and binds the model last.
 */
#include "resonance/complex_page.h"
#include "core/translation.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "core/unit_selector.h"
#include "ui/page_sections.h"
#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::resonance {

namespace {

using namespace complex_ids;

// A button that shows an arrow picture instead of its caption.
QPushButton* arrowButton(int id, const char* caption) {
    // The arrow itself is not set here: the model's initDialog assigns an image to the id of each
    // of these buttons. The fixed size policy keeps the button from stretching with its grid cell.
    QPushButton* button = qv::ui::makeButton(id, caption);
    button->setIconSize(QSize(28, 14));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// The resource is only the first picture shown; the model puts in another one when the mode
// changes. The common size gives both mode pictures equal room.
qv::ui::SvgPicture* picture(int id, int resource) {
    return qv::ui::named(qv::ui::makePicture(resource, QSize(168, 98)), id);
}

// Two arrow buttons stacked, the pair pointing both ways between two columns.
QVBoxLayout* arrowPair(QPushButton* there, QPushButton* back) {
    // Created without a parent, since the layout it is added to takes ownership. The stretches at
    // both ends keep the two buttons centred in height.
    auto* pair = new QVBoxLayout;
    pair->addStretch(1);
    pair->addWidget(there);
    pair->addWidget(back);
    pair->addStretch(1);
    return pair;
}

// R, L/C and F on the left, Z0 on the right, the arrows between them, and
// under each side its mode and picture. Widgets are added in reading order,
// which is the order of the Tab key.
QGroupBox* circuitGroup() {
    auto* grid = new QGridLayout;
    // The frequency and omega on top: both sides use omega.
    QLineEdit* frequency = qv::ui::makeEdit(kF);
    grid->addWidget(qv::ui::makeFieldLabel("Freq", frequency), 0, 0);
    grid->addWidget(frequency, 0, 1);
    // Spans rows 0 and 1, with row 1 otherwise empty, so the two stacked buttons do not force the
    // single row of edits to their full height.
    grid->addLayout(arrowPair(arrowButton(kToOmega, "-->"), arrowButton(kFromOmega, "<--")), 0, 2, 2, 1);
    QLineEdit* omega = qv::ui::makeEdit(kOmega);
    grid->addWidget(qv::ui::makeFieldLabel("W(2*pi*F)", omega), 0, 3);
    grid->addWidget(omega, 0, 4);
    // Row 2 holds no widgets and serves as a gap between the frequency and the elements, as row 7
    // does above the modes.
    grid->setRowMinimumHeight(2, 8);

    const std::pair<const char*, int> elements[] = {{"R", kR}, {"L", kL}, {"C", kC}};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* edit = qv::ui::makeEdit(elements[i].second);
        grid->addWidget(qv::ui::makeFieldLabel(elements[i].first, edit), 3 + i, 0);
        grid->addWidget(edit, 3 + i, 1);
    }
    // Spans rows 3 to 6, the height of the four Z0 fields, so the arrows sit midway although the
    // left side fills only three rows.
    grid->addLayout(arrowPair(arrowButton(kToZ0, "-->"), arrowButton(kFromZ0, "<--")), 3, 2, 4, 1);
    const std::pair<const char*, int> z0[] = {
        {"Z0 Re", kZ0Re}, {"Z0 Im", kZ0Im}, {"|Z0|", kZ0Mod}, {QV_TR("Фаза напряж."), kZ0Phase}};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* edit = qv::ui::makeEdit(z0[i].second);
        grid->addWidget(qv::ui::makeFieldLabel(z0[i].first, edit), 3 + i, 3);
        grid->addWidget(edit, 3 + i, 4);
    }
    grid->setRowMinimumHeight(7, 8);

    QComboBox* lcMode = qv::ui::makeCombo(kLcMode, complex_texts::kLcModes);
    QComboBox* z0Mode = qv::ui::makeCombo(kZ0Mode, complex_texts::kZ0Modes);
    grid->addWidget(qv::ui::makeFieldLabel("L/C Mode", lcMode), 8, 0);
    grid->addWidget(lcMode, 8, 1);
    grid->addWidget(qv::ui::makeFieldLabel("Z0 Mode", z0Mode), 8, 3);
    grid->addWidget(z0Mode, 8, 4);
    // These pictures match mode index 0, with which both selectors start in the model. Each spans
    // the label and edit columns of its side.
    grid->addWidget(picture(kLcPicture, complex_pictures::kLrSeries), 9, 0, 1, 2);
    grid->addWidget(picture(kZ0Picture, complex_pictures::kZ0ReIm), 9, 3, 1, 2);
    // Spare height goes to the picture row and spare width to the edit columns 1 and 4; labels and
    // arrows keep their natural size.
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    return qv::ui::makeGroup("RLCF <-> Z0 ser", grid);
}

// One impedance as a row: its two parts.
void impedanceRow(QGridLayout* grid, int row, const char* reLabel, int reId, const char* imLabel, int imId) {
    QLineEdit* re = qv::ui::makeEdit(reId);
    QLineEdit* im = qv::ui::makeEdit(imId);
    grid->addWidget(qv::ui::makeFieldLabel(reLabel, re), row, 0);
    grid->addWidget(re, row, 1);
    grid->addWidget(qv::ui::makeFieldLabel(imLabel, im), row, 2);
    grid->addWidget(im, row, 3);
}

// Z1 and Z2 with their copies from and to Z0 beside them, the exchange
// between Z1 and Z2, the operation and Z3.
QGroupBox* arithmeticGroup() {
    auto* grid = new QGridLayout;
    impedanceRow(grid, 0, "Z1 Re", kZ1Re, "Z1 Im", kZ1Im);
    grid->addWidget(qv::ui::makeButton(kZ0ToZ1, "Z0-->Z1"), 0, 4);
    grid->addWidget(qv::ui::makeButton(kZ1ToZ0, "Z0<--Z1"), 1, 4);

    auto* exchange = new QHBoxLayout;
    exchange->addStretch(1);
    exchange->addWidget(arrowButton(kSwapZ1Z2, "^v"));
    exchange->addWidget(arrowButton(kZ2ToZ1, "^"));
    exchange->addWidget(arrowButton(kZ1ToZ2, "V"));
    exchange->addStretch(1);
    // Rows 1 and 2 lie between Z1 in row 0 and Z2 in row 3, so the up and down arrows point at the
    // impedance they overwrite.
    grid->addLayout(exchange, 1, 0, 2, 4);

    impedanceRow(grid, 3, "Z2 Re", kZ2Re, "Z2 Im", kZ2Im);
    grid->addWidget(qv::ui::makeButton(kZ0ToZ2, "Z0-->Z2"), 3, 4);
    grid->addWidget(qv::ui::makeButton(kZ2ToZ0, "Z0<--Z2"), 4, 4);
    grid->setRowMinimumHeight(5, 8);

    auto* operation = new QVBoxLayout;
    operation->setSpacing(2);
    QComboBox* operationCombo = qv::ui::makeCombo(kOperation, complex_texts::kOperations);
    operation->addWidget(qv::ui::makeFieldLabel("Operation", operationCombo));
    operation->addWidget(operationCombo);
    grid->addLayout(operation, 6, 1, 1, 2);
    // Aligned to the bottom so that the button stands level with the combo and not with the label
    // above it.
    grid->addWidget(qv::ui::makeButton(kCalcZ3, "Calc Z3"), 6, 3, Qt::AlignBottom);
    grid->setRowMinimumHeight(7, 8);

    impedanceRow(grid, 8, "Z3 Re", kZ3Re, "Z3 Im", kZ3Im);
    grid->addWidget(qv::ui::makeButton(kZ3ToZ0, "Z0<--Z3"), 8, 4);
    auto* fromZ3 = new QHBoxLayout;
    fromZ3->addStretch(1);
    fromZ3->addWidget(qv::ui::makeButton(kZ3ToZ1, "Z3-->Z1"));
    fromZ3->addWidget(qv::ui::makeButton(kZ3ToZ2, "Z3-->Z2"));
    grid->addLayout(fromZ3, 9, 0, 1, 4);
    // The empty last row takes the spare height, which keeps the rows above it together at the
    // top.
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return qv::ui::makeGroup("Z1, Z2 -->Z3", grid);
}

// The owner becomes the parent of the radio button group, which is no widget and so is not taken
// over by any layout.
QGroupBox* unitsGroup(QWidget* owner) {
    auto* row = new QHBoxLayout;
    // The items come from the same unitItems calls as in the model's initDialog, so an index means
    // the same unit in both.
    const std::pair<const char*, QComboBox*> combos[] = {
        {"L", qv::ui::makeCombo(kUnitL, unitItems(UnitKind::Inductance))},
        {"C", qv::ui::makeCombo(kUnitC, unitItems(UnitKind::Capacitance))},
        {"R/Z", qv::ui::makeCombo(kUnitR, unitItems(UnitKind::Resistance))},
        {"Freq", qv::ui::makeCombo(kUnitF, unitItems(UnitKind::Frequency))},
    };
    for (const auto& [caption, combo] : combos) {
        QLabel* label = qv::ui::makeLabel(caption);
        qv::ui::labelField(label, combo);
        row->addWidget(label);
        row->addWidget(combo, 1);
        row->addSpacing(8);
    }
    // The group is exclusive by default, so choosing degrees clears radians and the reverse.
    auto* phaseButtons = new QButtonGroup(owner);
    row->addSpacing(12);
    row->addWidget(qv::ui::makeLabel(QV_TR("Фаза")));
    row->addWidget(qv::ui::makeRadio(kRadians, kRadiansCaption, phaseButtons));
    row->addWidget(qv::ui::makeRadio(kDegrees, kDegreesCaption, phaseButtons));
    return qv::ui::makeGroup(QV_TR("Единицы измерения"), row);
}

}  // namespace

// The base class is constructed before model_, so host() can already be called when the model is
// created.
ComplexPage::ComplexPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    auto* top = new QHBoxLayout;
    // Equal stretch factors share the spare width evenly between the two groups.
    top->addWidget(circuitGroup(), 1);
    top->addWidget(arithmeticGroup(), 1);

    // Given the page as parent, this layout becomes the page's own, and the widgets in the nested
    // layouts become children of the page or of their groups.
    auto* page = new QVBoxLayout(this);
    page->addLayout(top, 1);
    page->addWidget(unitsGroup(this));
    // Receives only the page and the catalogue, not the edits themselves, so it has to follow the
    // building of the groups.
    qv::ui::putUnitsBeside(this, *model_.fieldCatalogue());

    // Stays last, when all controls that the model addresses by id exist.
    bind(model_);
}

}  // namespace qv::resonance
