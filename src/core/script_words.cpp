/*
 * Cuts a line into words in one left-to-right pass: each turn of the outer loop skips blanks, then
 * reads one quoted or bare word.
 */
#include "core/script_words.h"

namespace qv {

std::optional<std::vector<std::string>> splitScriptLine(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= n) break;
        std::string word;
        // A quote opens a quoted word only at the word's start: a"b c" gives a"b and c", while
        // "a"b gives a and b.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < n) {
                    char e = line[i++];
                    switch (e) {
                    case 'n': word += '\n'; break;
                    case 't': word += '\t'; break;
                    case '"': word += '"'; break;
                    case '\\': word += '\\'; break;
                    // An unknown escape keeps its backslash, so "C:\dir" stays C:\dir.
                    default: word += '\\'; word += e; break;
                    }
                } else {
                    word += c;
                }
            }
            if (!closed) return std::nullopt;
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // Reached for "" too, which gives an empty word.
        words.push_back(word);
    }
    return words;
}

}  // namespace qv
