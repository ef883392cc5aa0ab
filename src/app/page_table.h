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
    // The page's inputs are stored when the sheet closes and brought back at its
    // first visit; false for the calculator, which keeps its own record.
    bool keepsInputs = true;
};

const std::vector<PageEntry>& pageTable();

// The room a page asks for: its size hint, never below its minimum.
QSize pageSizeNeed(const QWidget& page);

}  // namespace qv::app
