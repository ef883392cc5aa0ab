#pragma once
// Script mode: carries out the lines of a script against the real windows, as
// a user would, and prints what happens.
//
// Lines run one at a time from the event loop. A line that opens a modal
// window (or a popup menu) does not return until the window closes, so the
// following lines run inside that window's own loop, with the window current,
// exactly as a user's clicks would reach it. A line runs only in the loop of
// the innermost open window, once that window is shown and while it is not
// closing: a window that a line opens is current before the next line runs,
// and a window that a line closes is gone before the next line runs.

#include <QDialog>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/automation.h"

namespace qv::app {

class MainSheet;

class ScriptRunner : public QObject, public ui::AutomationObserver {
    Q_OBJECT
public:
    explicit ScriptRunner(std::vector<std::string> lines, QObject* parent = nullptr);
    ~ScriptRunner() override;

    void setSheet(MainSheet* sheet) {
        sheet_ = sheet;
        hadSheet_ = sheet != nullptr;
    }
    // Starts carrying out the lines once the event loop runs.
    void start();
    // Where the printed lines go (each without its line end); standard
    // output, flushed line by line, unless set.
    void setOutput(std::function<void(const std::string&)> output) { output_ = std::move(output); }
    // 0: every line carried out, no FAIL; 1: a FAIL was printed; 2: an ERROR ended the run.
    int exitCode() const { return exitCode_; }

    // Reads a script file ("-" for standard input); nothing when it cannot be read.
    static std::optional<std::vector<std::string>> readScript(const QString& path);

    // AutomationObserver
    void messageShown(const QString& text) override;
    void modalOpened(QDialog* dialog) override;
    void modalClosed(QDialog* dialog) override;
    std::optional<QString> saveFileDialog(const QString& proposedName) override;
    void helpRequested(int context) override;
    void popupOpened(QWidget* menu) override;
    void popupClosed() override;
    void windowShown(QWidget* window) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A window whose loop the lines run in: a modal dialog or a popup menu.
    struct Layer {
        QPointer<QWidget> window;
        bool popup = false;
        bool shown = false;  // its Show event came: its loop runs or is about to
    };
    void pushLayer(QWidget* window, bool popup);
    void popLayer(QWidget* window);
    // True while the innermost window is not shown yet or is closing: no line may run.
    bool settling() const;
    QWidget* openPopup() const;
    bool sheetClosed() const;
    // The first command line not yet carried out (index into lines_), or lines_.size().
    size_t nextCommandLine() const;
    // Reports the first line left over when the main window closed; true when there was one.
    bool reportLeftOver();

    void scheduleNext();
    void step();
    // Carries out one line; returns an error reason, empty on success.
    std::string execute(const std::vector<std::string>& words);
    void fail(const std::string& text);
    void print(const std::string& line);
    void finish();

    QWidget* currentWindow() const;
    QWidget* findControl(const std::string& idText, std::string* error) const;

    std::string doTab(const std::vector<std::string>& w);
    std::string doSet(const std::vector<std::string>& w);
    std::string doClick(const std::vector<std::string>& w);
    std::string doSelect(const std::vector<std::string>& w);
    std::string doRows(const std::vector<std::string>& w);
    std::string doDoubleClick(const std::vector<std::string>& w);
    std::string doMenu(const std::vector<std::string>& w);
    std::string doKey(const std::vector<std::string>& w);
    std::string doGet(const std::vector<std::string>& w, bool expect);
    std::string doState(const std::vector<std::string>& w, bool expect);
    std::string doItems(const std::vector<std::string>& w);
    std::string doList();
    std::string doSort(const std::vector<std::string>& w);
    std::string doSaveAnswer(std::optional<QString> answer);
    std::string doPlotClick(const std::vector<std::string>& w);
    std::string doPoints();
    std::string doUse(const std::vector<std::string>& w);
    std::string doClose();
    std::string doScreenshot(const std::vector<std::string>& w);

    std::vector<std::string> lines_;
    std::function<void(const std::string&)> output_;  // where print() writes; stdout when empty
    size_t next_ = 0;          // index of the next line to carry out
    size_t currentLine_ = 0;   // 1-based number of the line being carried out
    bool scheduled_ = false;
    bool finished_ = false;
    bool closingDown_ = false;
    int exitCode_ = 0;
    bool errorPrinted_ = false;
    bool hadSheet_ = false;    // a main sheet was given (a run without one drives other windows)
    QPointer<MainSheet> sheet_;
    std::vector<Layer> layers_;   // innermost last
    QPointer<QWidget> used_;   // modeless window made current by "use"
    struct SaveAnswer {
        bool cancel = false;
        QString path;
    };
    std::deque<SaveAnswer> saveAnswers_;   // answers given before their save dialog opened
    QEventLoop* saveLoop_ = nullptr;          // a save dialog waiting for its answer
    bool saveLoopAnswered_ = false;
    std::optional<QString> saveLoopAnswer_;
};

}  // namespace qv::app
