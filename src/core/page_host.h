#pragma once
// What a page model asks of the window system: message boxes, the save-file
// dialog, the result windows and help. The Qt application implements it; tests
// use a fake that records every request.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
};

struct SaveFileRequest {
    std::string defaultName = "Data";
    std::string defaultExtension = "txt";
    // Filters as (description, pattern) pairs, in order.
    std::vector<std::pair<std::string, std::string>> filters = {
        {"Текстовые файлы *.txt", "*.txt"}, {"Все файлы *.*", "*.*"}};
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

    // A modal "Формулы" window with the given caption; html is Qt rich text.
    virtual void showFormulas(const std::string& caption, const std::string& html) = 0;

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
};

}  // namespace qv
