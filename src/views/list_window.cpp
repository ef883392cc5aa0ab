/*
 * Keeps a table of text rows in two parallel forms, the strings in rows_ and the top-level items
 * of list_, where item i shows rows_[i]. Rows come in through addRow, which puts each at the same
 * index in both; sortByHeading reorders rows_ and has showRows rebuild the items. Selection is
 * read from the items but the copied text comes from rows_, so the two must move alike. The
 * constructor fits the window to its headings alone and addRow leaves sizes as they are, so
 * fitColumns has to be called again once rows are in.
 */
#include "views/list_window.h"
#include "ui/translation.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/clipboard.h"
#include "ui/standard_dialogs.h"

namespace qv::views {

namespace {

// Paints each cell as usual, then its right and bottom grid lines.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // The painter goes on to paint other cells, so its pen is put back afterwards.
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        const QRect r = option.rect;
        // QRect's right and bottom are the last pixels inside it, so the lines stay within the
        // cell: one that starts at x 0 and is 80 wide gets its line at x 79.
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }
};

// A column is at least as wide as eight zeros plus 5 pixels, and at most
// as wide as forty average characters.
int narrowestColumn(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("00000000")) + 5;
}
int widestColumn(const QFontMetrics& metrics) { return 40 * metrics.averageCharWidth(); }

}  // namespace

ListWindow::ListWindow(const std::string& title, const std::vector<std::string>& headings, QWidget* parent,
                       ui::AutomationObserver* observer)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      observer_(observer),
      columns_(listColumns(headings)),
      list_(new QTreeWidget(this)),
      copyButton_(new QPushButton(QStringLiteral("CopyText"), this)) {
    setModal(false);
    setWindowTitle(ui::tr(title));

    list_->setObjectName(QString::number(list_window::kList));
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setAllColumnsShowFocus(true);
    list_->setSortingEnabled(false);  // the rows are placed in order as they come
    list_->setItemDelegate(new GridDelegate(list_));
    // The selection stays as visible when the window loses focus.
    QPalette palette = list_->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list_->setPalette(palette);

    list_->setColumnCount(static_cast<int>(columns_.size()));
    QStringList labels;
    for (const std::string& heading : columns_) labels << ui::tr(heading);
    list_->setHeaderLabels(labels);
    QHeaderView* header = list_->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    // A stretched last column would override the width fitColumns gives it.
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header, &QHeaderView::sectionClicked, this, &ListWindow::sortByHeading);

    copyButton_->setObjectName(QString::number(list_window::kCopyText));
    copyButton_->setDefault(true);
    auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
    exitButton->setObjectName(QString::number(list_window::kExit));
    // Push buttons in a QDialog are auto-default, so Exit would take Enter from CopyText whenever
    // it had the focus.
    exitButton->setAutoDefault(false);
    connect(copyButton_, &QPushButton::clicked, this, &ListWindow::copyText);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton_);
    buttons->addStretch(1);
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    // Comes last because sizeHint reads the layout's margins, the header and copyButton_.
    fitColumns();
}

void ListWindow::fitColumns() {
    QHeaderView* header = list_->header();
    const QFontMetrics cellMetrics = list_->fontMetrics();
    const QFontMetrics headMetrics = header->fontMetrics();
    // Room for the cell's margins and the heading's sort arrow.
    const int cellPadding = 2 * list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    const int headPadding = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 16;
    for (int c = 0; c < list_->columnCount(); ++c) {
        int width = headMetrics.horizontalAdvance(ui::tr(columns_[static_cast<size_t>(c)])) + headPadding;
        for (const ListRow& row : rows_)
            if (static_cast<size_t>(c) < row.size())
                width = std::max(width, cellMetrics.horizontalAdvance(QString::fromStdString(row[c])) + cellPadding);
        // std::clamp needs a lower bound no greater than the upper, so the upper one is raised to
        // the lower if need be. With zeros 7 pixels wide and an average character of 6, the limits
        // are 61 and 240.
        width = std::clamp(width, narrowestColumn(cellMetrics), std::max(narrowestColumn(cellMetrics), widestColumn(cellMetrics)));
        header->resizeSection(c, width);
    }
    // sizeHint adds up the section sizes, so the columns must have their widths by now.
    QSize size = sizeHint();
    if (QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

int ListWindow::listWidth() const {
    int columns = 0;
    for (int c = 0; c < list_->columnCount(); ++c) columns += list_->header()->sectionSize(c);
    // Fewer than three columns still leave room for three.
    for (int c = list_->columnCount(); c < 3; ++c) columns += narrowestColumn(list_->fontMetrics());
    // The scroll bar's width is counted even while the bar is hidden, so that it takes no room
    // from the columns when it appears.
    return columns + 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width();
}

QSize ListWindow::sizeHint() const {
    const QMargins m = layout() ? layout()->contentsMargins() : QMargins();
    const int listWidth = this->listWidth();
    const int rowHeight = list_->fontMetrics().height() + 4;
    // Sixteen rows, however many there are: a font height of 16 gives 16 * 20 = 320 pixels plus
    // header and frame.
    const int listHeight = 16 * rowHeight + list_->header()->sizeHint().height() + 2 * list_->frameWidth();
    return QSize(listWidth + m.left() + m.right(),
                 listHeight + copyButton_->sizeHint().height() + m.top() + m.bottom() + 6);
}

void ListWindow::addRow(const ListRow& cells) {
    // Longer input is cut to the columns, but a shorter row stays short, so a row's size is
    // checked before it is indexed by column.
    ListRow row(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(std::min(cells.size(), columns_.size())));
    // Found before the row enters rows_; the one index then serves both the item and the strings.
    const size_t at = listInsertPosition(rows_, row);
    auto* item = new QTreeWidgetItem;
    for (size_t c = 0; c < row.size(); ++c) item->setText(static_cast<int>(c), QString::fromStdString(row[c]));
    list_->insertTopLevelItem(static_cast<int>(at), item);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
}

void ListWindow::sortByHeading(int column) {
    if (column < 0 || column >= list_->columnCount()) return;
    // sortColumn_ starts at -1, so the first click sorts ascending: clicks on columns 2, 2, 0 give
    // ascending, descending, ascending.
    descending_ = column == sortColumn_ ? !descending_ : false;
    sortColumn_ = column;
    const std::vector<size_t> order = listSortOrder(rows_, static_cast<size_t>(column), descending_);
    std::vector<ListRow> rows;
    std::vector<bool> selected;
    // order holds old indices in their new sequence: {2, 0, 1} puts the old third row on top. The
    // selection flags are gathered in that sequence while the old items still exist, because
    // showRows deletes them.
    for (size_t i : order) {
        rows.push_back(rows_[i]);
        const QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(i));
        selected.push_back(item && item->isSelected());
    }
    rows_ = std::move(rows);
    showRows();
    for (size_t i = 0; i < selected.size(); ++i)
        if (selected[i]) list_->topLevelItem(static_cast<int>(i))->setSelected(true);
    list_->header()->setSortIndicatorShown(true);
    list_->header()->setSortIndicator(column, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// clear() deletes the items and their selection but keeps the headings, so item pointers obtained
// earlier are no longer valid.
void ListWindow::showRows() {
    list_->clear();
    for (const ListRow& row : rows_) {
        auto* item = new QTreeWidgetItem;
        for (size_t c = 0; c < row.size(); ++c) item->setText(static_cast<int>(c), QString::fromStdString(row[c]));
        list_->addTopLevelItem(item);
    }
}

std::vector<ListRow> ListWindow::selectedRows() const {
    std::vector<ListRow> selected;
    const int count = list_->topLevelItemCount();
    // Walking by index gives the rows in shown order, whatever order they were selected in.
    for (int i = 0; i < count && static_cast<size_t>(i) < rows_.size(); ++i)
        if (list_->topLevelItem(i)->isSelected()) selected.push_back(rows_[static_cast<size_t>(i)]);
    return selected;
}

void ListWindow::copyText() {
    // Checked before the clipboard is touched, so that it keeps what it held.
    const std::vector<ListRow> selected = selectedRows();
    if (selected.empty()) {
        ui::showMessage(this, QStringLiteral("No String Selected"), observer_);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The headings as the window shows them, in the language shown.
    std::vector<std::string> headings;
    for (const std::string& heading : columns_) headings.push_back(ui::tr(heading).toStdString());
    const bool taken = ui::setClipboardText(listCopyText(headings, selected));
    // Restored before the failure message, which would otherwise come up under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!taken) ui::showMessage(this, QStringLiteral("Unable to set Clipboard data"), observer_);
}

}  // namespace qv::views
