/*
 * Keeps the state of a coil calculator with an air-core and a cored half, and moves it between a
 * form and the inductance formulas. A calculation or a choice in a list first reads the fields
 * into the members, then changes modes or computes, and a refused read stops it there. Results go
 * back by writing the members out, while labels and visibility come from state tables picked by
 * row number, whose order has to agree with the variant rows and the mode enumerators. Field units
 * depend on the modes, so a mode change also rebuilds the field catalogue.
 */
#include "coils/inductors_model.h"

#include <vector>

#include "coils/core_tables.h"
#include "core/state_table.h"
#include "core/table_items.h"
#include "core/translation.h"

namespace qv::coils {

using namespace inductors_ids;
namespace cap = inductors_captions;

// The row number identifies a variant: variant_ holds it and calculateAirCore() switches on it, so
// a row moved here has to move in that switch too. The mask counts P0 as bit 0: 3 shows P0 and P1,
// 7 adds P2, 15 shows all four. The labels stand in the order in which the formula takes its
// parameters.
const AirCoreVariant kAirCoreVariants[8] = {
    {QV_TR("Плоская спираль"), {QV_TR("Внутр. диаметр"), QV_TR("Внешн.диаметр"), "", ""}, 3, kPictureFlatSpiral, 178},
    {QV_TR("Плоский квадрат"),
     {QV_TR("Внутр. сторона B"), QV_TR("Внешн. сторона A"), QV_TR("Диаметр провода D"), QV_TR("Шаг намотки H")},
     15,
     kPictureFlatSquare,
     179},
    {QV_TR("Однослойная круглая катушка"),
     {QV_TR("Диаметр намотки D"), QV_TR("Длина катушки L"), "", ""},
     3,
     kPictureSingleRound,
     177},
    {QV_TR("Многослойная круглая катушка"),
     {QV_TR("Внутр.Диам.намотки D"), QV_TR("Толщина намотки H"), QV_TR("Длина катушки L"), ""},
     7,
     kPictureMultiRound,
     176},
    {QV_TR("Однослойная прямоуг. катушка"),
     {QV_TR("Высота катушки A"), QV_TR("Ширина катушки B"), QV_TR("Длина катушки L"), ""},
     7,
     kPictureSingleRect,
     180},
    {QV_TR("Многослойная прямоуг. катушка"),
     {QV_TR("Высота катушки A"), QV_TR("Ширина катушки B"), QV_TR("Толщина намотки H"), QV_TR("Длина катушки L")},
     15,
     kPictureMultiRect,
     181},
    {QV_TR("Тороид. катушка кругл. сечения"),
     {QV_TR("Диаметр тора D"), QV_TR("Диаметр катушки d"), "", ""},
     3,
     kPictureToroidRound,
     183},
    {QV_TR("Тороид. катушка прямоуг. сечения"),
     {QV_TR("Средний диаметр тора D"), QV_TR("Высота катушки A"), QV_TR("Ширина катушки B"), ""},
     7,
     kPictureToroidRect,
     182},
};

namespace {

// The position in such a list is the index the model keeps: airUnit_ 1 is cm here and also item 1
// of airCoreLengths(). The lists, the unit scales and the mode numbers passed in command() have to
// share one order.
const std::vector<int> kAirUnitRadios = {kAirUnitMm, kAirUnitCm, kAirUnitM};
const std::vector<int> kPathRadios = {kPathLength, kPathDiameter, kPathKnownAl};
const std::vector<int> kSectionRadios = {kSectionWidthThickness, kSectionDiameter, kSectionArea};
const std::vector<int> kCoreUnitRadios = {kCoreUnitMm, kCoreUnitCm, kCoreUnitM};
// Index i ties together the edit, its label, bit i of the variant's mask and p_[i].
const int kParameterEdits[4] = {kP0, kP1, kP2, kP3};
const int kParameterLabels[4] = {kP0Label, kP1Label, kP2Label, kP3Label};

constexpr int kMillimetres = 0;

// By variant: its picture alone is shown, the parameters of its mask are
// shown and the others hidden, the labels carry its texts.
const StateTable& variantStates() {
    // Built at the first call and then reused, which works because the variants are constant.
    static const StateTable table = [] {
        std::vector<ModeStates> modes;
        for (const AirCoreVariant& variant : kAirCoreVariants) {
            ModeStates states;
            for (const AirCoreVariant& other : kAirCoreVariants) {
                ControlState picture(other.pictureControl);
                // Both loops run by reference over the same array, so equal addresses mean the
                // variant's own entry. A row names all the picture controls, so the previous
                // sketch is hidden whichever variant was shown before.
                picture.visible(&other == &variant);
                if (&other == &variant) picture.picture(variant.picture);
                states.push_back(picture);
            }
            for (int i = 0; i < 4; ++i) {
                // With mask 7, 7 >> 2 & 1 is 1 and P2 is shown, while 7 >> 3 & 1 is 0 and P3 is
                // hidden.
                states.push_back(ControlState(kParameterEdits[i]).visible((variant.shownMask >> i & 1u) != 0));
                // The label of an unused parameter gets an empty caption, so no text of the former
                // variant remains beside the hidden edit.
                states.push_back(ControlState(kParameterLabels[i]).caption(variant.labels[static_cast<size_t>(i)]));
            }
            modes.push_back(states);
        }
        return StateTable(modes);
    }();
    return table;
}

// By path mode: the label of Q0; the permeability and the gap only where the
// core path is computed; the cross-section only then.
const StateTable& pathStates() {
    static const StateTable table = [] {
        auto mode = [](const char* q0Label, bool computed) {
            ModeStates states = {ControlState(kQ0Label).caption(q0Label)};
            for (int id : {kMu, kMuLabel, kGap, kGapLabel}) states.push_back(ControlState(id).visible(computed));
            // Only the radios are disabled; sectionMode_ keeps its value, so the earlier choice
            // applies again once a computed path returns.
            for (int id : kSectionRadios) states.push_back(ControlState(id).enabled(computed));
            return states;
        };
        // The rows follow the order of PathMode, whose numeric value applyPathStates() uses as the
        // row.
        return StateTable({mode(cap::kPathLengthLabel, true), mode(cap::kMeanDiameterLabel, true),
                           mode(cap::kAlLabel, false)});
    }();
    return table;
}

// By cross-section mode, and a last row for a known Al, which needs none.
constexpr int kNoSectionRow = 3;
const StateTable& sectionStates() {
    static const StateTable table = [] {
        auto mode = [](const char* q1Label, const char* q2Label) {
            // Visibility is stated even though Q1 is shown in all three real modes, because the
            // row for a known Al hides it and something has to bring it back.
            ModeStates states = {ControlState(kQ1).visible(), ControlState(kQ1Label).visible().caption(q1Label)};
            ControlState q2(kQ2), label2(kQ2Label);
            // A null q2Label means the mode needs one dimension only: edit and label are hidden,
            // and the old caption may stay because nobody sees it.
            q2.visible(q2Label != nullptr);
            label2.visible(q2Label != nullptr);
            if (q2Label) label2.caption(q2Label);
            states.push_back(q2);
            states.push_back(label2);
            return states;
        };
        ModeStates none;
        for (int id : {kQ1, kQ1Label, kQ2, kQ2Label}) none.push_back(ControlState(id).hidden());
        // The first three rows follow SectionMode; the fourth is the one kNoSectionRow points at.
        return StateTable({mode(cap::kWidthLabel, cap::kThicknessLabel), mode(cap::kDiameterLabel, nullptr),
                           mode(cap::kAreaLabel, nullptr), none});
    }();
    return table;
}

}  // namespace

const UnitScale& airCoreLengths() {
    // Static, so the references returned, and pointers taken to the caption texts, stay valid
    // after the call.
    static const UnitScale scale =
        UnitScale::items({UnitItem::times("mm", 0.001), UnitItem::times("cm", 0.01), UnitItem::times("m", 1)});
    return scale;
}

// Same factors as airCoreLengths(), but with translatable captions, which lengthUnits() also uses
// as the unit symbols of the cored fields.
const UnitScale& coredLengths() {
    static const UnitScale scale =
        UnitScale::items({UnitItem::times(QV_TR("мм"), 0.001), UnitItem::times(QV_TR("см"), 0.01),
                          UnitItem::times(QV_TR("м"), 1)});
    return scale;
}

namespace {

// The units of a length field or, with power 2, of an area field, for the
// unit radios' mm, cm and m.
std::vector<DisplayUnit> lengthUnits(const UnitScale& scale, Quantity quantity, int power) {
    const int exponents[] = {-3, -2, 0};
    // The square units are texts of their own, so that they are translated whole.
    const char* const squares[] = {QV_TR("мм²"), QV_TR("см²"), QV_TR("м²")};
    std::vector<DisplayUnit> units;
    for (size_t i = 0; i < 3 && i < scale.captions().size(); ++i) {
        const std::string symbol = power == 2 ? std::string(squares[i]) : scale.captions()[i];
        // Squaring a unit doubles its exponent: mm gives -3 * 2 = -6 and cm gives -2 * 2 = -4, so
        // 1 cm² counts as 1e-4 m².
        units.push_back(DisplayUnit::decimal(quantity, symbol, exponents[i] * power));
    }
    return units;
}

}  // namespace

// Depends on pathMode_ and sectionMode_, so it has to run after they change and before fields are
// exchanged under the new modes. The new catalogue is assigned to the same member, which keeps the
// address given out by fieldCatalogue() valid.
void InductorsModel::updateCatalogue() {
    const std::vector<DisplayUnit> lengths = lengthUnits(coredLengths(), Quantity::Length, 1);
    FieldCatalogue catalogue;
    catalogue.plain(kAirTurns);
    for (int id : kParameterEdits) catalogue.selected(id, kAirUnitRadios, lengthUnits(airCoreLengths(), Quantity::Length, 1));
    catalogue.plain(kMu)
        .fixed(kBmax, DisplayUnit::decimal(Quantity::Other, "mT", 0))
        .plain(kCoreTurns)
        .selected(kGap, kCoreUnitRadios, lengths);
    // Al does not follow the length radios: a 2 in Q0 means 2e-6 H whichever unit is chosen.
    if (pathOf(pathMode_) == PathMode::KnownAl)
        catalogue.fixed(kQ0, DisplayUnit::decimal(Quantity::Inductance, QV_TR("мкГн"), -6));
    else
        catalogue.selected(kQ0, kCoreUnitRadios, lengths);
    // The path mode is not consulted, since with a known Al the field Q1 is hidden and its unit
    // affects no result.
    if (sectionOf(sectionMode_) == SectionMode::Area)
        catalogue.selected(kQ1, kCoreUnitRadios, lengthUnits(coredLengths(), Quantity::Area, 2), true);
    else
        catalogue.selected(kQ1, kCoreUnitRadios, lengths, true);
    catalogue.selected(kQ2, kCoreUnitRadios, lengths);
    catalogue_ = std::move(catalogue);
}

// The catalogue is filled before the exchange is given it. The exchange pairs controls with
// members, so a new field needs an entry here to be reached by readFields() and writeFields(). The
// standard core and material lists have none; their handlers ask the form for the selection.
InductorsModel::InductorsModel(PageHost& host) : host_(host) {
    updateCatalogue();
    exchange_.useCatalogue(catalogue_);
    exchange_.selection(kVariant, variant_).unit(kAirUnitRadios, airUnit_).number(kAirTurns, airTurns_);
    for (size_t i = 0; i < 4; ++i) exchange_.number(kParameterEdits[i], p_[i]);
    exchange_.text(kAirResult, airResult_)
        .radio(kPathRadios, pathMode_)
        .radio(kSectionRadios, sectionMode_)
        .unit(kCoreUnitRadios, coreUnit_)
        .number(kMu, mu_)
        .number(kBmax, bmax_)
        .number(kCoreTurns, coreTurns_)
        .number(kGap, gap_)
        .number(kQ0, q_[0])
        .number(kQ1, q_[1])
        .number(kQ2, q_[2])
        .text(kCoreInductance, inductanceText_)
        .text(kImax, imaxText_);
}

void InductorsModel::initDialog() {
    for (int id : {kAirResult, kCoreInductance, kImax}) form_.setReadOnly(id, true);
    // The items come before writeFields(), which selects row variant_ in this combo. The state
    // tables are applied last, from the initial modes.
    form_[kVariant].items = captionsOf(kAirCoreVariants, &AirCoreVariant::name);
    form_[kCores].items = captionsOf(kStandardCores, &StandardCore::name);
    form_[kMaterials].items = captionsOf(kCoreMaterials, &CoreMaterial::name);
    // Row 0 is only selected: this code does not load its data, so mu_, bmax_ and q_ keep their
    // initial values here.
    form_.setSelection(kCores, 0);
    form_.setSelection(kMaterials, 0);
    writeFields();
    applyVariantStates();
    applyPathStates();
}

void InductorsModel::command(int id) {
    switch (id) {
        case kAirCalculate: calculateAirCore(); break;
        case kFormulas: host_.showFormulas(kFormulasDialog); break;
        case kPathLength: setPathMode(0); break;
        case kPathDiameter: setPathMode(1); break;
        case kPathKnownAl: setPathMode(2); break;
        case kSectionWidthThickness: setSectionMode(0); break;
        case kSectionDiameter: setSectionMode(1); break;
        case kSectionArea: setSectionMode(2); break;
        case kCoreCalculate: calculateCored(); break;
        case kShowFerrites: host_.showText(materialsListing()); break;
        case kShowCores: host_.showText(coresListing()); break;
        default: break;  // the unit radios take effect at the next calculation
    }
}

void InductorsModel::selectionChanged(int id) {
    if (id == kVariant) variantChanged();
    if (id == kCores) coreChosen();
    if (id == kMaterials) materialChosen();
}

// Repeats the loading for the entry already selected, which restores table values that were
// overtyped since.
void InductorsModel::doubleClicked(int id) {
    if (id == kCores) coreChosen();
    if (id == kMaterials) materialChosen();
}

bool InductorsModel::readFields() { return exchange_.read(form_, host_); }

void InductorsModel::writeFields() { exchange_.write(form_); }

PathMode InductorsModel::pathOf(int index) {
    // An index other than 0 or 1 counts as KnownAl, so the result is always a valid row of
    // pathStates().
    return index == 0 ? PathMode::PathLength : index == 1 ? PathMode::MeanDiameter : PathMode::KnownAl;
}

SectionMode InductorsModel::sectionOf(int index) {
    return index == 0 ? SectionMode::WidthThickness : index == 1 ? SectionMode::Diameter : SectionMode::Area;
}

void InductorsModel::applyVariantStates() { variantStates().apply(form_, variant_); }

void InductorsModel::applyPathStates() {
    pathStates().apply(form_, static_cast<int>(pathOf(pathMode_)));
    // The section row depends on the path mode as well, so a path change has to refresh it too.
    applySectionStates();
}

void InductorsModel::applySectionStates() {
    const int row = pathOf(pathMode_) == PathMode::KnownAl ? kNoSectionRow : static_cast<int>(sectionOf(sectionMode_));
    sectionStates().apply(form_, row);
}

void InductorsModel::variantChanged() {
    // Taken before the read, because the combo is part of the exchange and the read stores the new
    // row in variant_.
    const int held = variant_;
    if (!readFields()) {
        // A refused read leaves the variant in force, and the combo shows it.
        variant_ = held;
        form_.setSelection(kVariant, held);
        return;
    }
    if (variant_ != held) {
        // The stored text is reset along with the field; otherwise the next writeFields() would
        // bring back the number of the former variant.
        airResult_ = cap::kNoResult;
        markStale(form_, {kAirResult});
    }
    applyVariantStates();
}

void InductorsModel::calculateAirCore() {
    if (!readFields()) return;
    const AirCoreVariant* variant = rowAt(kAirCoreVariants, variant_);
    if (!variant) return;
    const double k = airCoreLengths().multiplier(airUnit_);
    const double n = airTurns_;
    // Entered numbers become metres: with cm chosen k is 0.01, and a 5 in P0 gives a = 0.05.
    // Parameters the variant does not use are scaled too but not passed on.
    const double a = p_[0] * k, b = p_[1] * k, c = p_[2] * k, d = p_[3] * k;
    double henries = 0;
    switch (variant_) {
        // The flat spiral takes the diameters as entered and k separately, so a and b, already
        // scaled, must not be used here.
        case 0: henries = flatSpiral(n, p_[0], p_[1], k); break;
        case 1: henries = flatSquare(n, a, b, c, d); break;
        case 2: henries = singleLayerRound(n, a, b); break;
        case 3: henries = multiLayerRound(n, a, b, c); break;
        case 4: henries = singleLayerRectangular(n, a, b, c); break;
        case 5: henries = multiLayerRectangular(n, a, b, c, d); break;
        case 6: henries = toroidRound(n, a, b); break;
        default: henries = toroidRectangular(n, a, b, c); break;
    }
    airResult_ = airCoreText(henries);
    writeFields();
}

bool InductorsModel::readKeepingModes() {
    // The radios belong to the exchange, so a read can overwrite both modes before it is refused;
    // the copies allow going back.
    const int heldPath = pathMode_, heldSection = sectionMode_;
    if (readFields()) return true;
    // A refused read leaves the modes in force, and the radios show them.
    pathMode_ = heldPath;
    sectionMode_ = heldSection;
    form_.setRadioIndex(kPathRadios, heldPath);
    form_.setRadioIndex(kSectionRadios, heldSection);
    return false;
}

void InductorsModel::markCoredResultsStale() {
    inductanceText_ = cap::kNoResult;
    imaxText_ = cap::kNoResult;
    markStale(form_, {kCoreInductance, kImax});
}

void InductorsModel::setPathMode(int mode) {
    // Saved before the read, which may already store the newly checked radio in pathMode_.
    // Comparing after the read could miss the change.
    const int held = pathMode_;
    if (!readKeepingModes()) return;
    pathMode_ = mode;
    if (mode != held) markCoredResultsStale();
    // Needs the new pathMode_, as Q0 switches between a length and an Al. The number typed in Q0
    // is not converted.
    updateCatalogue();
    applyPathStates();
}

void InductorsModel::setSectionMode(int mode) {
    const int held = sectionMode_;
    if (!readKeepingModes()) return;
    sectionMode_ = mode;
    // With a known Al the cross-section takes no part in the results.
    if (mode != held && pathOf(pathMode_) != PathMode::KnownAl) markCoredResultsStale();
    // Q1 changes between a length and an area here, so the catalogue follows before the labels do.
    updateCatalogue();
    applySectionStates();
}

void InductorsModel::calculateCored() {
    if (!readFields()) return;
    CoredInput in;
    in.path = pathOf(pathMode_);
    in.section = sectionOf(sectionMode_);
    // The lengths go in as entered, with k beside them, unlike most air-core cases, where they are
    // scaled first.
    in.k = coredLengths().multiplier(coreUnit_);
    in.mu = mu_;
    in.bmaxMilliTesla = bmax_;
    in.turns = coreTurns_;
    in.gap = gap_;
    in.q0 = q_[0];
    in.q1 = q_[1];
    in.q2 = q_[2];
    const CoredResult result = coredCoil(in);
    inductanceText_ = coredInductanceText(result.inductance);
    imaxText_ = imaxText(result.imax);
    writeFields();
}

void InductorsModel::coreChosen() {
    const StandardCore* core = rowAt(kStandardCores, form_.selection(kCores));
    if (!core) return;
    const int heldPath = pathMode_, heldSection = sectionMode_;
    // The read brings typed values such as the turns and the gap into the members; without it the
    // writeFields() below would overwrite them with older ones.
    if (!readFields()) return;
    // The core data are in millimetres: the unit switches to them, and the
    // gap's number is converted so that the gap keeps its length.
    if (coreUnit_ != kMillimetres) {
        // Has to precede the change of coreUnit_, which tells the unit the gap was entered in. A
        // gap of 0.1 cm becomes 0.001 m and then 1 mm.
        gap_ = coredLengths().fromSI(coredLengths().toSI(gap_, coreUnit_), kMillimetres);
        coreUnit_ = kMillimetres;
    }
    // The table gives a path length and an area, so the modes are set to PathLength and Area to
    // match q_[0] and q_[1].
    pathMode_ = 0;
    sectionMode_ = 2;
    q_[0] = core->Lm;
    q_[1] = core->S;
    if (pathMode_ != heldPath || sectionMode_ != heldSection) markCoredResultsStale();
    // The units are renewed before the numbers are written, and writeFields() also moves the mode
    // and unit radios, which are part of the exchange.
    updateCatalogue();
    writeFields();
    applyPathStates();
}

void InductorsModel::materialChosen() {
    const CoreMaterial* material = rowAt(kCoreMaterials, form_.selection(kMaterials));
    if (!material) return;
    // Reading first keeps what was typed in the other fields, since writeFields() writes them all
    // back. No mode changes, so catalogue and states stay as they are.
    if (!readFields()) return;
    mu_ = material->Mu;
    bmax_ = material->Bmax;
    writeFields();
}

}  // namespace qv::coils
