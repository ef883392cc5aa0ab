#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "ui/page_widgets.h"

using qv::ui::makeEdit;
using qv::ui::widestNumber;

// The longest %.Ng text: a sign, N digits, a point when N > 1, and "e-100".
TEST(PageWidgets, WidestNumberIsTheLongestTextOfItsPrecision) {
    const struct {
        int digits;
        size_t length;
    } cases[] = {{1, 7}, {2, 9}, {4, 11}, {6, 13}, {10, 17}, {15, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        const std::string text = widestNumber(c.digits);
        EXPECT_EQ(text.size(), c.length) << text;
        EXPECT_EQ(text.front(), '-');
        EXPECT_EQ(text.substr(text.size() - 5), "e-100");
        EXPECT_EQ(text.find('0'), text.size() - 2) << "no zero digit in the mantissa: " << text;
    }
    EXPECT_EQ(qv::ui::widestExchangedNumber(), widestNumber(15));
}

namespace {

// How far the start of the field's text lies left of the field's text area once
// the cursor is at the end: 0 when the whole text is seen, more when it is cut.
int hiddenStart(QLineEdit* edit, const QString& text) {
    edit->resize(edit->minimumSizeHint());
    edit->setText(text);
    edit->setCursorPosition(static_cast<int>(text.size()));
    (void)edit->grab();  // lays the text out as on screen
    const int textStart = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() - edit->fontMetrics().horizontalAdvance(text);
    return std::max(0, edit->contentsRect().left() - textStart);
}

}  // namespace

TEST(PageWidgets, AnEditShowsTheWidestNumberOfItsFormatWhole) {
    const struct {
        const char* name;
        std::string widest;  // "" for the default width
        const char* text;
    } cases[] = {
        {"exchanged, widest", "", "-1.23456789012346e-100"},
        {"exchanged, small value", "", "0.000401608378974389"},
        {"exchanged, large value", "", "-123456789012345"},
        {"four digits", widestNumber(4), "-1.235e-100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QLineEdit> edit(c.widest.empty() ? makeEdit(1151, true) : makeEdit(1138, true, c.widest));
        EXPECT_EQ(hiddenStart(edit.get(), QString::fromUtf8(c.text)), 0);
    }
    // The measure sees a cut text: a field sized for "1" does not show an exchanged number whole.
    std::unique_ptr<QLineEdit> narrow(makeEdit(1000, false, "1"));
    EXPECT_GT(hiddenStart(narrow.get(), "-1.23456789012346e-100"), 0);
}

TEST(PageWidgets, AnEditFollowsItsFont) {
    std::unique_ptr<QLineEdit> edit(makeEdit(1151));
    const int before = edit->minimumSizeHint().width();
    QFont bigger = edit->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 2);
    edit->setFont(bigger);
    EXPECT_GT(edit->minimumSizeHint().width(), before * 3 / 2);
    EXPECT_EQ(hiddenStart(edit.get(), "-1.23456789012346e-100"), 0);
}
