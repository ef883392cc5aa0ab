// Formula windows: as large as their text (no scrolling for a text that fits
// the screen), bounded by the screen, and one style for every text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QTextDocument>

#include "ui/formula_dialog.h"

using qv::ui::FormulaDialog;

namespace {

QString repeated(const QString& row, int times) {
    QString out;
    for (int i = 0; i < times; ++i) out += row.arg(i);
    return out;
}

// Texts shaped like the pages' formulas: headed blocks of table rows.
const QString kBlocks =
    "<h3>Резонанс</h3><table>" +
    repeated("<tr><td>&omega;<sub>0</sub> = 2&pi;<i>F</i><sub>0</sub> + %1</td><td>(расчёт <i>F</i>)</td></tr>", 8) +
    "</table><h3>На частоте <i>f</i></h3><table>" +
    repeated("<tr><td>| <i>Z</i> | = &radic;(Re <i>Z</i><sup>2</sup> + Im <i>Z</i><sup>2</sup>) &middot; %1</td></tr>", 8) +
    "</table>";
const QString kLongRows = "<h3>Диапазон частот</h3><table>" +
                          repeated("<tr><td nowrap>Log: <i>f</i><sub>i+1</sub> = <i>f</i><sub>i</sub> &middot; "
                                   "(<i>F</i><sub>end</sub> / <i>F</i><sub>start</sub>)<sup>1/(<i>N</i> &minus; 1)</sup>"
                                   " &middot; %1 &middot; a row that is longer than most</td></tr>",
                                   6) +
                          "</table>";
const QString kParagraphs = repeated("<p><i>R</i> = &rho; / <i>Q</i>, paragraph %1</p>", 12);

struct Shown {
    explicit Shown(const QString& html) : dialog("Формулы", html) {
        dialog.show();
        QApplication::processEvents();
    }
    QTextBrowser* view() const { return dialog.view(); }
    FormulaDialog dialog;
};

}  // namespace

TEST(FormulaDialog, OpensAsLargeAsItsTextWithoutScrolling) {
    for (const QString& html : {kBlocks, kLongRows, kParagraphs}) {
        Shown s(html);
        QTextBrowser* view = s.view();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << html.left(40).toStdString();
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << html.left(40).toStdString();
        // Not much larger than the text either: the text's natural width and
        // height fill the view but for a few pixels.
        QTextDocument* doc = view->document()->clone();
        doc->setTextWidth(-1);
        const qreal natural = doc->idealWidth();
        delete doc;
        EXPECT_LE(view->viewport()->width(), natural + 4) << html.left(40).toStdString();
        EXPECT_LE(view->viewport()->height(), view->document()->size().height() + 4) << html.left(40).toStdString();
        EXPECT_TRUE(s.dialog.rect().contains(view->geometry()));
    }
}

TEST(FormulaDialog, LongTextIsBoundedByTheScreenAndScrolls) {
    const QString tall = repeated("<p>row %1 of a text far taller than any screen</p>", 400);
    const QString wide = "<p style=\"white-space: pre\">" + QString(600, QChar('m')) + "</p>";
    for (const QString& html : {tall, wide}) {
        Shown s(html);
        const QRect room = s.dialog.screen()->availableGeometry();
        EXPECT_LE(s.dialog.width(), room.width());
        EXPECT_LE(s.dialog.height(), room.height());
        const int scroll = s.view()->verticalScrollBar()->maximum() + s.view()->horizontalScrollBar()->maximum();
        EXPECT_GT(scroll, 0);
    }
}

TEST(FormulaDialog, OneStyleForEveryText) {
    // Unstyled texts: headings stand out from the body, and the body and the
    // headings have the same sizes in every formula window.
    auto sizes = [](const QString& html) {
        Shown s(html);
        qreal heading = 0, body = 0;
        for (QTextBlock b = s.view()->document()->begin(); b.isValid(); b = b.next()) {
            if (b.text().isEmpty()) continue;
            const qreal size = b.charFormat().font().pointSizeF() > 0 ? b.charFormat().font().pointSizeF()
                                                                     : b.begin().fragment().charFormat().font().pointSizeF();
            (b.blockFormat().headingLevel() > 0 ? heading : body) = size;
        }
        return std::pair<qreal, qreal>(heading, body);
    };
    const auto first = sizes(kBlocks);
    const auto second = sizes("<h3>Другой</h3><p><i>Q</i> = &rho; / <i>R</i></p>");
    EXPECT_GT(first.first, first.second);
    EXPECT_GT(first.second, 0);
    EXPECT_EQ(first, second);
    // Formulas read a little larger than the window's own font.
    Shown s(kParagraphs);
    EXPECT_GT(first.second, s.dialog.font().pointSizeF());

    // The columns of an unstyled table stand apart: the cells get padding
    // on their right from the shared style.
    Shown table(kBlocks);
    QTextTable* found = nullptr;
    for (QTextFrame* frame : table.view()->document()->rootFrame()->childFrames())
        if ((found = qobject_cast<QTextTable*>(frame))) break;
    ASSERT_NE(found, nullptr);
    const QTextTableCellFormat cell = found->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_GE(cell.rightPadding(), table.view()->fontMetrics().averageCharWidth());
}

TEST(FormulaDialog, CaptionTextAndOk) {
    FormulaDialog d("Последовательный контур", "<p>&omega; = 2&pi;<i>f</i></p>");
    EXPECT_EQ(d.windowTitle().toStdString(), "Последовательный контур");
    EXPECT_EQ(d.view()->toPlainText().toStdString(), "ω = 2πf");
    EXPECT_TRUE(d.view()->isReadOnly());
    d.show();
    auto* ok = d.findChild<QWidget*>("1");
    ASSERT_NE(ok, nullptr);
    QMetaObject::invokeMethod(ok, "click");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}
