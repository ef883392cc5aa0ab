/*
 * Builds a dialog that shows one text in a read-only field, with all the work done in the
 * constructor. The text is held twice: text_ keeps it exactly as given, while the field gets a
 * copy with LF line ends, so text() and the field's content can differ.
 */
#include "views/text_window.h"
#include "ui/translation.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace qv::views {

namespace {

// Room for this many characters a line and this many lines without scrolling.
constexpr int kColumns = 84;
constexpr int kLines = 24;

}  // namespace

TextWindow::TextWindow(const std::string& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      text_(text),
      field_(new QPlainTextEdit(this)) {
    setWindowTitle(ui::tr("Данные"));

    field_->setObjectName(QString::number(text_window::kText));
    field_->setReadOnly(true);
    // Lines too long for the field wrap, which is why it needs no horizontal scroll bar.
    field_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    field_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    field_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // CR LF ends a line of the text; the field's own line break is LF alone.
    field_->setPlainText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    field_->moveCursor(QTextCursor::Start);  // the text is read from its first line

    const QFontMetrics metrics = field_->fontMetrics();
    // Frame and document margin count on both sides: widths of 1 and 4 make 2 + 8 = 10 pixels.
    // With zeros 8 wide and a scroll bar of 16, the minimum width is 84 * 8 + 10 + 16 = 698.
    const int frame = 2 * field_->frameWidth() + 2 * static_cast<int>(field_->document()->documentMargin());
    field_->setMinimumSize(kColumns * metrics.horizontalAdvance(QLatin1Char('0')) + frame +
                               field_->verticalScrollBar()->sizeHint().width(),
                           kLines * metrics.lineSpacing() + frame);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QString::number(text_window::kOk));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QString::number(text_window::kCancel));
    // Hidden explicitly, so showing the dialog does not bring it up and the layout leaves no gap
    // for it.
    cancel->hide();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(field_, 1);
    layout->addLayout(buttons);
    // Otherwise the field, created first, would take the focus when the window opens.
    ok->setFocus();
}

}  // namespace qv::views
