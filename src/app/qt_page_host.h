#pragma once
// The Qt implementation of every request a page model makes: message boxes,
// the save-file dialog, the graph, formula, list and text windows, popup
// menus, focus and help. One host per page; it owns the page's list windows.

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "core/page_host.h"
#include "ui/host_factory.h"

namespace qv::ui {
class AutomationObserver;
class PropertyPage;
}

namespace qv::app {

class QtPageHost : public PageHost {
public:
    // hosts: the factory that made the host, whose observer the windows report to.
    QtPageHost(ui::PropertyPage& page, const ui::HostFactory& hosts);
    ~QtPageHost() override;

    void message(const std::string& text) override;
    std::optional<std::string> askSaveFileName(const SaveFileRequest& request) override;
    void showGraph(const GraphRequest& request) override;
    void showFormulas(int dialogId) override;
    void openList(int slot, const ListWindowRequest& request) override;
    void closeList(int slot) override;
    void placeListBeside(int left, int right) override;
    void showText(const std::string& text) override;
    void showColourCode() override;
    int popupMenu(int atControl, const std::vector<MenuItem>& items) override;
    void focusControl(int id) override;
    void help(int context) override;

    // The list window held in a slot, nullptr when the slot is empty.
    QWidget* listWindow(int slot) const;

private:
    // The window that owns the modal windows of the page.
    QWidget* owner() const;
    // The main window's frame and its screen's available area; nothing without a screen.
    std::optional<std::pair<QRect, QRect>> ownerAndScreen() const;
    // Moves a list window beside the main window.
    void placeBesideOwner(QWidget* window);

    ui::AutomationObserver* observer() const { return hosts_.observer(); }

    ui::PropertyPage& page_;
    const ui::HostFactory& hosts_;
    std::map<int, QPointer<QWidget>> lists_;  // list windows by slot
};

class QtHostFactory : public ui::HostFactory {
public:
    // observer: the script mode's, or none for a normal run.
    explicit QtHostFactory(ui::AutomationObserver* observer = nullptr) : observer_(observer) {}
    std::unique_ptr<PageHost> makeHost(ui::PropertyPage& page) override;
    ui::AutomationObserver* observer() const override { return observer_; }
    // The observer of the hosts made so far and of those made later.
    void setObserver(ui::AutomationObserver* observer) { observer_ = observer; }

private:
    ui::AutomationObserver* observer_;
};

}  // namespace qv::app
