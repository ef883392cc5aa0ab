#include "resistors/wire_page.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "support/fake_page_host.h"
#include "support/focus_chain.h"
#include "ui/binder.h"

namespace {

using namespace qv::resistors::wire_ids;

// The Tab key visits the wire group row by row, then the current at a density,
// then the electrical group and the pulse group.
TEST(WirePageTest, TabOrderFollowsTheLayout) {
    qv::testing::FakeHostFactory hosts;
    qv::resistors::WirePage page(hosts);
    const std::vector<int> expected = {
        kMaterial, kCalculationType, kCrossSection, kCrossSectionKind, kLength, kLengthUnit, kResistance,
        kResistanceUnit, kTemperature, kCalculate, kFormulas, kCurrentDensity, kMaxCurrent,
        kGivenCurrent, kCurrent, kGivenVoltage, kVoltage, kGivenPower, kPower, kDeriveR, kDerivePair,
        kPulseDuration, kPulseUnit, kPulseEnergy, kTemperatureRise,
    };
    QWidget* first = page.binder().widget(expected.front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(qv::testing::tabStopsFrom(first, 2 * expected.size()), expected);
}

// The widgets show the model's first state: the items of every selector, the
// radios' own caption, the fields that start read-only.
TEST(WirePageTest, WidgetsShowTheInitialState) {
    qv::testing::FakeHostFactory hosts;
    qv::resistors::WirePage page(hosts);
    auto* length = qobject_cast<QComboBox*>(page.binder().widget(kLengthUnit));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->count(), 6);
    EXPECT_EQ(length->currentText(), QString::fromUtf8("м"));
    for (int id : {kGivenCurrent, kGivenVoltage, kGivenPower}) {
        auto* radio = qobject_cast<QAbstractButton*>(page.binder().widget(id));
        ASSERT_NE(radio, nullptr) << id;
        EXPECT_EQ(radio->text(), QStringLiteral("Radio1"));
    }
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(page.binder().widget(kGivenCurrent))->isChecked());
    for (int id : {kResistance, kVoltage, kPower, kMaxCurrent, kPulseEnergy, kTemperatureRise}) {
        auto* edit = qobject_cast<QLineEdit*>(page.binder().widget(id));
        ASSERT_NE(edit, nullptr) << id;
        EXPECT_TRUE(edit->isReadOnly()) << id;
    }
    EXPECT_FALSE(page.binder().widget(kDeriveR)->isEnabled());
    EXPECT_TRUE(page.binder().widget(kDerivePair)->isHidden());
}

}  // namespace
