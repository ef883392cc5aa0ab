/*
 * Drives the tab: it ties the form's controls to member variables, reacts to control ids and turns
 * typed dimensions into result texts. A calculation reads the whole page into the members,
 * converts the lengths to metres, calls the formula for the selected index and writes the page
 * back. Choosing a radio applies a state table and drops a result that belonged to another choice.
 * Both sections share one unit index, so it affects both calculations.
 */
#include "coils/cand_l_model.h"

#include "coils/cand_l_formulas.h"
#include "coils/cand_l_ids.h"
#include "coils/cand_l_shapes.h"
#include "core/translation.h"

namespace qv::coils {

using namespace cand_l_ids;

// The items stand in the order of kLengthUnitRadios, because lengthUnit_ is used as an index into
// both. With index 0, a typed 25 becomes 0.025 m.
const UnitScale& lengthUnits() {
    static const UnitScale scale = UnitScale::items(
        {UnitItem::times(QV_TR("мм"), 0.001), UnitItem::times(QV_TR("см"), 0.01), UnitItem::times(QV_TR("м"), 1)});
    return scale;
}

namespace {

// The dimension fields in the unit of the shared radios; the capacitance in
// the picofarads of its label.
FieldCatalogue makeCatalogue() {
    // Same order and same powers of ten as lengthUnits(); a change to one list has to be made in
    // the other and in kLengthUnitRadios.
    const std::vector<DisplayUnit> lengths = {DisplayUnit::decimal(Quantity::Length, QV_TR("мм"), -3),
                                              DisplayUnit::decimal(Quantity::Length, QV_TR("см"), -2),
                                              DisplayUnit::decimal(Quantity::Length, QV_TR("м"), 0)};
    FieldCatalogue catalogue;
    for (int id : kCapacitanceFields) catalogue.selected(id, kLengthUnitRadios, lengths);
    catalogue.plain(kPermittivity).fixed(kCapResult, DisplayUnit::decimal(Quantity::Capacitance, "pF", -12));
    for (int id : kInductanceFields) catalogue.selected(id, kLengthUnitRadios, lengths);
    return catalogue;
}

}  // namespace

// The bindings are made in the body, after the members they refer to have their starting values. A
// calculation relies on them: read fills these members and write shows them, so a new field needs
// both a member and a binding here.
CandLModel::CandLModel(PageHost& host) : host_(host), catalogue_(makeCatalogue()) {
    exchange_.useCatalogue(catalogue_);
    exchange_.radio(kCapacitanceRadios, arrangement_);
    for (size_t i = 0; i < capDims_.size(); ++i) exchange_.number(kCapacitanceFields[i], capDims_[i]);
    exchange_.number(kPermittivity, permittivity_)
        .text(kCapResult, capResult_)
        .unit(kLengthUnitRadios, lengthUnit_)
        .radio(kInductanceRadios, shape_);
    for (size_t i = 0; i < indDims_.size(); ++i) exchange_.number(kInductanceFields[i], indDims_[i]);
    exchange_.text(kIndNote, note_).text(kIndResult, indResult_);
}

// On a new model both indexes are already 0, so the two select calls only apply the first state of
// each section and leave the "--" results alone.
void CandLModel::initDialog() {
    form_.setReadOnly(kCapResult, true);
    form_.setReadOnly(kIndResult, true);
    for (int i = 0; i < kArrangementCount; ++i) form_[capacitancePictureControl(i)].image = kCapacitanceRows[i].picture;
    for (int i = 0; i < kShapeCount; ++i) form_[inductancePictureControl(i)].image = kInductanceRows[i].picture;
    exchange_.write(form_);
    selectArrangement(0);
    selectShape(0);
}

void CandLModel::command(int id) {
    switch (id) {
        case kCapCalculate: calculateCapacitance(); return;
        case kIndCalculate: calculateInductance(); return;
        case kCapFormulas: host_.showFormulas(kCapFormulasDialog); return;
        case kIndFormulas: host_.showFormulas(kIndFormulasDialog); return;
        default: break;
    }
    // Ids outside the switch are looked up in the radio lists, and the position found is the
    // index. An id in neither list does nothing.
    for (int i = 0; i < kArrangementCount; ++i)
        if (id == kCapacitanceRadios[static_cast<size_t>(i)]) return selectArrangement(i);
    for (int i = 0; i < kShapeCount; ++i)
        if (id == kInductanceRadios[static_cast<size_t>(i)]) return selectShape(i);
}

void CandLModel::selectArrangement(int index) {
    // Compared before arrangement_ is updated, so choosing the same radio again keeps a result
    // that still fits.
    if (index != arrangement_) {
        capResult_ = cand_l_messages::kNoResult;
        markStale(form_, {kCapResult});
    }
    arrangement_ = index;
    capacitanceStates().apply(form_, index);
}

void CandLModel::selectShape(int index) {
    if (index != shape_) {
        // The note speaks of the formula of the shape it was computed for.
        indResult_ = cand_l_messages::kNoResult;
        markStale(form_, {kIndResult});
        // markStale is given only the result control, so the note is cleared in the member and in
        // the form separately.
        note_.clear();
        form_.setText(kIndNote, note_);
    }
    shape_ = index;
    inductanceStates().apply(form_, index);
}

void CandLModel::calculateCapacitance() {
    // The exchange holds the fields of both sections, so a failed read of either one stops here
    // and leaves the shown result as it was.
    if (!exchange_.read(form_, host_)) return;
    std::array<double, 3> metres{};
    for (size_t i = 0; i < metres.size(); ++i) metres[i] = lengthUnits().toSI(capDims_[i], lengthUnit_);
    // A radio group with no button checked computes nothing.
    std::optional<double> farads;
    if (arrangement_ >= 0 && arrangement_ < kArrangementCount)
        farads = capacitance(static_cast<Arrangement>(arrangement_), metres, permittivity_);
    capResult_ = capacitanceText(farads);
    exchange_.write(form_);
}

void CandLModel::calculateInductance() {
    if (!exchange_.read(form_, host_)) return;
    // Unlike the capacitance side, an index outside the shapes returns before anything is written,
    // so the earlier result stays on show.
    if (shape_ < 0 || shape_ >= kShapeCount) return;
    std::array<double, 4> metres{};
    for (size_t i = 0; i < metres.size(); ++i) metres[i] = lengthUnits().toSI(indDims_[i], lengthUnit_);
    const InductanceResult result = inductance(static_cast<Shape>(shape_), metres);
    // A message does not end the calculation: the result text is still formed from henries and
    // written below.
    if (result.message) host_.message(result.message);
    if (result.note) note_ = *result.note;
    indResult_ = inductanceText(result.henries);
    exchange_.write(form_);
}

}  // namespace qv::coils
