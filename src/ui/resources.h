#pragma once
// The program's pictures and icons by resource number, from the Qt resource
// system (src/resources/resources.qrc).

#include <QIcon>
#include <QString>

namespace qv::ui {

// Resource path (":/...svg") of a numbered picture or icon; empty when unknown.
QString resourcePath(int resource);
QIcon resourceIcon(int resource);
// The application icon for windows: pixmaps of fixed sizes, cheap to hand to
// the window system (the SVG icon when they are not built in).
QIcon windowIcon();

}  // namespace qv::ui
