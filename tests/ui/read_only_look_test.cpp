/*
 * Puts line edits, plain text edits and rich text edits into read-only and editable states and
 * checks the colour and mouse cursor they then show. The look is attached in two ways:
 * Binder::capture does it for the edits under a root widget, and followReadOnlyLook does it for
 * one edit. After that, a change from the form through push or from the edit's own setter must
 * show without another call. The remaining checks run the same look over several palettes and pin
 * the two colour measures that the palette test relies on.
 */
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

#include "core/form.h"
#include "ui/binder.h"
#include "ui/property_page.h"
#include "ui/read_only_look.h"
#include <QApplication>
#include <QStyle>

using qv::Form;
using qv::ui::Binder;
using qv::ui::named;

namespace {

// The three edit classes share no base class with a setReadOnly, so each kind carries its own
// constructor and setter behind the QWidget pointer the test works with.
struct EditKind {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<void(QWidget*, bool)> setReadOnly;
};

template <class W>
EditKind kindOf(const char* name) {
    // 1577 is the number the test later passes to form.setReadOnly; the two must match for push to
    // reach this edit. The parent owns the new widget.
    return {name, [](QWidget* parent) -> QWidget* { return named(new W(parent), 1577); },
            [](QWidget* w, bool on) { static_cast<W*>(w)->setReadOnly(on); }};
}

// Where the mouse cursor of an edit shows: the viewport of a scrolling edit.
QWidget* textSurface(QWidget* edit) {
    // A line edit is no scroll area, so the cast gives null and the edit itself is used.
    auto* area = qobject_cast<QAbstractScrollArea*>(edit);
    return area ? area->viewport() : edit;
}

// The Active group is named outright, so the answer does not depend on whether the window has the
// focus.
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
        // With equal colours the later comparisons would hold whether or not the look ever
        // changed.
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
        // No push comes between the setter and this check, so the edit has to react to its own
        // change.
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
    // Set before the capture, so no later change announces it: capture itself has to apply the
    // look.
    edit->setReadOnly(true);
    auto* other = named(new QLineEdit(&root), 1130);
    Form form;
    Binder(&root).capture(form);
    EXPECT_EQ(base(edit), root.palette().color(QPalette::Active, QPalette::Window));
    EXPECT_EQ(base(other), root.palette().color(QPalette::Active, QPalette::Base));
}

// A dark desktop palette as the desktops give it (read-only fields in the
// window colour were grey 45 against 53 there), and light ones.
QPalette darkPalette() {
    // A palette built from one colour uses it for Window and derives the rest; Base and the text
    // colours are then replaced.
    QPalette p(QColor(53, 53, 53));
    p.setColor(QPalette::Base, QColor(45, 45, 45));
    p.setColor(QPalette::Text, QColor(238, 238, 236));
    p.setColor(QPalette::WindowText, QColor(238, 238, 236));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    return p;
}

TEST(ReadOnlyLook, ReadOnlyFieldsStandApartInLightAndDarkPalettes) {
    QPalette light(QColor(239, 239, 239));
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    const struct {
        const char* name;
        QPalette palette;
    } cases[] = {
        {"light", light},
        {"dark", darkPalette()},
        {"dark from a window colour alone", QPalette(QColor(40, 44, 52))},
        {"the style's own", QApplication::style()->standardPalette()},
    };
    // QStyleFactory::create gives null for a style that is not installed, and such a style is
    // skipped, so the number of palettes varies with the machine.
    std::vector<std::pair<std::string, QPalette>> all;
    for (const auto& c : cases) all.emplace_back(c.name, c.palette);
    // Desktop styles' own palettes, where they are installed.
    for (const char* style : {"Fusion", "Adwaita", "Adwaita-Dark"})
        if (std::unique_ptr<QStyle> s(QStyleFactory::create(style)); s) all.emplace_back(style, s->standardPalette());
    for (const auto& c : all) {
        SCOPED_TRACE(c.first);
        QWidget root;
        root.setPalette(c.second);
        auto* readOnly = named(new QLineEdit(&root), 1);
        auto* editable = named(new QLineEdit(&root), 2);
        readOnly->setReadOnly(true);
        qv::ui::followReadOnlyLook(readOnly);
        qv::ui::followReadOnlyLook(editable);
        const QColor shown = base(readOnly);
        const QColor text = readOnly->palette().color(QPalette::Active, QPalette::Text);
        // Measured against the other edit as it really looks, not against the palette's Base.
        EXPECT_GE(qv::ui::lightnessDifference(shown, base(editable)), qv::ui::kFieldsApart)
            << shown.name().toStdString() << " against " << base(editable).name().toStdString();
        EXPECT_GE(qv::ui::contrastRatio(shown, text), qv::ui::kReadableText);
        // The colour is one of the palette's own.
        bool own = false;
        // Looked up in the palette given to root, because the edit's own palette may already carry
        // the changed colour.
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            own = own || c.second.color(QPalette::Active, static_cast<QPalette::ColorRole>(role)) == shown;
        EXPECT_TRUE(own);
    }
}

TEST(ReadOnlyLook, ColourMeasuresMatchTheirDefinitions) {
    // The ratio is (1 + 0.05) / (0 + 0.05) = 21 for white on black, and 1 for equal colours.
    EXPECT_NEAR(qv::ui::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(qv::ui::contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(qv::ui::lightnessDifference(Qt::black, Qt::white), 100.0, 1e-6);
    // Mid grey 119 is L* 50.
    EXPECT_NEAR(qv::ui::lightnessDifference(QColor(119, 119, 119), Qt::black), 50.0, 0.3);
}
