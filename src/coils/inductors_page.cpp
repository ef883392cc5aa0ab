/*
 * Builds the widgets of a two-part coil page and ties them to the model by control id. Each half
 * is a group box made by its own function, with combos left empty and several labels left blank or
 * provisional, because the model fills them in when it sets up the dialog. Control ids are the
 * only link between the layout and the model, so a widget whose text or visibility the model
 * drives needs its id. The page constructor joins both halves first and binds the model last.
 */
#include "coils/inductors_page.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/translation.h"
#include "ui/page_sections.h"
#include "ui/page_widgets.h"
#include "ui/svg_picture.h"

namespace qv::coils {

using namespace inductors_ids;
using qv::ui::makeButton;
using qv::ui::makeCombo;
using qv::ui::makeEdit;
using qv::ui::makeGroup;
using qv::ui::makeLabel;
using qv::ui::makeRadioGroup;
using qv::ui::named;

namespace {

// The result texts are "%f" with a unit; this one is as wide as a common value.
const char* const kWidestResult = "L=123456.123456 (мкГн)";

// For labels the model changes by id; a label with a fixed caption that is never hidden can come
// from makeLabel() alone.
QLabel* namedLabel(int id, const char* caption = "") { return named(makeLabel(caption), id); }

// Shows and hides a field's unit label with the field.
class FollowVisibility : public QObject {
public:
    // The field becomes the parent of this object, so Qt deletes the filter together with the
    // field and no one has to keep a pointer to it.
    FollowVisibility(QWidget* field, QWidget* follower) : QObject(field), follower_(follower) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // These two events report a change of the field's own visibility. Plain Show and Hide also
        // arrive when an ancestor, such as the whole tab, appears or disappears, which says
        // nothing about the field's mode.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            follower_->setVisible(event->type() == QEvent::ShowToParent);
        (void)watched;
        // The filter only observes; returning true would keep the event from the field.
        return false;
    }

private:
    QWidget* follower_;
};

// The length-unit radios, each with the caption of its unit in the scale.
std::vector<qv::ui::Captioned> unitRadios(const std::vector<int>& ids, const UnitScale& scale) {
    // Kept as a reference because the radios store c_str() pointers into these strings. With a
    // local copy they would dangle on return; the scales passed in are function statics, so their
    // texts last.
    const std::vector<std::string>& captions = scale.captions();
    std::vector<qv::ui::Captioned> radios;
    for (size_t i = 0; i < ids.size() && i < captions.size(); ++i) radios.push_back({ids[i], captions[i].c_str()});
    return radios;
}

QGroupBox* makeAirCoreGroup(QObject* owner) {
    auto* top = new QHBoxLayout;
    // Empty here: initDialog() fills in the names from kAirCoreVariants, so the list cannot drift
    // from the model's rows.
    QComboBox* variants = makeCombo(kVariant, {});
    top->addWidget(qv::ui::makeFieldLabel(QV_TR("Вариант"), variants));
    top->addWidget(variants, 1);

    // The sketches share one place; the model shows the one of the variant.
    auto* pictures = new QGridLayout;
    for (const AirCoreVariant& variant : kAirCoreVariants) {
        // All pictures go into cell (0, 0) and overlap, which works only while the model keeps a
        // single one visible.
        pictures->addWidget(named(qv::ui::makePicture(variant.picture, QSize(240, 140)), variant.pictureControl), 0, 0);
    }

    auto* fields = new QGridLayout;
    QLineEdit* turns = makeEdit(kAirTurns);
    fields->addWidget(qv::ui::makeFieldLabel(QV_TR("Число витков"), turns), 0, 0);
    fields->addWidget(turns, 0, 1);
    const int edits[4] = {kP0, kP1, kP2, kP3};
    const int labels[4] = {kP0Label, kP1Label, kP2Label, kP3Label};
    // Provisional texts: each row of the model's variant states sets all four captions, so they
    // are replaced when initDialog() applies the first one.
    const char* initial[4] = {"Par0", "Par1", "Par2", "Par3"};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* edit = makeEdit(edits[i]);
        QLabel* label = namedLabel(labels[i], initial[i]);
        qv::ui::labelField(label, edit);
        fields->addWidget(label, i + 1, 0);
        fields->addWidget(edit, i + 1, 1);
    }
    // Row 0 holds the turns and rows 1 to 4 hold P0 to P3; the empty row 5 takes the spare height
    // and keeps the fields together at the top.
    fields->setRowStretch(5, 1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(fields, 1);
    middle->addWidget(
        makeRadioGroup(owner, QV_TR("Ед.Изм."), unitRadios({kAirUnitMm, kAirUnitCm, kAirUnitM}, airCoreLengths())));

    auto* result = new QHBoxLayout;
    result->addWidget(makeButton(kAirCalculate, "Calculate"));
    QLineEdit* airResult = makeEdit(kAirResult, true, kWidestResult);
    result->addWidget(qv::ui::makeFieldLabel("L=", airResult));
    result->addWidget(airResult, 1);
    result->addWidget(makeButton(kFormulas, QV_TR("Формулы")));

    auto* column = new QVBoxLayout;
    column->addLayout(top);
    column->addLayout(pictures, 1);
    column->addLayout(middle);
    column->addLayout(result);
    return makeGroup(QV_TR("Катушки без сердечника"), column);
}

QGroupBox* makeCoredGroup(QObject* owner) {
    auto* modes = new QHBoxLayout;
    modes->addWidget(makeRadioGroup(owner, QV_TR("Длина магн. пути"),
                                    {{kPathLength, QV_TR("Длина магн. пути")},
                                     {kPathDiameter, QV_TR("Средн. диам. серд.")},
                                     {kPathKnownAl, QV_TR("Известно Al серд.")}}));
    modes->addWidget(makeRadioGroup(owner, QV_TR("Площадь сечения"),
                                    {{kSectionWidthThickness, QV_TR("Ширина и толщ. серд.")},
                                     {kSectionDiameter, QV_TR("Диаметр серд.")},
                                     {kSectionArea, QV_TR("Площадь серд.")}}));
    modes->addWidget(
        makeRadioGroup(owner, QV_TR("Ед.Изм."), unitRadios({kCoreUnitMm, kCoreUnitCm, kCoreUnitM}, coredLengths())));

    auto* fields = new QGridLayout;
    int row = 0;
    // Puts a label and its edit on the next row and advances row, which is captured by reference.
    // The order of the calls below is therefore the order on the page.
    auto add = [&](QLabel* label, int id) {
        QLineEdit* edit = makeEdit(id);
        qv::ui::labelField(label, edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        ++row;
        return edit;
    };
    add(namedLabel(kMuLabel, QV_TR("Отн. магн. прон. серд.")), kMu);
    // Bmax and the turns are needed in all path modes, so their labels carry no id for the model
    // to hide.
    add(makeLabel(QV_TR("Макс. магн. инд. Bmax (mT)")), kBmax);
    add(makeLabel(QV_TR("Число витков")), kCoreTurns);
    add(namedLabel(kGapLabel, QV_TR("Зазор")), kGap);
    // Q0, Q1 and Q2 start without captions, since their meaning depends on the modes; the path and
    // section states supply the texts.
    add(namedLabel(kQ0Label), kQ0);
    QLineEdit* q1 = add(namedLabel(kQ1Label), kQ1);
    add(namedLabel(kQ2Label), kQ2);
    // Q1 is an area in the square of the length unit in one of its modes: its unit stands beside it.
    QLabel* q1Unit = qv::ui::makeUnitLabel(kQ1);
    // Not leaked: the constructor makes q1 its parent. It is installed before the model is bound,
    // so it sees the field's later changes, such as Q1 being hidden for a known Al.
    new FollowVisibility(q1, q1Unit);
    // Row 5 is the row add() gave Q1, counting from Mu at 0. A field inserted above Q1 has to move
    // this number too.
    fields->addWidget(q1Unit, 5, 2);
    fields->setColumnStretch(1, 1);

    auto* results = new QGridLayout;
    results->addWidget(makeButton(kCoreCalculate, "Calculate"), 0, 0);
    results->addWidget(makeEdit(kCoreInductance, true, kWidestResult), 0, 1, 1, 2);
    QLineEdit* imax = makeEdit(kImax, true, kWidestResult);
    results->addWidget(qv::ui::makeFieldLabel("Imax=", imax), 1, 0, Qt::AlignRight);
    results->addWidget(imax, 1, 1, 1, 2);
    results->setColumnStretch(1, 1);

    auto* standard = new QGridLayout;
    // Like the core list below, filled by initDialog() from the standard tables.
    QComboBox* materials = makeCombo(kMaterials, {});
    standard->addWidget(qv::ui::makeFieldLabel(QV_TR("Стандартные материалы"), materials), 0, 0);
    standard->addWidget(materials, 0, 1);
    standard->addWidget(makeButton(kShowFerrites, "Show Ferrites"), 0, 2);
    QComboBox* cores = makeCombo(kCores, {});
    standard->addWidget(qv::ui::makeFieldLabel(QV_TR("Стандартные сердечники"), cores), 1, 0);
    standard->addWidget(cores, 1, 1);
    standard->addWidget(makeButton(kShowCores, "Show Cores"), 1, 2);
    standard->setColumnStretch(1, 1);

    auto* column = new QVBoxLayout;
    column->addLayout(modes);
    column->addLayout(fields);
    column->addLayout(results);
    column->addLayout(standard);
    column->addStretch(1);
    return makeGroup(QV_TR("Катушки с сердечником"), column);
}

}  // namespace

// The base class is constructed before model_, so host() can already be called to initialise it.
InductorsPage::InductorsPage(qv::ui::HostFactory& hosts, QWidget* parent)
    : PropertyPage(kDialogResource, QString::fromUtf8(kCaption), hosts, parent), model_(host()) {
    auto* halves = new QHBoxLayout(this);
    halves->addWidget(makeAirCoreGroup(this), 1);
    halves->addWidget(makeCoredGroup(this), 1);
    // Comes last, when the widgets exist and the layout has made them children of the page.
    bind(model_);
}

}  // namespace qv::coils
