#include "ui/property_page.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "ui/tooltips.h"

namespace qv::ui {

PropertyPage::PropertyPage(int dialogResource, const QString& caption, HostFactory& hosts, QWidget* parent)
    : QWidget(parent), dialogResource_(dialogResource), caption_(caption), binder_(this), host_(hosts.makeHost(*this)) {}

PropertyPage::~PropertyPage() = default;

void PropertyPage::bind(PageModel& model) {
    model_ = &model;
    const auto all = binder_.widgets();
    for (auto it = all.begin(); it != all.end(); ++it) connectWidget(it.value(), it.key());
    applyTooltips(*this, dialogResource_);
    binder_.capture(model.form());
    model.initDialog();
    binder_.push(model.form());
}

void PropertyPage::connectWidget(QWidget* widget, int id) {
    Notifications to;
    to.clicked = [this, id] { runCommand([&] { model_->command(id); }); };
    to.selectionChanged = [this, id] { runCommand([&] { model_->selectionChanged(id); }); };
    to.doubleClicked = [this, id] { runCommand([&] { model_->doubleClicked(id); }); };
    Binder::forward(widget, this, to);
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
