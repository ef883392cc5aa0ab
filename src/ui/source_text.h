#pragma once
// A widget shows its caption in the language shown but keeps the source text,
// so that the binder hands the models the texts they wrote, whatever the
// language: a caption in a property, a combo or list item in an item role.

#include <QString>
#include <Qt>

class QVariant;
class QWidget;
class QComboBox;

namespace qv::ui {

inline constexpr int kSourceTextRole = Qt::UserRole + 81;

// Remembers the source caption of a widget and returns what it shows (its translation).
QString keepSourceCaption(QWidget* widget, const QString& source);
// The source of the caption a widget shows now: the one kept, while it still
// shows that one's translation; otherwise the text shown itself.
QString sourceCaption(const QWidget* widget, const QString& shown);

// The source kept in an item's kSourceTextRole, or the text it shows when it
// keeps none (an item the program did not translate).
QString sourceOrShown(const QVariant& kept, const QString& shown);

// Replaces a combo's items by translated sources, each source kept with its item.
void setSourceItems(QComboBox* combo, const QStringList& sources);
// The source of a combo item (its text when it has none kept).
QString sourceItem(const QComboBox* combo, int index);

}  // namespace qv::ui
