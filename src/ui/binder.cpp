/*
 * Moves state both ways between a Form and the widgets below the root, paired by the id in the
 * object name. The id map is rebuilt for each capture, pull and push, so widgets need no
 * registering. Enabled and visible are handled here whatever the widget's kind, and the rest goes
 * through the adapter for that kind.
 */
#include "ui/binder.h"

#include <QSignalBlocker>
#include <algorithm>

#include "ui/widget_adapter.h"

namespace qv::ui {

namespace {

// The state every widget has, whatever its kind.
void captureCommon(const QWidget* w, Control& c) {
    // Reads the widget's own flags, because isEnabled() and isVisible() also turn false when only
    // a parent is disabled or hidden.
    c.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
    c.visible = !w->isHidden();
}

void captureOne(QWidget* w, Control& c) {
    captureCommon(w, c);
    if (const WidgetAdapter* adapter = adapterFor(w)) adapter->capture(w, c);
}

}  // namespace

Binder::Binder(QWidget* root) : root_(root) {}

int Binder::controlId(const QObject* widget) {
    bool ok = false;
    int id = widget->objectName().toInt(&ok);
    return ok ? id : 0;
}

QHash<int, QWidget*> Binder::widgets() const {
    QHash<int, QWidget*> map;
    if (!root_) return map;
    for (QWidget* w : root_->findChildren<QWidget*>()) {
        int id = controlId(w);
        if (id != 0 && !map.contains(id)) map.insert(id, w);
    }
    return map;
}

QWidget* Binder::widget(int id) const { return widgets().value(id, nullptr); }

std::vector<int> Binder::duplicateIds() const {
    std::vector<int> duplicates;
    if (!root_) return duplicates;
    QHash<int, int> counts;
    for (QWidget* w : root_->findChildren<QWidget*>()) {
        const int id = controlId(w);
        // Testing for exactly 2 lists an id once: three widgets with id 7 count 1, 2, 3 and add it
        // only at 2.
        if (id != 0 && ++counts[id] == 2) duplicates.push_back(id);
    }
    std::sort(duplicates.begin(), duplicates.end());
    return duplicates;
}

void Binder::capture(Form& form) const {
    const auto all = widgets();
    for (auto it = all.begin(); it != all.end(); ++it) captureOne(it.value(), form[it.key()]);
}

void Binder::pull(Form& form) const {
    const auto all = widgets();
    for (auto it = all.begin(); it != all.end(); ++it) {
        QWidget* w = it.value();
        if (!form.has(it.key())) {
            // A widget added after the first capture: take its whole state once.
            captureOne(w, form[it.key()]);
            continue;
        }
        // Enabled and visible are not read here; only the adapter's part is refreshed for a known
        // control.
        if (const WidgetAdapter* adapter = adapterFor(w)) adapter->pull(w, form[it.key()]);
    }
}

void Binder::push(const Form& form) const {
    const auto all = widgets();
    for (const auto& [id, c] : form.controls()) {
        QWidget* w = all.value(id, nullptr);
        if (!w) continue;
        // Keeps the widget's own signals from reaching handlers while the program, not the user,
        // changes it.
        QSignalBlocker blocker(w);
        // WA_ForceDisabled is the inverse of enabled, so equal values mean that form and widget
        // differ.
        if (c.enabled == w->testAttribute(Qt::WA_ForceDisabled)) w->setEnabled(c.enabled);
        if (c.visible == w->isHidden()) w->setVisible(c.visible);
        if (const WidgetAdapter* adapter = adapterFor(w)) adapter->push(w, c);
    }
}

void Binder::forward(QWidget* widget, QObject* context, const Notifications& to) {
    if (const WidgetAdapter* adapter = adapterFor(widget)) adapter->forward(widget, context, to);
}

}  // namespace qv::ui
