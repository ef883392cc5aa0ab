#pragma once
// A page host that passes every request on to the host behind it, except while
// it is told to keep quiet: then messages, windows, menus and help are dropped
// (a save dialog counts as cancelled, a menu as dismissed). A page keeps quiet
// while it brings back its stored state, which must never greet the user.

#include <memory>

#include "core/page_host.h"

namespace qv::ui {

class QuietHost : public PageHost {
public:
    explicit QuietHost(std::unique_ptr<PageHost> behind) : behind_(std::move(behind)) {}

    PageHost& behind() const { return *behind_; }
    void setQuiet(bool quiet) { quiet_ = quiet; }
    bool quiet() const { return quiet_; }

    void message(const std::string& text) override {
        if (!quiet_) behind_->message(text);
    }
    std::optional<std::string> askSaveFileName(const SaveFileRequest& request) override {
        if (quiet_) return std::nullopt;
        return behind_->askSaveFileName(request);
    }
    void showGraph(const GraphRequest& request) override {
        if (!quiet_) behind_->showGraph(request);
    }
    void showFormulas(int dialogId) override {
        if (!quiet_) behind_->showFormulas(dialogId);
    }
    void openList(int slot, const ListWindowRequest& request) override {
        if (!quiet_) behind_->openList(slot, request);
    }
    // Closing and placing windows that exist is no greeting: always passed on.
    void closeList(int slot) override { behind_->closeList(slot); }
    void placeListBeside(int left, int right) override { behind_->placeListBeside(left, right); }
    void showText(const std::string& text) override {
        if (!quiet_) behind_->showText(text);
    }
    void showColourCode() override {
        if (!quiet_) behind_->showColourCode();
    }
    int popupMenu(int atControl, const std::vector<MenuItem>& items) override {
        if (quiet_) return 0;
        return behind_->popupMenu(atControl, items);
    }
    void focusControl(int id) override {
        if (!quiet_) behind_->focusControl(id);
    }
    void help(int context) override {
        if (!quiet_) behind_->help(context);
    }

private:
    std::unique_ptr<PageHost> behind_;
    bool quiet_ = false;
};

}  // namespace qv::ui
