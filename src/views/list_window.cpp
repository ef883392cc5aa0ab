/*
 * Builds a table that sorts its rows as they arrive and copies the selected ones to the clipboard
 * as text. Each row is held twice, as strings in rows_ and as an item of the tree, and both copies
 * must stay at the same index. addRow keeps them in step by inserting at one computed position in
 * both, and selectedRows depends on that to turn a selected item back into its strings. copyText
 * takes those strings, adds the headings in columns_ and reports any failure in a message.
 */
#include "views/list_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/clipboard.h"
#include "ui/standard_dialogs.h"

namespace qv::views {

namespace {

// Paints each cell as usual, then its right and bottom grid lines.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The lines are drawn after the base class has painted, otherwise the cell's background or its
    // selection colour would cover them.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // The view hands the same painter to one cell after another, so the pen must not leak into
        // the next cell.
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        const QRect r = option.rect;
        // QRect's right and bottom are the last pixels inside the rectangle, so the lines fall
        // within this cell and a neighbour's painting does not erase them.
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }
};

// Every column is as wide as eight zeros plus 5 pixels.
int columnWidth(const QFontMetrics& metrics) { return metrics.horizontalAdvance(QStringLiteral("00000000")) + 5; }

}  // namespace

// Qt::Window gives the dialog its own frame with minimize and maximize buttons even when it has a
// parent, while the parent still owns it and deletes it.
ListWindow::ListWindow(const std::string& title, const std::vector<std::string>& headings, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      columns_(listColumns(headings)),
      list_(new QTreeWidget(this)),
      copyButton_(new QPushButton(QStringLiteral("CopyText"), this)) {
    setModal(false);
    setWindowTitle(QString::fromStdString(title));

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
    for (const std::string& heading : columns_) labels << QString::fromStdString(heading);
    list_->setHeaderLabels(labels);
    QHeaderView* header = list_->header();
    header->setSectionsClickable(false);
    header->setSortIndicatorShown(false);
    // Without this the last column would grow to fill the spare room and no longer have the common
    // width.
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // If a zero is 7 pixels wide, each column gets 8 * 7 + 5 = 61 pixels.
    const int width = columnWidth(list_->fontMetrics());
    for (int c = 0; c < list_->columnCount(); ++c) header->resizeSection(c, width);

    copyButton_->setObjectName(QString::number(list_window::kCopyText));
    copyButton_->setDefault(true);
    auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
    exitButton->setObjectName(QString::number(list_window::kExit));
    // An auto-default button becomes the default one while it has the focus; turning that off
    // keeps Enter on "CopyText" unless the focused button handles the key itself.
    exitButton->setAutoDefault(false);
    connect(copyButton_, &QPushButton::clicked, this, &ListWindow::copyText);
    // accept only hides the dialog, since delete-on-close is not set here, so the rows survive and
    // the owner can show the window again.
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton_);
    buttons->addStretch(1);
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    // Must come last, because sizeHint reads the column count, the header and the layout's
    // margins.
    resize(sizeHint());
}

QSize ListWindow::sizeHint() const {
    const QMargins m = layout() ? layout()->contentsMargins() : QMargins();
    // A list of one or two columns still opens three columns wide; with eight, the width grows so
    // that they fit without scrolling sideways.
    const int columns = std::max(3, list_->columnCount());
    const int listWidth = columns * columnWidth(list_->fontMetrics()) + 2 * list_->frameWidth() +
                          list_->verticalScrollBar()->sizeHint().width();
    const int rowHeight = list_->fontMetrics().height() + 4;
    // Room for sixteen rows below the header: with a font 16 pixels high a row counts as 20, which
    // makes 320 pixels before the header and frame are added.
    const int listHeight = 16 * rowHeight + list_->header()->sizeHint().height() + 2 * list_->frameWidth();
    return QSize(listWidth + m.left() + m.right(),
                 listHeight + copyButton_->sizeHint().height() + m.top() + m.bottom() + 6);
}

void ListWindow::addRow(const ListRow& cells) {
    // A row with fewer cells than columns is kept short and its remaining columns stay blank; a
    // longer one is cut before it is stored, so a copy never holds cells that are not shown.
    ListRow row(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(std::min(cells.size(), columns_.size())));
    // The position is found before either copy changes. Adding "9.000000" and then "10.000000"
    // puts the second at 0, because the comparison is by text.
    const size_t at = listInsertPosition(rows_, row);
    auto* item = new QTreeWidgetItem;
    for (size_t c = 0; c < row.size(); ++c) item->setText(static_cast<int>(c), QString::fromStdString(row[c]));
    list_->insertTopLevelItem(static_cast<int>(at), item);
    // The move comes last because the item's texts are read from row above.
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
}

std::vector<ListRow> ListWindow::selectedRows() const {
    std::vector<ListRow> selected;
    const int count = list_->topLevelItemCount();
    // Walking by index gives the rows from top to bottom whatever order they were selected in,
    // which QTreeWidget::selectedItems does not promise.
    for (int i = 0; i < count && static_cast<size_t>(i) < rows_.size(); ++i)
        if (list_->topLevelItem(i)->isSelected()) selected.push_back(rows_[static_cast<size_t>(i)]);
    return selected;
}

void ListWindow::copyText() {
    // Checked before the clipboard is touched, so that it keeps what it held.
    const std::vector<ListRow> selected = selectedRows();
    if (selected.empty()) {
        ui::showMessage(this, QStringLiteral("No String Selected"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool taken = ui::setClipboardText(listCopyText(columns_, selected));
    // Restored before any message is shown, so the message box does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!taken) ui::showMessage(this, QStringLiteral("Unable to set Clipboard data"));
}

}  // namespace qv::views
