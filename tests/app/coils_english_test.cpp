// The "C and L" and "Inductors" tabs in English: no Cyrillic in any widget
// text, title, item or tooltip in every arrangement, shape, variant and mode
// their radios and combos reach, nor in their results, notes, messages, the
// listings of the text windows, the formula windows they open and their help
// pages; the unit words of the results in SI symbols with the numbers as in
// Russian; the English help page names every caption and label shown and
// quotes every message.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <set>

#include "coils/cand_l_ids.h"
#include "coils/cand_l_page.h"
#include "coils/inductors_page.h"
#include "support/fake_page_host.h"
#include "ui/formula_dialog.h"
#include "ui/formula_texts.h"
#include "ui/help_pages.h"
#include "ui/help_window.h"
#include "ui/page_widgets.h"
#include "ui/translation.h"
#include "views/text_window.h"

#include "support/cyrillic_texts.h"
namespace {

using Offenders = qv::testing::CyrillicTexts;

template <class W>
W* control(QWidget& page, int id) {
    W* widget = page.findChild<W*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
}

void click(QWidget& page, int id) {
    if (auto* button = control<QAbstractButton>(page, id)) button->click();
}

void set(QWidget& page, int id, const char* text) {
    if (auto* edit = control<QLineEdit>(page, id)) edit->setText(QString::fromUtf8(text));
}

void choose(QWidget& page, int id, int index) {
    if (auto* combo = control<QComboBox>(page, id)) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
}

QString shown(QWidget& page, int id) {
    if (auto* edit = page.findChild<QLineEdit*>(QString::number(id))) return edit->text();
    if (auto* label = page.findChild<QLabel*>(QString::number(id))) return label->text();
    ADD_FAILURE() << "no text control " << id;
    return {};
}

// The caption of each visible button and the label of each visible field.
void collectNames(QWidget& page, std::set<QString>* names) {
    for (QWidget* control : page.findChildren<QWidget*>()) {
        bool numbered = false;
        control->objectName().toInt(&numbered);
        if (!numbered || !control->isVisibleTo(&page)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) names->insert(button->text());
        if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control)) continue;
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->buddy() == control && !label->text().isEmpty()) names->insert(label->text());
    }
}

class CoilsInEnglish : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qv::ui::installLanguage(qv::Language::English); }

    // The messages, text windows and formula windows a page's host was asked for.
    void checkHostWindows(const QString& tab, const qv::testing::FakePageHost& host) {
        for (const std::string& message : host.messages)
            offenders_.check(tab + QStringLiteral(" message"), qv::ui::tr(message));
        for (const std::string& text : host.texts) {
            qv::views::TextWindow window(text);
            offenders_.checkTree(tab + QStringLiteral(" text window"), &window);
        }
        for (int dialog : host.formulas) {
            const qv::ui::FormulaText formulas = qv::ui::formulaText(dialog);
            EXPECT_FALSE(formulas.html.isEmpty()) << dialog;
            qv::ui::FormulaDialog window(formulas.caption, formulas.html);
            offenders_.checkTree(tab + QStringLiteral(" formulas %1").arg(dialog), &window);
        }
    }

    // The English help page: free of Cyrillic, naming every caption and label
    // the walk showed and quoting every message and note.
    void checkHelpPage(const char* name, const std::set<QString>& shownNames, const std::vector<QString>& quoted) {
        qv::ui::HelpWindow help;
        help.showPage(QString::fromUtf8(name));
        offenders_.checkTree(QStringLiteral("help ") + name, &help);
        QTextDocument document;
        document.setHtml(qv::ui::helpPage(QString::fromUtf8(name)).html);
        const QString text = document.toPlainText().simplified();
        for (const QString& shownName : shownNames)
            EXPECT_TRUE(text.contains(shownName)) << name << ": \"" << shownName.toStdString() << "\"";
        for (const QString& message : quoted)
            EXPECT_TRUE(text.contains(QStringLiteral("“") + message + QStringLiteral("”")))
                << name << ": \"" << message.toStdString() << "\"";
    }

    Offenders offenders_;
    std::set<QString> names_;
};

TEST_F(CoilsInEnglish, CandLInEveryArrangementAndShape) {
    qv::testing::FakeHostFactory hosts;
    qv::coils::CandLPage page(hosts);
    qv::testing::FakePageHost& host = *hosts.last;
    page.show();
    const QString tab = QStringLiteral("C and L");
    offenders_.checkTree(tab, &page);

    for (int unit : {1034, 1035, 1036}) {
        click(page, unit);
        for (int arrangement : {1016, 1017, 1018, 1023, 1025, 1040}) {
            click(page, arrangement);
            set(page, 1026, "1");
            set(page, 1027, "2");
            set(page, 1028, "3");
            click(page, 1032);
            offenders_.checkTree(tab + QStringLiteral(" arrangement %1").arg(arrangement), &page);
            collectNames(page, &names_);
        }
        for (int shape = 1048; shape <= 1055; ++shape) {
            click(page, shape);
            click(page, 1065);
            offenders_.checkTree(tab + QStringLiteral(" shape %1").arg(shape), &page);
            collectNames(page, &names_);
        }
    }

    // The unit word of the result in its symbol, the number as in Russian.
    click(page, 1034);
    click(page, 1048);
    set(page, 1057, "1");
    set(page, 1059, "1000");
    click(page, 1065);
    EXPECT_EQ(shown(page, 1066).toStdString(), "1.509 (µH)");
    // Strips out of the fit's range: the note in English.
    click(page, 1051);
    set(page, 1057, "20");
    set(page, 1059, "1");
    set(page, 1061, "2");
    set(page, 1063, "1000");
    click(page, 1065);
    EXPECT_EQ(shown(page, 1056).toStdString(), "Outside the formula's range (H>0.11*A)");
    offenders_.checkTree(tab + QStringLiteral(" note"), &page);
    // A broken condition's message.
    click(page, 1050);
    set(page, 1061, "0.5");
    click(page, 1065);
    EXPECT_FALSE(host.messages.empty());

    click(page, 10);
    click(page, 11);
    EXPECT_EQ(host.formulas, (std::vector<int>{187, 189}));
    checkHostWindows(tab, host);
    checkHelpPage("cand_l", names_,
                  {QStringLiteral("Must be H>D"), QStringLiteral("Must be H>B"), QStringLiteral("Must be D>B"),
                   qv::ui::tr(qv::coils::cand_l_messages::kOutOfRange), qv::ui::tr("Enter a number.")});
    EXPECT_EQ(offenders_.report(), "");
}

TEST_F(CoilsInEnglish, InductorsInEveryVariantAndMode) {
    qv::testing::FakeHostFactory hosts;
    qv::coils::InductorsPage page(hosts);
    qv::testing::FakePageHost& host = *hosts.last;
    page.show();
    const QString tab = QStringLiteral("Inductors");
    offenders_.checkTree(tab, &page);

    for (int unit : {1072, 1073, 1074}) {
        click(page, unit);
        for (int variant = 0; variant < 8; ++variant) {
            choose(page, 1432, variant);
            click(page, 1061);
            offenders_.checkTree(tab + QStringLiteral(" variant %1").arg(variant), &page);
            collectNames(page, &names_);
        }
    }
    for (int unit : {1088, 1089, 1090}) {
        click(page, unit);
        for (int path : {1091, 1106, 1107}) {
            click(page, path);
            for (int section : {1092, 1105, 1108}) {
                // With a known Al the cross-section radios are disabled.
                if (path != 1107) click(page, section);
                click(page, 1102);
                offenders_.checkTree(tab + QStringLiteral(" path %1 section %2").arg(path).arg(section), &page);
                collectNames(page, &names_);
            }
        }
    }

    // A standard core and material fill the data; the results carry SI unit symbols.
    choose(page, 1434, 7);
    choose(page, 1433, 0);
    set(page, 1083, "10");
    click(page, 1102);
    EXPECT_EQ(shown(page, 1103).toStdString(), "L=163.362818 (µH)");
    EXPECT_EQ(shown(page, 1101).toStdString(), "310.352139(mA)");
    // The core's area stands beside its field in the square unit.
    QLabel* areaUnit = page.findChild<QLabel*>(QString::fromLatin1(qv::ui::kUnitLabelPrefix) + QStringLiteral("1094"));
    ASSERT_NE(areaUnit, nullptr);
    EXPECT_EQ(areaUnit->text().toStdString(), "mm²");
    // One turn of 1 m across and 1 m long, the last unit the loop above chose.
    choose(page, 1432, 2);
    click(page, 1061);
    EXPECT_EQ(shown(page, 1068).toStdString(), "679.489529(nH)");
    offenders_.checkTree(tab + QStringLiteral(" standard core"), &page);

    click(page, 1109);
    click(page, 1110);
    ASSERT_EQ(host.texts.size(), 2u);
    EXPECT_NE(host.texts[1].find("KV-5 S=20.8 Lm=20.8\r\n"), std::string::npos);
    click(page, 1104);
    EXPECT_EQ(host.formulas, std::vector<int>{184});
    checkHostWindows(tab, host);
    checkHelpPage("inductors", names_, {qv::ui::tr("Enter a number.")});
    EXPECT_EQ(offenders_.report(), "");
}

}  // namespace
