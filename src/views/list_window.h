#pragma once
// The modeless list window (dialog 153): a table whose rows open in the
// order of their first cell's text, with "CopyText", which puts the selected
// rows on the clipboard as tab-separated text, and "Exit", which closes it.
// Its owner fills it row by row and shows or hides it. A click on a heading
// sorts by that column (a second click reverses); every column is as wide as
// its widest cell or heading, up to a limit.

#include <QDialog>
#include <string>
#include <vector>

#include "core/list_text.h"

class QTreeWidget;
class QPushButton;

namespace qv::ui {
class AutomationObserver;
}

namespace qv::views {

namespace list_window {
constexpr int kList = 1216;
constexpr int kCopyText = 1050;
constexpr int kExit = 1;
}  // namespace list_window

class ListWindow : public QDialog {
    Q_OBJECT
public:
    // The caption is the title; at most eight of the headings become columns.
    // observer: told of the window's messages.
    ListWindow(const std::string& title, const std::vector<std::string>& headings, QWidget* parent = nullptr,
               ui::AutomationObserver* observer = nullptr);

    // Adds a row at its place in the order; cells beyond the columns are dropped.
    void addRow(const ListRow& cells);

    const std::vector<std::string>& columns() const { return columns_; }
    // The rows as shown, top to bottom.
    const std::vector<ListRow>& rows() const { return rows_; }
    // The selected rows, top to bottom.
    std::vector<ListRow> selectedRows() const;
    QTreeWidget* list() const { return list_; }

    // "CopyText": the selected rows to the clipboard, or a message why not.
    void copyText();

    // As a click on the heading of column: sorted by it, or reversed when it
    // was the last column sorted by. The selection stays with its rows.
    void sortByHeading(int column);

    // Widens the columns to their widest cell or heading and the window to
    // fit them (as far as the screen allows).
    void fitColumns();

    QSize sizeHint() const override;

private:
    void showRows();
    int listWidth() const;

    ui::AutomationObserver* observer_;
    std::vector<std::string> columns_;
    std::vector<ListRow> rows_;
    QTreeWidget* list_;
    QPushButton* copyButton_;
    int sortColumn_ = -1;  // none yet: the rows stand in their opening order
    bool descending_ = false;
};

}  // namespace qv::views
