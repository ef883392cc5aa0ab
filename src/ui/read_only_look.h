#pragma once
// Gives a read-only edit field the look of one: the window colour behind its
// text and an arrow instead of the text cursor, and keeps that look in step
// with later setReadOnly calls.

#include <QWidget>

namespace qv::ui {

// For QLineEdit, QPlainTextEdit and QTextEdit; other widgets are left alone.
// Calling it again on the same widget is harmless.
void followReadOnlyLook(QWidget* edit);

}  // namespace qv::ui
