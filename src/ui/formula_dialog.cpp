/*
 * Shows formula HTML in a read-only browser above an OK button and opens at a size computed from
 * the text. The constructor sets fonts and style first, then the HTML, then the buttons and
 * layout, and measures last, since each step relies on the ones before it. Measuring lays the text
 * out on a copy of the document, adds frame, margins and button row, and finally limits the result
 * to the screen.
 */
#include "ui/formula_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

#include "core/text_format.h"

namespace qv::ui {

namespace {

// Formulas read better a little larger than the window font.
constexpr qreal kBodyScale = 1.15;

QString points(qreal size) { return QString::fromStdString(qv::format("%.1f", size)) + "pt"; }

}  // namespace

// Headings scale with the body: for a body of 10 points, h1 is 16.0pt, h2 is 14.0pt, and h3 and h4
// are 12.0pt.
QString formulaStyleSheet(qreal bodyPointSize) {
    return QStringLiteral(
               "body { font-family: sans-serif; font-size: %1; }"
               "h1, h2, h3, h4 { font-weight: bold; margin-top: 10px; margin-bottom: 4px; }"
               "h1 { font-size: %2; } h2 { font-size: %3; } h3, h4 { font-size: %4; }"
               "p { margin-top: 2px; margin-bottom: 2px; }"
               "table { margin-top: 0px; margin-bottom: 4px; }"
               "td { padding: 1px 12px 1px 0px; vertical-align: middle; }")
        .arg(points(bodyPointSize), points(bodyPointSize * 1.6), points(bodyPointSize * 1.4),
             points(bodyPointSize * 1.2));
}

FormulaDialog::FormulaDialog(const QString& caption, const QString& html, QWidget* parent)
    : QDialog(parent), view_(new QTextBrowser(this)) {
    setWindowTitle(caption);
    view_->setReadOnly(true);
    view_->setOpenLinks(false);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont body = view_->font();
    body.setPointSizeF(body.pointSizeF() * kBodyScale);
    view_->document()->setDefaultFont(body);
    // A document's default style sheet affects only HTML set after it, so this must stay ahead of
    // setHtml.
    view_->document()->setDefaultStyleSheet(formulaStyleSheet(body.pointSizeF()));
    view_->setHtml(html);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // A decimal object name is what Binder reads as a control id, so the OK button answers to id
    // 1.
    buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(buttons);
    resize(sizeForText());
}

QSize FormulaDialog::sizeForText() const {
    // The text laid out without wrapping gives its natural width; its
    // height follows at that width.
    QTextDocument* doc = view_->document()->clone();
    // A width of -1 turns wrapping off. The copy takes these trial widths so that the document on
    // view is left alone.
    doc->setTextWidth(-1);
    const qreal textWidth = doc->idealWidth();
    doc->setTextWidth(textWidth);
    const QSizeF text(textWidth, doc->size().height());
    delete doc;

    const int frame = 2 * view_->frameWidth();
    QSize viewSize(static_cast<int>(std::ceil(text.width())) + frame, static_cast<int>(std::ceil(text.height())) + frame);
    const QMargins margins = layout()->contentsMargins();
    const int below = layout()->spacing() + findChild<QDialogButtonBox*>()->sizeHint().height();
    QSize wanted(viewSize.width() + margins.left() + margins.right(),
                 viewSize.height() + margins.top() + margins.bottom() + below);
    // A very short text must not make the dialog smaller than its button row and layout allow.
    wanted = wanted.expandedTo(minimumSizeHint());

    // The dialog has not been shown yet, so the parent's screen is the better sign of where it
    // will open.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen) return wanted;
    // Leave room for the window frame and the desktop's panels.
    const QSize room = screen->availableGeometry().size() * 9 / 10;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Where one direction must scroll, its scroll bar takes room from the other.
    if (wanted.height() > room.height()) wanted.rwidth() += bar;
    // This test sees the width already enlarged by the vertical bar. With room for 1000 by 800, a
    // bar of 15 and a wanted size of 990 by 900, the width becomes 1005, so the height grows to
    // 915 as well, and the limit below gives 1000 by 800.
    if (wanted.width() > room.width()) wanted.rheight() += bar;
    return wanted.boundedTo(room);
}

}  // namespace qv::ui
