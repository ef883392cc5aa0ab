#pragma once
// The Qt implementation of every request a page model makes: message boxes,
// the save-file dialog, the graph, formula, list and text windows, popup
// menus, focus and help. One host per page; it owns the page's list windows.

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "core/page_host.h"
#include "ui/host_factory.h"

namespace qv::ui {
class PropertyPage;
}

namespace qv::app {

class QtPageHost : public PageHost {
public:
    explicit QtPageHost(ui::PropertyPage& page);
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
    // Moves a list window (or the block of a pair, block wide) beside the main window.
    void placeBesideOwner(QWidget* window, QSize block);

    ui::PropertyPage& page_;
    std::map<int, QPointer<QWidget>> lists_;  // list windows by slot
};

class QtHostFactory : public ui::HostFactory {
public:
    std::unique_ptr<PageHost> makeHost(ui::PropertyPage& page) override;
};

}  // namespace qv::app
