// In English, the resistor tabs and the windows they open hold no Cyrillic:
// Res, Wire and VoltDivider in every mode, the divider's and the composite's
// list windows (titles and headings, opened by the real commands), the
// colour-code chart with the colours and the messages of its look-up; and
// their help pages quote every message as the program shows it in English.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>

#include "app/main_sheet.h"
#include "app/page_table.h"
#include "app/qt_page_host.h"
#include "resistors/colour_code_chart.h"
#include "core/exchange.h"
#include "resistors/divider_ids.h"
#include "resistors/res_ids.h"
#include "resistors/standard_series.h"
#include "resistors/wire_ids.h"
#include "resistors/wire_model.h"
#include "ui/help_pages.h"
#include "ui/translation.h"
#include "views/colour_code_window.h"
#include "views/list_window.h"

#include "support/cyrillic_texts.h"
namespace {

// "where: text" for every Cyrillic text of the window and its widgets.
QStringList cyrillicTexts(QWidget* window) {
    qv::testing::CyrillicTexts found;
    found.checkTree(QString(), window);
    return found.list();
}

class ResistorWindowsInEnglish : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qv::ui::installLanguage(qv::Language::English); }
    void SetUp() override { qputenv("XDG_CONFIG_HOME", settings_.path().toUtf8()); }

    QTemporaryDir settings_;
};

template <typename W>
W* byId(QWidget* page, int id) {
    return page->findChild<W*>(QString::number(id));
}

// The titles of the open list windows, sorted, and every Cyrillic text in them.
QStringList listTitles(QWidget* sheet, QStringList& offenders) {
    QStringList titles;
    for (qv::views::ListWindow* list : sheet->findChildren<qv::views::ListWindow*>()) {
        titles << list->windowTitle();
        offenders << cyrillicTexts(list);
        if (list->list()->headerItem()->text(0) != QStringLiteral("Error (%)"))
            offenders << list->windowTitle() + QStringLiteral(" heading: ") + list->list()->headerItem()->text(0);
    }
    titles.sort();
    return titles;
}

// Res, Wire and VoltDivider in each of their modes: every radio and check box
// clicked and every item of every combo chosen in turn, the page checked after
// each (the modes change what is shown: the divider's note, the Wire pair list).
TEST_F(ResistorWindowsInEnglish, TabsInEveryMode) {
    qv::app::QtHostFactory hosts;
    qv::app::MainSheet sheet(hosts);
    sheet.show();
    const auto& table = qv::app::pageTable();
    QStringList offenders;
    int visited = 0;
    for (const char* caption : {"Res", "Wire", "VoltDivider"}) {
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i].caption != QString::fromUtf8(caption)) continue;
            ++visited;
            sheet.tabs()->setCurrentIndex(static_cast<int>(i));
            QWidget* page = sheet.page(static_cast<int>(i));
            ASSERT_NE(page, nullptr) << caption;
            auto checked = [&](const QString& after) {
                for (const QString& text : cyrillicTexts(page))
                    offenders << QStringLiteral("%1 after %2: %3").arg(QString::fromUtf8(caption), after, text);
            };
            checked(QStringLiteral("opening"));
            QList<QAbstractButton*> switches;
            for (QRadioButton* radio : page->findChildren<QRadioButton*>()) switches << radio;
            for (QCheckBox* box : page->findChildren<QCheckBox*>()) switches << box;
            for (QAbstractButton* button : switches) {
                if (!button->isEnabled()) continue;
                button->click();
                checked(button->objectName());
            }
            for (QComboBox* combo : page->findChildren<QComboBox*>()) {
                for (int item = 0; item < combo->count(); ++item) {
                    combo->setCurrentIndex(item);
                    emit combo->activated(item);
                    checked(QStringLiteral("%1[%2]").arg(combo->objectName()).arg(item));
                }
            }
        }
    }
    EXPECT_EQ(visited, 3);
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ResistorWindowsInEnglish, DividerAndCompositeLists) {
    using namespace qv::resistors::divider_ids;
    qv::app::QtHostFactory hosts;
    qv::app::MainSheet sheet(hosts);
    sheet.show();
    const auto& table = qv::app::pageTable();
    int index = -1;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].caption == QStringLiteral("VoltDivider")) index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    sheet.tabs()->setCurrentIndex(index);
    QWidget* page = sheet.page(index);
    ASSERT_NE(page, nullptr);

    // The divider's optimisation in E6 with both resistances rounded, its list shown.
    byId<QComboBox>(page, kSeries)->setCurrentIndex(0);
    for (int id : {kRoundR1, kRoundR2, kShowDividerList}) byId<QAbstractButton>(page, id)->click();
    byId<QAbstractButton>(page, kOptimize)->click();
    QStringList offenders;
    EXPECT_EQ(listTitles(&sheet, offenders), QStringList{QStringLiteral("Divider optimisation")});

    // The composite's two lists for 1234 ohms; its parallel list takes the divider's slot.
    byId<QLineEdit>(page, kRNeeded)->setText(QStringLiteral("1234"));
    byId<QAbstractButton>(page, kShowCompositeLists)->click();
    byId<QAbstractButton>(page, kCompositeOptimize)->click();
    EXPECT_EQ(listTitles(&sheet, offenders),
              (QStringList{QStringLiteral("Parallel connection"), QStringLiteral("Series connection")}));
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ResistorWindowsInEnglish, ColourCodeChartAndItsLookUp) {
    qv::views::ColourCodeWindow window(qv::resistors::colourCodeChart());
    EXPECT_TRUE(cyrillicTexts(&window).isEmpty()) << cyrillicTexts(&window).join(QLatin1Char('\n')).toStdString();

    auto* value = byId<QLineEdit>(&window, qv::views::colour_code_window::kValue);
    auto* colours = byId<QLabel>(&window, qv::views::colour_code_window::kColours);
    auto* tolerance = byId<QComboBox>(&window, qv::views::colour_code_window::kTolerance);
    ASSERT_TRUE(value && colours && tolerance);
    // The colours in words, and each message of a value the scheme does not carry.
    const struct {
        const char* text;
        int tolerance;
        const char* shown;
    } cases[] = {
        {"4k7", 2, "Yellow, Violet, Red, Gold"},
        {"4k8", 2, "The value is not in the E24 series"},
        {"abc", 2, "Enter a resistance: 4700, 4.7k or 4k7"},
        {"1e12", 2, "This resistance has no colour code"},
        {"4k7", 4, "This marking has no such tolerance"},
    };
    for (const auto& c : cases) {
        tolerance->setCurrentIndex(c.tolerance);
        value->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(colours->text(), QString::fromUtf8(c.shown)) << c.text;
    }
    // Five bands: the E96 message.
    byId<QAbstractButton>(&window, qv::resistors::colour_code_ids::kScheme5)->click();
    tolerance->setCurrentIndex(4);
    value->setText(QStringLiteral("4k8"));
    EXPECT_EQ(colours->text(), QStringLiteral("The value is not in the E24 or E96 series"));
    EXPECT_TRUE(cyrillicTexts(&window).isEmpty()) << cyrillicTexts(&window).join(QLatin1Char('\n')).toStdString();
}

// The English help pages quote each message of their tab as the program shows
// it in English.
TEST_F(ResistorWindowsInEnglish, HelpPagesQuoteTheEnglishMessages) {
    using namespace qv::resistors;
    const std::string number = qv::exchange_messages::kNumber;
    const struct {
        const char* page;
        std::vector<std::string> messages;
    } pages[] = {
        {"res", {res_messages::kErrorData, number}},
        {"wire",
         {wire_messages::kCurrentNotPositive, wire_messages::kPowerNotPositive, wire_messages::kVoltageNotPositive,
          wire_messages::kResistanceNotPositive, temperatureRangeMessage(), number}},
        {"divider",
         {divider_messages::kParameters, divider_messages::kRNotPositive, series_messages::kNearValueFailed, number}},
    };
    for (const auto& page : pages) {
        QTextDocument document;
        document.setHtml(qv::ui::helpPage(QString::fromUtf8(page.page)).html);
        const QString text = document.toPlainText();
        for (const std::string& message : page.messages) {
            const QString shown = QStringLiteral("\u201C") + qv::ui::tr(message) + QStringLiteral("\u201D");
            EXPECT_TRUE(text.contains(shown)) << page.page << ": " << shown.toStdString();
        }
    }
}

}  // namespace
