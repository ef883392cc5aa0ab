#include "ui/property_page.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace qv::ui {

PropertyPage::PropertyPage(int dialogResource, const QString& caption, HostFactory& hosts, QWidget* parent)
    : QWidget(parent), dialogResource_(dialogResource), caption_(caption), binder_(this), host_(hosts.makeHost(*this)) {}

PropertyPage::~PropertyPage() = default;

void PropertyPage::bind(PageModel& model) {
    model_ = &model;
    const auto all = binder_.widgets();
    for (auto it = all.begin(); it != all.end(); ++it) connectWidget(it.value(), it.key());
    binder_.capture(model.form());
    model.initDialog();
    binder_.push(model.form());
}

void PropertyPage::connectWidget(QWidget* widget, int id) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { runCommand([&] { model_->command(id); }); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::activated, this, [this, id] { runCommand([&] { model_->selectionChanged(id); }); });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this, id] { runCommand([&] { model_->selectionChanged(id); }); });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, id] { runCommand([&] { model_->doubleClicked(id); }); });
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        connect(tree, &QTreeWidget::itemSelectionChanged, this,
                [this, id] { runCommand([&] { model_->selectionChanged(id); }); });
        connect(tree, &QTreeWidget::itemDoubleClicked, this,
                [this, id] { runCommand([&] { model_->doubleClicked(id); }); });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        connect(tabs, &QTabWidget::currentChanged, this,
                [this, id] { runCommand([&] { model_->selectionChanged(id); }); });
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
        connect(bar, &QTabBar::currentChanged, this, [this, id] { runCommand([&] { model_->selectionChanged(id); }); });
    }
}

bool PropertyPage::killActive() {
    bool ok = true;
    runCommand([&] { ok = model_->killActive(); });
    return ok;
}

void PropertyPage::apply() {
    runCommand([&] { model_->apply(); });
}

void PropertyPage::cancel() {
    runCommand([&] { model_->cancel(); });
}

void PropertyPage::closePage() {
    runCommand([&] { model_->close(); });
}

void PropertyPage::focusField(int id) {
    QWidget* w = binder_.widget(id);
    if (!w) return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
}

}  // namespace qv::ui
