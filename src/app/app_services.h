#pragma once
// The application's window services: message boxes, the save-file dialog, the
// graph and formula windows, and help.

#include "ui/window_services.h"

namespace qv::app {

class AppServices : public ui::WindowServices {
public:
    void message(QWidget* parent, const std::string& text) override;
    std::optional<std::string> askSaveFileName(QWidget* parent, const SaveFileRequest& request) override;
    void showGraph(QWidget* parent, const GraphRequest& request) override;
    void showFormulas(QWidget* parent, const std::string& caption, const std::string& html) override;
    void help(int context) override;
};

}  // namespace qv::app
