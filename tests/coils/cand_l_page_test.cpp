// The widgets of the "C and L" tab: which group holds which control and the
// fixed captions the page shows.

#include "coils/cand_l_page.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <set>
#include <string>
#include <vector>

#include "support/fake_page_host.h"

namespace {

TEST(CandLPage, GroupsHoldTheirControls) {
    qv::testing::FakeHostFactory hosts;
    // The page takes the factory by reference, so the factory is declared first and outlives it.
    qv::coils::CandLPage page(hosts);
    EXPECT_EQ(page.caption().toStdString(), "C and L");
    EXPECT_EQ(page.dialogResource(), 152);
    const struct {
        const char* title;
        std::vector<int> ids;
    } groups[] = {
        {"Емкость", {1016, 1017, 1018, 1023, 1025, 1040, 1026, 1027, 1028, 1029, 1030, 1031, 1037, 1032, 1033, 10,
                     1300, 1301, 1302, 1303, 1304, 1305}},
        {"Ед. измерения", {1034, 1035, 1036}},
        {"Индуктивность", {1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1057, 1058, 1059, 1060, 1061, 1062, 1063,
                           1064, 1056, 1065, 1066, 11, 1310, 1311, 1312, 1313, 1314, 1315, 1316, 1317}},
    };
    for (const auto& group : groups) {
        QGroupBox* box = nullptr;
        // Boxes are told apart by their titles; if two shared one, the last found would be used.
        for (QGroupBox* candidate : page.findChildren<QGroupBox*>())
            if (candidate->title().toStdString() == group.title) box = candidate;
        // The box is dereferenced below, so a missing group has to end the test here.
        ASSERT_NE(box, nullptr) << group.title;
        // Controls carry their number as object name. The search starts from the box and goes down
        // through nested widgets, so a control placed in another group is not found.
        for (int id : group.ids)
            EXPECT_NE(box->findChild<QWidget*>(QString::number(id)), nullptr) << group.title << " " << id;
    }
    std::set<std::string> labels;
    for (QLabel* label : page.findChildren<QLabel*>()) labels.insert(label->text().toStdString());
    // The captions were collected in a set, so this proves presence and not uniqueness.
    for (const char* caption : {"Отн.Диэл. прониц. среды", "Емкость (pF)", "L=", "M =1"})
        EXPECT_EQ(labels.count(caption), 1u) << caption;
}

}  // namespace
