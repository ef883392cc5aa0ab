// The Res page's widgets: each control in its group, the focus chain in
// reading order, the modes' read-only states on the real edits, and the two
// buttons that open further windows.
#include "resistors/res_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <memory>
#include <vector>

#include "support/fake_page_host.h"
#include "support/focus_chain.h"
#include "ui/svg_picture.h"

namespace {

using namespace qv::resistors::res_ids;

// The page is built with a reference to hosts, so hosts is declared first: members are built in
// this order and destroyed in reverse, which keeps the factory alive for the page's whole life.
struct ShownPage {
    qv::testing::FakeHostFactory hosts;
    std::unique_ptr<qv::resistors::ResPage> page = std::make_unique<qv::resistors::ResPage>(hosts);
    ShownPage() {
        page->resize(page->sizeHint());
        page->show();
        // Handles the events that show() left waiting, so the tests look at a page that has
        // already been laid out and shown.
        QApplication::processEvents();
    }
    // Looks a control up by its object name, which is the id in decimal. The result is null when
    // no child has that name or when it is not a W, so a caller that dereferences it straight away
    // also relies on the type.
    template <class W = QWidget>
    W* control(int id) {
        return page->findChild<W*>(QString::number(id));
    }
};

TEST(ResPage, GroupsHoldTheirControlsAndSketches) {
    ShownPage shown;
    const std::map<std::string, std::vector<int>> groups = {
        {"Последовательное и параллельное соединение",
         {kSerParR1, kSerParR2, kSerParRser, kSerParRpar, kSerParMode0, kSerParMode1, kSerParMode2, kSerParCalculate}},
        {"Треугольник - звезда",
         {kTriangleR1, kTriangleR2, kTriangleR3, kDeltaToStar, kStarToDelta, kStarR1, kStarR2, kStarR3}},
        {"Проводимость", {kResistance, kConductance, kConductanceCalculate}},
        {"Закон Ома и мощность",
         {kOhmR, kOhmU, kOhmI, kOhmPow, kOhmMode0, kOhmMode1, kOhmMode2, kOhmMode3, kOhmMode4, kOhmMode5,
          kOhmCalculate}},
        {"Тепловой шум резистора",
         {kNoiseR, kNoiseRUnit, kNoiseT, kNoiseTScale, kNoiseBand, kNoiseBandUnit, kNoiseCalculate, kNoiseVoltage,
          kNoiseCurrent}},
    };
    // Picture resources in the order findChildren returns them. A group without an entry here is
    // expected to hold no picture at all.
    const std::map<std::string, std::vector<int>> pictures = {
        {"Последовательное и параллельное соединение", {kSeriesPicture, kParallelPicture}},
        {"Треугольник - звезда", {kTrianglePicture, kStarPicture}},
    };
    std::map<std::string, QGroupBox*> boxes;
    // Keyed by title, so the size check that follows counts distinct titles and fails on an extra
    // or a missing one.
    for (QGroupBox* box : shown.page->findChildren<QGroupBox*>()) boxes[box->title().toStdString()] = box;
    ASSERT_EQ(boxes.size(), groups.size());
    for (const auto& [title, ids] : groups) {
        ASSERT_TRUE(boxes.count(title)) << title;
        for (int id : ids) {
            QWidget* w = shown.control(id);
            ASSERT_NE(w, nullptr) << id;
            // isAncestorOf accepts any depth, so a control may sit in a nested container inside
            // its group.
            EXPECT_TRUE(boxes[title]->isAncestorOf(w)) << title << " " << id;
        }
        std::vector<int> shownPictures;
        for (auto* p : boxes[title]->findChildren<qv::ui::SvgPicture*>()) shownPictures.push_back(p->resource());
        EXPECT_EQ(shownPictures, pictures.count(title) ? pictures.at(title) : std::vector<int>{}) << title;
    }
    // These two buttons belong to the page itself and must lie outside every group box.
    for (int id : {kFormulas, kColourCode}) {
        ASSERT_NE(shown.control(id), nullptr) << id;
        for (const auto& [title, box] : boxes) EXPECT_FALSE(box->isAncestorOf(shown.control(id))) << id;
    }
}

TEST(ResPage, FocusChainFollowsTheReadingOrder) {
    ShownPage shown;
    const std::vector<int> expected = {
        kSerParR1,   kSerParR2,   kSerParRser, kSerParRpar, kSerParMode0, kSerParMode1, kSerParMode2,
        kSerParCalculate, kTriangleR1, kTriangleR2, kTriangleR3, kDeltaToStar, kStarToDelta, kStarR1,
        kStarR2,     kStarR3,     kResistance, kConductance, kConductanceCalculate, kOhmR, kOhmU,
        kOhmI,       kOhmPow,     kOhmMode0,   kOhmMode1,   kOhmMode2,    kOhmMode3,    kOhmMode4,
        kOhmMode5,   kOhmCalculate, kNoiseR,   kNoiseRUnit, kNoiseT,      kNoiseTScale, kNoiseBand,
        kNoiseBandUnit, kNoiseCalculate, kNoiseVoltage, kNoiseCurrent, kFormulas, kColourCode,
    };
    // Whole vectors are compared, so a control that is missing, added or moved in the chain fails
    // the test.
    EXPECT_EQ(qv::testing::focusChainIds(shown.page.get()), expected);
}

TEST(ResPage, ModeRadiosSetTheEditsReadOnly) {
    ShownPage shown;
    struct Case {
        int radio;
        std::vector<int> readOnly;
        std::vector<int> editable;
    };
    // The order matters because all cases run on one page. kSerParMode1 locks kSerParR2 and
    // kSerParMode0 must unlock it again; kOhmMode5 likewise frees kOhmI, which kOhmMode3 had
    // locked. This shows that a mode also clears what the previous one set.
    const Case cases[] = {
        {kSerParMode1, {kSerParR2, kSerParRpar}, {kSerParR1, kSerParRser}},
        {kSerParMode0, {kSerParRser, kSerParRpar}, {kSerParR1, kSerParR2}},
        {kOhmMode3, {kOhmU, kOhmI}, {kOhmR, kOhmPow}},
        {kOhmMode5, {kOhmR, kOhmU}, {kOhmI, kOhmPow}},
    };
    for (const Case& c : cases) {
        // click() acts as a user's press does and emits clicked as well as toggled, so the page's
        // own handlers set the edits.
        shown.control<QRadioButton>(c.radio)->click();
        QApplication::processEvents();
        for (int id : c.readOnly) EXPECT_TRUE(shown.control<QLineEdit>(id)->isReadOnly()) << c.radio << " " << id;
        for (int id : c.editable) EXPECT_FALSE(shown.control<QLineEdit>(id)->isReadOnly()) << c.radio << " " << id;
    }
    // Checked after all the mode changes: these fields stay read-only whatever radio was chosen.
    for (int id : {kConductance, kNoiseVoltage, kNoiseCurrent}) EXPECT_TRUE(shown.control<QLineEdit>(id)->isReadOnly());
}

TEST(ResPage, ButtonsAskTheHostForTheirWindows) {
    ShownPage shown;
    shown.control<QPushButton>(kColourCode)->click();
    shown.control<QPushButton>(kFormulas)->click();
    // Stops here if no host was recorded, since the next checks dereference the pointer.
    ASSERT_NE(shown.hosts.last, nullptr);
    EXPECT_EQ(shown.hosts.last->colourCodes, 1);
    // Comparing with a one-element list checks both the dialog id and that it was asked for just
    // once.
    EXPECT_EQ(shown.hosts.last->formulas, (std::vector<int>{kFormulasDialog}));
}

}  // namespace
