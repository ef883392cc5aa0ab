/*
 * Orders list rows by their first cell and builds the text copied from them. The search and the
 * sort share listRowBefore(), so a row put at listInsertPosition() lands where sortedListRows()
 * would place it had it arrived last.
 */
#include "core/list_text.h"

#include <algorithm>

#include "core/utf8.h"

namespace qv {

namespace {

const std::string& firstCell(const ListRow& row) {
    // Static because a reference to it is returned; a row without cells sorts like one whose first
    // cell is empty.
    static const std::string empty;
    return row.empty() ? empty : row.front();
}

}  // namespace

std::vector<std::string> listColumns(const std::vector<std::string>& headings) {
    const size_t count = std::min(headings.size(), kListMaxColumns);
    return std::vector<std::string>(headings.begin(), headings.begin() + static_cast<std::ptrdiff_t>(count));
}

bool listRowBefore(const ListRow& a, const ListRow& b) {
    // std::string compares through char_traits<char>, whose lt() compares as
    // unsigned char: byte order, which for UTF-8 is code-point order.
    return firstCell(a).compare(firstCell(b)) < 0;
}

size_t listInsertPosition(const std::vector<ListRow>& rows, const ListRow& row) {
    // The binary search needs rows already in list order; among first cells a, b, b, c a new b
    // gets position 3.
    auto at = std::upper_bound(rows.begin(), rows.end(), row, listRowBefore);
    return static_cast<size_t>(at - rows.begin());
}

std::vector<ListRow> sortedListRows(std::vector<ListRow> rows) {
    std::stable_sort(rows.begin(), rows.end(), listRowBefore);
    return rows;
}

std::string listCopyText(const std::vector<std::string>& headings, const std::vector<ListRow>& selectedRows) {
    std::string text;
    for (size_t i = 0; i < headings.size(); ++i) {
        if (i) text += '\t';
        text += headings[i];
    }
    text += "\r\n";
    for (const ListRow& row : selectedRows) {
        // Runs to the full cell count even for a shorter row, so a row with the single cell x
        // still gives x and three tabs.
        for (size_t c = 0; c < kListCopiedCells; ++c) {
            if (c < row.size()) text += utf8Left(row[c], kListCopiedCellLength);
            text += '\t';
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace qv
