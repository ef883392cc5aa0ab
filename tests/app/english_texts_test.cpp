// In English, nothing the user sees holds Cyrillic: the sheet's own texts
// (tab captions, window and "?" menus), the shared windows, and every page of
// the tabs translated so far, with each widget's text, title, items and tooltip.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTreeWidget>
#include <initializer_list>
#include <vector>

#include "app/about_dialog.h"
#include "app/main_sheet.h"
#include "app/page_table.h"
#include "app/qt_page_host.h"
#include "core/graph_choice.h"
#include "core/page_host.h"
#include "core/translation.h"
#include "core/exchange.h"
#include "core/sweep_file.h"
#include "calc/calc_ids.h"
#include "geometry/geometry_shapes.h"
#include "rcrl/charge_model.h"
#include "rcrl/rc_model.h"
#include "rcrl/rise_model.h"
#include "rcrl/rl_model.h"
#include "ui/formula_dialog.h"
#include "ui/formula_texts.h"
#include "ui/help_pages.h"
#include "ui/help_window.h"
#include "ui/translation.h"
#include "views/graph_window.h"
#include "views/list_window.h"
#include "views/text_window.h"

#include "support/cyrillic_texts.h"
namespace {

// The tabs (by source caption) whose folders are translated. Add a tab here
// when its folder's .ts is finished; the test then holds its page to it.
const char* const kTranslatedTabs[] = {
    "Units",
    "RC цепи",
    "RL цепи",
    "Res",
    "Wire",
    "VoltDivider",
    "SerLCR",
    "ParLCR",
    "SerLCR1",
    "Complex",
    "C and L",
    "Inductors",
    "Geometry",
    "Calc",
};

// What a tab shows in its other modes: each step is a click on a check box or
// button, or a selection in a combo, after which the page is checked again.
struct ModeStep {
    int id;
    int item;  // the item to select in combo id; -1 clicks control id
};
struct TabModes {
    const char* caption;
    std::vector<ModeStep> steps;
};

std::vector<ModeStep> everyItem(int combo, int count) {
    std::vector<ModeStep> steps;
    for (int i = 0; i < count; ++i) steps.push_back({combo, i});
    return steps;
}

std::vector<ModeStep> joined(std::initializer_list<std::vector<ModeStep>> parts) {
    std::vector<ModeStep> steps;
    for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

const std::vector<TabModes>& tabModes() {
    static const std::vector<TabModes> modes = {
        // Geometry: each given quantity of the circle, each polar mode, both
        // angle units, each rectangle pair, then the square and its four items.
        {"Geometry", joined({everyItem(1505, 6), everyItem(1507, 6), {{1512, -1}, {1529, -1}},
                             everyItem(1515, 10), {{1514, -1}}, everyItem(1515, 4), {{1512, -1}, {1529, -1}}})},
        // Calc: the variants of the keys (Zreg, InvFun, Hyp) and each radix.
        {"Calc", {{1023, -1}, {1041, -1}, {1035, -1}, {1007, -1}, {1009, -1}, {1010, -1}, {1008, -1}}},
    };
    return modes;
}

// The formula windows of the translated tabs, by dialog number.
const int kTranslatedFormulas[] = {
    206,
    195,  // RC
    197,  // RL
    149,  // Res
    209,  // Wire
    147,  // SerLCR
    145,  // ParLCR
    187,  // C and L, capacitance
    189,  // C and L, inductance
    184,  // Inductors
};

// The help pages translated so far (the others are being rewritten).
const char* const kTranslatedHelpPages[] = {
    "contents",
    "units",
    "rc",
    "rl",
    "res",
    "wire",
    "divider",
    "ser_lcr",
    "par_lcr",
    "ser_lcr1",
    "complex",
    "cand_l",
    "inductors",
    "input",
    "calc",
    "geometry",
};

using Offenders = qv::testing::CyrillicTexts;

class EnglishTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qv::ui::installLanguage(qv::Language::English); }
    void SetUp() override { qputenv("XDG_CONFIG_HOME", settings_.path().toUtf8()); }

    QTemporaryDir settings_;
    Offenders offenders_;
};

TEST_F(EnglishTexts, SheetMenusAndTranslatedTabs) {
    qv::app::QtHostFactory hosts;
    qv::app::MainSheet sheet(hosts);
    sheet.show();
    offenders_.checkTree(QStringLiteral("sheet"), sheet.tabs()->tabBar());
    offenders_.checkTree(QStringLiteral("window menu"), sheet.windowMenu());
    offenders_.checkTree(QStringLiteral("? menu"), sheet.helpMenu());
    const auto& table = qv::app::pageTable();
    int found = 0;
    for (const char* caption : kTranslatedTabs) {
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i].caption != QString::fromUtf8(caption)) continue;
            ++found;
            sheet.tabs()->setCurrentIndex(static_cast<int>(i));
            QWidget* page = sheet.page(static_cast<int>(i));
            ASSERT_NE(page, nullptr) << caption;
            offenders_.checkTree(QStringLiteral("tab ") + caption, page);
        }
    }
    EXPECT_EQ(found, static_cast<int>(std::size(kTranslatedTabs)))
        << "a tab of kTranslatedTabs is not in the page table";
    EXPECT_TRUE(offenders_.empty()) << offenders_.report();
}

// Every mode a translated tab can be put in, through its own controls.
TEST_F(EnglishTexts, TranslatedTabsInEveryMode) {
    qv::app::QtHostFactory hosts;
    qv::app::MainSheet sheet(hosts);
    sheet.show();
    const auto& table = qv::app::pageTable();
    for (const TabModes& tab : tabModes()) {
        int index = -1;
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].caption == QString::fromUtf8(tab.caption)) index = static_cast<int>(i);
        ASSERT_GE(index, 0) << tab.caption;
        sheet.tabs()->setCurrentIndex(index);
        QWidget* page = sheet.page(index);
        ASSERT_NE(page, nullptr) << tab.caption;
        for (const ModeStep& step : tab.steps) {
            QWidget* control = page->findChild<QWidget*>(QString::number(step.id));
            ASSERT_NE(control, nullptr) << tab.caption << " " << step.id;
            QString where = QStringLiteral("tab %1 after %2").arg(QString::fromUtf8(tab.caption)).arg(step.id);
            if (step.item < 0) {
                auto* button = qobject_cast<QAbstractButton*>(control);
                ASSERT_NE(button, nullptr) << step.id;
                button->click();
                where += QStringLiteral(" click");
            } else {
                auto* combo = qobject_cast<QComboBox*>(control);
                ASSERT_NE(combo, nullptr) << step.id;
                ASSERT_LT(step.item, combo->count()) << step.id;
                combo->setCurrentIndex(step.item);
                emit combo->activated(step.item);
                where += QStringLiteral(" item %1").arg(step.item);
            }
            offenders_.checkTree(where, page);
        }
    }
    EXPECT_TRUE(offenders_.empty()) << offenders_.report();
}

TEST_F(EnglishTexts, SharedWindows) {
    qv::app::AboutDialog about;
    offenders_.checkTree(QStringLiteral("About"), &about);

    qv::GraphRequest graph;
    graph.x = {1, 2, 3};
    graph.y1 = {1, 2, 3};
    graph.y2 = {3, 2, 1};
    qv::views::GraphWindow graphWindow(graph);
    offenders_.checkTree(QStringLiteral("graph"), &graphWindow);
    for (const auto& [command, caption] : qv::views::GraphWindow::contextCommands())
        offenders_.check(QStringLiteral("graph menu %1").arg(command), qv::ui::tr(caption));

    qv::views::ListWindow list("List", {"x", "y"});
    offenders_.checkTree(QStringLiteral("list"), &list);
    qv::views::TextWindow text("1\r\n");
    offenders_.checkTree(QStringLiteral("text"), &text);

    for (const auto& [description, pattern] : qv::SaveFileRequest().filters)
        offenders_.check(QStringLiteral("save filter"), qv::ui::tr(description));

    qv::ui::HelpWindow help;
    static const QRegularExpression picture(QStringLiteral("<img src=\"qrc:([^\"]+)\""));
    for (const char* page : kTranslatedHelpPages) {
        help.showPage(QString::fromUtf8(page));
        offenders_.checkTree(QStringLiteral("help ") + page, &help);
        // The English page is whole: its examples and formulas filled in, its pictures there.
        const qv::ui::HelpPage english = qv::ui::helpPage(QString::fromUtf8(page));
        EXPECT_TRUE(english.problems.isEmpty()) << page << ": " << english.problems.join("; ").toStdString();
        for (auto it = picture.globalMatch(english.html); it.hasNext();) {
            const QString path = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(QStringLiteral(":") + path)) << page << ": " << path.toStdString();
        }
    }
    for (int dialog : kTranslatedFormulas) {
        const qv::ui::FormulaText formulas = qv::ui::formulaText(dialog);
        qv::ui::FormulaDialog window(formulas.caption, formulas.html);
        offenders_.checkTree(QStringLiteral("formulas %1").arg(dialog), &window);
    }
    EXPECT_TRUE(offenders_.empty()) << offenders_.report();
}

// The RC and RL tabs in each of their modes: every radio (network, unknown,
// units, scale, transient mode) clicked and every item of every combo
// (transient type, time, voltage and current units) chosen in turn, the page
// checked after each; then their graph windows as the host opens them, in
// either phase unit.
TEST_F(EnglishTexts, RcRlTabsInEveryMode) {
    qv::app::QtHostFactory hosts;
    qv::app::MainSheet sheet(hosts);
    sheet.show();
    const auto& table = qv::app::pageTable();
    for (const char* caption : {"RC цепи", "RL цепи"}) {
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i].caption != QString::fromUtf8(caption)) continue;
            sheet.tabs()->setCurrentIndex(static_cast<int>(i));
            QWidget* page = sheet.page(static_cast<int>(i));
            ASSERT_NE(page, nullptr) << caption;
            for (QRadioButton* radio : page->findChildren<QRadioButton*>()) {
                radio->click();
                offenders_.checkTree(QStringLiteral("%1 after %2").arg(caption, radio->objectName()), page);
            }
            for (QComboBox* combo : page->findChildren<QComboBox*>()) {
                for (int item = 0; item < combo->count(); ++item) {
                    combo->setCurrentIndex(item);
                    emit combo->activated(item);
                    offenders_.checkTree(QStringLiteral("%1 with %2[%3]").arg(caption, combo->objectName()).arg(item),
                                         page);
                }
            }
        }
    }

    const qv::Sweep sweep{1, 10, 3, true};
    auto values = [](double) { return std::optional<qv::GraphValues>(qv::GraphValues{}); };
    for (const qv::rcrl::RcRlCircuit* circuit : {&qv::rcrl::rcCircuit(), &qv::rcrl::rlCircuit()}) {
        for (const qv::GraphChoice& choice : circuit->graphs) {
            for (int phaseUnit : {0, 1}) {
                std::optional<qv::GraphRequest> request = qv::buildGraph(choice, sweep, phaseUnit, "kHz", values);
                ASSERT_TRUE(request);
                // As the host shows it.
                for (std::string* text : {&request->title, &request->name1, &request->name2, &request->unitX,
                                          &request->unit1, &request->unit2})
                    *text = qv::translated(*text);
                qv::views::GraphWindow window(*request);
                offenders_.checkTree(QStringLiteral("graph \"%1\"").arg(QString::fromUtf8(choice.title)), &window);
            }
        }
    }
    EXPECT_TRUE(offenders_.empty()) << offenders_.report();
}

// The English help pages of the RC and RL tabs quote each of their messages as
// the program shows it in English.
TEST_F(EnglishTexts, RcRlHelpPagesQuoteTheEnglishMessages) {
    using namespace qv;
    const std::vector<const char*> shared = {sweep_messages::kInputParams, sweep_messages::kCannotOpen,
                                             sweep_messages::kCannotWrite, exchange_messages::kNumber,
                                             exchange_messages::kInteger};
    const struct {
        const char* page;
        std::vector<const char*> messages;
    } pages[] = {
        {"rc", {rcrl::charge_messages::kNotPositive, rcrl::charge_messages::kDUNotBelowU0,
                rcrl::charge_messages::kWrongMode}},
        {"rl", {rcrl::rise_messages::kNotPositive, rcrl::rise_messages::kUnreachable, rcrl::rise_messages::kWrongMode}},
    };
    for (const auto& page : pages) {
        QTextDocument document;
        document.setHtml(qv::ui::helpPage(QString::fromUtf8(page.page)).html);
        const QString text = document.toPlainText();
        std::vector<const char*> messages = page.messages;
        messages.insert(messages.end(), shared.begin(), shared.end());
        for (const char* message : messages) {
            const QString shown = QStringLiteral("\u201C") + qv::ui::tr(message) + QStringLiteral("\u201D");
            EXPECT_TRUE(text.contains(shown)) << page.page << ": " << shown.toStdString();
        }
    }
}

// The English help pages of Geometry and Calc quote each of their messages as
// the program shows it in English (a line break of a message as the page's).
TEST_F(EnglishTexts, GeometryCalcHelpPagesQuoteTheEnglishMessages) {
    namespace gm = qv::geometry::geometry_messages;
    namespace cm = qv::calc::calc_messages;
    const struct {
        const char* page;
        std::vector<const char*> messages;
    } pages[] = {
        {"geometry",
         {gm::kCircleArea, gm::kSphereSurface, gm::kSphereVolume, gm::kAngleRange, gm::kRadiusNegativeRF,
          gm::kRadiusNegative, gm::kXBeyondRadius, gm::kYBeyondRadius, gm::kAngle90, gm::kNoSolutionX,
          gm::kAngle0or180, gm::kNoSolutionY, gm::kSides, gm::kSideDiagonal, gm::kSideAboveDiagonal, gm::kSideAngle,
          gm::kSidePerimeter, gm::kPerimeterBelowSides, gm::kSideArea, gm::kDiagonalAngle, gm::kDiagonalPerimeter,
          gm::kDiagonalOutsidePerimeter, gm::kDiagonalArea, gm::kDiagonalBelowArea, gm::kPerimeterAngle,
          gm::kAreaAngle, gm::kSquareSide, gm::kSquareDiagonal, gm::kSquarePerimeter, gm::kSquareArea,
          qv::exchange_messages::kNumber}},
        {"calc",
         {cm::kDiv0, cm::kTooBigX, cm::kNotPositive, cm::kDivide0, cm::kAboveOne, cm::kHypACosRange, cm::kHypATanRange,
          cm::kTooLongString, cm::kErrorSymbol, cm::kCantRestore, cm::kCantSave}},
    };
    for (const auto& page : pages) {
        QTextDocument document;
        document.setHtml(qv::ui::helpPage(QString::fromUtf8(page.page)).html);
        const QString text = document.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
        for (const char* message : page.messages) {
            const QString shown = QStringLiteral("\u201C") + qv::ui::tr(message) + QStringLiteral("\u201D");
            EXPECT_TRUE(text.contains(shown)) << page.page << ": " << shown.toStdString();
        }
    }
}

}  // namespace
