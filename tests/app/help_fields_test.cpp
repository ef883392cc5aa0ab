// Every field, button and selector a tab shows is described on its help
// page: the caption of each button, radio and check box, and the label of
// each edit and selector, appears in the page's text.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextDocument>

#include "app/page_table.h"
#include "core/help_topics.h"
#include "support/fake_page_host.h"
#include "ui/help_pages.h"

namespace {

QString joined(QString text) {
    static const QRegularExpression spaces("\\s+");
    return text.remove('&').replace(spaces, " ").trimmed();
}

QString pageText(const std::string& page) {
    QTextDocument document;
    document.setHtml(qv::ui::helpPage(QString::fromStdString(page)).html);
    return joined(document.toPlainText());
}

std::string helpPageOf(int dialogResource) {
    for (const qv::HelpTopic& topic : qv::helpTopics())
        if (topic.dialogResource == dialogResource) return topic.page;
    return {};
}

// What names a control on screen: a button's caption (unless its width cuts
// it off, as for a bare indicator), or the label whose buddy the field is.
QString shownName(const QWidget* page, const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        const QString text = joined(button->text());
        if (button->maximumWidth() < button->fontMetrics().horizontalAdvance(text)) return {};
        return text;
    }
    if (!qobject_cast<const QLineEdit*>(control) && !qobject_cast<const QComboBox*>(control)) return {};
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy() == control) return joined(label->text());
    return {};
}

}  // namespace

TEST(HelpFields, EveryCaptionAndFieldLabelOfATabIsOnItsPage) {
    qv::testing::FakeHostFactory hosts;
    for (const qv::app::PageEntry& entry : qv::app::pageTable()) {
        SCOPED_TRACE(entry.caption.toStdString());
        const std::string help = helpPageOf(entry.dialogResource);
        ASSERT_FALSE(help.empty());
        const QString text = pageText(help);
        std::unique_ptr<qv::ui::PropertyPage> page(entry.create(hosts));
        int named = 0;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            bool numbered = false;
            control->objectName().toInt(&numbered);
            if (!numbered) continue;
            const QString name = shownName(page.get(), control);
            if (name.isEmpty()) continue;
            ++named;
            EXPECT_TRUE(text.contains(name)) << control->objectName().toStdString() << " \"" << name.toStdString()
                                             << "\"";
        }
        EXPECT_GT(named, 0);
    }
}
