/*
 * Tints read-only text edits and gives them an arrow cursor. followReadOnlyLook applies the look
 * once and installs an event filter that applies it again when the read-only state or the parent
 * changes. The background comes from readOnlyBase, which weighs roles of the inherited palette by
 * contrast with the text and by lightness against Base.
 */
#include "ui/read_only_look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <cmath>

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

// Undoes the sRGB curve of one channel in 0 to 1, since luminance sums light, not stored values.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// A cube root with a straight part near black: y = 1 gives 116 - 16 = 100, y = 0 gives 0.
double lightness(const QColor& c) {
    const double y = luminance(c);
    return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

void applyLook(QWidget* edit) {
    const bool readOnly = isReadOnly(edit);
    // The colours the edit would have without a palette of its own.
    const QWidget* parent = edit->parentWidget();
    // Taken from the parent because the edit's own Base may be what an earlier call set; from
    // that, an edit made writable again could not get its normal background back.
    const QPalette inherited = parent ? parent->palette() : QApplication::palette(edit);
    QPalette palette = edit->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base,
                         readOnly ? readOnlyBase(inherited, group) : inherited.color(group, QPalette::Base));
    // Palettes compare equal by colours alone, so the resolve mask is checked too; an unchanged
    // palette is not set again.
    if (palette != edit->palette() || palette.resolveMask() != edit->palette().resolveMask()) edit->setPalette(palette);

    auto* area = qobject_cast<QAbstractScrollArea*>(edit);
    QWidget* surface = area ? area->viewport() : edit;
    surface->setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
}

class ReadOnlyLook : public QObject {
public:
    // Being the edit's child, the filter is deleted with it.
    explicit ReadOnlyLook(QWidget* edit) : QObject(edit) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::ParentChange)
            if (auto* w = qobject_cast<QWidget*>(watched)) applyLook(w);
        return false;
    }
};

}  // namespace

double lightnessDifference(const QColor& a, const QColor& b) { return std::abs(lightness(a) - lightness(b)); }

double contrastRatio(const QColor& a, const QColor& b) {
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

QColor readOnlyBase(const QPalette& palette, QPalette::ColorGroup group) {
    const QColor base = palette.color(group, QPalette::Base);
    const QColor text = palette.color(group, QPalette::Text);
    const QPalette::ColorRole roles[] = {QPalette::Window,   QPalette::Button, QPalette::AlternateBase,
                                         QPalette::Midlight, QPalette::Mid,    QPalette::Dark};
    QColor furthest = palette.color(group, QPalette::Window);
    // Below any difference, so the first readable role replaces Window even when it equals Base.
    double furthestApart = -1;
    for (QPalette::ColorRole role : roles) {
        const QColor candidate = palette.color(group, role);
        if (contrastRatio(candidate, text) < kReadableText) continue;
        const double apart = lightnessDifference(candidate, base);
        if (apart >= kFieldsApart) return candidate;
        if (apart > furthestApart) {
            furthestApart = apart;
            furthest = candidate;
        }
    }
    return furthest;
}

void followReadOnlyLook(QWidget* edit) {
    if (!edit || !isEdit(edit)) return;
    // The property stops a second call from installing a second filter; the look is still
    // refreshed below.
    if (!edit->property(kFollowedProperty).toBool()) {
        edit->setProperty(kFollowedProperty, true);
        edit->installEventFilter(new ReadOnlyLook(edit));
    }
    applyLook(edit);
}

}  // namespace qv::ui
