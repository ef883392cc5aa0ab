/*
 * Drives the three calculators of the tab through a form of texts. A calculation reads the texts
 * into the member values, lets the shape functions refuse or compute, and writes the values back.
 * A new combo selection switches which fields are read-only and marks the results stale, while a
 * check box click reinterprets the texts already there. The rectangle and the square share the
 * same controls, so square_ selects the exchange, the labels, the items and the read-only rule
 * together, and these have to change as one.
 */
#include "geometry/geometry_model.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/table_items.h"
#include "core/unit_selector.h"
#include "core/angles.h"

namespace qv::geometry {

using namespace geometry_ids;
namespace captions = geometry_captions;
namespace {

// Per combo item a mask over the task's fields, bit i set = field i read-only.
// Circle: only the given quantity is typed.
const std::vector<int> kCircleFields = {kRadius, kDiameter, kCircumference, kCircleArea, kSphereSurface, kSphereVolume};
// 62 is 111110 in binary: only bit 0 is clear, so item 0 leaves the radius open for typing and
// locks the other five.
const std::vector<unsigned> kCircleMasks = {62, 61, 59, 55, 47, 31};
// Polar, fields X, Y, R, F: the two the mode gives are typed.
const std::vector<int> kPolarFields = {kX, kY, kPolarR, kPolarF};
// 10 is 1010 in binary: bits 1 and 3 lock Y and F, which leaves X and R typed for the item "R,X
// --> F,Y(+/-)".
const std::vector<unsigned> kPolarMasks = {12, 3, 10, 9, 6, 5};
// Rectangle, fields side 1, side 2, diagonal, angle, perimeter, area: the
// two quantities the item names are typed.
const std::vector<unsigned> kRectangleMasks = {60, 58, 54, 46, 30, 51, 43, 27, 39, 23};
// Square, fields side, diagonal, perimeter, area: the given one is typed.
const std::vector<int> kSquareFields = {kRectField1, kRectField2, kRectField3, kRectField4};
// 13 is 1101 in binary: bit 1 is clear, so item 1 leaves the diagonal typed.
const std::vector<unsigned> kSquareMasks = {14, 13, 11, 7};

// The combo's selected item when it is one of count, otherwise -1.
int selectedItem(const Form& form, int id, int count) {
    // The callers cast the result to an enum, so a number outside the items must be stopped here.
    const int item = form.selection(id);
    return item >= 0 && item < count ? item : -1;
}

}  // namespace

// The starting values form consistent solutions of each task: a circle of radius 1, the point (1,
// 1) and a unit square as the rectangle. They match item 0 of each combo, so the first display
// needs no calculation.
GeometryModel::GeometryModel(PageHost& host)
    : host_(host),
      circleRule_{kCircleFields, StateTable::fromMasks(kCircleFields, kCircleMasks, ControlProperty::ReadOnly)},
      polarRule_{kPolarFields, StateTable::fromMasks(kPolarFields, kPolarMasks, ControlProperty::ReadOnly)},
      rectangleRule_{{kRectFields.begin(), kRectFields.end()},
                     StateTable::fromMasks({kRectFields.begin(), kRectFields.end()}, kRectangleMasks,
                                           ControlProperty::ReadOnly)},
      squareRule_{kSquareFields, StateTable::fromMasks(kSquareFields, kSquareMasks, ControlProperty::ReadOnly)} {
    circle_.radius = 1;
    circle_.diameter = 2;
    circle_.circumference = 2 * kPi;
    circle_.area = kPi;
    circle_.surface = 4 * kPi;
    circle_.volume = 4 * kPi / 3;
    // X, Y, R and F in that order: the point (1, 1) lies at distance sqrt(2) and 45 degrees.
    polar_ = {1, 1, std::sqrt(2.0), 45};
    rectangle_.side1 = 1;
    rectangle_.side2 = 1;
    rectangle_.diagonal = std::sqrt(2.0) * rectangle_.side1;
    rectangle_.angle = 45;
    rectangle_.perimeter = 4;
    rectangle_.area = 1;

    // Every value is a plain number: any consistent length unit, degrees or radians.
    for (int id : {kRadius, kDiameter, kCircumference, kCircleArea, kSphereSurface, kSphereVolume, kX, kY, kPolarR,
                   kPolarF})
        catalogue_.plain(id);
    // The square layout reuses four of these ids, so they are registered once for both layouts.
    for (int id : kRectFields) catalogue_.plain(id);
    common_.useCatalogue(catalogue_);
    rectangleLayout_.useCatalogue(catalogue_);
    squareLayout_.useCatalogue(catalogue_);

    // The check boxes come first: they decide how the numbers are read.
    common_.check(kPolarRadians, polarRadians_)
        .check(kSquare, square_)
        .check(kRectRadians, rectangleRadians_)
        .formatted(kRadius, circle_.radius, kFieldFormat)
        .formatted(kDiameter, circle_.diameter, kFieldFormat)
        .formatted(kCircumference, circle_.circumference, kFieldFormat)
        .formatted(kCircleArea, circle_.area, kFieldFormat)
        .formatted(kSphereSurface, circle_.surface, kFieldFormat)
        .formatted(kSphereVolume, circle_.volume, kFieldFormat)
        .formatted(kX, polar_.x, kFieldFormat)
        .formatted(kY, polar_.y, kFieldFormat)
        .formatted(kPolarR, polar_.r, kFieldFormat)
        .formatted(kPolarF, polarAngleShown_, kFieldFormat);
    // Both layouts bind the same controls to different members: field 2 is side 2 here but the
    // diagonal in the square. Only the layout chosen by square_ may be read or written at a time.
    rectangleLayout_.formatted(kRectField1, rectangle_.side1, kFieldFormat)
        .formatted(kRectField2, rectangle_.side2, kFieldFormat)
        .formatted(kRectField3, rectangle_.diagonal, kFieldFormat)
        .formatted(kRectField4, rectangle_.angle, kFieldFormat)
        .formatted(kRectField5, rectangle_.perimeter, kFieldFormat)
        .formatted(kRectField6, rectangle_.area, kFieldFormat);
    squareLayout_.formatted(kRectField1, rectangle_.side1, kFieldFormat)
        .formatted(kRectField2, rectangle_.diagonal, kFieldFormat)
        .formatted(kRectField3, rectangle_.perimeter, kFieldFormat)
        .formatted(kRectField4, rectangle_.area, kFieldFormat);
}

// The ids of the square layout are left out because they are already among the rectangle's; adding
// them would list four fields twice.
std::vector<int> GeometryModel::exchangedIds() const {
    std::vector<int> ids = common_.ids();
    for (int id : rectangleLayout_.ids()) ids.push_back(id);
    return ids;
}

// The items go in before item 0 is selected, and the read-only states come last because they are
// looked up by the selection.
void GeometryModel::initDialog() {
    form_[kCircleGiven].items = itemsOf(captions::kCircleItems);
    form_[kPolarMode].items = itemsOf(captions::kPolarItems);
    form_.setText(kPolarUnitNote, polarRadians_ ? captions::kPolarNoteRadians : captions::kPolarNoteDegrees);
    applyRectangleLayout();
    writeFields();
    form_.setSelection(kCircleGiven, 0);
    form_.setSelection(kPolarMode, 0);
    form_.setSelection(kRectGiven, 0);
    applyCircleReadOnly();
    applyPolarReadOnly();
    applyRectangleReadOnly();
}

// The radians box of the rectangle has no case: a click converts nothing, and its state is read
// with the fields at the next calculation.
void GeometryModel::command(int id) {
    switch (id) {
        case kCircleCalculate: calculateCircle(); break;
        case kPolarCalculate: calculatePolar(); break;
        case kRectCalculate: calculateRectangle(); break;
        case kPolarRadians: polarRadiansToggled(); break;
        case kSquare: squareToggled(); break;
        default: break;  // "Формулы" of the circle has no action
    }
}

// The read-only states are applied before the marking, because the marking asks the form which
// fields are read-only now. In the other order the fields of the previous item would be marked.
// Going from radius to diameter keeps the diameter's number and turns the other five into "--".
void GeometryModel::selectionChanged(int id) {
    switch (id) {
        case kCircleGiven:
            applyCircleReadOnly();
            markResultsStale(circleRule_, circleItem_, form_.selection(kCircleGiven));
            break;
        case kPolarMode:
            applyPolarReadOnly();
            markResultsStale(polarRule_, polarItem_, form_.selection(kPolarMode));
            break;
        case kRectGiven:
            applyRectangleReadOnly();
            markResultsStale(rectangleRule(), rectangleItem_, form_.selection(kRectGiven));
            break;
        default: break;
    }
}

const GeometryModel::ReadOnlyRule& GeometryModel::rectangleRule() const {
    return square_ ? squareRule_ : rectangleRule_;
}

// Choosing the item already held is no change and leaves the results standing. An item outside the
// table is ignored too, and held then stays at the last valid item.
void GeometryModel::markResultsStale(const ReadOnlyRule& rule, int& held, int item) {
    if (item == held || item < 0 || item >= rule.table.modes()) return;
    held = item;
    markReadOnlyStale(rule);
}

void GeometryModel::markReadOnlyStale(const ReadOnlyRule& rule) {
    for (int id : rule.fields)
        if (form_.readOnly(id)) markStale(form_, {id});
}

// The common exchange has to be read first: it brings in the check boxes, and square_ then decides
// which layout the six shared fields are read in.
bool GeometryModel::readFields() {
    if (!common_.read(form_, host_)) return false;
    if (!(square_ ? squareLayout_ : rectangleLayout_).read(form_, host_)) return false;
    // The calculations take the polar angle in degrees, whichever unit is shown.
    polar_.f = polarRadians_ ? radiansToDegrees(polarAngleShown_) : polarAngleShown_;
    return true;
}

// A refused read may already have stored the new box state in the member. Without putting it back,
// square_ could name one layout while the page still shows the other.
void GeometryModel::keepCheck(int id, int& member, int held) {
    member = held;
    form_.setCheck(id, held);
}

void GeometryModel::writeFields(const std::vector<int>& computed) {
    // A field showing "--" keeps showing it unless the command computed it.
    std::vector<int> stale;
    // The stale fields are collected before the write, since writing replaces their "--" with
    // numbers. Calculating the polar task, for example, must not make old circle results look
    // current.
    for (const FieldCatalogue::Entry& field : catalogue_.entries())
        if (form_.text(field.id) == kStaleText &&
            std::find(computed.begin(), computed.end(), field.id) == computed.end())
            stale.push_back(field.id);
    // Derived just before the write, because the exchange shows this copy and not polar_.f.
    polarAngleShown_ = polarRadians_ ? degreesToRadians(polar_.f) : polar_.f;
    common_.write(form_);
    (square_ ? squareLayout_ : rectangleLayout_).write(form_);
    // Puts "--" back over the numbers just written for fields that were not computed.
    markStale(form_, stale);
}

void GeometryModel::applyCircleReadOnly() { circleRule_.table.apply(form_, form_.selection(kCircleGiven)); }

void GeometryModel::applyPolarReadOnly() { polarRule_.table.apply(form_, form_.selection(kPolarMode)); }

void GeometryModel::applyRectangleReadOnly() { rectangleRule().table.apply(form_, form_.selection(kRectGiven)); }

// Replaces the items but leaves the selection to the caller, which has to set it again: the
// rectangle has ten items and the square four.
void GeometryModel::applyRectangleLayout() {
    const auto& labels = square_ ? captions::kSquareLabels : captions::kRectangleLabels;
    for (size_t i = 0; i < kRectLabels.size(); ++i) form_.setText(kRectLabels[i], labels[i]);
    // The square leaves the last two fields hidden, with their texts kept.
    form_.show(kRectField5, !square_);
    form_.show(kRectField6, !square_);
    form_[kRectGiven].items = square_ ? itemsOf(captions::kSquareItems) : itemsOf(captions::kRectangleItems);
}

// A typed radius of 2 gives diameter 4, circumference and area 12.566371, surface 50.265482 and
// volume 33.510322.
void GeometryModel::calculateCircle() {
    if (!readFields()) return;
    const int item = selectedItem(form_, kCircleGiven, kCircleGivenCount);
    if (item < 0) return;
    const auto given = static_cast<CircleGiven>(item);
    if (const char* refusal = circleRefusal(given, circle_)) {
        host_.message(refusal);
        return;
    }
    circle_ = circleFrom(given, circle_);
    // The list includes the given field as well, so its text is rewritten in the tab's number
    // format.
    writeFields(kCircleFields);
}

// The range checks compare against degrees, which readFields has already provided; writeFields
// turns the result back into the shown unit.
void GeometryModel::calculatePolar() {
    if (!readFields()) return;
    const int item = selectedItem(form_, kPolarMode, kPolarModeCount);
    if (item < 0) return;
    const auto mode = static_cast<PolarMode>(item);
    if (const char* refusal = polarRefusal(mode, polar_)) {
        host_.message(refusal);
        return;
    }
    polar_ = polarFrom(mode, polar_);
    writeFields(kPolarFields);
}

void GeometryModel::calculateRectangle() {
    if (!readFields()) return;
    if (square_) {
        const int item = selectedItem(form_, kRectGiven, kSquareGivenCount);
        if (item < 0) return;
        const auto given = static_cast<SquareGiven>(item);
        // In square mode the members of rectangle_ hold the square's quantities. Side 2 and the
        // angle have no field there and keep their earlier values.
        const Square shown{rectangle_.side1, rectangle_.diagonal, rectangle_.perimeter, rectangle_.area};
        if (const char* refusal = squareRefusal(given, shown)) {
            host_.message(refusal);
            return;
        }
        const Square s = squareFrom(given, shown);
        rectangle_.side1 = s.side;
        rectangle_.diagonal = s.diagonal;
        rectangle_.perimeter = s.perimeter;
        rectangle_.area = s.area;
    } else {
        const int item = selectedItem(form_, kRectGiven, kRectangleGivenCount);
        if (item < 0) return;
        const auto given = static_cast<RectangleGiven>(item);
        // Unlike the polar angle, the rectangle's angle is held in the unit shown, so the unit
        // goes along with it to the check and the calculation.
        const AngleUnit unit = rectangleRadians_ ? AngleUnit::Radians : AngleUnit::Degrees;
        if (const char* refusal = rectangleRefusal(given, rectangle_, unit)) {
            host_.message(refusal);
            return;
        }
        rectangle_ = rectangleFrom(given, rectangle_, unit);
    }
    // In square mode the list still names fields 5 and 6, but the square layout does not write
    // them, so their hidden texts stay.
    writeFields(std::vector<int>(kRectFields.begin(), kRectFields.end()));
}

void GeometryModel::polarRadiansToggled() {
    // The angle text is read in the unit of the new state and keeps its number.
    const int held = polarRadians_;
    // The old state is saved above because the read overwrites the member. If 45 is shown when
    // radians are switched on, it becomes about 2578.31 degrees in polar_.f and is written back as
    // 45.
    if (!readFields()) return keepCheck(kPolarRadians, polarRadians_, held);
    form_.setText(kPolarUnitNote, polarRadians_ ? captions::kPolarNoteRadians : captions::kPolarNoteDegrees);
    writeFields();
}

void GeometryModel::squareToggled() {
    // The texts are read in the new layout: the numbers stay where they are
    // and take the meanings of the new labels; nothing is recomputed, so the
    // fields the new layout computes show "--".
    const int held = square_;
    if (!readFields()) return keepCheck(kSquare, square_, held);
    applyRectangleLayout();
    form_.setSelection(kRectGiven, 0);
    // Kept in step with the selection set above, so that choosing item 0 afterwards does not count
    // as a change.
    rectangleItem_ = 0;
    applyRectangleReadOnly();
    writeFields();
    // Needs the new read-only states and comes after the write, which would otherwise put numbers
    // over the marks. Switching to the square leaves field 1 as the side and marks fields 2 to 4.
    markReadOnlyStale(rectangleRule());
}

}  // namespace qv::geometry
