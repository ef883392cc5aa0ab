/*
 * Connects the widgets of a page to its model. bind attaches the model and fills the page; from
 * then on notifications from widgets and the calls of the surrounding window reach the model
 * through runCommand. The form carries the values between the two, and showFieldUnits brings unit
 * labels and tooltips in line with it. The model is kept by address and used without a check in
 * the command methods, so bind must come first and the model must stay alive while the page is in
 * use.
 */
#include "ui/property_page.h"
#include "ui/translation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "ui/page_widgets.h"
#include "ui/tooltips.h"

namespace qv::ui {

// The factory's host is handed to a QuietHost, which stands between the page and it.
PropertyPage::PropertyPage(int dialogResource, const QString& caption, HostFactory& hosts, QWidget* parent)
    : QWidget(parent), dialogResource_(dialogResource), caption_(caption), binder_(this), host_(std::make_unique<QuietHost>(hosts.makeHost(*this))) {}

PropertyPage::~PropertyPage() = default;

// The order matters: initDialog runs after the form has been captured from the widgets and before
// it is pushed back, so what the model sets there reaches the page. Units come last because they
// depend on the form and on which fields are enabled.
void PropertyPage::bind(PageModel& model) {
    const std::vector<int> duplicates = binder_.duplicateIds();
    // widgets() is keyed by id, so only one of two widgets sharing an id would be connected;
    // qFatal ends the program instead.
    if (!duplicates.empty()) qFatal("Page %s: control id %d is given to two widgets", qPrintable(caption_), duplicates.front());
    model_ = &model;
    const auto all = binder_.widgets();
    for (auto it = all.begin(); it != all.end(); ++it) connectWidget(it.value(), it.key());
    applyTooltips(*this, dialogResource_);
    binder_.capture(model.form());
    model.initDialog();
    binder_.push(model.form());
    showFieldUnits();
}

// Units are looked up against the current form on each call, so a changed selector is followed.
// Without a model or a catalogue nothing happens.
void PropertyPage::showFieldUnits() {
    const FieldCatalogue* catalogue = model_ ? model_->fieldCatalogue() : nullptr;
    if (!catalogue) return;
    const Form& form = model_->form();
    const auto widgets = binder_.widgets();
    for (QLabel* label : findChildren<QLabel*>()) {
        if (const int id = unitLabelField(label)) {
            // ui:: is needed because a bare tr inside a QObject class means its own static tr.
            const QString symbol = ui::tr(catalogue->unitOf(id, form).symbol);
            if (label->text() != symbol) label->setText(symbol);
            // The unit of a disabled field looks disabled too.
            if (QWidget* field = widgets.value(id, nullptr)) label->setEnabled(field->isEnabled());
        }
    }
    for (const FieldCatalogue::Entry& entry : catalogue->entries()) {
        QWidget* field = widgets.value(entry.id, nullptr);
        if (!field) continue;
        const DisplayUnit unit = catalogue->unitOf(entry.id, form);
        QString quantity = ui::tr(quantityName(entry.quantity));
        // A quantity "Frequency" in "Hz" reads "Frequency, Hz"; one without a symbol keeps the
        // name alone.
        if (!unit.symbol.empty()) quantity += QStringLiteral(", ") + ui::tr(unit.symbol);
        const QString tip = fieldTooltip(*field, quantity);
        if (field->toolTip() != tip) field->setToolTip(tip);
    }
}

// The id is captured by value, since the callbacks outlive this call, while model_ is read when
// they run.
void PropertyPage::connectWidget(QWidget* widget, int id) {
    Notifications to;
    to.clicked = [this, id] { runCommand([&] { model_->command(id); }); };
    to.selectionChanged = [this, id] { runCommand([&] { model_->selectionChanged(id); }); };
    to.doubleClicked = [this, id] { runCommand([&] { model_->doubleClicked(id); }); };
    Binder::forward(widget, this, to);
}

// The answer comes back through a local captured by reference, so runCommand has to finish the
// body before it returns.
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

// An unknown id is ignored. QLineEdit does not select its text by itself for this focus reason, so
// it is done here, and typing then replaces the old value.
void PropertyPage::focusField(int id) {
    QWidget* w = binder_.widget(id);
    if (!w) return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
}

}  // namespace qv::ui
