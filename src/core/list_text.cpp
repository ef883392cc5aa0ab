/*
 * Orders rows of text cells and joins them into clipboard text. listRowBefore, on the first cell,
 * serves both sortedListRows and listInsertPosition, so rows inserted one by one end up where a
 * full sort would put them. listSortOrder works on a chosen column and returns indices, leaving
 * the rows unmoved.
 */
#include "core/list_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/text_parse.h"
#include "core/utf8.h"

namespace qv {

namespace {

const std::string& firstCell(const ListRow& row) {
    static const std::string empty;
    return row.empty() ? empty : row.front();
}

const std::string& cellOf(const ListRow& row, size_t column) {
    static const std::string empty;
    return column < row.size() ? row[column] : empty;
}

}  // namespace

std::vector<size_t> listSortOrder(const std::vector<ListRow>& rows, size_t column, bool descending) {
    std::vector<double> values;
    values.reserve(rows.size());
    for (const ListRow& row : rows) {
        const std::optional<double> v = parseWholeDouble(cellOf(row, column));
        // NaN is refused as well, since it would break the strict weak ordering that stable_sort
        // requires.
        if (!v || std::isnan(*v)) {
            values.clear();
            break;
        }
        values.push_back(*v);
    }
    // A failed pass leaves values empty: cells "1", "x", "3" give size 0 against 3 rows, so text
    // decides.
    const bool numeric = !rows.empty() && values.size() == rows.size();
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        // Descending swaps the operands instead of reversing the result, so ties keep their order:
        // values 2, 1, 2 give 0, 2, 1 descending and 1, 0, 2 ascending.
        if (numeric) return descending ? values[b] < values[a] : values[a] < values[b];
        const std::string& ta = cellOf(rows[a], column);
        const std::string& tb = cellOf(rows[b], column);
        return descending ? tb < ta : ta < tb;
    });
    return order;
}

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
    // The rows must already be in listRowBefore order; a new "b" among "a", "b", "b", "c" gets
    // position 3.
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
        // A short row still gets all its tabs, which keeps pasted columns aligned.
        for (size_t c = 0; c < kListCopiedCells; ++c) {
            if (c < row.size()) text += utf8Left(row[c], kListCopiedCellLength);
            text += '\t';
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace qv
