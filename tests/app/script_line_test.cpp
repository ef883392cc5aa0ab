/*
 * Checks how a script line is split into words and how a printed text is kept on one line. The two
 * work in opposite directions: splitting turns backslash sequences inside quotes into characters,
 * and escaping turns breaks, tabs and returns into sequences.
 */
#include <gtest/gtest.h>

#include "app/script_line.h"

using qv::app::escapePrinted;
using qv::app::splitScriptLine;

TEST(ScriptLine, SplitsWordsAndQuotedArguments) {
    struct Case { std::string line; std::vector<std::string> words; };
    const Case cases[] = {
        {"click 1042", {"click", "1042"}},
        {"  set   1000   12  ", {"set", "1000", "12"}},
        {"set 1000 \"\"", {"set", "1000", ""}},
        {"use \"About Quorvit\"", {"use", "About Quorvit"}},
        {"expect 1 \"a \\\"b\\\" \\\\ c\"", {"expect", "1", "a \"b\" \\ c"}},
        {"expect 1 \"x\\ny\\tz\"", {"expect", "1", "x\ny\tz"}},
        {"tab \"RC цепи\"", {"tab", "RC цепи"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        auto words = splitScriptLine(c.line);
        ASSERT_TRUE(words.has_value()) << c.line;
        EXPECT_EQ(*words, c.words) << c.line;
    }
    // An unclosed quote gives no value at all, unlike the empty line, which gives an empty list.
    EXPECT_FALSE(splitScriptLine("set 1000 \"open").has_value());
}

TEST(ScriptLine, PrintedTextsEscapeLineBreaksTabsAndReturns) {
    EXPECT_EQ(escapePrinted("X\n(oper1)"), "X\\n(oper1)");
    EXPECT_EQ(escapePrinted("a\tb\r\n"), "a\\tb\\r\\n");
    EXPECT_EQ(escapePrinted("plain"), "plain");
}
