#pragma once
// A PageHost that records every request of a page model, and answers the
// save-file dialog with saveAnswer and a popup menu with menuAnswer. The one
// recording host of all tests; FakeHostFactory gives pages such hosts.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/page_host.h"
#include "ui/host_factory.h"

namespace qv::testing {

class FakePageHost : public PageHost {
public:
    void message(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> askSaveFileName(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        return saveAnswer;
    }
    void showGraph(const GraphRequest& request) override { graphs.push_back(request); }
    void showFormulas(int dialogId) override { formulas.push_back(dialogId); }
    void openList(int slot, const ListWindowRequest& request) override {
        listEvents.push_back("open " + std::to_string(slot));
        lists[slot] = request;
    }
    void closeList(int slot) override {
        listEvents.push_back("close " + std::to_string(slot));
        lists.erase(slot);
    }
    void placeListBeside(int left, int right) override {
        listEvents.push_back("beside " + std::to_string(left) + " " + std::to_string(right));
    }
    void showText(const std::string& text) override { texts.push_back(text); }
    void showColourCode() override { ++colourCodes; }
    int popupMenu(int atControl, const std::vector<MenuItem>& items) override {
        menus.emplace_back(atControl, items);
        return menuAnswer;
    }
    void focusControl(int id) override { focused.push_back(id); }
    void help(int context) override { helps.push_back(context); }

    std::vector<std::string> messages;
    std::vector<SaveFileRequest> saveRequests;
    std::optional<std::string> saveAnswer;
    std::vector<GraphRequest> graphs;
    std::vector<int> formulas;                       // dialog ids
    std::map<int, ListWindowRequest> lists;          // open list windows by slot
    std::vector<std::string> listEvents;             // "open 0", "close 1", "beside 0 1"
    std::vector<std::string> texts;                  // text windows shown
    int colourCodes = 0;                             // colour-code charts shown
    std::vector<std::pair<int, std::vector<MenuItem>>> menus;
    int menuAnswer = 0;
    std::vector<int> focused;
    std::vector<int> helps;
};

// Makes a FakePageHost for each page and keeps a pointer to the last one.
class FakeHostFactory : public ui::HostFactory {
public:
    std::unique_ptr<PageHost> makeHost(ui::PropertyPage&) override {
        auto host = std::make_unique<FakePageHost>();
        last = host.get();
        return host;
    }
    FakePageHost* last = nullptr;
};

}  // namespace qv::testing
