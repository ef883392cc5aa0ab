#pragma once
// Tooltips of a page's buttons and selectors, kept as data per tab in
// :/help/tooltips/RESOURCE.txt (RESOURCE: the page's dialog resource) and set
// by control id when the page is built.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace qv::ui {

// Sets the tooltip of every control the table names; returns what could not
// be applied (a line that is no entry, an id the page does not have).
QStringList applyTooltips(QWidget& page, int dialogResource);

}  // namespace qv::ui
