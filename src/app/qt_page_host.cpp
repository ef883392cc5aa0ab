/*
 * Answers the requests of one page with real windows. Graphs, formulas, texts and the colour chart
 * are modal and live as long as the call that shows them; list windows stay in a map by slot until
 * the slot is closed, filled again or the host is destroyed. The observer is asked of the factory
 * at each use, so one set later also counts for hosts already made.
 */
#include "app/qt_page_host.h"

#include "resistors/colour_code_chart.h"
#include "ui/automation.h"
#include "ui/formula_dialog.h"
#include "ui/formula_texts.h"
#include "ui/help.h"
#include "ui/popup_menu.h"
#include "ui/property_page.h"
#include "ui/standard_dialogs.h"
#include "ui/translation.h"
#include "views/colour_code_window.h"
#include "views/graph_window.h"
#include "views/list_window.h"
#include "views/text_window.h"
#include "views/window_placement.h"

#include <QScreen>

namespace qv::app {

QtPageHost::QtPageHost(ui::PropertyPage& page, const ui::HostFactory& hosts) : page_(page), hosts_(hosts) {}

// A list window may already have been destroyed elsewhere; its QPointer then reads null, and
// deleting null does nothing.
QtPageHost::~QtPageHost() {
    for (auto& [slot, window] : lists_) delete window.data();
}

QWidget* QtPageHost::owner() const { return page_.window(); }

void QtPageHost::message(const std::string& text) { ui::showMessage(&page_, QString::fromStdString(text), observer()); }

std::optional<std::string> QtPageHost::askSaveFileName(const SaveFileRequest& request) {
    return ui::askSaveFileName(&page_, request, observer());
}

void QtPageHost::showGraph(const GraphRequest& request) {
    views::GraphWindow window(ui::shownGraph(request), owner(), observer());
    ui::runModal(&window, observer());
}

void QtPageHost::showFormulas(int dialogId) {
    const ui::FormulaText text = ui::formulaText(dialogId);
    // An empty caption means there is no text for this dialog number, and no window opens.
    if (text.caption.isEmpty()) return;
    ui::FormulaDialog dialog(text.caption, text.html, owner());
    ui::runModal(&dialog, observer());
}

void QtPageHost::openList(int slot, const ListWindowRequest& request) {
    // The slot's earlier window goes first, so a slot holds one window at a time.
    closeList(slot);
    auto* window = new views::ListWindow(request.title, request.headings, owner(), observer());
    for (const auto& row : request.rows) window->addRow(row);
    window->fitColumns();
    lists_[slot] = window;
    // A list that is not visible still fills its slot, but is neither placed nor reported to the
    // observer.
    if (!request.visible) return;
    // Shown before it is placed, because the frame counts in frameGeometry() only once the window
    // is on screen.
    window->show();
    placeBesideOwner(window);
    if (ui::AutomationObserver* shown = observer()) shown->windowShown(window);
}

void QtPageHost::closeList(int slot) {
    auto it = lists_.find(slot);
    if (it == lists_.end()) return;
    delete it->second.data();
    lists_.erase(it);
}

void QtPageHost::placeListBeside(int left, int right) {
    auto l = lists_.find(left);
    auto r = lists_.find(right);
    // A slot can have an entry whose window is gone, so both the entry and its pointer are tested.
    if (l == lists_.end() || r == lists_.end() || !l->second || !r->second) return;
    // The pair stands beside the main window together, the left one first:
    // as a row, or as a column where only that fits.
    r->second->resize(l->second->size());
    const std::optional<std::pair<QRect, QRect>> room = ownerAndScreen();
    if (!room) return;
    // One size is enough for both windows, as the right one has just taken the size of the left.
    const auto [first, second] = views::placePairBeside(room->first, l->second->frameGeometry().size(), room->second);
    l->second->move(first);
    r->second->move(second);
}

std::optional<std::pair<QRect, QRect>> QtPageHost::ownerAndScreen() const {
    const QWidget* main = owner();
    const QScreen* screen = main ? main->screen() : nullptr;
    if (!screen) return std::nullopt;
    return std::make_pair(main->frameGeometry(), screen->availableGeometry());
}

void QtPageHost::placeBesideOwner(QWidget* window) {
    if (const std::optional<std::pair<QRect, QRect>> room = ownerAndScreen())
        window->move(views::placeBeside(room->first, window->frameGeometry().size(), room->second));
}

void QtPageHost::showText(const std::string& text) {
    views::TextWindow window(text, owner());
    ui::runModal(&window, observer());
}

void QtPageHost::showColourCode() {
    views::ColourCodeWindow window(resistors::colourCodeChart(), owner());
    ui::runModal(&window, observer());
}

QWidget* QtPageHost::listWindow(int slot) const {
    // An unused slot and a slot whose window was destroyed both give nullptr.
    auto it = lists_.find(slot);
    return it == lists_.end() ? nullptr : it->second.data();
}

int QtPageHost::popupMenu(int atControl, const std::vector<MenuItem>& items) {
    return ui::runPopupMenu(page_.binder().widget(atControl), items, observer());
}

void QtPageHost::focusControl(int id) { page_.focusField(id); }

void QtPageHost::help(int context) { ui::requestHelp(context, observer()); }

std::unique_ptr<PageHost> QtHostFactory::makeHost(ui::PropertyPage& page) { return std::make_unique<QtPageHost>(page, *this); }

}  // namespace qv::app
