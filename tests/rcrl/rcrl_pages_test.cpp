// The widgets of the RC and RL tabs: which group holds which control, the
// captions and the field labels, the fields that look read-only, and the Tab
// order.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rcrl/rc_page.h"
#include "rcrl/rl_page.h"
#include "support/fake_page_host.h"
#include "support/focus_chain.h"
#include "ui/page_widgets.h"

namespace {

// A group box: its title, the title of the group it stands in ("" for the
// page) and the controls it holds directly, with no group between.
struct GroupContents {
    const char* title;
    const char* outer;
    std::vector<int> ids;
};

// One radio of the computed parameter and the field it turns read-only.
struct UnknownField {
    int radio;
    int field;
};

struct PageCase {
    const char* name;
    std::function<qv::ui::PropertyPage*(qv::ui::HostFactory&)> make;
    std::vector<GroupContents> groups;
    std::map<int, std::string> captions;  // buttons and radios
    std::map<int, std::string> fieldLabels;  // the label at the left of each field
    std::vector<int> readOnly;   // edits that start read-only
    std::vector<int> editable;   // edits that start editable
    std::vector<int> disabled;   // edits of the transient calculator not used at first
    std::vector<UnknownField> unknowns;
    std::vector<int> tabOrder;
};

const std::vector<PageCase>& pageCases() {
    static const std::vector<PageCase> cases = {
        {"RC",
         [](qv::ui::HostFactory& hosts) { return new qv::rcrl::RcPage(hosts); },
         {{"Простые RC цепи", "", {1105, 1106, 1107, 1108, 1113, 1112, 1132, 1110, 1121, 1122, 1114}},
          {"Вариант", "Простые RC цепи", {1163, 1115, 1116, 1117}},
          {"Вычисл. парам.", "Простые RC цепи", {1166, 1168, 1170}},
          {"R unit", "Простые RC цепи", {1161, 1162, 1128}},
          {"C unit", "Простые RC цепи", {1158, 1159, 1127}},
          {"Freq unit", "Простые RC цепи", {1164, 1165, 1129}},
          {"Phase unit", "Простые RC цепи", {1167, 1130}},
          {"Заряд емкости", "",
           {1016, 1017, 1414, 1415, 1417, 1416, 1139, 1140, 1143, 1138, 1150, 1151, 1149, 1420, 1419}},
          {"Calc At Freq point", "", {1137, 1125, 1141, 1142, 1131}},
          {"Graph View", "", {1144, 1145, 1146, 1147, 1148}},
          {"Freq Scale", "Graph View", {1169, 1134}}},
         {{1163, "Интегрирующая цепь"}, {1115, "Дифференцирующая цепь"}, {1116, "Мост Вина"},
          {1117, "Двойной Т-мост"}, {1166, "R"}, {1168, "C"}, {1170, "F"}, {1121, "Calculate"},
          {1122, "Формулы"}, {1161, "Om"}, {1162, "кOm"}, {1128, "МOm"}, {1158, "pF"}, {1159, "nF"},
          {1127, "uF"}, {1164, "Hz"}, {1165, "kHz"}, {1129, "MHz"}, {1167, "Rad"}, {1130, "Grad"},
          {1131, "Calculate"}, {1169, "Lin"}, {1134, "Log"}, {1147, "Create File"}, {1148, "Show Graph"},
          {1016, "Током"}, {1017, "Через резистор"}, {1149, "Calculate"}},
         {{1113, "R"}, {1112, "C"}, {1132, "F среза"}, {1114, "Пост. времени (R*C)"}, {1137, "Freq"},
          {1125, "| U1 |"}, {1141, "Phase"}, {1142, "| XC |"}, {1144, "Start Freq"}, {1145, "End Freq"},
          {1146, "Num Points"}, {1414, "Тип расчета"}, {1415, "Ед. времени"}, {1417, "Ед. напряж."},
          {1416, "Ед. тока"}, {1139, "C"}, {1140, "T"}, {1143, "dU"}, {1138, "I"}, {1150, "R"},
          {1151, "U0"}},
         // At first the frequency is computed, and the charge calculator finds dU
         // from a current: I, T and C are typed, R and U0 unused.
         {1114, 1125, 1141, 1142, 1132, 1143},
         {1113, 1112, 1137, 1144, 1145, 1146, 1139, 1140, 1138},
         {1150, 1151},
         {{1166, 1113}, {1168, 1112}, {1170, 1132}},
         {1163, 1115, 1116, 1117, 1113, 1112, 1132, 1166, 1168, 1170, 1121, 1122, 1114,
          1161, 1162, 1128, 1158, 1159, 1127, 1164, 1165, 1129, 1167, 1130,
          1016, 1017, 1414, 1415, 1417, 1416, 1139, 1140, 1143, 1138, 1150, 1151, 1149,
          1137, 1131, 1125, 1141, 1142,
          1144, 1145, 1146, 1169, 1134, 1148, 1147}},
        {"RL",
         [](qv::ui::HostFactory& hosts) { return new qv::rcrl::RlPage(hosts); },
         {{"Простые RL цепи", "", {1174, 1173, 1178, 1179, 1180, 1160, 1181, 1182, 1431}},
          {"Вариант", "Простые RL цепи", {1140, 1175}},
          {"Вычисл. парам.", "Простые RL цепи", {1154, 1155, 1156}},
          {"R unit", "Простые RL цепи", {1184, 1185, 1186}},
          {"L unit", "Простые RL цепи", {1187, 1188, 1183}},
          {"Freq unit", "Простые RL цепи", {1189, 1190, 1191}},
          {"Phase unit", "Простые RL цепи", {1192, 1193}},
          {"Нарастание тока в индуктивности", "",
           {1421, 1422, 1425, 1426, 1427, 1428, 1429, 1143, 1149, 1430, 1151, 1150, 1423, 1424}},
          {"Calc At Freq point", "", {1137, 1125, 1141, 1142, 1131}},
          {"Graph View", "", {1144, 1145, 1146, 1147, 1148}},
          {"Freq Scale", "Graph View", {1194, 1195}}},
         {{1140, "Интегрирующая цепь"}, {1175, "Дифференцирующая цепь"}, {1154, "R"}, {1155, "L"},
          {1156, "F"}, {1181, "Calculate"}, {1182, "Формулы"}, {1184, "Om"}, {1185, "кOm"}, {1186, "МOm"},
          {1187, "uG"}, {1188, "mG"}, {1183, "G"}, {1189, "Hz"}, {1190, "kHz"}, {1191, "MHz"},
          {1192, "Rad"}, {1193, "Grad"}, {1131, "Calculate"}, {1194, "Lin"}, {1195, "Log"},
          {1147, "Create File"}, {1148, "Show Graph"}, {1421, "Напряжение"}, {1422, "Через резистор"},
          {1150, "Calculate"}},
         {{1178, "R"}, {1179, "L"}, {1180, "F среза"}, {1431, "Пост. времени (L/R)"}, {1137, "Freq"},
          {1125, "| U1 |"}, {1141, "Phase"}, {1142, "| XL |"}, {1144, "Start Freq"}, {1145, "End Freq"},
          {1146, "Num Points"}, {1425, "Тип расчета"}, {1426, "Ед. времени"}, {1427, "Ед. напряж."},
          {1428, "Ед. тока"}, {1429, "L"}, {1143, "T"}, {1149, "dI"}, {1430, "U"}, {1151, "R"}},
         // At first the frequency is computed, and the current-rise calculator
         // finds dI under a voltage: L, T and U are typed, R unused.
         {1431, 1125, 1141, 1142, 1180, 1149},
         {1178, 1179, 1137, 1144, 1145, 1146, 1429, 1143, 1430},
         {1151},
         {{1154, 1178}, {1155, 1179}, {1156, 1180}},
         {1140, 1175, 1178, 1179, 1180, 1154, 1155, 1156, 1181, 1182, 1431,
          1184, 1185, 1186, 1187, 1188, 1183, 1189, 1190, 1191, 1192, 1193,
          1421, 1422, 1425, 1426, 1427, 1428, 1429, 1143, 1149, 1430, 1151, 1150,
          1137, 1131, 1125, 1141, 1142,
          1144, 1145, 1146, 1194, 1195, 1148, 1147}},
    };
    return cases;
}

// The one widget named id; nullptr when there is none or more than one.
QWidget* control(QWidget* page, int id) {
    const auto found = page->findChildren<QWidget*>(QString::number(id));
    return found.size() == 1 ? found.front() : nullptr;
}

// The titles of the group boxes round w, innermost first.
std::vector<std::string> groupsAround(QWidget* page, QWidget* w) {
    std::vector<std::string> titles;
    for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (auto* box = qobject_cast<QGroupBox*>(p)) titles.push_back(box->title().toStdString());
    return titles;
}

// The expected titles round a control held directly by group, innermost first.
std::vector<std::string> expectedAround(const PageCase& c, const GroupContents& group) {
    std::vector<std::string> titles = {group.title};
    for (std::string outer = group.outer; !outer.empty();) {
        titles.push_back(outer);
        std::string next;
        for (const GroupContents& g : c.groups)
            if (outer == g.title) next = g.outer;
        outer = next;
    }
    return titles;
}

QRect placed(QWidget* page, QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }

// The label nearest on the left of w, on its row; nullptr when none.
QLabel* labelLeftOf(QWidget* page, QWidget* w) {
    const QRect field = placed(page, w);
    QLabel* nearest = nullptr;
    int nearestGap = 0;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const QRect r = placed(page, label);
        if (r.right() > field.left() || r.center().y() < field.top() || r.center().y() > field.bottom()) continue;
        const int gap = field.left() - r.right();
        if (!nearest || gap < nearestGap) {
            nearest = label;
            nearestGap = gap;
        }
    }
    return nearest;
}

// The colour an edit is filled with, at the right end where no text stands.
QColor background(QLineEdit* edit) {
    return edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2);
}

// A page shown at a given size, with its layout settled.
struct ShownPage {
    qv::testing::FakeHostFactory hosts;
    std::unique_ptr<qv::ui::PropertyPage> page;
    explicit ShownPage(const PageCase& c, QSize size = QSize(1100, 620)) : page(c.make(hosts)) {
        page->resize(size.expandedTo(page->minimumSizeHint()));
        page->show();
        QApplication::processEvents();
    }
    QLineEdit* edit(int id) const { return qobject_cast<QLineEdit*>(control(page.get(), id)); }
};

TEST(RcRlPagesTest, GroupsHoldTheirControlsUnderTheirTitles) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        ShownPage shown(c);
        QWidget* page = shown.page.get();

        std::multiset<std::string> titles, expectedTitles;
        for (QGroupBox* box : page->findChildren<QGroupBox*>()) titles.insert(box->title().toStdString());
        for (const GroupContents& g : c.groups) expectedTitles.insert(g.title);
        EXPECT_EQ(titles, expectedTitles);

        for (const GroupContents& g : c.groups) {
            for (int id : g.ids) {
                QWidget* w = control(page, id);
                ASSERT_NE(w, nullptr) << id;
                EXPECT_EQ(groupsAround(page, w), expectedAround(c, g)) << id;
            }
        }
    }
}

TEST(RcRlPagesTest, ButtonsAndRadiosShowTheirCaptions) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        ShownPage shown(c);
        for (const auto& [id, caption] : c.captions) {
            auto* button = qobject_cast<QAbstractButton*>(control(shown.page.get(), id));
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->text().toStdString(), caption) << id;
        }
    }
}

// Each field is named by the label on its left, and the page shows no other label.
TEST(RcRlPagesTest, FieldsStandBesideTheirLabels) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        ShownPage shown(c);
        QWidget* page = shown.page.get();
        std::multiset<std::string> used;
        for (const auto& [id, caption] : c.fieldLabels) {
            QWidget* field = control(page, id);
            ASSERT_NE(field, nullptr) << id;
            QLabel* label = labelLeftOf(page, field);
            ASSERT_NE(label, nullptr) << id;
            EXPECT_EQ(label->text().toStdString(), caption) << id;
            used.insert(caption);
        }
        std::multiset<std::string> shownLabels;
        for (QLabel* label : page->findChildren<QLabel*>())
            if (!label->text().isEmpty() && !qv::ui::unitLabelField(label)) shownLabels.insert(label->text().toStdString());
        EXPECT_EQ(shownLabels, used);
    }
}

// A unit stands at the right of its field, on its row, and names the unit selected.
TEST(RcRlPagesTest, UnitsStandAtTheRightOfTheirFields) {
    const std::map<int, std::string> rcUnits = {
        {1113, "кOm"}, {1112, "nF"},  {1132, "kHz"}, {1137, "kHz"}, {1141, "Grad"}, {1142, "кOm"},
        {1144, "kHz"}, {1145, "kHz"}, {1139, "nF"},  {1140, "сек"}, {1143, "В"},    {1138, "А"},
        {1150, "кOm"}, {1151, "В"}};
    const std::map<int, std::string> rlUnits = {
        {1178, "Om"},  {1179, "G"},  {1180, "Hz"}, {1137, "Hz"}, {1141, "Grad"}, {1142, "Om"}, {1144, "Hz"},
        {1145, "Hz"},  {1429, "G"},  {1143, "сек"}, {1149, "А"}, {1430, "В"},    {1151, "Om"}};
    const std::map<int, std::string>* units[] = {&rcUnits, &rlUnits};
    for (size_t i = 0; i < pageCases().size(); ++i) {
        const PageCase& c = pageCases()[i];
        SCOPED_TRACE(c.name);
        ShownPage shown(c);
        QWidget* page = shown.page.get();
        std::map<int, std::string> found;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            const int id = qv::ui::unitLabelField(label);
            if (!id) continue;
            found[id] = label->text().toStdString();
            const QRect field = placed(page, control(page, id)), unit = placed(page, label);
            EXPECT_GE(unit.left(), field.right()) << id;
            EXPECT_LT(unit.left() - field.right(), 30) << id;
            EXPECT_TRUE(unit.center().y() >= field.top() && unit.center().y() <= field.bottom()) << id;
        }
        EXPECT_EQ(found, *units[i]);
    }
}

// The frequency label is the numbered static the variant selection relabels.
TEST(RcRlPagesTest, FrequencyLabelCarriesItsId) {
    const std::vector<std::pair<int, int>> labelAndField = {{1110, 1132}, {1160, 1180}};
    for (size_t i = 0; i < pageCases().size(); ++i) {
        const PageCase& c = pageCases()[i];
        SCOPED_TRACE(c.name);
        ShownPage shown(c);
        QWidget* page = shown.page.get();
        auto* label = qobject_cast<QLabel*>(control(page, labelAndField[i].first));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(labelLeftOf(page, control(page, labelAndField[i].second)), label);
    }
}

// Results are read-only and shaded like the window; typed fields are white;
// the transient calculator's unused fields are disabled.
TEST(RcRlPagesTest, ReadOnlyFieldsLookReadOnly) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        ShownPage shown(c);
        const QColor window = shown.page->palette().color(QPalette::Window);
        const QColor base = shown.page->palette().color(QPalette::Base);
        ASSERT_NE(window, base);
        for (int id : c.readOnly) {
            QLineEdit* edit = shown.edit(id);
            ASSERT_NE(edit, nullptr) << id;
            EXPECT_TRUE(edit->isReadOnly()) << id;
            EXPECT_TRUE(edit->isEnabled()) << id;
            EXPECT_EQ(background(edit), window) << id;
        }
        for (int id : c.editable) {
            QLineEdit* edit = shown.edit(id);
            ASSERT_NE(edit, nullptr) << id;
            EXPECT_FALSE(edit->isReadOnly()) << id;
            EXPECT_TRUE(edit->isEnabled()) << id;
            EXPECT_EQ(background(edit), base) << id;
        }
        for (int id : c.disabled) {
            QLineEdit* edit = shown.edit(id);
            ASSERT_NE(edit, nullptr) << id;
            EXPECT_FALSE(edit->isEnabled()) << id;
        }
    }
}

// The unit beside a field follows the field's enabled state: the unit of a
// transient field the calculation type leaves unused looks disabled too.
TEST(RcRlPagesTest, UnitsOfDisabledFieldsLookDisabled) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        ShownPage shown(c);
        int disabledUnits = 0;
        for (QLabel* label : shown.page->findChildren<QLabel*>()) {
            const int id = qv::ui::unitLabelField(label);
            if (!id) continue;
            QWidget* field = control(shown.page.get(), id);
            ASSERT_NE(field, nullptr) << id;
            EXPECT_EQ(label->isEnabled(), field->isEnabled()) << id;
            if (!field->isEnabled()) ++disabledUnits;
        }
        EXPECT_GT(disabledUnits, 0);  // the start shows at least one unused field with a unit
    }
}

// Choosing the computed parameter shades its field and leaves the other two white.
TEST(RcRlPagesTest, ComputedParameterFieldTurnsShaded) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        ShownPage shown(c);
        const QColor window = shown.page->palette().color(QPalette::Window);
        const QColor base = shown.page->palette().color(QPalette::Base);
        for (const UnknownField& chosen : c.unknowns) {
            SCOPED_TRACE(chosen.radio);
            auto* radio = qobject_cast<QAbstractButton*>(control(shown.page.get(), chosen.radio));
            ASSERT_NE(radio, nullptr);
            radio->click();
            QApplication::processEvents();
            EXPECT_TRUE(radio->isChecked());
            for (const UnknownField& other : c.unknowns) {
                QLineEdit* edit = shown.edit(other.field);
                ASSERT_NE(edit, nullptr) << other.field;
                const bool computed = other.field == chosen.field;
                EXPECT_EQ(edit->isReadOnly(), computed) << other.field;
                EXPECT_EQ(background(edit), computed ? window : base) << other.field;
            }
        }
    }
}

TEST(RcRlPagesTest, FocusChainFollowsTheLayout) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        ShownPage shown(c);
        EXPECT_EQ(qv::testing::focusChainIds(shown.page.get()), c.tabOrder);
    }
}

}  // namespace
