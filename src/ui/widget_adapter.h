#pragma once
// How the binder handles one kind of widget: what it reads into a Control at
// the start (capture), what the user can change (pull), how the Control is
// written back (push) and which of the widget's notifications reach the model.

#include <QObject>
#include <QWidget>
#include <functional>

#include "core/form.h"

namespace qv::ui {

// The model's entry points a widget's notifications are forwarded to.
struct Notifications {
    std::function<void()> clicked;
    std::function<void()> selectionChanged;
    std::function<void()> doubleClicked;
};

class WidgetAdapter {
public:
    virtual ~WidgetAdapter() = default;

    // The kind-specific part of the whole state (texts, items, checks, selection).
    virtual void capture(QWidget* widget, Control& control) const = 0;
    // What the user can change in this kind of widget.
    virtual void pull(QWidget* widget, Control& control) const = 0;
    // Writes the control onto the widget, touching only what differs.
    virtual void push(QWidget* widget, const Control& control) const = 0;
    // Connects the notifications this kind sends; context owns the connections.
    virtual void forward(QWidget* widget, QObject* context, const Notifications& to) const = 0;
};

// The adapter for this widget's kind, or nullptr when the kind has none.
const WidgetAdapter* adapterFor(const QWidget* widget);

}  // namespace qv::ui
