#include "ui/formula_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qv::ui {

FormulaDialog::FormulaDialog(const QString& caption, const QString& html, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    auto* view = new QTextBrowser(this);
    view->setReadOnly(true);
    view->setOpenLinks(false);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setHtml(html);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(buttons);
    QFontMetrics fm(font());
    resize(fm.averageCharWidth() * 70, fm.height() * 26);
}

}  // namespace qv::ui
