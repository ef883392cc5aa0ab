#include "app/about_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/help_context.h"
#include "ui/dialog_units.h"
#include "ui/help.h"
#include "ui/svg_picture.h"

namespace qv::app {

AboutDialog::AboutDialog(QWidget* parent, ui::AutomationObserver* observer) : QDialog(parent) {
    setWindowTitle("About Quorvit");
    auto* icon = new ui::SvgPicture(128, this);
    icon->setObjectName("128");
    const ui::DialogUnits units(font());
    icon->setFixedSize(units.x(32), units.x(32));
    auto* text = new QLabel("Quorvit Version 7.3", this);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(text, 0, 1, Qt::AlignVCenter);
    layout->addWidget(ok, 0, 2, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setHorizontalSpacing(units.x(7));
    // As wide as the dialog's 235 units, as tall as its contents: the icon,
    // the text and OK in one row, nothing below them.
    setFixedSize(sizeHint().expandedTo(QSize(units.x(235), 0)));
    ui::setHelpContext(this, helpContextOf(100), observer);
}

}  // namespace qv::app
