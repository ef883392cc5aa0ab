/*
 * Turns an example script into an HTML fragment with a title, notes, numbered steps and a table of
 * results. exampleHtml() reads line by line and holds each "#:" label until the next shown command
 * uses it up. The HTML is put together only after the whole script has been accepted; otherwise
 * the result carries a message with the line number and no HTML.
 */
#include "core/help_example.h"

#include <optional>
#include <sstream>
#include <vector>

#include "core/script_words.h"
#include "core/translation.h"

namespace qv {

// Working byte by byte suits UTF-8, where these three characters never occur inside a longer
// sequence. Quotes pass unchanged, so the result fits element text, not attribute values.
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Dropping '\r' lets scripts with CRLF line ends read the same, since getline removes only the
// '\n'.
std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

ExampleText exampleHtml(const std::string& script) {
    std::string title;
    std::vector<std::string> notes, steps, results;
    std::optional<std::string> label;
    std::istringstream in(script);
    std::string raw;
    int number = 0;
    // The counter is captured by reference, so the message names the line being read at the time
    // of failure, or the last line for the checks after the loop.
    auto fail = [&number](const std::string& why) { return ExampleText{{}, "line " + std::to_string(number) + ": " + why}; };
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = trimmed(raw);
        if (line.empty()) continue;
        // Tested before the plain '#' case, which would otherwise take labels for comments.
        if (startsWith(line, "#:")) {
            if (label) return fail("two labels in a row");
            label = trimmed(line.substr(2));
            if (label->empty()) return fail("empty label");
            continue;
        }
        if (line[0] == '#') {
            if (label) return fail("a label must name the next command");
            const std::string text = escapeHtml(trimmed(line.substr(1)));
            if (text.empty()) continue;
            // The first comment is the title, later ones are notes until a step exists, and after
            // that they become list items in their place among the steps. Result rows do not count
            // as steps here.
            if (title.empty()) title = text;
            else if (steps.empty()) notes.push_back(text);
            else steps.push_back(text);
            continue;
        }
        auto words = splitScriptLine(line);
        if (!words || words->empty()) return fail("unreadable line");
        const std::string& command = (*words)[0];
        if (command == "expect-state" || command == "get") {
            if (label) return fail("a check that is not shown has no label");
            continue;
        }
        // A tab command words its own step, so a label before it is optional and is dropped
        // unused.
        if (command == "tab") {
            if (words->size() != 2) return fail("tab takes one name");
            // The step names the tab in the words of the language shown.
            std::string step = translated(QV_TR("Вкладка «%1»."));
            const size_t at = step.find("%1");
            // Only the inserted tab name is escaped; a translation without the placeholder is
            // shown as it is.
            if (at != std::string::npos) step.replace(at, 2, escapeHtml(translated((*words)[1])));
            steps.push_back(step);
            label.reset();
            continue;
        }
        if (!label) return fail("no label for " + command);
        const std::string name = escapeHtml(*label);
        // Cleared once copied, so each shown command needs a label of its own.
        label.reset();
        if (command == "set" || command == "expect") {
            if (words->size() != 3) return fail(command + " takes an id and a text");
            const std::string value = escapeHtml((*words)[2]);
            if (command == "set") steps.push_back(name + ": <b>" + value + "</b>");
            else results.push_back("<tr><td>" + name + "</td><td><b>" + value + "</b></td></tr>");
        } else if (command == "click" || command == "select" || command == "menu" || command == "key") {
            steps.push_back(name);
        } else {
            return fail("a command the help does not show: " + command);
        }
    }
    if (label) return fail("a label at the end names nothing");
    if (title.empty()) return fail("no title");
    if (results.empty()) return fail("no result");
    // The title, notes, labels and values were escaped when stored; escaping again here would turn
    // "&amp;" into "&amp;amp;" and break the tags already in the steps and rows.
    std::string html = "<h3>" + title + "</h3>\n";
    for (const std::string& note : notes) html += "<p>" + note + "</p>\n";
    html += "<ol>\n";
    for (const std::string& step : steps) html += "<li>" + step + "</li>\n";
    html += "</ol>\n<p>" + translated(QV_TR("Результат:")) + "</p>\n<table class=\"results\" cellpadding=\"3\">\n";
    for (const std::string& row : results) html += row + "\n";
    html += "</table>\n";
    return {html, {}};
}

}  // namespace qv
