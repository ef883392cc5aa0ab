#pragma once
// The fourteen tabs of the main sheet, in the order the user sees them.

#include <QSize>
#include <QString>
#include <functional>

#include "ui/host_factory.h"
#include "ui/property_page.h"

namespace qv::app {

struct PageEntry {
    QString caption;       // tab caption
    int dialogResource;    // the page's dialog resource (gives its help context)
    // Creates the page's window; empty for a tab whose page is not built yet.
    std::function<ui::PropertyPage*(ui::HostFactory&)> create;
};

const std::vector<PageEntry>& pageTable();

// The room the page of an entry asks for (its size hint, never below its
// minimum), measured on a throw-away instance built off-screen with services
// that do nothing, so that no page state, window or message comes of it. An
// empty size for a tab whose page is not built yet.
QSize pageSizeNeed(const PageEntry& entry);
// The same room, of a page that exists.
QSize pageSizeNeed(const QWidget& page);

}  // namespace qv::app
