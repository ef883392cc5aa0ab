#pragma once
// A worked example of the help is a script (the script mode's lines), so that
// a test can replay it against the program and the page shows exactly what
// was checked. The script is turned into the page's text:
//   "# TEXT"     the first such line is the example's title, later ones are
//                explanations (before the first step) or steps of their own;
//   "#: LABEL"   names the next line's control: for `set` the field
//                ("LABEL: value"), for `expect` the result ("LABEL | value"),
//                for `click` and `select` the whole step ("Нажмите «Calc»");
//   "tab NAME"   the step "Вкладка «NAME»";
//   `expect-state` and `get` lines are checks only and are not shown.

#include <string>

namespace qv {

struct ExampleText {
    std::string html;   // steps as a numbered list, results as a table
    std::string error;  // empty when the script could be turned into text
};

ExampleText exampleHtml(const std::string& script);

// Text with &, < and > written as HTML entities.
std::string escapeHtml(const std::string& text);

}  // namespace qv
