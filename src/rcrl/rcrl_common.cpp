/*
 * Keeps one tab's values and runs its actions. Mode changes, calculations and sweeps start with
 * readFields and stop if it fails; calculations then store their results in members and end with
 * writeFields. Values are held in the units shown on the page, and kR_, kX_ and kF_ turn them into
 * base units, so the multipliers must be refreshed whenever the unit indices may have changed. A
 * second thread runs through stale_: a change of mode marks results that no longer belong to it,
 * and a successful calculation clears those marks before the fields are written.
 */
#include "rcrl/rcrl_common.h"

#include "core/state_table.h"
#include "core/text_format.h"
#include "core/translation.h"
#include "core/unit_selector.h"
#include "core/angles.h"

namespace qv::rcrl {

namespace {

const char* const kFrequencySuffixes[] = {"(Hz)", "(kHz)", "(MHz)"};
const char* const kPhaseSuffixes[] = {"(Rad)", "(Grad)"};

template <size_t N>
const char* suffixAt(const char* const (&suffixes)[N], int index) {
    // An index outside the table gives an empty suffix. sweepRow relies on this, passing -1 to
    // leave the frequency without a unit.
    if (index < 0 || static_cast<size_t>(index) >= N) return "";
    return suffixes[static_cast<size_t>(index)];
}

// A sweep row: the frequency in the page's unit and the response there, its phase in radians.
struct SweepPoint {
    double x = 0;
    PointResponse response;
};

// The order here must stay that of RcRlGraphValue, whose constants index these columns: 0
// frequency, 1 magnitude, 2 phase. The header, the file rows and the graph values are all made
// from this table, so a column changed here changes in all three.
const SweepColumns<SweepPoint>& sweepColumns() {
    static const SweepColumns<SweepPoint> columns = {
        {"Freq", ColumnUnit::Frequency, true, "%.6g", [](const SweepPoint& p) { return p.x; }},
        {"Uout(%)", ColumnUnit::None, false, "%.6g", [](const SweepPoint& p) { return p.response.magnitude; }},
        {"Phase", ColumnUnit::Phase, true, "%.6g", [](const SweepPoint& p) { return p.response.phase; }},
    };
    return columns;
}

SweepFileUnits fileUnits(int frequencyUnit, int phaseUnit) {
    SweepFileUnits units;
    units.frequencySuffix = suffixAt(kFrequencySuffixes, frequencyUnit);
    units.phaseSuffix = suffixAt(kPhaseSuffixes, phaseUnit);
    units.phaseUnit = phaseUnit;
    return units;
}

}  // namespace

// Picks the largest unit in which the value is at least 1: 0.0022 s gives 2.2 with "мсек". The
// unit is chosen before rounding, so 0.99999 s reads 1000 "мсек", not 1 "сек". Zero and negative
// values fall through to the last line.
std::string timeConstantText(double seconds) {
    if (seconds >= 1) return withUnit(format("%1.4g", seconds), QV_TR("сек"));
    if (seconds >= 0.001) return withUnit(format("%1.4g", seconds * 1e3), QV_TR("мсек"));
    if (seconds >= 1e-6) return withUnit(format("%1.4g", seconds * 1e6), QV_TR("мксек"));
    return withUnit(format("%1.4g", seconds * 1e9), QV_TR("нсек"));
}

const UnitScale& resistanceScale() {
    static const UnitScale scale = UnitScale::powersOf1000({QV_TR("Om"), QV_TR("кOm"), QV_TR("МOm")}, 0);
    return scale;
}

const UnitScale& frequencyScale() {
    static const UnitScale scale = UnitScale::powersOf1000({"Hz", "kHz", "MHz"}, 0);
    return scale;
}

// The symbols are taken from the scale's captions, so the radios and the units beside the fields
// cannot drift apart. As a local static it is built on the first call, after the scale it needs.
const std::vector<DisplayUnit>& resistanceUnits() {
    static const std::vector<DisplayUnit> units = unitSeries(Quantity::Resistance, resistanceScale().captions(), 0);
    return units;
}

const std::vector<DisplayUnit>& frequencyUnits() {
    static const std::vector<DisplayUnit> units = unitSeries(Quantity::Frequency, frequencyScale().captions(), 0);
    return units;
}

// The order must match kPhaseSuffixes, since one index selects from both: 0 is radians, 1 is
// degrees.
const std::vector<DisplayUnit>& phaseUnits() {
    static const std::vector<DisplayUnit> units = {DisplayUnit::scaled(Quantity::Angle, QV_TR("Rad"), 1),
                                                   DisplayUnit::scaled(Quantity::Angle, QV_TR("Grad"), kRadiansPerDegree)};
    return units;
}

std::string sweepHeader(int frequencyUnit, int phaseUnit) {
    return sweepColumnsHeader(sweepColumns(), fileUnits(frequencyUnit, phaseUnit));
}

// The last 0 fills the reactance, which no sweep column reads.
std::string sweepRow(double frequency, double magnitude, double phase) {
    // The phase is given as it is shown: no unit converts it.
    return sweepColumnsRow(sweepColumns(), SweepPoint{frequency, {magnitude, phase, 0}}, fileUnits(-1, kPhaseRadians));
}

double phaseShown(double radians, bool degrees) { return degrees ? radiansToDegrees(radians) : radians; }

// The circuit is kept by reference and must outlive the model. The transient calculator is owned
// here and must not be null, as it is used without a test from the constructor on.
RcRlModel::RcRlModel(PageHost& host, const RcRlCircuit& circuit, std::unique_ptr<TransientCalculator> transient)
    : host_(host),
      circuit_(circuit),
      transient_(std::move(transient)),
      fLabel_(circuit.fLabels.empty() ? "" : circuit.fLabels.front()),
      unitR_(circuit.unitR),
      unitX_(circuit.unitX),
      unitF_(circuit.unitF) {
    const RcRlIds& ids = circuit_.ids;
    // The calls set the order in which the fields are read. The modes come first, which is why
    // readFields has to save them before it starts.
    exchange_.radio(ids.variants, variant_)
        .radio(ids.unknowns, unknown_)
        .number(ids.x, x_)
        .number(ids.f, f_)
        .number(ids.r, r_)
        .text(ids.fLabel, fLabel_)
        .unit(ids.xUnit, unitX_)
        .unit(ids.fUnit, unitF_)
        .unit(ids.phaseUnit, phaseUnit_)
        .unit(ids.rUnit, unitR_)
        .number(ids.pointFrequency, pointFrequency_)
        // The point results are read-only: one that came out not finite
        // ("inf") must not refuse every later read, so they read as the page
        // writes them, without a message.
        .formatted(ids.pointMagnitude, magnitude_, "%1.4g")
        .formatted(ids.pointPhase, phase_, "%1.4g")
        .number(ids.start, start_)
        .number(ids.end, end_)
        .integerInRange(ids.points, points_, kMinPoints, kMaxPoints)
        .radio(ids.scale, scale_)
        .formatted(ids.pointReactance, reactance_, "%1.4g");
    transient_->addFields(exchange_);
    exchange_.text(ids.timeConstant, timeConstant_);

    // Every number the tab shows in a unit has that unit beside it: the unit
    // radios stand apart from the fields they set.
    catalogue_.selected({ids.r, ids.pointReactance}, ids.rUnit, resistanceUnits(), true)
        .selected({ids.f, ids.pointFrequency, ids.start, ids.end}, ids.fUnit, frequencyUnits(), true)
        .selected(ids.pointPhase, ids.phaseUnit, phaseUnits(), true)
        .plain(ids.pointMagnitude)
        .plain(ids.points);
    // A circuit without catalogue units leaves X without a unit entry, and the transient
    // calculator then gets an empty list for it.
    if (circuit_.xUnits) catalogue_.selected(ids.x, ids.xUnit, *circuit_.xUnits, true);
    transient_->addCatalogue(catalogue_, ids.rUnit, resistanceUnits(), ids.xUnit,
                             circuit_.xUnits ? *circuit_.xUnits : std::vector<DisplayUnit>{});
    exchange_.useCatalogue(catalogue_);
    // The unit indices start from the circuit's values, while the multipliers start at 1. Without
    // this call the two would disagree until the first read or write.
    updateMultipliers();
}

void RcRlModel::initDialog() {
    const RcRlIds& ids = circuit_.ids;
    for (int id : {ids.timeConstant, ids.pointMagnitude, ids.pointPhase, ids.pointReactance})
        form_.setReadOnly(id, true);
    transient_->initDialog(form_);
    // The fields must hold text before the two calls below, because both begin by reading the
    // form. They pick the modes already in force, so they mark nothing stale, yet they set the
    // picture, the frequency caption and the read-only field.
    writeFields();
    selectVariant(0);
    chooseUnknown(static_cast<int>(Unknown::F));
}

// The first match ends the search, and an id that matches nothing is ignored. The unit radios have
// no branch of their own: a new unit takes effect at the next read, which leaves the numbers as
// typed and changes what they mean.
void RcRlModel::command(int id) {
    const RcRlIds& ids = circuit_.ids;
    for (size_t i = 0; i < ids.variants.size(); ++i)
        if (ids.variants[i] == id) return selectVariant(static_cast<int>(i));
    for (size_t i = 0; i < ids.unknowns.size(); ++i)
        if (ids.unknowns[i] == id) return chooseUnknown(static_cast<int>(i));
    if (transient_->isTypeControl(id)) return updateTransientType();
    if (id == transient_->calculateButton()) return calculateTransient();
    if (id == ids.calculate) return calculateCharacteristic();
    if (id == ids.pointCalculate) return calculatePoint();
    if (id == ids.showGraph) return showGraph();
    if (id == ids.createFile) return createFile();
    if (id == ids.formulas) return host_.showFormulas(circuit_.formulasDialog);
}

void RcRlModel::selectionChanged(int id) {
    if (transient_->isTypeControl(id)) updateTransientType();
}

bool RcRlModel::readFields() {
    // The variant and the unknown are read first, so a failed read would
    // leave them changed behind the picture and the read-only field: the
    // modes in force are kept, and their radios show them again.
    const int variant = variant_, unknown = unknown_;
    const int transientType = transient_->type(), transientMode = transient_->mode();
    // On failure the modes are rolled back and their controls reset, but the numbers are not
    // restored. Callers must therefore leave at once on false and compute nothing from the
    // members.
    if (!exchange_.read(form_, host_)) {
        variant_ = variant;
        unknown_ = unknown;
        transient_->keepMode(transientType, transientMode);
        form_.setRadioIndex(circuit_.ids.variants, variant_);
        form_.setRadioIndex(circuit_.ids.unknowns, unknown_);
        transient_->showModeInForce(form_);
        return false;
    }
    // The multipliers come first because the calculator takes over R and X with them. In the other
    // order a unit changed since the last read would be applied with its old factor.
    updateMultipliers();
    transient_->takeShown(kR_, kX_);
    return true;
}

void RcRlModel::writeFields() {
    // The calculator's shown values and the time constant both use the multipliers, and both must
    // be ready before exchange_ writes the form.
    updateMultipliers();
    transient_->makeShown(kR_, kX_);
    timeConstant_ = timeConstantText(circuit_.timeConstant(r_, x_, kR_, kX_));
    exchange_.write(form_);
    // These six show four significant digits; the next read takes them rounded.
    const RcRlIds& ids = circuit_.ids;
    const std::pair<int, double> rounded[] = {{ids.r, r_},
                                              {ids.x, x_},
                                              {ids.f, f_},
                                              {ids.pointMagnitude, magnitude_},
                                              {ids.pointPhase, phase_},
                                              {ids.pointReactance, reactance_}};
    for (const auto& [id, value] : rounded) form_.setText(id, format("%1.4g", value));
    // The marks are put back last, after the plain texts have been written over the fields.
    stale_.show(form_);
}

// xScale is required here, unlike xUnits, which may be null.
void RcRlModel::updateMultipliers() {
    kR_ = resistanceScale().multiplier(unitR_);
    kX_ = circuit_.xScale->multiplier(unitX_);
    kF_ = frequencyScale().multiplier(unitF_);
}

void RcRlModel::selectVariant(int variant) {
    // Taken before the read, because the form's radio may already show the new variant and
    // readFields would copy it into variant_. A comparison made afterwards would then find no
    // change and leave old results unmarked.
    const int before = variant_;
    if (!readFields()) return;
    const RcRlIds& ids = circuit_.ids;
    variant_ = variant;
    // |XC| or |XL| does not depend on the network; |U1| and its phase do.
    if (variant_ != before) stale_.add(form_, {ids.pointMagnitude, ids.pointPhase});
    form_.setRadioIndex(ids.variants, variant_);
    StateTable::oneOf(ids.pictures, ControlProperty::Visible, true).apply(form_, variant_);
    // The caption list may be shorter than the list of variants; the label then keeps its previous
    // text.
    if (variant_ >= 0 && static_cast<size_t>(variant_) < circuit_.fLabels.size())
        ControlState(ids.fLabel).caption(circuit_.fLabels[static_cast<size_t>(variant_)]).applyTo(form_);
}

void RcRlModel::chooseUnknown(int unknown) {
    // Saved before the read for the same reason as in selectVariant.
    const int before = unknown_;
    if (!readFields()) return;
    const RcRlIds& ids = circuit_.ids;
    unknown_ = unknown;
    form_.setRadioIndex(ids.unknowns, unknown_);
    // The ids stand in the order of Unknown, so the index makes exactly the computed field
    // read-only and leaves the other two open for input.
    StateTable::oneOf({ids.r, ids.x, ids.f}, ControlProperty::ReadOnly, true).apply(form_, unknown_);
    // Choosing the same unknown again must not mark a result that is still valid.
    if (unknown_ == before) return;
    const std::pair<int, double> values[] = {{ids.r, r_}, {ids.x, x_}, {ids.f, f_}};
    // The new unknown is marked stale until it is computed, and the other two become inputs. Going
    // from F to R marks R, while X and F are shown as plain values with four significant digits,
    // even if F was marked before.
    for (int i = 0; i < 3; ++i) {
        const auto& [id, value] = values[i];
        if (i == unknown_)
            stale_.add(form_, {id});
        else
            stale_.showAsInput(form_, id, format("%1.4g", value));
    }
}

void RcRlModel::calculateCharacteristic() {
    if (!readFields()) return;
    // With an index outside the three unknowns nothing is computed, but the fields are still
    // rewritten and the time constant refreshed.
    if (unknown_ >= 0 && unknown_ <= static_cast<int>(Unknown::F)) {
        const Unknown unknown = static_cast<Unknown>(unknown_);
        // Values go in with their multipliers and the answer comes back in the unknown's display
        // unit, so it is stored below without scaling.
        const std::optional<double> value = circuit_.characteristic(unknown, {r_, x_, f_, kR_, kX_, kF_});
        if (!value) {
            host_.message(sweep_messages::kInputParams);
            return;
        }
        switch (unknown) {
            case Unknown::R: r_ = *value; stale_.computed({circuit_.ids.r}); break;
            case Unknown::X: x_ = *value; stale_.computed({circuit_.ids.x}); break;
            case Unknown::F: f_ = *value; stale_.computed({circuit_.ids.f}); break;
        }
    }
    writeFields();
}

// Scales to base units here, so callers pass the frequency as the page shows it: 5 with "kHz"
// selected becomes 5000 Hz. Sweeps pass false for inPhaseUnit because their columns apply the
// phase unit themselves; degrees from here would be converted twice.
PointResponse RcRlModel::responseAt(double frequencyShown, bool inPhaseUnit) const {
    return circuit_.point(frequencyShown * kF_, r_ * kR_, x_ * kX_, variant_, inPhaseUnit && phaseUnit_ == kPhaseDegrees);
}

SweepFileUnits RcRlModel::sweepFileUnits() const { return fileUnits(unitF_, phaseUnit_); }

void RcRlModel::calculatePoint() {
    if (!readFields()) return;
    // Written as a negated "all above 0" so that a value that is not a number is refused too;
    // testing each for <= 0 would let it through.
    if (!(pointFrequency_ > 0 && x_ > 0 && r_ > 0)) {
        host_.message(sweep_messages::kInputParams);
        return;
    }
    const PointResponse p = responseAt(pointFrequency_);
    magnitude_ = p.magnitude;
    phase_ = p.phase;
    // The reactance arrives in ohms and is shown in the unit of R: 1500 ohms with "кOm" selected
    // gives 1.5.
    reactance_ = p.reactance / kR_;
    stale_.computed({circuit_.ids.pointMagnitude, circuit_.ids.pointPhase, circuit_.ids.pointReactance});
    writeFields();
}

std::optional<Sweep> RcRlModel::checkedSweep() {
    if (!readFields()) return std::nullopt;
    // A start above 0 is needed for logarithmic steps and is asked of linear ones as well. The
    // upper limit on the points is set where the field is registered, so it is not repeated here.
    if (!(start_ > 0 && end_ > 0 && start_ < end_ && r_ > 0 && x_ > 0 && points_ >= kMinPoints)) {
        host_.message(sweep_messages::kInputParams);
        return std::nullopt;
    }
    return Sweep{start_, end_, points_, scale_ == 1};
}

std::string RcRlModel::frequencyUnitWord() const {
    const std::vector<std::string>& words = frequencyScale().captions();
    return unitF_ >= 0 && static_cast<size_t>(unitF_) < words.size() ? words[static_cast<size_t>(unitF_)] : "";
}

// The x values stay in the page's frequency unit, whose name is passed along for the graph, and
// responseAt scales each of them. If no request can be built, nothing is shown.
void RcRlModel::showGraph() {
    const std::optional<Sweep> sweep = checkedSweep();
    if (!sweep) return;
    const GraphChoice& choice = graphChoiceAt(circuit_.graphs, scale_);
    std::optional<GraphRequest> request =
        buildGraph(choice, *sweep, phaseUnit_, frequencyUnitWord(), [this](double x) {
            return std::optional<GraphValues>(sweepColumnsGraphValues(sweepColumns(), SweepPoint{x, responseAt(x, false)}));
        });
    if (request) host_.showGraph(*request);
}

// The sweep is checked before the file name is asked for, so nobody picks a file for a range that
// is then refused. Cancelling the dialog ends quietly, and so does a successful write.
void RcRlModel::createFile() {
    const std::optional<Sweep> sweep = checkedSweep();
    if (!sweep) return;
    const std::optional<std::string> path = host_.askSaveFileName(SaveFileRequest{});
    if (!path) return;
    const SweepWriteResult result =
        writeSweepFile(*path, sweepHeader(unitF_, phaseUnit_), *sweep, circuit_.fileRows, [this](double x) {
            return sweepColumnsRow(sweepColumns(), SweepPoint{x, responseAt(x, false)}, sweepFileUnits());
        });
    if (result == SweepWriteResult::CannotOpen) host_.message(sweep_messages::kCannotOpen);
    if (result == SweepWriteResult::CannotWrite) host_.message(sweep_messages::kCannotWrite);
}

void RcRlModel::updateTransientType() {
    // Saved before the read, which takes the newly chosen type and mode from the form.
    const int type = transient_->type(), mode = transient_->mode();
    if (!readFields()) return;
    transient_->applyType(form_);
    if (type == transient_->type() && mode == transient_->mode()) return;
    // Outputs of the new type have not been computed yet and are marked. Its inputs may have been
    // outputs before, so they are shown again as ordinary values.
    stale_.add(form_, transient_->fieldsUsedAs(FieldUse::Out));
    for (int id : transient_->fieldsUsedAs(FieldUse::In)) stale_.showAsInput(form_, id, transient_->shownText(id, kR_, kX_));
}

void RcRlModel::calculateTransient() {
    if (!readFields()) return;
    const std::string message = transient_->calculate();
    // An empty message means success. On failure neither the fields nor the marks are touched, so
    // earlier results stay as they were shown.
    if (!message.empty()) {
        host_.message(message);
        return;
    }
    stale_.computed(transient_->fieldsUsedAs(FieldUse::Out));
    writeFields();
}

}  // namespace qv::rcrl
