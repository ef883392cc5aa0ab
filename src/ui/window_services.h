#pragma once
// The services that windows ask of the application: message boxes, the
// save-file dialog, the result windows and help. The application implements
// them (with the graph window and the script mode); pages reach them through
// PropertyPage, which is their PageHost.

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "core/page_host.h"

namespace qv::ui {

class WindowServices {
public:
    virtual ~WindowServices() = default;
    virtual void message(QWidget* parent, const std::string& text) = 0;
    virtual std::optional<std::string> askSaveFileName(QWidget* parent, const SaveFileRequest& request) = 0;
    virtual void showGraph(QWidget* parent, const GraphRequest& request) = 0;
    virtual void showFormulas(QWidget* parent, const std::string& caption, const std::string& html) = 0;
    virtual void help(int context) = 0;
};

}  // namespace qv::ui
