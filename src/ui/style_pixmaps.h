#pragma once
// Pixmaps the widget style loads by file name, read ahead into the pixmap
// cache as what they are (PNG), so that their first use does not load every
// image-format plugin to ask which of them reads the file.

namespace qv::ui {

// Call once the application's style is set, before the first paint.
void primeStylePixmaps();

}  // namespace qv::ui
