#pragma once
// Mirrors a Form onto the widgets of a window, which are found by control id
// (each widget's objectName is its decimal control id).
//
// Supported widgets: QLineEdit, QPlainTextEdit/QTextEdit (text), QAbstractButton
// (caption, check state, icon), QLabel (caption), SvgPicture (picture by
// resource id), QComboBox (items, selection), QListWidget (items, selection),
// QTreeWidget (list control: rows as '\t'-joined cells, selection), QTabBar and
// QTabWidget (tabs, selection). Each kind is handled by its WidgetAdapter.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "core/form.h"
#include "ui/widget_adapter.h"

namespace qv::ui {

class Binder {
public:
    explicit Binder(QWidget* root);

    // The widgets with a control id below root, found again on each call so
    // that widgets created later are included.
    QHash<int, QWidget*> widgets() const;
    QWidget* widget(int id) const;
    // The control ids that more than one widget below root carries, ascending.
    std::vector<int> duplicateIds() const;

    // Takes the complete state of every widget into the form (at start).
    void capture(Form& form) const;
    // Takes what the user can change (texts, checks, selections) into the form.
    void pull(Form& form) const;
    // Writes the form onto the widgets; a widget is touched only where it differs.
    void push(const Form& form) const;

    static int controlId(const QObject* widget);  // 0 when the object has none

    // Connects the notifications the widget's kind sends (click, selection
    // change, double-click) to the given handlers; context owns the connections.
    static void forward(QWidget* widget, QObject* context, const Notifications& to);

private:
    QPointer<QWidget> root_;
};

}  // namespace qv::ui
