#pragma once
// What a page model asks of the window system: message boxes, the save-file
// dialog, the result windows and help. The Qt application implements it; tests
// use a fake that records every request.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/translation.h"

namespace qv {

// The points, texts and scale handed to the graph window. The window keeps its
// own copy, so the request may go away as soon as the call returns.
struct GraphRequest {
    std::vector<double> x;    // abscissae, ascending, in the page's display unit
    std::vector<double> y1;   // first curve (red)
    std::vector<double> y2;   // second curve (green)
    bool logarithmic = false; // the abscissae form a geometric series
    std::string title;        // caption of the window
    std::string name1;        // name shown beside the first read-out
    std::string name2;        // name shown beside the second read-out
    std::string unitX;        // unit word of the abscissae ("кГц"); empty: none
    std::string unit1;        // unit word of the first curve ("Ом", "град"); empty: a ratio
    std::string unit2;        // unit word of the second curve
};

struct SaveFileRequest {
    std::string defaultName = "Data";
    std::string defaultExtension = "txt";
    // Filters as (description, pattern) pairs, in order.
    std::vector<std::pair<std::string, std::string>> filters = {
        {QV_TR("Текстовые файлы *.txt"), "*.txt"}, {QV_TR("Все файлы *.*"), "*.*"}};
};

// A modeless list window (a sortable table): its caption, its column headings
// (at most eight are used) and its rows, each given as its cells in column
// order. The window shows the rows in ascending order of their first cell's
// text, whatever the order they come in.
struct ListWindowRequest {
    std::string title;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    bool visible = true;  // shown at once, or kept hidden
};

// A command of a popup menu.
struct MenuItem {
    int command = 0;
    std::string text;
};

class PageHost {
public:
    virtual ~PageHost() = default;

    // Modal message box with one OK button, titled with the application name.
    virtual void message(const std::string& text) = 0;

    // The save-file dialog (asks before an existing file is overwritten).
    // Returns the chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> askSaveFileName(const SaveFileRequest& request) = 0;

    // The modal graph window; returns when the user closed it.
    virtual void showGraph(const GraphRequest& request) = 0;

    // The modal "Формулы" window of the page's formula dialog dialogId (its
    // caption and text are kept with the program's resources).
    virtual void showFormulas(int dialogId) = 0;

    // The page's list windows live in numbered slots (0, 1, ...). openList
    // first destroys the window held in the slot, then creates a new one from
    // the request. closeList destroys the window in the slot, if any.
    virtual void openList(int slot, const ListWindowRequest& request) = 0;
    virtual void closeList(int slot) = 0;
    // Puts the window of slot right immediately to the right of the window of
    // slot left: same top, left edge at left's right edge, same size.
    virtual void placeListBeside(int left, int right) = 0;

    // The modal text window "Данные" with one block of text (lines end in CR LF).
    virtual void showText(const std::string& text) = 0;

    // The modal resistor colour-code chart; returns when the user closed it.
    virtual void showColourCode() = 0;

    // A popup menu centred horizontally on the top-left corner of control
    // atControl. Returns the chosen command, or 0 when the menu was dismissed.
    virtual int popupMenu(int atControl, const std::vector<MenuItem>& items) = 0;

    // Puts keyboard focus on a control of the page (after a failed field read).
    virtual void focusControl(int id) = 0;

    // Asks for help at a context number.
    virtual void help(int context) = 0;
};

// The per-user settings store: binary values by section and name.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::vector<uint8_t>> readBinary(const std::string& section,
                                                           const std::string& name) = 0;
    virtual bool writeBinary(const std::string& section, const std::string& name,
                             const std::vector<uint8_t>& data) = 0;
    // Whether something is kept under the name, readable or not: false only
    // when nothing has been stored there yet (the first start).
    virtual bool holds(const std::string& section, const std::string& name) = 0;
};

}  // namespace qv
