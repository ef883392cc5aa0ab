// The "Формулы" windows by dialog number: caption and the formulas the pages
// compute with.
#include "ui/formula_texts.h"

#include <gtest/gtest.h>

namespace {

struct FormulaCase {
    int dialogId;
    const char* caption;
    std::vector<const char*> pieces;  // formulas the window must show
};

TEST(FormulaTexts, EachDialogShowsItsCaptionAndFormulas) {
    const FormulaCase cases[] = {
        {147,
         "Последовательный контур",
         {"&omega;<sub>0</sub> = 2&pi;<i>F</i><sub>0</sub>", "&radic;(<i>L</i> / <i>C</i>)",
          "Im <i>Z</i> = &omega;<i>L</i> &minus; 1 / (&omega;<i>C</i>)"}},
        // The limits of the band cases the parallel tab uses are part of what it shows.
        {145, "Параллельный контур", {"1.058260084", "1 + &radic;2"}},
    };
    for (const FormulaCase& c : cases) {
        const qv::ui::FormulaText text = qv::ui::formulaText(c.dialogId);
        EXPECT_EQ(text.caption.toStdString(), c.caption) << c.dialogId;
        const std::string html = text.html.toStdString();
        for (const char* piece : c.pieces) EXPECT_NE(html.find(piece), std::string::npos) << c.dialogId << ": " << piece;
    }
}

TEST(FormulaTexts, EveryFormulaDialogOfThePagesHasItsCaptionAndAText) {
    const std::pair<int, const char*> dialogs[] = {
        {145, "Параллельный контур"},
        {147, "Последовательный контур"},
        {149, "Res Equations"},
        {184, "Формулы расчета индуктивностей"},
        {187, "Формулы для емкости"},
        {189, "Формулы простых индуктивностей"},
        {195, "Формулы RC цепей"},
        {197, "Формулы расчета индуктивностей"},
        {206, "Перевод единиц"},
        {209, "Расчет сопротивлений проводов"},
    };
    for (const auto& [id, caption] : dialogs) {
        const qv::ui::FormulaText text = qv::ui::formulaText(id);
        EXPECT_EQ(text.caption.toStdString(), caption) << id;
        // The text is there and is rich text with at least one formula row.
        EXPECT_TRUE(text.html.contains("<table") || text.html.contains("<p")) << id;
    }
}

TEST(FormulaTexts, UnknownDialogHasNoWindow) {
    EXPECT_TRUE(qv::ui::formulaText(999).caption.isEmpty());
    EXPECT_TRUE(qv::ui::formulaText(999).html.isEmpty());
}

}  // namespace
