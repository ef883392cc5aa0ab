#pragma once
// A PageHost that records every request of a page model, and answers the
// save-file dialog with saveAnswer.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/page_host.h"

namespace qv::testing {

class FakePageHost : public PageHost {
public:
    void message(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> askSaveFileName(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        return saveAnswer;
    }
    void showGraph(const GraphRequest& request) override { graphs.push_back(request); }
    void showFormulas(const std::string& caption, const std::string& html) override {
        formulas.emplace_back(caption, html);
    }
    void focusControl(int id) override { focused.push_back(id); }
    void help(int context) override { helps.push_back(context); }

    std::vector<std::string> messages;
    std::vector<SaveFileRequest> saveRequests;
    std::optional<std::string> saveAnswer;
    std::vector<GraphRequest> graphs;
    std::vector<std::pair<std::string, std::string>> formulas;
    std::vector<int> focused;
    std::vector<int> helps;
};

}  // namespace qv::testing
