/*
 * Writes line breaks, tabs and carriage returns as two-character escapes, which keeps a printed
 * text on one line.
 */
#include "app/script_line.h"

namespace qv::app {

std::string escapePrinted(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

}  // namespace qv::app
