// The resonance tabs in English in every state a user can bring them to: each
// radio, check box and selector item in turn (units, modes, phase unit, graph
// type), and every graph they draw with its window, free of Cyrillic; the
// messages they show as well. Their English help pages name every control and
// message as the tab shows it in English.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QTextDocument>

#include "core/exchange.h"
#include "core/sweep_file.h"
#include "resonance/complex_page.h"
#include "resonance/lcr_sweep.h"
#include "resonance/ser_lcr1_model.h"
#include "resonance/ser_lcr_model.h"
#include "resonance/par_lcr_page.h"
#include "resonance/ser_lcr1_page.h"
#include "resonance/ser_lcr_page.h"
#include "support/fake_page_host.h"
#include "ui/binder.h"
#include "ui/help_pages.h"
#include "ui/translation.h"
#include "views/graph_window.h"

#include "support/cyrillic_texts.h"
namespace {

using qv::testing::cyrillic;

class Offenders : public qv::testing::CyrillicTexts {
public:
    // The graph as the page host hands it to its window (the axis titles are
    // painted from it), then the window itself.
    void checkGraph(const QString& where, const qv::GraphRequest& request) {
        const qv::GraphRequest graph = qv::ui::shownGraph(request);
        for (const std::string* text : {&graph.title, &graph.name1, &graph.name2, &graph.unitX, &graph.unit1,
                                        &graph.unit2})
            check(where + QStringLiteral(" request"), *text);
        qv::views::GraphWindow window(graph);
        checkTree(where, &window);
    }
};

template <typename W>
W* control(QWidget* page, int id) {
    for (W* w : page->findChildren<W*>())
        if (qv::ui::Binder::controlId(w) == id) return w;
    return nullptr;
}

void click(QWidget* page, int id) {
    QAbstractButton* button = control<QAbstractButton>(page, id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

void choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

struct TabCase {
    const char* name;
    const char* helpPage;
    std::function<qv::ui::PropertyPage*(qv::ui::HostFactory&)> make;
    // Each way of drawing: the buttons clicked, the last one drawing the graph.
    std::vector<std::vector<int>> graphs;
    int graphType = 0;  // a selector of the graph's content (SerLCR1)
    int graphButton = 0;
};

// A case is named by its tab in the test's output.
void PrintTo(const TabCase& tab, std::ostream* out) { *out << tab.name; }

const std::vector<TabCase>& tabCases() {
    static const std::vector<TabCase> cases = {
        {"SerLCR", "ser_lcr",
         [](qv::ui::HostFactory& h) { return new qv::resonance::SerLcrPage(h); },
         {{1016, 1179, 1167, 1148}, {1017, 1169, 1178, 1148}, {1018, 1148}}},
        {"ParLCR", "par_lcr",
         [](qv::ui::HostFactory& h) { return new qv::resonance::ParLcrPage(h); },
         {{1410, 1179, 1167, 1148}, {1411, 1169, 1178, 1148}, {1412, 1148}}},
        {"SerLCR1", "ser_lcr1",
         [](qv::ui::HostFactory& h) { return new qv::resonance::SerLcr1Page(h); },
         {{1543}, {1548, 1547, 1543}},
         1549,
         1543},
        {"Complex", "complex", [](qv::ui::HostFactory& h) { return new qv::resonance::ComplexPage(h); }, {}},
    };
    return cases;
}

class ResonanceEnglish : public ::testing::TestWithParam<TabCase> {
protected:
    static void SetUpTestSuite() { qv::ui::installLanguage(qv::Language::English); }
};

TEST_P(ResonanceEnglish, EveryStateAndGraphHasNoCyrillic) {
    const TabCase& tab = GetParam();
    qv::testing::FakeHostFactory hosts;
    std::unique_ptr<qv::ui::PropertyPage> page(tab.make(hosts));
    page->show();
    qv::testing::FakePageHost& host = *hosts.last;
    Offenders offenders;
    const QString name = QString::fromUtf8(tab.name);
    offenders.checkTree(name, page.get());

    // Every item of every selector, each shown in turn (units beside the
    // fields follow the unit selectors, pictures the modes).
    for (QComboBox* combo : page->findChildren<QComboBox*>()) {
        if (!combo->isEnabled()) continue;
        const int held = combo->currentIndex();
        for (int i = 0; i < combo->count(); ++i) {
            choose(combo, i);
            offenders.checkTree(name + QStringLiteral(" item %1 of %2").arg(i).arg(combo->objectName()), page.get());
        }
        choose(combo, held);
    }
    // Every mode, phase unit and check box, each clicked in turn.
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (!button->isCheckable() || !button->isEnabled()) continue;
        button->click();
        offenders.checkTree(name + QStringLiteral(" after ") + button->objectName(), page.get());
    }

    // Every graph the tab draws, in both phase units where it has a choice.
    size_t drawn = 0;
    for (const std::vector<int>& clicks : tab.graphs) {
        if (tab.graphType) {
            QComboBox* type = control<QComboBox>(page.get(), tab.graphType);
            ASSERT_NE(type, nullptr);
            for (int i = 0; i < type->count(); ++i) {
                choose(type, i);
                for (int id : clicks) click(page.get(), id);
                ++drawn;
            }
        } else {
            for (int id : clicks) click(page.get(), id);
            ++drawn;
        }
    }
    ASSERT_EQ(host.graphs.size(), drawn) << host.messages.size() << " messages";
    for (size_t i = 0; i < host.graphs.size(); ++i)
        offenders.checkGraph(name + QStringLiteral(" graph %1").arg(i), host.graphs[i]);
    // The host shows a message in the language shown.
    for (const std::string& message : host.messages)
        offenders.check(name + QStringLiteral(" message"), qv::ui::tr(message));
    EXPECT_TRUE(offenders.empty()) << offenders.report();
}

// The page's text as the reader sees it, runs of white space as one space.
QString helpText(const char* page) {
    QTextDocument document;
    document.setHtml(qv::ui::helpPage(QString::fromUtf8(page)).html);
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return document.toPlainText().replace(spaces, QStringLiteral(" "));
}

QString spacesJoined(QString text) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return text.replace(spaces, QStringLiteral(" ")).trimmed();
}

// The English help page names every control by its English caption or label,
// and quotes every message of the tab as the tab shows it in English.
TEST_P(ResonanceEnglish, HelpPageNamesControlsAndMessagesInEnglish) {
    const TabCase& tab = GetParam();
    const QString text = helpText(tab.helpPage);
    EXPECT_FALSE(cyrillic(text)) << text.toStdString();

    qv::testing::FakeHostFactory hosts;
    std::unique_ptr<qv::ui::PropertyPage> page(tab.make(hosts));
    int named = 0;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (qv::ui::Binder::controlId(control) == 0) continue;
        QString name;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            name = spacesJoined(button->text().remove('&'));
        } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) {
            for (const QLabel* label : page->findChildren<QLabel*>())
                if (label->buddy() == control) name = spacesJoined(label->text());
        }
        if (name.isEmpty()) continue;
        ++named;
        EXPECT_TRUE(text.contains(name)) << control->objectName().toStdString() << " \"" << name.toStdString() << "\"";
    }
    EXPECT_GT(named, 0);

    using namespace qv;
    std::vector<std::string> messages = {exchange_messages::kNumber};
    const std::string tabName = tab.name;
    if (tabName == "SerLCR" || tabName == "ParLCR") {
        for (const char* m : {resonance::ser_lcr_messages::kNotPositive, sweep_messages::kInputParams,
                              sweep_messages::kLcrRange, sweep_messages::kCannotOpen, sweep_messages::kCannotWrite,
                              exchange_messages::kInteger})
            messages.push_back(m);
        messages.push_back(exchange_messages::integerBetween(resonance::kLcrMinPoints, resonance::kLcrMaxPoints));
    }
    if (tabName == "SerLCR1") {
        messages.push_back(resonance::ser_lcr1_messages::kErrorCount);
        messages.push_back(exchange_messages::kInteger);
        messages.push_back(exchange_messages::integerBetween(resonance::SerLcr1Model::kMinPoints,
                                                             resonance::SerLcr1Model::kMaxPoints));
    }
    for (const std::string& message : messages) {
        const QString quoted = QStringLiteral("\u201C") + spacesJoined(qv::ui::tr(message)) + QStringLiteral("\u201D");
        EXPECT_TRUE(text.contains(quoted)) << quoted.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tabs, ResonanceEnglish, ::testing::ValuesIn(tabCases()),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

}  // namespace
