#pragma once
// The contents of a list window without the window: its columns, the order of
// its rows and the text its "CopyText" button puts on the clipboard.
//
// Rows are ordered by the text of their first cell, compared byte by byte as
// UTF-8. For UTF-8 that is the order of the characters' code points, so
// "10.0" comes before "9.0" and "-1" before "0"; no locale takes part.

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

using ListRow = std::vector<std::string>;

// A list has at most this many columns; further headings are dropped.
constexpr size_t kListMaxColumns = 8;
// CopyText copies this many leading cells of a row, each cut to this many characters.
constexpr size_t kListCopiedCells = 3;
constexpr size_t kListCopiedCellLength = 63;

// The headings a list shows: the first kListMaxColumns of them.
std::vector<std::string> listColumns(const std::vector<std::string>& headings);

// True when row a is shown above row b: its first cell's text sorts before b's.
bool listRowBefore(const ListRow& a, const ListRow& b);

// Where a new row goes among rows already in list order: after every row that
// does not sort after it, so rows with equal first cells keep their arrival order.
size_t listInsertPosition(const std::vector<ListRow>& rows, const ListRow& row);

// The rows in list order (a stable sort by the first cell's text).
std::vector<ListRow> sortedListRows(std::vector<ListRow> rows);

// The order of rows sorted by one column, as a click on its heading sorts
// them: the indices of rows, top to bottom. By value when every row's cell
// there reads whole as a number, otherwise by text (byte by byte);
// descending reverses the order. Rows that compare equal keep their order; a
// column beyond a row's cells counts as empty text.
std::vector<size_t> listSortOrder(const std::vector<ListRow>& rows, size_t column, bool descending);

// The CopyText text: the headings joined by tabs and CR LF, then for each of
// the selected rows (in the order given, top to bottom) its first three cells,
// each cut to 63 characters (never inside a UTF-8 sequence) and followed by a
// tab, then CR LF. A missing cell counts as empty.
std::string listCopyText(const std::vector<std::string>& headings, const std::vector<ListRow>& selectedRows);

}  // namespace qv
