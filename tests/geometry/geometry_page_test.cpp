#include "geometry/geometry_page.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <vector>

#include "support/fake_page_host.h"
#include "support/focus_chain.h"
#include "ui/binder.h"

namespace {

using namespace qv::geometry::geometry_ids;

// The Tab key visits the controls group by group, down each group as it is laid out.
TEST(GeometryPageTest, TabOrderFollowsTheLayout) {
    qv::testing::FakeHostFactory hosts;
    qv::geometry::GeometryPage page(hosts);
    const std::vector<int> expected = {
        kCircleGiven, kRadius, kDiameter, kCircumference, kCircleArea, kSphereSurface, kSphereVolume,
        kCircleCalculate, kCircleFormulas,
        kPolarMode, kX, kY, kPolarR, kPolarF, kPolarRadians, kPolarCalculate,
        kRectGiven, kSquare, kRectField1, kRectField2, kRectField3, kRectField4, kRectField5, kRectField6,
        kRectRadians, kRectCalculate,
    };
    QWidget* first = page.binder().widget(expected.front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(qv::testing::tabStopsFrom(first, 2 * expected.size()), expected);
}

// A field that turns read-only is shaded like the window, and white again when it is typed into.
TEST(GeometryPageTest, ReadOnlyFieldsAreShaded) {
    qv::testing::FakeHostFactory hosts;
    qv::geometry::GeometryPage page(hosts);
    page.resize(900, 500);
    page.show();
    auto* radius = qobject_cast<QLineEdit*>(page.binder().widget(kRadius));
    auto* diameter = qobject_cast<QLineEdit*>(page.binder().widget(kDiameter));
    ASSERT_TRUE(radius && diameter);
    auto background = [](QLineEdit* edit) { return edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2); };
    const QColor editable = background(radius);
    const QColor shaded = background(diameter);
    EXPECT_NE(editable, shaded);

    radius->setReadOnly(true);
    diameter->setReadOnly(false);
    EXPECT_EQ(background(radius), shaded);
    EXPECT_EQ(background(diameter), editable);
}

}  // namespace
