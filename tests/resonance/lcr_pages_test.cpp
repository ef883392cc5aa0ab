// The widgets of the series and parallel LCR tabs: which group holds which
// control, the captions, the Tab order, and that both tabs stand alike.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "resonance/par_lcr_page.h"
#include "resonance/ser_lcr_page.h"
#include "support/fake_page_host.h"
#include "support/focus_chain.h"

namespace {

// What one titled box must hold. The title is UTF-8 text, and each id is the number a control
// carries as its object name. A control inside a nested box is listed for both boxes: 1179 and
// 1169 stand under "Graph View" and again under "Freq Scale".
struct GroupContents {
    const char* title;
    std::vector<int> ids;
};

// The expected make-up of one tab. Most tests loop over these entries, but BothTabsStandAlike
// picks them by index, 0 for SerLCR and 1 for ParLCR, so their order has to stay.
struct PageCase {
    const char* name;
    // Hands back a raw pointer to a new page. ShownPage puts it into a unique_ptr, which then owns
    // it, so a maker must not delete or share the page.
    std::function<qv::ui::PropertyPage*(qv::ui::HostFactory&)> make;
    std::vector<int> tabOrder;
    std::vector<GroupContents> groups;
    std::set<std::string> labels;
};

// The selectors' labels, and the units beside the fields in the initial
// units: ohms, hertz and degrees.
const std::set<std::string> kUnitLabels = {"L", "C", "R", "Freq", "Ом", "Гц", "°"};

// Union of two sets. The first comes by value, so the shared kUnitLabels is copied and stays as it
// was. "Freq" stands in both arguments and counts once: 7 shared and 11 own labels give 17 for the
// series tab.
std::set<std::string> with(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

const std::vector<PageCase>& pageCases() {
    // Built once, at the first call from a running test. By then the namespace-scope kUnitLabels,
    // which the entries copy, has been constructed.
    static const std::vector<PageCase> cases = {
        {"SerLCR",
         [](qv::ui::HostFactory& hosts) { return new qv::resonance::SerLcrPage(hosts); },
         {1181, 1130, 1149, 1131, 1150, 1132, 1182, 1133, 1152, 1134, 1153, 1135, 1180, 1151, 1548, 1549, 1550,
          1551, 1178, 1167, 1171, 1137, 1143, 1138, 1139, 1140, 1141, 1142, 1144, 1145, 1146, 1179, 1169, 1016,
          1017, 1018, 1148, 1147},
         {{"Calc. Par", {1181, 1130, 1149, 1131, 1150, 1132}},
          {"Fixed Par", {1182, 1133, 1152, 1134, 1153, 1135}},
          {"Единицы измерения", {1548, 1549, 1550, 1551}},
          {"Calc At Freq point", {1137, 1143, 1138, 1139, 1140, 1141, 1142}},
          {"Graph View", {1144, 1145, 1146, 1179, 1169, 1016, 1017, 1018, 1148, 1147}},
          {"Freq Scale", {1179, 1169}}},
         with(kUnitLabels, {"Rхар(sqrt(L/C))", "Фаза", "Freq", "Im Z ", "Re Z", "| Z |", "Phase", "Uc/U0",
                            "Start Freq", "End Freq", "Num Points"})},
        {"ParLCR",
         [](qv::ui::HostFactory& hosts) { return new qv::resonance::ParLcrPage(hosts); },
         {1181, 1130, 1149, 1131, 1150, 1132, 1182, 1133, 1152, 1134, 1180, 1160, 1163, 1153, 1151, 1154, 1157,
          1548, 1549, 1550, 1551, 1178, 1167, 1171, 1137, 1143, 1138, 1139, 1140, 1141, 1183, 1144, 1145, 1146,
          1179, 1169, 1410, 1411, 1412, 1148, 1147},
         {{"Calc. Par", {1181, 1130, 1149, 1131, 1150, 1132}},
          {"Fixed Par", {1182, 1133, 1152, 1134}},
          {"Единицы измерения", {1548, 1549, 1550, 1551}},
          {"Calc At Freq point", {1137, 1143, 1138, 1139, 1140, 1141, 1183}},
          {"Graph View", {1144, 1145, 1146, 1179, 1169, 1410, 1411, 1412, 1148, 1147}},
          {"Freq Scale", {1179, 1169}}},
         with(kUnitLabels, {"Rхар(sqrt(L/C))", "F0 (fund. freq)", "| Zmax |", "F(Zmax)", "F low", "F high", "Фаза",
                            "Freq", "Im Z ", "Re Z", "| Z |", "Phase", "Ic/I0", "Start Freq", "End Freq",
                            "Num Points"})},
    };
    return cases;
}

// Page controls carry their id, in decimal, as object name, and findChild searches nested children
// too. The result is null for an id the page lacks.
QWidget* control(QWidget* page, int id) { return page->findChild<QWidget*>(QString::number(id)); }

// Nested boxes are searched as well, so "Freq Scale" is found inside "Graph View". The first match
// wins, and null means that no box has the title.
QGroupBox* groupTitled(QWidget* page, const char* title) {
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->title() == QString::fromUtf8(title)) return box;
    return nullptr;
}

// A page shown at a given size, with its layout settled.
struct ShownPage {
    // Must stay declared before page: the page's initializer calls make(hosts), and members are
    // destroyed in reverse order, so the page goes while its factory still exists.
    qv::testing::FakeHostFactory hosts;
    std::unique_ptr<qv::ui::PropertyPage> page;
    ShownPage(const PageCase& c, QSize size) : page(c.make(hosts)) {
        // The size asked for is a minimum in each direction. If the page's hint were 900 by 540, a
        // request for 1080 by 500 would give 1080 by 540.
        page->resize(size.expandedTo(page->minimumSizeHint()));
        page->show();
        // Delivers the pending show and layout events; without this the positions read by the
        // tests could be those from before the layout ran.
        QApplication::processEvents();
    }
};

TEST(LcrPagesTest, GroupsHoldTheirControlsUnderTheirTitles) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        ShownPage shown(c, QSize(1080, 500));
        // Sets compare without regard to order and in both directions: an extra title on the page
        // fails just as a missing one does.
        std::set<std::string> titles;
        for (QGroupBox* box : shown.page->findChildren<QGroupBox*>()) titles.insert(box->title().toStdString());
        std::set<std::string> expectedTitles;
        for (const GroupContents& g : c.groups) expectedTitles.insert(g.title);
        EXPECT_EQ(titles, expectedTitles);

        for (const GroupContents& g : c.groups) {
            QGroupBox* box = groupTitled(shown.page.get(), g.title);
            // Ends the test on failure, since box is dereferenced for the ids below.
            ASSERT_NE(box, nullptr) << g.title;
            for (int id : g.ids) {
                QWidget* w = control(shown.page.get(), id);
                ASSERT_NE(w, nullptr) << id;
                EXPECT_TRUE(box->isAncestorOf(w)) << g.title << " " << id;
            }
        }
        // The phase radios and the resonance results stand outside every group.
        for (int id : {1178, 1167, 1180, 1171})
            EXPECT_EQ(qobject_cast<QGroupBox*>(control(shown.page.get(), id)->parentWidget()), nullptr) << id;
    }
}

TEST(LcrPagesTest, LabelsAreTheTabsOwn) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        ShownPage shown(c, QSize(1080, 500));
        std::set<std::string> labels;
        // Labels without text are left out, as the expected sets name captions only.
        for (QLabel* label : shown.page->findChildren<QLabel*>())
            if (!label->text().isEmpty()) labels.insert(label->text().toStdString());
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(LcrPagesTest, FocusChainFollowsTheReadingOrder) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        ShownPage shown(c, QSize(1080, 500));
        // Vectors compare element by element, so a swapped pair fails even when all the ids are
        // there.
        EXPECT_EQ(qv::testing::focusChainIds(shown.page.get()), c.tabOrder);
    }
}

// Both tabs at the same size put each shared section in the same column, and
// the top row level.
TEST(LcrPagesTest, BothTabsStandAlike) {
    const QSize size(1080, 560);
    ShownPage ser(pageCases()[0], size), par(pageCases()[1], size);
    // ShownPage may enlarge a page to its minimum size. Pages of different sizes could have
    // different columns for that reason alone, so the comparison ends here if they differ.
    ASSERT_EQ(ser.page->size(), par.page->size());
    // Maps the widget's origin to page coordinates. A widget's own position is relative to its
    // parent and could not be compared across boxes.
    auto placed = [](QWidget* page, QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };

    for (const char* title : {"Calc. Par", "Fixed Par", "Единицы измерения", "Calc At Freq point", "Graph View",
                              "Freq Scale"}) {
        SCOPED_TRACE(title);
        QGroupBox* a = groupTitled(ser.page.get(), title);
        QGroupBox* b = groupTitled(par.page.get(), title);
        ASSERT_TRUE(a && b);
        const QRect ra = placed(ser.page.get(), a), rb = placed(par.page.get(), b);
        EXPECT_EQ(ra.left(), rb.left());
        EXPECT_EQ(ra.width(), rb.width());
        // The two parameter boxes must also start at the same height; the other sections are
        // compared by column and width.
        if (std::string(title) == "Calc. Par" || std::string(title) == "Fixed Par") {
            EXPECT_EQ(ra.top(), rb.top());
        }
    }
    // Buttons and radios outside the groups, and the buttons inside them (these
    // may move by the width difference of the tabs' own labels).
    for (int id : {1180, 1171, 1178, 1167, 1148, 1147, 1143}) {
        SCOPED_TRACE(id);
        const QRect ra = placed(ser.page.get(), control(ser.page.get(), id));
        const QRect rb = placed(par.page.get(), control(par.page.get(), id));
        EXPECT_NEAR(ra.left(), rb.left(), 4);
        EXPECT_NEAR(ra.width(), rb.width(), 4);
    }
    // Every shared section is below the parameters, and the sweep beside the point.
    for (ShownPage* shown : {&ser, &par}) {
        QWidget* page = shown->page.get();
        const QRect params = placed(page, groupTitled(page, "Calc. Par"));
        const QRect units = placed(page, groupTitled(page, "Единицы измерения"));
        const QRect point = placed(page, groupTitled(page, "Calc At Freq point"));
        const QRect sweep = placed(page, groupTitled(page, "Graph View"));
        // QRect::bottom() is top + height - 1, the last row inside the box. A box at top 10 with
        // height 50 ends at 59, so the strict comparison still lets the next one begin at 60.
        EXPECT_LT(params.bottom(), units.top());
        EXPECT_LT(units.bottom(), point.top());
        EXPECT_EQ(point.top(), sweep.top());
        EXPECT_LT(point.right(), sweep.left());
        // "Calculate" stands under the parameters at the left.
        const QRect calculate = placed(page, control(page, 1180));
        EXPECT_GT(calculate.top(), params.bottom());
        EXPECT_LT(calculate.bottom(), units.top());
        EXPECT_EQ(calculate.left(), params.left());
    }
}

}  // namespace
