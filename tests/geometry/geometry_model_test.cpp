/*
 * Drives the geometry calculator's model through its form, with no window: a test types texts into
 * fields, chooses combo items or flips check boxes, runs a command, then compares field texts,
 * read-only flags and recorded messages with values worked out by plain geometry. Every test gets
 * a fresh model over a fake page host that records messages and focus requests. Three tasks share
 * the one form: circle with sphere, polar coordinates, and a rectangle that a check box turns into
 * a square. Order matters, because a change of item writes "--" into the quantities not given, so
 * a test that must see untouched fields fills them after the selection.
 */
#include "geometry/geometry_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/text_format.h"
#include "core/text_parse.h"
#include "support/fake_page_host.h"

namespace {

using namespace qv::geometry::geometry_ids;
using qv::geometry::GeometryModel;

const double kPi = 3.141592653589793;
const double kRoot2 = std::sqrt(2.0);

// Combo items.
enum CircleItem { kGivenR, kGivenD, kGivenC, kGivenA, kGivenS, kGivenV };
// The values are combo positions and also row numbers of the `given` table in
// PolarModesRecoverThePointFromTheirGivenPair, so a new item has to go to the same place in both.
enum PolarItem { kXY, kRF, kRX, kRY, kFX, kFY };
// Each name is the pair of given quantities. The order is that of the combo's ten items and of the
// `pairs` rows in RectangleFromEveryPairGivesTheSameRectangle.
enum RectItem { kSides, kSideDiag, kSideAngle, kSidePerim, kSideArea, kDiagAngle, kDiagPerim, kDiagArea, kAnglePerim, kAngleArea };
// The same combo holds these four items while the square is shown. An item's value is also the
// index of its field: kSqPerim is 2, and the perimeter stands in the third field.
enum SquareItem { kSqSide, kSqDiag, kSqPerim, kSqArea };

// Exact text of a double, so that a typed value reads back as the same double.
std::string exact(double value) { return qv::format("%.17g", value); }

// Fixture that plays the user. The helpers change the form first and then tell the model, which is
// given just the id of a control and has to take the new state from the form.
class GeometryModelTest : public ::testing::Test {
protected:
    GeometryModelTest() : model(host) { model.initDialog(); }

    qv::Form& form() { return model.form(); }
    const std::string& text(int id) { return form().text(id); }
    double value(int id) { return qv::readDouble(text(id)); }
    void set(int id, const std::string& t) { form().setText(id, t); }
    // Seventeen significant digits identify a double, so the model starts from the very value the
    // test computed and a deviation in a result is not due to the typing.
    void set(int id, double v) { set(id, exact(v)); }
    // Chooses a combo item as the user does; the model hears the change.
    void select(int combo, int item) {
        // The selection has to be in the form before the model hears of it, since the call passes
        // the combo's id and not the chosen item.
        form().setSelection(combo, item);
        model.selectionChanged(combo);
    }
    // A click on a check box flips it, then runs its command.
    void toggle(int id) {
        // The box is already flipped when the command runs. A command that refuses has to turn it
        // back, which ACheckBoxWhoseReadIsRefusedStaysAsItWas relies on.
        form().setCheck(id, form().check(id) ? 0 : 1);
        model.command(id);
    }
    void press(int id) { model.command(id); }
    std::string lastMessage() { return host.messages.empty() ? std::string() : host.messages.back(); }

    // The tolerance is relative for expected values above 1 in size and absolute below, so an
    // expected 0 can be compared too. Eight digits round by at most 5e-8 of the value, which fits
    // into 1e-7: 4*pi is shown as 12.566371, off by about 4e-7, and about 1.3e-6 is allowed.
    void expectNear(int id, double expected, double relative = 1e-7) {
        EXPECT_NEAR(value(id), expected, relative * std::max(1.0, std::fabs(expected))) << "field " << id << " shows \""
                                                                                         << text(id) << "\"";
    }
    // Checks both directions: the fields in `editable` must accept typing and the remaining ones
    // of `fields` must be read-only. A field left out of `fields` is not looked at.
    void expectEditable(const std::vector<int>& fields, const std::set<int>& editable) {
        for (int id : fields) EXPECT_EQ(form().readOnly(id), editable.count(id) == 0) << "field " << id;
    }

    // Must stay declared before `model`: members are constructed in this order, and the
    // constructor hands the host to the model and at once runs initDialog on it.
    qv::testing::FakePageHost host;
    GeometryModel model;
};

// In the order of CircleItem, so that an item's value indexes the field it makes the given one.
const std::vector<int> kCircleFields = {kRadius, kDiameter, kCircumference, kCircleArea, kSphereSurface, kSphereVolume};
// The order X, Y, R, F is the column order of the tables in the polar tests.
const std::vector<int> kPolarFields = {kX, kY, kPolarR, kPolarF};
// For the rectangle these are side 1, side 2, diagonal, angle, perimeter and area. For the square
// the first four become side, diagonal, perimeter and area, so the same field changes its meaning
// with the check box.
const std::vector<int> kSixFields = {kRectField1, kRectField2, kRectField3, kRectField4, kRectField5, kRectField6};

// ---------------------------------------------------------------- start

TEST_F(GeometryModelTest, StartsWithTheInitialValuesAndFirstItems) {
    // The derived numbers follow from the given ones: radius 1 gives the circle and sphere, the
    // point (1, 1) gives sqrt(2) at 45 degrees, and the sides 1 and 1 give the diagonal, perimeter
    // 4 and area 1.
    const std::pair<int, const char*> shown[] = {
        {kRadius, "1"},       {kDiameter, "2"},     {kCircumference, "6.2831853"}, {kCircleArea, "3.1415927"},
        {kSphereSurface, "12.566371"}, {kSphereVolume, "4.1887902"}, {kX, "1"}, {kY, "1"},
        {kPolarR, "1.4142136"}, {kPolarF, "45"},    {kRectField1, "1"},   {kRectField2, "1"},
        {kRectField3, "1.4142136"}, {kRectField4, "45"}, {kRectField5, "4"}, {kRectField6, "1"},
        {kPolarUnitNote, "градусы\n(-180..+180)"},
        {kRectLabel1, "Сторона 1"}, {kRectLabel2, "Сторона 2"}, {kRectLabel3, "Диагональ"},
        {kRectLabel4, "Угол к диаг.(F)"}, {kRectLabel5, "Периметр"}, {kRectLabel6, "Площадь"},
    };
    for (const auto& [id, t] : shown) EXPECT_EQ(text(id), t) << id;
    for (int id : {kPolarRadians, kSquare, kRectRadians}) EXPECT_EQ(form().check(id), 0) << id;
    for (int id : {kCircleGiven, kPolarMode, kRectGiven}) EXPECT_EQ(form().selection(id), 0) << id;

    EXPECT_EQ(form()[kCircleGiven].items,
              (std::vector<std::string>{"Радиус", "Диаметр", "Длина окружности", "Площадь круга",
                                        "Площ. поверхн. сферы", "Объем сферы"}));
    EXPECT_EQ(form()[kPolarMode].items,
              (std::vector<std::string>{"X,Y --> R,F", "R,F --> X,Y", "R,X --> F,Y(+/-)", "R,Y --> F,X(+/-)",
                                        "F,X --> R,Y", "F,Y --> R,X"}));
    EXPECT_EQ(form()[kRectGiven].items,
              (std::vector<std::string>{"Стороны", "Сторона и диагональ", "Сторона и угол к диаг.",
                                        "Сторона и периметр", "Сторона и площадь", "Диагональ и угол к диаг.",
                                        "Диагональ и периметр", "Диагональ и площадь", "Угол к диаг. и периметр",
                                        "Угол к диаг. и площадь"}));
    expectEditable(kCircleFields, {kRadius});
    expectEditable(kPolarFields, {kX, kY});
    expectEditable(kSixFields, {kRectField1, kRectField2});
    for (int id : kSixFields) EXPECT_TRUE(form().visible(id)) << id;
    EXPECT_TRUE(host.messages.empty());
}

// ---------------------------------------------------------------- read-only rules

TEST_F(GeometryModelTest, EachItemLeavesExactlyItsGivenQuantitiesEditable) {
    // One combo item with the complete set of fields it leaves open to typing; the task's other
    // fields are expected to be read-only.
    struct Case {
        int combo;
        int item;
        std::set<int> editable;
    };
    const Case cases[] = {
        {kCircleGiven, kGivenR, {kRadius}},
        {kCircleGiven, kGivenD, {kDiameter}},
        {kCircleGiven, kGivenC, {kCircumference}},
        {kCircleGiven, kGivenA, {kCircleArea}},
        {kCircleGiven, kGivenS, {kSphereSurface}},
        {kCircleGiven, kGivenV, {kSphereVolume}},
        {kPolarMode, kXY, {kX, kY}},
        {kPolarMode, kRF, {kPolarR, kPolarF}},
        {kPolarMode, kRX, {kPolarR, kX}},
        {kPolarMode, kRY, {kPolarR, kY}},
        {kPolarMode, kFX, {kPolarF, kX}},
        {kPolarMode, kFY, {kPolarF, kY}},
        // Rectangle fields: side 1, side 2, diagonal, angle, perimeter, area.
        {kRectGiven, kSides, {kRectField1, kRectField2}},
        {kRectGiven, kSideDiag, {kRectField1, kRectField3}},
        {kRectGiven, kSideAngle, {kRectField1, kRectField4}},
        {kRectGiven, kSidePerim, {kRectField1, kRectField5}},
        {kRectGiven, kSideArea, {kRectField1, kRectField6}},
        {kRectGiven, kDiagAngle, {kRectField3, kRectField4}},
        {kRectGiven, kDiagPerim, {kRectField3, kRectField5}},
        {kRectGiven, kDiagArea, {kRectField3, kRectField6}},
        {kRectGiven, kAnglePerim, {kRectField4, kRectField5}},
        {kRectGiven, kAngleArea, {kRectField4, kRectField6}},
    };
    // The item each combo shows at the moment, starting from the first ones. It tells a real
    // change from choosing the shown item again, as the first case of each combo does, and then
    // even the results keep their texts.
    std::map<int, int> shownItem = {{kCircleGiven, 0}, {kPolarMode, 0}, {kRectGiven, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(qv::format("combo %d item %d", c.combo, c.item));
        // A selection change reads nothing: a text that is not a number brings
        // no message. The given quantities keep their texts; after a change of
        // item the others show "--" until the task is calculated.
        set(kRectField1, "abc");
        set(kPolarF, "abc");
        set(kSphereVolume, "abc");
        const std::vector<int>& fields =
            c.combo == kCircleGiven ? kCircleFields : c.combo == kPolarMode ? kPolarFields : kSixFields;
        // Taken after the "abc" texts are typed and before the selection, so it is what the user
        // saw last. A newly given quantity may hold "--" here from the previous item: going from
        // radius to diameter blanks the circumference, and choosing the circumference next leaves
        // its "--" in place.
        std::map<int, std::string> before;
        for (int id : fields) before[id] = text(id);
        // Has to be worked out before the next statement overwrites the remembered item.
        const bool changed = shownItem[c.combo] != c.item;
        shownItem[c.combo] = c.item;
        select(c.combo, c.item);
        expectEditable(fields, c.editable);
        for (int id : fields)
            EXPECT_EQ(text(id), c.editable.count(id) || !changed ? before[id] : "--") << "field " << id;
    }
    // A check box command, unlike a selection, does read the fields, those of other tasks
    // included. An "abc" left in the form could refuse the toggle below and leave the rectangle on
    // show.
    for (int id : {kRectField1, kPolarF, kSphereVolume}) set(id, "1");

    // Square items: fields side, diagonal, perimeter, area.
    toggle(kSquare);
    const std::vector<int> squareFields = {kRectField1, kRectField2, kRectField3, kRectField4};
    const int squareEditable[] = {kRectField1, kRectField2, kRectField3, kRectField4};
    for (int item = kSqSide; item <= kSqArea; ++item) {
        select(kRectGiven, item);
        expectEditable(squareFields, {squareEditable[item]});
    }
    // No selection (an item outside the list) changes nothing.
    select(kRectGiven, -1);
    // The last item of the loop was the area, so its field is still the editable one.
    expectEditable(squareFields, {kRectField4});
    EXPECT_TRUE(host.messages.empty());
}

// ---------------------------------------------------------------- circle and sphere

TEST_F(GeometryModelTest, CircleFromAnyOneQuantityGivesTheSameCircle) {
    // A circle of radius 2.5, by geometry.
    const double r = 2.5;
    // In the order of kCircleFields. Each entry is used both as the typed quantity and as an
    // expected result.
    const double all[6] = {r, 2 * r, 2 * kPi * r, kPi * r * r, 4 * kPi * r * r, 4.0 / 3 * kPi * r * r * r};
    for (int given = kGivenR; given <= kGivenV; ++given) {
        SCOPED_TRACE(qv::format("given item %d", given));
        // Clears what the previous round calculated; otherwise a calculation that wrote nothing
        // would pass on the old, correct numbers.
        for (size_t i = 0; i < 6; ++i) set(kCircleFields[i], "0");
        set(kCircleFields[static_cast<size_t>(given)], all[given]);
        // Selecting after typing is fine here: the given quantity keeps its text through the
        // change of item.
        select(kCircleGiven, given);
        press(kCircleCalculate);
        for (size_t i = 0; i < 6; ++i) expectNear(kCircleFields[i], all[i]);
    }
    EXPECT_TRUE(host.messages.empty());
}

// The typed area is pi cut to 15 digits, so the radius comes out a trace below 1. Rounding to
// eight digits has to hide that and show "1", not a row of nines.
TEST_F(GeometryModelTest, CircleFromAreaPiShowsTheUnitCircleAndSphere) {
    select(kCircleGiven, kGivenA);
    set(kCircleArea, "3.14159265358979");
    press(kCircleCalculate);
    EXPECT_EQ(text(kRadius), "1");
    EXPECT_EQ(text(kDiameter), "2");
    EXPECT_EQ(text(kCircumference), "6.2831853");
    EXPECT_EQ(text(kCircleArea), "3.1415927");  // the given value too is written back with %.8g
    EXPECT_EQ(text(kSphereSurface), "12.566371");
    EXPECT_EQ(text(kSphereVolume), "4.1887902");
}

// Area, surface and volume must be positive, while radius, diameter and circumference are taken at
// zero or below. A circumference of -6.2831853 simply gives a radius near -1.
TEST_F(GeometryModelTest, CircleChecksOnlyAreaSurfaceAndVolume) {
    struct Case {
        int given;
        const char* typed;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {kGivenA, "0", "Error: Площадь окружности не положительная"},
        {kGivenA, "abc", "Enter a number."},  // a text that is not a number is refused
        {kGivenS, "-1", "Error: Площадь поверхности сферы не положительная"},
        {kGivenV, "0", "Error: Объем сферы не положителен"},
        {kGivenR, "-1", ""},
        {kGivenD, "0", ""},
        {kGivenC, "-6.2831853", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qv::format("item %d, \"%s\"", c.given, c.typed));
        host.messages.clear();
        select(kCircleGiven, c.given);
        // Filled after the selection, which would have put "--" into the fields not given. A 7
        // still there after the command shows that the field was not written.
        for (int id : kCircleFields) set(id, "7");
        set(kCircleFields[static_cast<size_t>(c.given)], c.typed);
        press(kCircleCalculate);
        if (*c.message) {
            EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
            for (int id : kCircleFields)  // nothing written
                EXPECT_EQ(text(id), id == kCircleFields[static_cast<size_t>(c.given)] ? c.typed : "7");
        } else {
            EXPECT_TRUE(host.messages.empty());
            // No accepted case has a volume of 7, so a different text means the calculation ran to
            // its last quantity.
            EXPECT_NE(text(kSphereVolume), "7");
        }
    }
    // Unchecked quantities compute whatever the numbers give: R = -1 is a
    // diameter of -2 and a positive area.
    select(kCircleGiven, kGivenR);
    set(kRadius, "-1");
    press(kCircleCalculate);
    EXPECT_EQ(text(kDiameter), "-2");
    EXPECT_EQ(text(kCircleArea), "3.1415927");
}

// ---------------------------------------------------------------- polar

TEST_F(GeometryModelTest, PolarModesRecoverThePointFromTheirGivenPair) {
    // The polar pair is the source of each case, and X and Y are derived from it below, so the
    // four expected numbers belong to one point.
    struct Point {
        double r, degrees;
    };
    struct Case {
        int mode;
        Point p;
    };
    // Each mode on points it can reach: mode R,X gives Y >= 0, mode R,Y gives X >= 0.
    const Case cases[] = {
        {kXY, {2, 30}},   {kXY, {2, 150}},  {kXY, {2, -120}}, {kXY, {0.5, -45}}, {kRF, {2, 30}},
        {kRF, {2, 150}},  {kRF, {2, -120}}, {kRF, {0.5, -45}}, {kRX, {2, 30}},   {kRX, {2, 150}},
        {kRY, {2, 30}},   {kRY, {0.5, -45}}, {kFX, {2, 150}}, {kFX, {2, -120}},  {kFX, {0.5, -45}},
        {kFY, {2, 30}},   {kFY, {2, -120}}, {kFY, {0.5, -45}}, {kFY, {3, 135}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qv::format("mode %d, R %g, F %g", c.mode, c.p.r, c.p.degrees));
        const double x = c.p.r * std::cos(c.p.degrees * kPi / 180);
        const double y = c.p.r * std::sin(c.p.degrees * kPi / 180);
        const double point[4] = {x, y, c.p.r, c.p.degrees};
        // Rows follow PolarItem and columns follow kPolarFields: row 2 (R and X) is {1, 0, 1, 0}.
        // Just the marked coordinates are typed and the others start as "0", yet all four are
        // compared afterwards. Two pairs leave a sign open: X = -1 with R = 2 fits Y = +sqrt(3)
        // and -sqrt(3), so the point at -120 degrees is not among the R,X cases.
        const bool given[6][4] = {{1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 1, 0},
                                  {0, 1, 1, 0}, {1, 0, 0, 1}, {0, 1, 0, 1}};
        for (size_t i = 0; i < 4; ++i) set(kPolarFields[i], given[c.mode][i] ? exact(point[i]) : "0");
        select(kPolarMode, c.mode);
        press(kPolarCalculate);
        EXPECT_TRUE(host.messages.empty()) << lastMessage();
        for (size_t i = 0; i < 4; ++i) expectNear(kPolarFields[i], point[i]);
    }
}

// Holds the limits from both sides, with the limit itself accepted and a value just past it
// refused. An angle of -180 is kept and not turned into 180, though both name the same direction,
// and a radius of 0 keeps the typed angle of 10.
TEST_F(GeometryModelTest, PolarEdgesOfTheAngleRange) {
    // Texts and not numbers, so that an empty one can mean "not given in this mode". The test then
    // types "5" there, and after a refusal expects that 5 to be still in place.
    struct Case {
        int mode;
        const char *x, *y, *r, *f;
        const char* message;  // empty: accepted
        double expectX, expectY, expectR, expectF;
    };
    const double n = NAN;  // not looked at
    // Some cases break two rules at once and so fix which one is reported. With X = 0 and R = -1
    // the coordinate is also greater than the radius, but the expected message is the one about
    // the negative radius.
    const Case cases[] = {
        // (-1, 0) lies at 180 degrees.
        {kXY, "-1", "0", "", "", "", -1, 0, 1, 180},
        // +/-180 itself is inside "+/- 180" for R,F and F,X.
        {kRF, "", "", "1", "180", "", -1, 0, 1, 180},
        {kRF, "", "", "1", "-180", "", -1, 0, 1, -180},
        {kRF, "", "", "1", "180.0001", "Error: Угол за пределами +/- 180", n, n, n, n},
        {kFX, "-1", "", "", "180", "", -1, 0, 1, 180},
        {kFX, "-1", "", "", "-180.5", "Error: Угол за пределами +/- 180", n, n, n, n},
        {kFX, "-1", "", "", "135", "", -1, 1, kRoot2, 135},
        {kFX, "1", "", "", "90", "Error: Угол равен +/-90", n, n, n, n},
        {kFX, "1", "", "", "-90", "Error: Угол равен +/-90", n, n, n, n},
        {kFX, "1", "", "", "135", "Error: Нет решений при |F|>90 и X>0\nи при |F|<90 и X<0;", n, n, n, n},
        {kFX, "-1", "", "", "45", "Error: Нет решений при |F|>90 и X>0\nи при |F|<90 и X<0;", n, n, n, n},
        // F,Y has no X on the X axis: 0 and +/-180 alike.
        {kFY, "", "1", "", "0", "Error: Угол равен 0 или +/-180", n, n, n, n},
        {kFY, "", "1", "", "180", "Error: Угол равен 0 или +/-180", n, n, n, n},
        {kFY, "", "-1", "", "-180", "Error: Угол равен 0 или +/-180", n, n, n, n},
        {kFY, "", "1", "", "181", "Error: Угол за пределами +/- 180", n, n, n, n},
        {kFY, "", "-1", "", "30", "Error: Нет решений при F>0 и Y<0\nи при F <0.0 и Y>0;", n, n, n, n},
        {kFY, "", "1", "", "-30", "Error: Нет решений при F>0 и Y<0\nи при F <0.0 и Y>0;", n, n, n, n},
        {kFY, "", "1", "", "90", "", 0, 1, 1, 90},
        // The radius limits.
        {kRF, "", "", "-1", "10", "Error: Радиус не Радиус отрицателен", n, n, n, n},
        {kRF, "", "", "0", "10", "", 0, 0, 0, 10},
        {kRX, "1", "", "1", "", "", 1, 0, 1, 0},
        {kRX, "1.0000001", "", "1", "", "Error: Координата X больше радиуса", n, n, n, n},
        {kRX, "0", "", "-1", "", "Error: Радиус отрицателен", n, n, n, n},
        {kRY, "", "-1", "1", "", "", 0, -1, 1, -90},
        {kRY, "", "1.0000001", "1", "", "Error: Координата Y больше радиуса", n, n, n, n},
        {kRY, "", "0", "-0.5", "", "Error: Радиус отрицателен", n, n, n, n},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qv::format("mode %d, X %s, Y %s, R %s, F %s", c.mode, c.x, c.y, c.r, c.f));
        host.messages.clear();
        const char* typed[4] = {c.x, c.y, c.r, c.f};
        // The selection comes before the typing, so that the "5" in the fields not given is not
        // replaced by "--" and can be compared after a refusal.
        select(kPolarMode, c.mode);
        for (size_t i = 0; i < 4; ++i) set(kPolarFields[i], *typed[i] ? typed[i] : "5");
        press(kPolarCalculate);
        if (*c.message) {
            EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
            for (size_t i = 0; i < 4; ++i) EXPECT_EQ(text(kPolarFields[i]), *typed[i] ? typed[i] : "5");
        } else {
            EXPECT_TRUE(host.messages.empty()) << lastMessage();
            expectNear(kX, c.expectX);
            expectNear(kY, c.expectY);
            expectNear(kPolarR, c.expectR);
            expectNear(kPolarF, c.expectF);
        }
    }
}

TEST_F(GeometryModelTest, PolarRadiansChangeTheMeaningOfTheAngleNotItsNumber) {
    set(kPolarF, "0.52359878");  // pi/6
    // The toggle rereads the fields but leaves the angle's text alone: 0.52359878 now counts as
    // pi/6. With R = 2 this gives X = 2*cos(pi/6) = sqrt(3) and Y = 1, where degrees would have
    // given X near 2.
    toggle(kPolarRadians);
    EXPECT_EQ(text(kPolarF), "0.52359878");
    EXPECT_EQ(text(kPolarUnitNote), "Радианы\n(-pi..+pi)");

    select(kPolarMode, kRF);
    set(kPolarR, "2");
    press(kPolarCalculate);
    expectNear(kX, std::sqrt(3.0));
    expectNear(kY, 1);
    EXPECT_EQ(text(kPolarF), "0.52359878");

    // Results come out in radians; the limits stay 180 degrees.
    select(kPolarMode, kXY);
    set(kX, "-1");
    set(kY, "0");
    press(kPolarCalculate);
    EXPECT_EQ(text(kPolarF), "3.1415927");
    EXPECT_EQ(text(kPolarR), "1");
    select(kPolarMode, kRF);
    set(kPolarR, "2");
    set(kPolarF, "3.15");  // 180.48 degrees
    press(kPolarCalculate);
    EXPECT_EQ(lastMessage(), "Error: Угол за пределами +/- 180");
    set(kPolarF, "3.14");
    // The refusal of 3.15 is still recorded in the host and would spoil the check for no messages
    // after the next calculation.
    host.messages.clear();
    press(kPolarCalculate);
    EXPECT_TRUE(host.messages.empty());
    expectNear(kX, 2 * std::cos(3.14));

    // Back to degrees: 3.14 is now 3.14 degrees.
    toggle(kPolarRadians);
    EXPECT_EQ(text(kPolarF), "3.14");
    EXPECT_EQ(text(kPolarUnitNote), "градусы\n(-180..+180)");
    // Same text, other meaning: X goes from 2*cos(3.14), close to -2, to 2*cos(3.14 degrees),
    // close to 2.
    press(kPolarCalculate);
    expectNear(kX, 2 * std::cos(3.14 * kPi / 180));
}

// ---------------------------------------------------------------- rectangle

// The rectangle 4 by 3 by geometry, in the field order side 1, side 2,
// diagonal, angle, perimeter, area.
struct Shape {
    double v[6];
};
Shape rectangle4by3(bool radians) {
    // The angle lies between side 1 and the diagonal, so side 1 is D*cos(F) and side 2 is
    // D*sin(F). For 4 by 3 that is about 36.87 degrees; swapping the arguments would describe the
    // rectangle 3 by 4.
    const double f = std::atan2(3.0, 4.0);
    return {{4, 3, 5, radians ? f : f * 180 / kPi, 14, 12}};
}

// Some pairs do not tell the sides apart: diagonal 5 with perimeter 14, or with area 12, fits 4 by
// 3 as well as 3 by 4. The expected shape therefore also fixes that side 1 is the longer one in
// those modes.
TEST_F(GeometryModelTest, RectangleFromEveryPairGivesTheSameRectangle) {
    // The two fields each item gives, in the field order.
    const int pairs[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}};
    for (bool radians : {false, true}) {
        // The box is flipped just when its state differs from the wanted one, since a toggle has
        // no target state of its own.
        if (form().check(kRectRadians) != (radians ? 1 : 0)) toggle(kRectRadians);
        const Shape expected = rectangle4by3(radians);
        for (int item = kSides; item <= kAngleArea; ++item) {
            SCOPED_TRACE(qv::format("item %d, %s", item, radians ? "radians" : "degrees"));
            for (int id : kSixFields) set(id, "0");
            for (int k : pairs[item]) set(kSixFields[static_cast<size_t>(k)], expected.v[k]);
            select(kRectGiven, item);
            press(kRectCalculate);
            EXPECT_TRUE(host.messages.empty()) << lastMessage();
            for (size_t i = 0; i < 6; ++i) expectNear(kSixFields[i], expected.v[i]);
        }
    }
}

// Accepted inputs at or near the limits, the counterpart of RectangleRefusalsWriteNothing. For
// diagonal and perimeter the half perimeter h bounds the diagonal: h/sqrt(2) <= D <= h. With
// perimeter 10, D = 5 is the flat rectangle; with perimeter 8, D = 4/sqrt(2) is the square of side
// 2.
TEST_F(GeometryModelTest, RectangleEdgeCases) {
    struct Case {
        int item;
        bool radians;
        std::string typed[6];  // side 1, side 2, diagonal, angle, perimeter, area; "" is "9"
        double expected[6];
    };
    // With side 1 = 1 and 60 degrees, side 2 is tan(60) = sqrt(3) and the diagonal is 1/cos(60) =
    // 2, which makes the perimeter 2 + 2*sqrt(3) and the area sqrt(3).
    const double r3 = std::sqrt(3.0);
    // At the square limits the sides differ by the root of a number that should be 0, for the area
    // case D*D - 2*A = 6 - 6. The typed diagonal is a rounded root, and an error of 1e-15 under
    // the root grows to about 3e-8 in the difference, still inside the tolerance of expectNear.
    const Case cases[] = {
        // Side and angle: the diagonal is the result, whatever the field held before.
        {kSideAngle, false, {"1", "", "0.5", "60", "", ""}, {1, r3, 2, 60, 2 + 2 * r3, r3}},
        {kSideAngle, false, {"1", "", "1", "60", "", ""}, {1, r3, 2, 60, 2 + 2 * r3, r3}},
        // From the starting rectangle: side 2 at 30 degrees.
        {kSideAngle, false, {"2", "", "1.4142136", "30", "", ""},
         {2, 2 * std::tan(kPi / 6), 2 / std::cos(kPi / 6), 30, 4 + 4 * std::tan(kPi / 6), 4 * std::tan(kPi / 6)}},
        // Angle and perimeter at exactly 90: side 1 shrinks to nothing.
        {kAnglePerim, false, {"", "", "", "90", "10", ""}, {0, 5, 5, 90, 10, 0}},
        {kAnglePerim, true, {"", "", "", "1.5707963267948966", "10", ""}, {0, 5, 5, kPi / 2, 10, 0}},
        // Side equal to the diagonal: a rectangle without height.
        {kSideDiag, false, {"2", "", "2", "", "", ""}, {2, 0, 2, 0, 4, 0}},
        // Diagonal and perimeter at both limits: the square and the flat rectangle.
        {kDiagPerim, false, {"", "", "5", "", "10", ""}, {5, 0, 5, 0, 10, 0}},
        {kDiagPerim, false, {"", "", exact(4 / kRoot2), "", "8", ""}, {2, 2, 2 * kRoot2, 45, 8, 4}},
        // Diagonal and area at the limit: the square of that area.
        {kDiagArea, false, {"", "", exact(std::sqrt(6.0)), "", "", "3"}, {r3, r3, std::sqrt(6.0), 45, 4 * r3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qv::format("item %d, angle %s", c.item, c.typed[3].c_str()));
        host.messages.clear();
        if (form().check(kRectRadians) != (c.radians ? 1 : 0)) toggle(kRectRadians);
        for (size_t i = 0; i < 6; ++i) set(kSixFields[i], c.typed[i].empty() ? std::string("9") : c.typed[i]);
        // A change of item replaces the typed extras by "--", but the second and third
        // side-and-angle cases keep the item. Their diagonals "1" and "1.4142136" are therefore
        // still in the field when the calculation runs, and must not influence it.
        select(kRectGiven, c.item);
        press(kRectCalculate);
        EXPECT_TRUE(host.messages.empty()) << lastMessage();
        for (size_t i = 0; i < 6; ++i) expectNear(kSixFields[i], c.expected[i]);
    }
}

// Each input is zero, negative, not a number, or at or just past a limit. The limits differ by
// item: 90 degrees is refused with a side, a diagonal or an area, but with a perimeter it is
// accepted (see RectangleEdgeCases), so there the refused case is 90.0001. A perimeter of exactly
// twice the side is refused, while a diagonal equal to the side is not.
TEST_F(GeometryModelTest, RectangleRefusalsWriteNothing) {
    struct Case {
        int item;
        bool radians;
        const char* typed[6];  // side 1, side 2, diagonal, angle, perimeter, area; "" is "1"
        const char* message;
    };
    // The near misses come from the limits: perimeter 10 needs a diagonal between 5/sqrt(2) =
    // 3.53553391 and 5, and area 8 needs at least sqrt(16) = 4. In radians 1.5707964 is just above
    // pi/2 = 1.57079633.
    const Case cases[] = {
        {kSides, false, {"1", "0", "", "", "", ""}, "Стороны не положительны"},
        {kSides, false, {"abc", "1", "", "", "", ""}, "Enter a number."},
        {kSideDiag, false, {"1", "", "0", "", "", ""}, "Сторона или диагональ не положительны"},
        {kSideDiag, false, {"2", "", "1.9999999", "", "", ""}, "Сторона больше диагонали"},
        {kSideAngle, false, {"1", "", "", "90", "", ""},
         "Сторона или угол не положительны или угол больше или равен 90 град."},
        {kSideAngle, false, {"1", "", "", "0", "", ""},
         "Сторона или угол не положительны или угол больше или равен 90 град."},
        {kSideAngle, true, {"1", "", "", "1.5707964", "", ""},
         "Сторона или угол не положительны или угол больше или равен 90 град."},
        {kSideAngle, false, {"-1", "", "", "30", "", ""},
         "Сторона или угол не положительны или угол больше или равен 90 град."},
        {kSidePerim, false, {"1", "", "", "", "0", ""}, "Сторона или периметр не положительны"},
        {kSidePerim, false, {"2", "", "", "", "4", ""}, " Периметр меньше удвоенной стороны"},
        {kSideArea, false, {"0", "", "", "", "", "1"}, "Сторона или площадь не положительны"},
        {kDiagAngle, false, {"", "", "1", "-10", "", ""},
         "Диагональ или угол не положительны или угол больше или равен 90 град."},
        {kDiagAngle, false, {"", "", "0", "10", "", ""},
         "Диагональ или угол не положительны или угол больше или равен 90 град."},
        {kDiagPerim, false, {"", "", "-1", "", "4", ""}, "Диагональ или периметр не положительны"},
        {kDiagPerim, false, {"", "", "5.0000001", "", "10", ""},
         "Диагональ больше чем 0.5*периметраили меньше 0.5*периметра/sqrt(2) - нет решения"},
        {kDiagPerim, false, {"", "", "3.5355339", "", "10", ""},  // just below 5/sqrt(2)
         "Диагональ больше чем 0.5*периметраили меньше 0.5*периметра/sqrt(2) - нет решения"},
        {kDiagArea, false, {"", "", "1", "", "", "0"}, "Диагональ или площадь не положительны"},
        {kDiagArea, false, {"", "", "3.9999999", "", "", "8"}, "Диагональ менее sqrt(2.0*площадь) - нет решения"},
        {kAnglePerim, false, {"", "", "", "90.0001", "4", ""},
         "Периметр или угол не положительны или угол больше 90 град."},
        {kAnglePerim, true, {"", "", "", "1.5708", "4", ""},
         "Периметр или угол не положительны или угол больше 90 град."},
        {kAnglePerim, false, {"", "", "", "30", "0", ""}, "Периметр или угол не положительны или угол больше 90 град."},
        {kAngleArea, false, {"", "", "", "90", "", "1"},
         "Площадь или угол не положительны или угол больше или равен 90 град."},
        {kAngleArea, false, {"", "", "", "30", "", "-1"},
         "Площадь или угол не положительны или угол больше или равен 90 град."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qv::format("item %d: %s", c.item, c.message));
        host.messages.clear();
        if (form().check(kRectRadians) != (c.radians ? 1 : 0)) toggle(kRectRadians);
        select(kRectGiven, c.item);
        // Typed after the selection, unlike in RectangleEdgeCases, so that the "1" in the fields
        // not given survives until the command and any write by a refused calculation shows.
        for (size_t i = 0; i < 6; ++i) set(kSixFields[i], *c.typed[i] ? c.typed[i] : "1");
        press(kRectCalculate);
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(text(kSixFields[i]), *c.typed[i] ? c.typed[i] : "1") << i;
    }
}

// ---------------------------------------------------------------- square

TEST_F(GeometryModelTest, SquareFromAnyOneQuantity) {
    // The square of side 3: fields side, diagonal, perimeter, area.
    const double all[4] = {3, 3 * kRoot2, 12, 9};
    // Fields five and six are left out, being hidden while the square is shown.
    const int fields[4] = {kRectField1, kRectField2, kRectField3, kRectField4};
    toggle(kSquare);
    for (int item = kSqSide; item <= kSqArea; ++item) {
        SCOPED_TRACE(qv::format("item %d", item));
        select(kRectGiven, item);
        for (int id : fields) set(id, "0");
        set(fields[item], all[item]);
        press(kRectCalculate);
        EXPECT_TRUE(host.messages.empty()) << lastMessage();
        for (int i = 0; i < 4; ++i) expectNear(fields[i], all[i]);
    }

    // One message per item, in the order of SquareItem. Side and perimeter are tried with 0,
    // diagonal and area with -1, so both kinds of number that are not positive occur.
    const char* const refusals[4] = {"Сторона не положительна", "Диагональ не положительна",
                                     "Периметр не положителен", "Площадь не положительна"};
    for (int item = kSqSide; item <= kSqArea; ++item) {
        SCOPED_TRACE(qv::format("refused item %d", item));
        host.messages.clear();
        select(kRectGiven, item);
        for (int id : fields) set(id, "2");
        set(fields[item], item % 2 ? "-1" : "0");
        press(kRectCalculate);
        EXPECT_EQ(host.messages, std::vector<std::string>{refusals[item]});
        for (int i = 0; i < 4; ++i) EXPECT_EQ(text(fields[i]), i == item ? (item % 2 ? "-1" : "0") : "2");
    }
}

TEST_F(GeometryModelTest, SquareToggleKeepsTheNumbersAndRelabels) {
    toggle(kSquare);
    // The given side keeps its number; diagonal, perimeter and area, not
    // computed as a square, show "--".
    EXPECT_EQ(text(kRectField1), "1");
    // This field held side 2, "1", a moment ago. It now stands for the diagonal, for which 1 would
    // be wrong beside a side of 1, hence "--" until the next calculation.
    EXPECT_EQ(text(kRectField2), "--");
    EXPECT_EQ(text(kRectField3), "--");
    EXPECT_EQ(text(kRectField4), "--");
    const char* const squareLabels[6] = {"Сторона", "Диагональ", "Периметр", "Площадь", "", ""};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(text(kRectLabels[i]), squareLabels[i]) << i;
    EXPECT_FALSE(form().visible(kRectField5));
    EXPECT_FALSE(form().visible(kRectField6));
    EXPECT_EQ(form()[kRectGiven].items, (std::vector<std::string>{"Сторона", "Диагональ", "Периметр", "Площадь"}));
    EXPECT_EQ(form().selection(kRectGiven), 0);
    expectEditable({kRectField1, kRectField2, kRectField3, kRectField4}, {kRectField1});

    // Only the side is given, so the calculation has to fill the three "--" fields: sqrt(2), 4 and
    // 1.
    press(kRectCalculate);
    EXPECT_EQ(text(kRectField1), "1");
    EXPECT_EQ(text(kRectField2), "1.4142136");
    EXPECT_EQ(text(kRectField3), "4");
    EXPECT_EQ(text(kRectField4), "1");
    // The hidden fields keep their texts while the square is shown.
    EXPECT_EQ(text(kRectField5), "4");
    EXPECT_EQ(text(kRectField6), "1");

    // Back to the rectangle: the two sides given keep the texts of side and
    // diagonal, the rest shows "--".
    set(kRectField6, "ignored while hidden");
    // The hidden area field holds a text that is no number, and still the toggle must go through
    // without a message. Afterwards that field, visible again, shows "--" like the other results.
    toggle(kSquare);
    const char* const rectangleLabels[6] = {"Сторона 1", "Сторона 2", "Диагональ", "Угол к диаг.(F)", "Периметр",
                                            "Площадь"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(text(kRectLabels[i]), rectangleLabels[i]) << i;
    EXPECT_TRUE(form().visible(kRectField5));
    EXPECT_TRUE(form().visible(kRectField6));
    EXPECT_EQ(form()[kRectGiven].items.size(), 10u);
    EXPECT_EQ(form().selection(kRectGiven), 0);
    expectEditable(kSixFields, {kRectField1, kRectField2});
    const char* const texts[6] = {"1", "1.4142136", "--", "--", "--", "--"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(text(kSixFields[i]), texts[i]) << i;
    press(kRectCalculate);
    // The second side is what the square had shown as its diagonal, so the new diagonal is sqrt(1
    // + 2), about 1.732.
    expectNear(kRectField3, std::sqrt(1 + 1.4142136 * 1.4142136));  // sides 1 and 1.4142136
    // Either way the toggle starts from the first item.
    select(kRectGiven, kSidePerim);
    // The selected item had position 3, which exists in the square's list too (the area). The
    // selection must go back to 0 all the same and not carry the position over.
    toggle(kSquare);
    EXPECT_EQ(form().selection(kRectGiven), 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(GeometryModelTest, StaleResultsStayStaleUntilTheirTaskIsCalculated) {
    select(kCircleGiven, kGivenD);
    for (int id : {kRadius, kCircumference, kCircleArea, kSphereSurface, kSphereVolume}) EXPECT_EQ(text(id), "--");
    EXPECT_EQ(text(kDiameter), "2");
    // The other tasks write every field: the circle's "--" stays.
    press(kPolarCalculate);
    // This command reads the form while the circle's fields show "--". It must neither object to
    // them, as it does to other texts that are not numbers, nor fill them in.
    toggle(kPolarRadians);
    press(kRectCalculate);
    for (int id : {kRadius, kCircumference, kCircleArea, kSphereSurface, kSphereVolume}) EXPECT_EQ(text(id), "--");
    // The diameter "2" was kept through the change of item, so the calculation returns to the unit
    // circle.
    press(kCircleCalculate);
    EXPECT_EQ(text(kRadius), "1");
    EXPECT_EQ(text(kCircumference), "6.2831853");
    EXPECT_TRUE(host.messages.empty());
}

// The bad text is in X, a polar field, and yet the square's check box is refused too. The box must
// return to 0, and the label or note must not have been changed before the refusal.
TEST_F(GeometryModelTest, ACheckBoxWhoseReadIsRefusedStaysAsItWas) {
    const struct {
        int check;
        int labelOrNote;
    } cases[] = {{kSquare, kRectLabel1}, {kPolarRadians, kPolarUnitNote}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        host.messages.clear();
        const std::string label = text(c.labelOrNote);
        set(kX, "abc");
        toggle(c.check);
        EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
        EXPECT_EQ(form().check(c.check), 0);
        EXPECT_EQ(text(c.labelOrNote), label);
        EXPECT_EQ(text(kX), "abc");
        set(kX, "1");
    }
}

// ---------------------------------------------------------------- field texts

TEST_F(GeometryModelTest, FieldsAreWrittenWithEightDigitsAndReadWhole) {
    struct Case {
        const char* typed;  // the radius
        const char* radius;
        const char* diameter;
    };
    // Results come from the value as typed, not from its rounded text: 0.333333333333 doubled
    // shows 0.66666667, while doubling the displayed 0.33333333 would end in 6. Exponents have at
    // least three digits where the text has one.
    const Case cases[] = {
        {"  2.5", "2.5", "5"},
        {"1,5", "1.5", "3"},
        {"0.333333333333", "0.33333333", "0.66666667"},
        {"1e-20", "1e-020", "2e-020"},
        {"123456789", "1.2345679e+008", "2.4691358e+008"},
        {"4k7", "4700", "9400"},   // no unit: the prefix multiplies
        {"2m", "0.002", "0.004"},
        {"1/(2*pi)", "0.15915494", "0.31830989"},
        // A diameter beyond the range of doubles: written as the C library prints an infinity.
        {"1e308", "1e+308", "inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        set(kRadius, c.typed);
        // No selection is needed, as the radius is the given quantity from the start.
        press(kCircleCalculate);
        EXPECT_EQ(text(kRadius), c.radius);
        EXPECT_EQ(text(kDiameter), c.diameter);
    }
    EXPECT_TRUE(host.messages.empty());

    // What is not read whole is refused, the field focused, nothing written.
    set(kRadius, "1");
    press(kCircleCalculate);
    // A typed number or expression beyond the range of doubles is refused here, although a result
    // beyond it is shown as "inf" above. Likewise "2m" was read as 0.002, but "2 mm" is not
    // accepted.
    for (const char* typed : {"12abc", "abc", "", "4,7,1", "1.2.3", "-1e400", "1e308*10", "2 mm"}) {
        SCOPED_TRACE(typed);
        host.messages.clear();
        host.focused.clear();
        set(kRadius, typed);
        press(kCircleCalculate);
        EXPECT_EQ(host.messages, std::vector<std::string>{"Enter a number."});
        EXPECT_EQ(host.focused, std::vector<int>{kRadius});
        EXPECT_EQ(text(kRadius), typed);
        // The diameter of the last accepted radius, 1, so none of the refused texts reached the
        // results.
        EXPECT_EQ(text(kDiameter), "2");
    }
}

TEST_F(GeometryModelTest, HugeInputsGiveInfinitiesAndNotANumberWithoutHarm) {
    // The Cartesian radius of a point beyond the range of doubles.
    set(kX, "1e200");
    set(kY, "1e200");
    // Squaring 1e200 overflows, so the radius is infinite, while the angle depends on the ratio of
    // Y to X and stays 45.
    press(kPolarCalculate);
    EXPECT_EQ(text(kPolarR), "inf");
    EXPECT_EQ(text(kPolarF), "45");

    // A diagonal and perimeter whose squares are beyond the range of doubles
    // pass the checks; the sides have no value.
    select(kRectGiven, kDiagPerim);
    set(kRectField3, "4e307");
    set(kRectField5, "1e308");
    // The limits hold without squaring: half the perimeter is 5e307, and 4e307 lies between
    // 5e307/sqrt(2), about 3.54e307, and 5e307. The sides need the difference of two squares,
    // which here is infinity minus infinity.
    press(kRectCalculate);
    EXPECT_TRUE(host.messages.empty());
    for (int id : {kRectField1, kRectField2}) {
        const std::string t = text(id);
        // Either spelling will do, because the sign of a not-a-number result is not fixed by the
        // arithmetic and the C library prints it.
        EXPECT_TRUE(t == "nan" || t == "-nan") << t;
        // Read back, a not-a-number text is 0.
        EXPECT_EQ(value(id), 0);
    }
}

}  // namespace
