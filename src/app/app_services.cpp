/*
 * Answers the window services by passing each call on to the ui and views helpers, turning
 * std::string texts into QString on the way. The graph and formula windows are locals run through
 * runModal, so they are destroyed as soon as it returns.
 */
#include "app/app_services.h"

#include "ui/automation.h"
#include "ui/formula_dialog.h"
#include "ui/help.h"
#include "ui/standard_dialogs.h"
#include "views/graph_window.h"

namespace qv::app {

void AppServices::message(QWidget* parent, const std::string& text) {
    ui::showMessage(parent, QString::fromStdString(text));
}

std::optional<std::string> AppServices::askSaveFileName(QWidget* parent, const SaveFileRequest& request) {
    return ui::askSaveFileName(parent, request);
}

void AppServices::showGraph(QWidget* parent, const GraphRequest& request) {
    // The owner is the parent's top-level window, or none when parent is null.
    views::GraphWindow window(request, parent ? parent->window() : nullptr);
    ui::runModal(&window);
}

void AppServices::showFormulas(QWidget* parent, const std::string& caption, const std::string& html) {
    ui::FormulaDialog dialog(QString::fromStdString(caption), QString::fromStdString(html),
                             parent ? parent->window() : nullptr);
    ui::runModal(&dialog);
}

void AppServices::help(int context) { ui::requestHelp(context); }

}  // namespace qv::app
