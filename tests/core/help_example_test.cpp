// Worked examples of the help: the script a test replays becomes the text the
// page shows, and a script the help could not show faithfully is refused.

#include <gtest/gtest.h>

#include "core/help_example.h"

using qv::exampleHtml;

// A "#:" line labels the command after it. The first "# " line becomes the heading and the next
// one a paragraph; tab, set and click become steps, and expect becomes a result row. The tab
// command builds its own sentence and needs no label, and expect-state leaves no trace on the
// page.
TEST(HelpExample, StepsAndResultsComeFromTheScriptLines) {
    const std::string script =
        "# Пример 1. Два резистора\n"
        "# Последовательно и параллельно.\n"
        "tab Res\n"
        "#: R1, Ом\n"
        "set 1184 1000\n"
        "#: Нажмите «Calculate»\n"
        "click 1002\n"
        "expect-state 1185 editable\n"
        "#: Rпосл, Ом\n"
        "expect 1186 2000\n"
        "#: Uш\n"
        "expect 1142 \"402.25 нВ\"\n";
    const qv::ExampleText text = exampleHtml(script);
    ASSERT_EQ(text.error, "");
    EXPECT_EQ(text.html,
              "<h3>Пример 1. Два резистора</h3>\n"
              "<p>Последовательно и параллельно.</p>\n"
              "<ol>\n"
              "<li>Вкладка «Res».</li>\n"
              "<li>R1, Ом: <b>1000</b></li>\n"
              "<li>Нажмите «Calculate»</li>\n"
              "</ol>\n<p>Результат:</p>\n<table class=\"results\" cellpadding=\"3\">\n"
              "<tr><td>Rпосл, Ом</td><td><b>2000</b></td></tr>\n"
              "<tr><td>Uш</td><td><b>402.25 нВ</b></td></tr>\n"
              "</table>\n");
}

// Title, label and expected value reach the page by different ways, so the test puts a special
// character into each. The quotes around the value belong to the script and are not shown.
TEST(HelpExample, TextIsEscaped) {
    const qv::ExampleText text = exampleHtml("# a<b\n#: x & y\nexpect 1 \"<1>\"\n");
    ASSERT_EQ(text.error, "");
    EXPECT_NE(text.html.find("<h3>a&lt;b</h3>"), std::string::npos);
    EXPECT_NE(text.html.find("<td>x &amp; y</td><td><b>&lt;1&gt;</b></td>"), std::string::npos);
}

TEST(HelpExample, ScriptsThePageCannotShowAreRefused) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"# T\nset 1 2\n#: r\nexpect 3 4\n", "line 2: no label for set"},
        {"# T\n#: a\n#: b\nset 1 2\n", "line 3: two labels in a row"},
        {"# T\n#: a\n# note\n", "line 3: a label must name the next command"},
        {"# T\n#: r\nexpect 3 4\n#: dangling\n", "line 4: a label at the end names nothing"},
        {"# T\n#: a\nexpect-state 1 enabled\n", "line 3: a check that is not shown has no label"},
        {"# T\n#: a\nset 1 \"open\n", "line 3: unreadable line"},
        {"# T\n#: a\nsave-as x.txt\n", "line 3: a command the help does not show: save-as"},
        {"#: r\nexpect 3 4\n", "line 2: no title"},
        {"# T\n#: a\nset 1 2\n", "line 3: no result"},
        {"# T\n#: a\nset 1\n#: r\nexpect 3 4\n", "line 3: set takes an id and a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const qv::ExampleText text = exampleHtml(c.script);
        EXPECT_EQ(text.error, c.error);
        // A refused script gives no partial page.
        EXPECT_EQ(text.html, "");
    }
}
