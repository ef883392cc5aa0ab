#pragma once
// The face of the calculator's "Exp" key, the word EXP in black strokes on a
// grey card (on red during exponent entry), painted directly: the key is on
// the first page, and an SVG icon would load the SVG icon engine and parse
// its file before the first paint. It draws what icons/exp_normal.svg and
// icons/exp_active.svg draw.

#include <QIcon>

namespace qv::ui {

enum class ExpKeyFace { Normal, Active };

QIcon expKeyIcon(ExpKeyFace face);

}  // namespace qv::ui
