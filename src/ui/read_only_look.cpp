/*
 * Sets an edit's background and cursor from its read-only state, at the call and again when that
 * state or the parent changes. The first call installs an event filter, and a property on the edit
 * keeps later calls from adding a second one.
 */
#include "ui/read_only_look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace qv::ui {

namespace {

// Marks an edit whose look already follows its read-only state.
const char* const kFollowedProperty = "qvReadOnlyLook";

bool isEdit(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

bool isReadOnly(const QWidget* w) {
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(w)) return rich->isReadOnly();
    return false;
}

void applyLook(QWidget* edit) {
    const bool readOnly = isReadOnly(edit);
    // The colours the edit would have without a palette of its own.
    const QWidget* parent = edit->parentWidget();
    // The edit's own palette may hold the Base brush of an earlier call, so the colour to return
    // to is read from the parent.
    const QPalette inherited = parent ? parent->palette() : QApplication::palette(edit);
    QPalette palette = edit->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Base, inherited.brush(group, readOnly ? QPalette::Window : QPalette::Base));
    // Palettes with equal brushes can still differ in which roles are set explicitly, hence the
    // second test.
    if (palette != edit->palette() || palette.resolveMask() != edit->palette().resolveMask()) edit->setPalette(palette);

    auto* area = qobject_cast<QAbstractScrollArea*>(edit);
    // In a scroll area the mouse is over the viewport, so the cursor must be set there.
    QWidget* surface = area ? area->viewport() : edit;
    surface->setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
}

class ReadOnlyLook : public QObject {
public:
    // The edit owns the filter and deletes it with itself.
    explicit ReadOnlyLook(QWidget* edit) : QObject(edit) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::ParentChange)
            if (auto* w = qobject_cast<QWidget*>(watched)) applyLook(w);
        // The event goes on to the edit, as the filter just observes.
        return false;
    }
};

}  // namespace

void followReadOnlyLook(QWidget* edit) {
    if (!edit || !isEdit(edit)) return;
    if (!edit->property(kFollowedProperty).toBool()) {
        edit->setProperty(kFollowedProperty, true);
        edit->installEventFilter(new ReadOnlyLook(edit));
    }
    applyLook(edit);
}

}  // namespace qv::ui
