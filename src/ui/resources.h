#pragma once
// The program's pictures and icons by resource number, from the Qt resource
// system (src/resources/resources.qrc).

#include <QIcon>
#include <QString>

namespace qv::ui {

// Resource path (":/...svg") of a numbered picture or icon; empty when unknown.
QString resourcePath(int resource);
QIcon resourceIcon(int resource);

}  // namespace qv::ui
