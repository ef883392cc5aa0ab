#pragma once
// Makes the PageHost of each page: the one place where the requests of page
// models (messages, dialogs, result windows, menus, help) meet the window
// system. The application supplies the Qt implementation; tests supply a
// recording one.

#include <memory>

#include "core/page_host.h"

namespace qv::ui {

class AutomationObserver;
class PropertyPage;

class HostFactory {
public:
    virtual ~HostFactory() = default;
    // The host of page. It may keep a reference to the page, which outlives it;
    // it must not use the page before the page's constructor has finished.
    virtual std::unique_ptr<PageHost> makeHost(PropertyPage& page) = 0;
    // The observer the windows around the pages report to; none by default.
    virtual AutomationObserver* observer() const { return nullptr; }
};

}  // namespace qv::ui
