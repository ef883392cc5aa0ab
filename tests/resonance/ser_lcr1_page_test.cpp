/*
 * Shows the page in a Qt window of fixed size and inspects it through its widgets, with a fake
 * host factory behind it. One test compares the tab chain with the reading order; the other finds
 * edits by their numeric id, used as object name, and checks read-only state and width. Each test
 * builds its own page, so no state passes between them.
 */
#include "resonance/ser_lcr1_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "support/fake_page_host.h"
#include "support/focus_chain.h"

namespace {

using namespace qv::resonance::ser_lcr1_ids;

// The factory is declared first because the page is built from it and must be destroyed before it.
struct ShownPage {
    ShownPage() : page(hosts) {
        page.resize(1080, 520);
        page.show();
        // Pending events are handled here so that the layout is applied before a test measures
        // widths.
        QApplication::processEvents();
    }
    qv::testing::FakeHostFactory hosts;
    qv::resonance::SerLcr1Page page;
};

TEST(SerLcr1PageTest, TabVisitsTheControlsInReadingOrder) {
    ShownPage shown;
    // Read-only results take focus so that their text can be copied.
    const std::vector<int> order = qv::testing::focusChainIds(&shown.page);
    const std::vector<int> expected = {kL,       kUnitL,      kR1,      kUnitR1,     kR2,      kUnitR2,  kR3,
                                       kUnitR3,  kC,          kUnitC,   kTestFreq,   kUnitF,   kCalc,    kF0,
                                       kModZ0,   kModU1U0,    kModU2U0, kPhaseU1,    kCurrentMod, kCurrentPhase,
                                       kStart,   kEnd,        kPoints,  kLogScale,   kPhGrad,  kGraphType, kGraph};
    EXPECT_EQ(order, expected);
}

TEST(SerLcr1PageTest, ResultsAreReadOnlyAndEveryLabelIsShownWhole) {
    ShownPage shown;
    for (int id : {kF0, kModZ0, kModU1U0, kModU2U0, kPhaseU1, kCurrentMod, kCurrentPhase}) {
        auto* edit = shown.page.findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(edit, nullptr) << id;
        EXPECT_TRUE(edit->isReadOnly()) << id;
    }
    for (int id : {kL, kR1, kR2, kR3, kC, kTestFreq, kStart, kEnd, kPoints}) {
        auto* edit = shown.page.findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(edit, nullptr) << id;
        EXPECT_FALSE(edit->isReadOnly()) << id;
        // "%.4f" of a value in the millions fits.
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance("1000000.0000")) << id;
    }
    for (QLabel* label : shown.page.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

}  // namespace
