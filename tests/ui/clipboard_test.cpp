/*
 * Writes tabbed, CRLF-ended text to the clipboard and expects the identical string back, trailing
 * tab and line end included.
 */
#include <gtest/gtest.h>

#include "ui/clipboard.h"

TEST(Clipboard, KeepsTabsLineEndsAndCyrillicText) {
    const std::string text = "Ошибка (%)\tR1\tR2\r\n0.1\t1k\t2k2\t\r\n";
    ASSERT_TRUE(qv::ui::setClipboardText(text));
    EXPECT_EQ(qv::ui::clipboardText(), text);
    ASSERT_TRUE(qv::ui::setClipboardText(""));
    EXPECT_EQ(qv::ui::clipboardText(), "");
}
