#pragma once
// Tooltips of a page's controls, kept as data per tab in
// :/help/tooltips/RESOURCE.txt (RESOURCE: the page's dialog resource) and set
// by control id when the page is built.
//
// A field the field catalogue covers shows its quantity and unit first (they
// follow the unit selector); a table text for that field follows on a line of
// its own, so the table can say what the field means and which modes use it.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace qv::ui {

// Sets the tooltip of every control the table names; returns what could not
// be applied (a line that is no entry, an id the page does not have).
QStringList applyTooltips(QWidget& page, int dialogResource);

// The tooltip of a catalogued field: "quantity, unit", then the table's text
// for the field, if the table has one.
QString fieldTooltip(const QWidget& field, const QString& quantityAndUnit);

}  // namespace qv::ui
