// Help requests open the help window at the page of their context, the help
// pages are whole (every marker filled, every tab linked from the contents),
// and the window is usable over a modal window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>
#include <map>
#include <set>

#include "core/help_context.h"
#include "core/help_topics.h"
#include "ui/help.h"
#include "ui/help_pages.h"
#include "ui/help_window.h"

using qv::ui::HelpWindow;

namespace {

// The page on typing values, linked from the contents and from every tab's page.
const char* const kTypingPage = "input";

// Every page the help has: the contents, the page on typing values and the fourteen tabs.
QStringList allPages() {
    QStringList pages{qv::helpContentsPage(), kTypingPage};
    for (const qv::HelpTopic& topic : qv::helpTopics()) pages.append(topic.page);
    return pages;
}

void closeHelp() {
    if (HelpWindow* window = qv::ui::openHelpWindow()) {
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

TEST(HelpPages, EveryPageIsWholeAndTitled) {
    for (const QString& name : allPages()) {
        SCOPED_TRACE(name.toStdString());
        const qv::ui::HelpPage page = qv::ui::helpPage(name);
        EXPECT_TRUE(page.problems.isEmpty()) << page.problems.join("; ").toStdString();
        EXPECT_FALSE(page.html.contains("<!--")) << "a marker is left";
        QTextDocument document;
        document.setHtml(page.html);
        EXPECT_FALSE(document.metaInformation(QTextDocument::DocumentTitle).isEmpty());
    }
    EXPECT_FALSE(qv::ui::helpPage("no_such_page").problems.isEmpty());
}

TEST(HelpPages, ContentsLinksEveryTabAndEveryTabHasTwoExamples) {
    const QString contents = qv::ui::helpPage(qv::helpContentsPage()).html;
    std::set<QString> linked;
    static const QRegularExpression link("href=\"([a-z_0-9]+)\\.html\"");
    for (auto it = link.globalMatch(contents); it.hasNext();) linked.insert(it.next().captured(1));
    for (const qv::HelpTopic& topic : qv::helpTopics()) {
        SCOPED_TRACE(topic.page);
        EXPECT_EQ(linked.count(topic.page), 1u);
        const QString html = qv::ui::helpPage(topic.page).html;
        EXPECT_GE(html.count("Результат:"), 2) << "two worked examples";
        EXPECT_TRUE(html.contains("href=\"contents.html\"")) << "a way back to the contents";
        EXPECT_TRUE(html.contains(QString("href=\"%1.html\"").arg(kTypingPage))) << "a way to typing values";
    }
    EXPECT_EQ(linked.count(kTypingPage), 1u);
}

TEST(HelpPages, EveryLinkAndPictureLeadsSomewhere) {
    static const QRegularExpression link("href=\"([^\"#]+)\\.html\"");
    static const QRegularExpression picture("<img src=\"qrc:([^\"]+)\"");
    for (const QString& name : allPages()) {
        SCOPED_TRACE(name.toStdString());
        const QString html = qv::ui::helpPage(name).html;
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(qv::ui::helpPage(target).problems.isEmpty()) << "link to " << target.toStdString();
        }
        for (auto it = picture.globalMatch(html); it.hasNext();) {
            const QString path = it.next().captured(1);
            EXPECT_TRUE(QFile::exists(":" + path)) << path.toStdString();
        }
    }
}

TEST(HelpPages, PicturesAreRenderedForTheScreen) {
    qv::ui::HelpBrowser browser;
    const QVariant picture = browser.loadResource(QTextDocument::ImageResource, QUrl("qrc:/pictures/rc_integrating.svg"));
    ASSERT_EQ(picture.typeId(), QMetaType::QImage);
    EXPECT_FALSE(picture.value<QImage>().isNull());
    const QVariant missing = browser.loadResource(QTextDocument::ImageResource, QUrl("qrc:/pictures/none.svg"));
    EXPECT_FALSE(missing.value<QImage>().isNull() && missing.isValid());
}

TEST(HelpPages, PicturesFollowTheBrowsersPalette) {
    // A dark palette: the picture's paper is the browser's Base and its lines
    // the browser's Text, not black on a white card.
    qv::ui::HelpBrowser browser;
    QPalette dark = browser.palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    browser.setPalette(dark);
    const QImage image =
        browser.loadResource(QTextDocument::ImageResource, QUrl("qrc:/pictures/res_series.svg")).value<QImage>();
    ASSERT_FALSE(image.isNull());
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    EXPECT_GT(counts[QColor(30, 30, 30).rgb()], image.width() * image.height() / 2) << "the paper is Base";
    EXPECT_GT(counts[QColor(230, 230, 230).rgb()], 0) << "the lines are Text";
    EXPECT_EQ(counts[qRgb(255, 255, 255)], 0) << "no white left";
    EXPECT_EQ(counts[qRgb(0, 0, 0)], 0) << "no black left";
}

TEST(Help, ARequestOpensThePageOfItsContext) {
    struct Case {
        int context;
        const char* page;
    };
    const Case cases[] = {
        {qv::helpContextOf(133), "res"},        // the Res tab
        {qv::helpContextOf(220), "geometry"},   // the last tab
        {qv::helpContextOf(129), "calc"},       // F1 on the calculator
        {qv::helpContextOf(210), "contents"},   // the graph window has no page of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        qv::ui::requestHelp(c.context);
        HelpWindow* window = qv::ui::openHelpWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->browser()->source(), qv::ui::helpPageUrl(c.page));
        EXPECT_TRUE(window->windowTitle().startsWith(HelpWindow::captionBase() + ": "));
    }
    // One window serves every request.
    HelpWindow* first = qv::ui::openHelpWindow();
    qv::ui::requestHelpContents(qv::helpContextOf(129));
    EXPECT_EQ(qv::ui::openHelpWindow(), first);
    EXPECT_EQ(first->browser()->source(), qv::ui::helpPageUrl("contents"));
    // The window does not keep the program alive after the sheet.
    EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose));
    closeHelp();
    EXPECT_EQ(qv::ui::openHelpWindow(), nullptr);
}

TEST(Help, OverAModalWindowTheHelpWindowBelongsToIt) {
    QDialog dialog;
    qv::ui::setHelpContext(&dialog, qv::helpContextOf(210));
    HelpWindow* seen = nullptr;
    QWidget* seenParent = nullptr;
    QTimer::singleShot(0, [&] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &f1);
        seen = qv::ui::openHelpWindow();
        if (seen) seenParent = seen->parentWidget();
        dialog.accept();
    });
    dialog.exec();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seenParent, &dialog);
    closeHelp();
}
