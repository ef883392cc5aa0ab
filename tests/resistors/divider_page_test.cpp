// The VoltDivider page: every control the model works on is a widget of the
// page, in the group the tab names, and the page starts in the model's state.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include "resistors/divider_page.h"
#include "support/fake_page_host.h"

namespace {

using namespace qv::resistors::divider_ids;

TEST(DividerPage, HasAWidgetForEveryControlOfTheModel) {
    qv::testing::FakeHostFactory hosts;
    qv::resistors::DividerPage page(hosts);
    EXPECT_EQ(page.caption(), "VoltDivider");
    EXPECT_EQ(page.dialogResource(), 132);
    ASSERT_TRUE(page.model());
    for (const auto& [id, control] : page.model()->form().controls()) EXPECT_TRUE(page.binder().widget(id)) << id;

    // The composite controls sit in their group.
    QGroupBox* composite = nullptr;
    for (QGroupBox* box : page.findChildren<QGroupBox*>())
        if (box->title() == "Composite R by two Parallel or two Serial resistors") composite = box;
    ASSERT_TRUE(composite);
    for (int id : {kRNeeded, kR1Par, kR2Par, kParResult, kParError, kR1Ser, kR2Ser, kSerResult, kSerError,
                   kShowCompositeLists, kCompositeCalculate, kCompositeOptimize})
        EXPECT_TRUE(composite->isAncestorOf(page.binder().widget(id))) << id;

    auto* optimize = qobject_cast<QAbstractButton*>(page.binder().widget(kOptimize));
    ASSERT_TRUE(optimize);
    EXPECT_FALSE(optimize->isEnabled());
    auto* r2 = qobject_cast<QLineEdit*>(page.binder().widget(kR2));
    ASSERT_TRUE(r2);
    EXPECT_TRUE(r2->isReadOnly());
    auto* list = qobject_cast<QListWidget*>(page.binder().widget(kSeriesList));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 24);
    EXPECT_EQ(list->item(16)->text(), "4.70");
}

}  // namespace
