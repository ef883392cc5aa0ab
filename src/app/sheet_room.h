#pragma once
// The room the sheet's pages need, kept across runs so that the sheet opens at
// the size of its largest page without building any page but the first: each
// run notes the largest page it showed, for the look (style, font, screen
// scale) it showed it in. A stored room of another look, or one that does not
// read, counts for nothing.

#include <QSize>
#include <QString>
#include <QWidget>

#include "ui/settings_store.h"

namespace qv::app {

// Names the look that page sizes depend on.
QString pageLook(const QWidget& window);

// The stored room for that look, an empty size when there is none.
QSize storedRoom(const ui::SettingsGroup& sheetGroup, const QString& look);
// The group that stores room for the look.
ui::SettingsGroup roomGroup(QSize room, const QString& look);

// The size a window whose contents ask for wanted may take on the screen it is
// on: its frame included, never beyond the screen's available area.
QSize fitToScreen(const QWidget& window, QSize wanted);

}  // namespace qv::app
