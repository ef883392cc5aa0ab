#pragma once
// Gives a read-only edit field the look of one: a background of the palette's
// own roles that stands apart from the editable fields' Base, and an arrow
// instead of the text cursor, and keeps that look in step with later
// setReadOnly calls.

#include <QPalette>
#include <QWidget>

namespace qv::ui {

// For QLineEdit, QPlainTextEdit and QTextEdit; other widgets are left alone.
// Calling it again on the same widget is harmless.
void followReadOnlyLook(QWidget* edit);

// How far apart two colours look: the difference of their CIE lightness L*
// (0 black to 100 white).
double lightnessDifference(const QColor& a, const QColor& b);
// The WCAG contrast ratio of two colours (1 to 21), for text on a background.
double contrastRatio(const QColor& a, const QColor& b);

// Differences that a reader sees at a glance: read-only against editable
// fields, and the text on either.
inline constexpr double kFieldsApart = 5.0;
inline constexpr double kReadableText = 4.5;

// The background of a read-only edit in a palette: the first of Window,
// Button, AlternateBase, Midlight, Mid and Dark that stands kFieldsApart from
// Base and keeps Text readable; failing that, the one furthest from Base
// that keeps Text readable, or Window.
QColor readOnlyBase(const QPalette& palette, QPalette::ColorGroup group);

}  // namespace qv::ui
