#pragma once
// The fourteen tabs of the main sheet, in the order the user sees them.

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

}  // namespace qv::app
