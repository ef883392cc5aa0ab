/*
 * Checks that a read-only edit shows the window colour and an arrow cursor, and an editable one
 * the base colour and an I-beam. A Binder captures the widgets under a root into a Form; read-only
 * state then changes through the form and a push, or straight on the widget. Both tests look at
 * the edits only after the capture.
 */
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

#include "core/form.h"
#include "ui/binder.h"
#include "ui/property_page.h"

using qv::Form;
using qv::ui::Binder;
using qv::ui::named;

namespace {

struct EditKind {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<void(QWidget*, bool)> setReadOnly;
};

// The edit classes share no base that declares setReadOnly, so the lambdas remember W. The
// static_cast is valid only for a widget built by the same kind's make.
template <class W>
EditKind kindOf(const char* name) {
    return {name, [](QWidget* parent) -> QWidget* { return named(new W(parent), 1577); },
            [](QWidget* w, bool on) { static_cast<W*>(w)->setReadOnly(on); }};
}

// Where the mouse cursor of an edit shows: the viewport of a scrolling edit.
QWidget* textSurface(QWidget* edit) {
    // A scrolling edit shows its text in a child viewport with a cursor of its own; QLineEdit
    // fails the cast and is asked directly.
    auto* area = qobject_cast<QAbstractScrollArea*>(edit);
    return area ? area->viewport() : edit;
}

// Names the Active group so that the result does not depend on window focus.
QColor base(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Base); }

}  // namespace

TEST(ReadOnlyLook, ReadOnlyEditsTakeTheWindowColourAndFollowLaterChanges) {
    const EditKind kinds[] = {
        kindOf<QLineEdit>("line edit"),
        kindOf<QPlainTextEdit>("plain text edit"),
        kindOf<QTextEdit>("rich text edit"),
    };
    for (const EditKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QWidget root;
        QWidget* edit = kind.make(&root);
        const QColor window = root.palette().color(QPalette::Active, QPalette::Window);
        const QColor editable = root.palette().color(QPalette::Active, QPalette::Base);
        ASSERT_NE(window, editable) << "the style must tell the two colours apart for this test";

        Binder binder(&root);
        Form form;
        binder.capture(form);
        EXPECT_EQ(base(edit), editable);
        EXPECT_EQ(textSurface(edit)->cursor().shape(), Qt::IBeamCursor);

        // Made read-only by the model.
        form.setReadOnly(1577, true);
        binder.push(form);
        EXPECT_EQ(base(edit), window);
        EXPECT_EQ(textSurface(edit)->cursor().shape(), Qt::ArrowCursor);

        // Changed directly afterwards, without the binder.
        kind.setReadOnly(edit, false);
        EXPECT_EQ(base(edit), editable);
        EXPECT_EQ(textSurface(edit)->cursor().shape(), Qt::IBeamCursor);
        kind.setReadOnly(edit, true);
        EXPECT_EQ(base(edit), window);
        EXPECT_EQ(textSurface(edit)->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST(ReadOnlyLook, AFieldReadOnlyFromTheStartLooksReadOnlyOnceCaptured) {
    QWidget root;
    auto* edit = named(new QLineEdit(&root), 1151);
    edit->setReadOnly(true);
    auto* other = named(new QLineEdit(&root), 1130);
    Form form;
    // The Binder is a temporary, destroyed at the end of this statement, so the look has to
    // outlast it and come without a push.
    Binder(&root).capture(form);
    EXPECT_EQ(base(edit), root.palette().color(QPalette::Active, QPalette::Window));
    EXPECT_EQ(base(other), root.palette().color(QPalette::Active, QPalette::Base));
}
