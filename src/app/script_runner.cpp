/*
 * Drives the running program from a script, one line at a time, each from a step posted to the
 * event loop. A line that opens a modal window does not return until that window closes; meanwhile
 * the window's own loop runs the steps for the lines after it. The observer calls keep the open
 * dialogs and menus as a stack of layers, and a step waits while the innermost is still opening or
 * closing. An error ends the run with code 2, while a failed expectation sets code 1 and lets it
 * go on. At the end finish() closes the windows from the innermost outwards.
 */
#include "app/script_runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QValidator>
#include <algorithm>
#include <cstdio>

#include "app/main_sheet.h"
#include "app/script_line.h"
#include "ui/clipboard.h"
#include "ui/translation.h"
#include "core/text_format.h"
#include "core/text_parse.h"
#include "views/graph_window.h"
#include "views/list_window.h"

namespace qv::app {

namespace {

std::string str(const QString& s) { return s.toStdString(); }

// Accepts whole numbers from 0 to 1000000, so the cast to int loses nothing and callers need to
// test only the upper bound of their list. On failure out is left as it was.
bool parseIndex(const std::string& text, int* out) {
    auto value = parseWholeInteger(text);
    if (!value || *value < 0 || *value > 1000000) return false;
    *out = static_cast<int>(*value);
    return true;
}

bool isEditor(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

// A widget that is no editor counts as not read-only, so callers ask isEditor first.
bool isReadOnly(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->isReadOnly();
    if (auto* e = qobject_cast<QTextEdit*>(w)) return e->isReadOnly();
    return false;
}

std::string treeRow(const QTreeWidget* tree, int row, const QString& separator) {
    QStringList cells;
    const QTreeWidgetItem* item = tree->topLevelItem(row);
    for (int c = 0; c < tree->columnCount(); ++c) cells << item->text(c);
    return str(cells.join(separator));
}

}  // namespace

// The application object must exist before the runner does, or the check at quitting is not
// connected. The runner is the context of the connection, which therefore ends with it.
ScriptRunner::ScriptRunner(std::vector<std::string> lines, QObject* parent) : QObject(parent), lines_(std::move(lines)) {
    // Whatever ends the main loop, lines left over are not passed over in silence.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { reportLeftOver(); });
}

ScriptRunner::~ScriptRunner() = default;

// Reads the whole script at once, from standard input when the path is "-". Nothing is returned
// when it cannot be opened; an empty script gives an empty list. Empty lines are kept, so that an
// index plus one is the line number that errors report.
std::optional<std::vector<std::string>> ScriptRunner::readScript(const QString& path) {
    QFile file(path);
    const bool opened = path == "-" ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened) return std::nullopt;
    const std::string content = file.readAll().toStdString();
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        // The last line counts without a line break too, and a closing line break adds no empty
        // line: "a\r\n\nb\n" gives "a", "" and "b".
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void ScriptRunner::start() { scheduleNext(); }

void ScriptRunner::scheduleNext() {
    // One posted step is enough; further requests are dropped until it has begun.
    if (scheduled_) return;
    scheduled_ = true;
    // A zero timer lets the current handler return first, and the step then runs in whichever
    // event loop is active, that of a modal window included.
    QTimer::singleShot(0, this, &ScriptRunner::step);
}

// Written through stdio, not <iostream>, whose static set-up every start
// would pay for; each line is flushed as soon as it is written.
void ScriptRunner::print(const std::string& line) {
    // With output_ set, the line goes there without a line break and nothing reaches stdout.
    if (output_) return output_(line);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void ScriptRunner::fail(const std::string& text) {
    print("FAIL " + text);
    // A code already set is kept, so a failed check cannot turn the 2 of an error into 1.
    if (exitCode_ == 0) exitCode_ = 1;
}

// Passes over blank lines and lines whose first character after spaces and tabs is '#', without
// moving next_. With the lines "", "  # note" and "list" and next_ at 0 it gives 2; with nothing
// left it gives the number of lines.
size_t ScriptRunner::nextCommandLine() const {
    size_t i = next_;
    while (i < lines_.size()) {
        const std::string& line = lines_[i];
        size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] != '#') break;
        ++i;
    }
    return i;
}

// A hidden sheet counts as closed. Where there is no sheet to ask, hadSheet_ decides, so a run
// that has not had one yet is not taken for closed.
bool ScriptRunner::sheetClosed() const { return sheet_ ? sheet_->isHidden() : hadSheet_; }

// Called both after a line that closed the sheet and when the application quits. errorPrinted_ and
// the move of next_ to the end keep the second call from reporting again, and an earlier error
// from being followed by this one.
bool ScriptRunner::reportLeftOver() {
    if (errorPrinted_) return false;
    const size_t left = nextCommandLine();
    if (left >= lines_.size()) return false;
    print("ERROR line " + std::to_string(left + 1) + ": the main window is closed");
    errorPrinted_ = true;
    exitCode_ = 2;
    next_ = lines_.size();
    return true;
}

// True while no line may run because a window is between two states. That includes a save dialog
// that has its answer but whose loop has not returned yet: a line run then would act before the
// program has received the file name.
bool ScriptRunner::settling() const {
    if (layers_.empty()) return saveLoop_ && saveLoopAnswered_;
    const Layer& top = layers_.back();
    // Not yet shown: its Show event schedules the next line. Closing (hidden
    // after it was shown, or destroyed): its closed hook does.
    if (!top.window || !top.shown || !top.window->isVisible()) return true;
    return saveLoop_ && saveLoopAnswered_;
}

// Looks at the innermost layer alone: a dialog opened above a menu makes this nullptr, and
// commands go to the dialog.
QWidget* ScriptRunner::openPopup() const {
    if (layers_.empty() || !layers_.back().popup) return nullptr;
    QWidget* menu = layers_.back().window;
    return menu && menu->isVisible() ? menu : nullptr;
}

void ScriptRunner::step() {
    // Cleared before the line runs, because the line may open a window whose loop needs a step of
    // its own while this call has not returned.
    scheduled_ = false;
    // No new step is posted here: the Show event, the closed hook or the end of the save loop does
    // that.
    if (settling()) return;
    // After the end of the script steps serve only to close what is still open, one window at a
    // time.
    if (finished_) {
        finish();
        return;
    }
    next_ = nextCommandLine();
    if (next_ >= lines_.size()) {
        finished_ = true;
        finish();
        return;
    }
    currentLine_ = next_ + 1;
    // Kept in a local, since lines run by a nested loop change currentLine_ before execute
    // returns.
    const size_t lineNumber = currentLine_;
    // next_ moves on before the line is carried out, so that a step inside a nested loop takes the
    // following line and not this one again.
    auto words = splitScriptLine(lines_[next_++]);
    std::string error = words ? execute(*words) : std::string("unterminated quote");
    // If nested steps have ended the run in the meantime, the outer line's error is not printed on
    // top of it.
    if (!error.empty() && !finished_) {
        print("ERROR line " + std::to_string(lineNumber) + ": " + error);
        errorPrinted_ = true;
        exitCode_ = 2;
        finished_ = true;
    }
    if (!finished_ && sheetClosed()) {
        // The line closed the main window (by close, Escape or its menu): the
        // program's closing steps have run; lines after it cannot be carried out.
        reportLeftOver();
        finished_ = true;
    }
    // The next step waits, if need be, until a window that the line opened is
    // shown or one that it closed has returned from its loop.
    scheduleNext();
}

// Takes one action and returns, and is entered again from step() as each window or save loop ends.
// The order matters: a nested loop has to end before the one around it can, and the application
// exits when no layer is left.
void ScriptRunner::finish() {
    if (saveLoop_) {
        // A save dialog still waits: it is cancelled.
        if (!saveLoopAnswered_) {
            // An empty answer is what the waiting call returns as a cancelled dialog.
            saveLoopAnswer_.reset();
            saveLoopAnswered_ = true;
            saveLoop_->quit();
        }
        return;
    }
    while (!layers_.empty() && !layers_.back().window) layers_.pop_back();
    if (!layers_.empty()) {
        // The innermost window is closed first; its closed hook comes back here.
        QWidget* top = layers_.back().window;
        // A window already hidden is on its way out; its closed hook is awaited and nothing more
        // is asked of it.
        if (top->isVisible()) {
            // A dialog is rejected, so the code waiting for its result sees a cancel.
            if (auto* dialog = qobject_cast<QDialog*>(top)) dialog->reject();
            else top->close();
        }
        return;
    }
    // Closing the sheet can run code that leads back here; the flag lets the shutdown happen once.
    if (closingDown_) return;
    closingDown_ = true;
    if (sheet_) sheet_->close();
    // exitCode_ is read after the sheet has closed, so a code set by its closing steps still
    // counts.
    QCoreApplication::exit(exitCode_);
}

// Called when a dialog or menu opens, perhaps before it is on screen. The event filter catches its
// Show event later; a window that is already visible may send none, so its step is posted at once.
void ScriptRunner::pushLayer(QWidget* window, bool popup) {
    layers_.push_back(Layer{window, popup, window->isVisible()});
    window->installEventFilter(this);
    if (window->isVisible()) scheduleNext();
}

// Drops the layer of this window together with those whose windows have been destroyed, then posts
// the step that settling() was holding back.
void ScriptRunner::popLayer(QWidget* window) {
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (!it->window || it->window == window) it = layers_.erase(it);
        else ++it;
    }
    if (window) window->removeEventFilter(this);
    scheduleNext();
}

bool ScriptRunner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // Shown at last (or again, after its own code hid it for a while).
        for (Layer& layer : layers_)
            if (layer.window == watched) {
                layer.shown = true;
                // The step is posted, not run here, so that the next line finds the window
                // visible.
                scheduleNext();
            }
    }
    // The event is watched and passed on, so the window handles it as usual.
    return QObject::eventFilter(watched, event);
}

// --- Observer -------------------------------------------------------------

void ScriptRunner::messageShown(const QString& text) { print("message: " + escapePrinted(str(text))); }

void ScriptRunner::modalOpened(QDialog* dialog) {
    // The title is printed at once, ahead of whatever the lines run inside the dialog print.
    print("window: " + escapePrinted(str(dialog->windowTitle())));
    pushLayer(dialog, false);
}

void ScriptRunner::modalClosed(QDialog* dialog) { popLayer(dialog); }

// A menu prints nothing when it opens; its layer is marked as a popup, which currentWindow()
// passes over.
void ScriptRunner::popupOpened(QWidget* menu) { pushLayer(menu, true); }

void ScriptRunner::popupClosed() {
    // The menu that closed is the innermost popup.
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if (it->popup) {
            QWidget* menu = it->window;
            if (!menu) {
                // A reverse iterator points one element before its base, so the base of the next
                // one is the forward iterator to this same layer.
                layers_.erase(std::next(it).base());
                scheduleNext();
            } else {
                popLayer(menu);
            }
            return;
        }
}

// A window that is not modal makes no layer: the script goes on with the current window until a
// use line names this one.
void ScriptRunner::windowShown(QWidget* window) { print("window: " + escapePrinted(str(window->windowTitle()))); }

// Answers given ahead by save-as and cancel-save lines are used up in order, one for each dialog;
// only when none is left does the call wait in a loop of its own. An empty result means cancelled.
std::optional<QString> ScriptRunner::saveFileDialog(const QString& proposedName) {
    print("save-dialog: " + escapePrinted(str(proposedName)));
    if (!saveAnswers_.empty()) {
        // Copied before pop_front destroys the element.
        const SaveAnswer answer = saveAnswers_.front();
        saveAnswers_.pop_front();
        if (answer.cancel) return std::nullopt;
        return answer.path;
    }
    if (finished_ || saveLoop_) return std::nullopt;  // the run is ending
    // No answer given yet: the dialog waits for the next save-as or cancel-save line.
    QEventLoop loop;
    // saveLoop_ points at a local, so it is valid just while exec() runs and is cleared right
    // after.
    saveLoop_ = &loop;
    saveLoopAnswered_ = false;
    saveLoopAnswer_.reset();
    // A step already posted may never reach this loop (a context-menu command
    // runs queued once the menu's own loop has ended, and the step its line
    // posted stays with a loop below this one): post one this loop runs.
    scheduled_ = false;
    scheduleNext();
    loop.exec();
    saveLoop_ = nullptr;
    std::optional<QString> answer = saveLoopAnswer_;
    saveLoopAnswer_.reset();
    // Steps that came while the loop was ending were turned away by settling(), so one is asked
    // for again.
    scheduleNext();
    return answer;
}

void ScriptRunner::helpRequested(int context) { print("help: " + std::to_string(context)); }

// --- Lines ----------------------------------------------------------------

std::string ScriptRunner::execute(const std::vector<std::string>& w) {
    // Words are returned as an error text for step() to print; an empty string means the line was
    // carried out.
    if (w.empty()) return {};
    const std::string& c = w[0];
    // Arguments each command takes: at least min, at most max (-1: any number).
    struct Shape {
        const char* name;
        int min;
        int max;
        const char* usage;
    };
    static const Shape shapes[] = {
        {"tab", 1, 1, "tab NAME"},          {"set", 2, 2, "set ID TEXT"},
        {"click", 1, 1, "click ID"},        {"select", 2, 2, "select ID INDEX"},
        {"rows", 1, -1, "rows ID I J ..."}, {"dblclick", 1, 1, "dblclick ID"},
        {"menu", 1, 1, "menu ID"},          {"key", 1, 1, "key NAME"},
        {"get", 1, 1, "get ID"},            {"expect", 2, 2, "expect ID TEXT"},
        {"state", 1, 1, "state ID"},        {"expect-state", 2, -1, "expect-state ID WORD ..."},
        {"items", 1, 1, "items ID"},        {"list", 0, 0, "list"},
        {"save-as", 1, 1, "save-as PATH"},  {"cancel-save", 0, 0, "cancel-save"},
        {"plot-click", 2, 2, "plot-click X Y"}, {"points", 0, 0, "points"},
        {"use", 1, 1, "use CAPTION"},       {"close", 0, 0, "close"},
        {"clipboard", 0, 0, "clipboard"},   {"screenshot", 1, 1, "screenshot PATH"},
        {"sort", 2, 2, "sort ID COLUMN"},
    };
    const Shape* shape = nullptr;
    for (const Shape& candidate : shapes)
        if (c == candidate.name) shape = &candidate;
    if (!shape) return "unknown command " + c;
    // The command itself is not counted: "set 5 a b" has three arguments where set takes two, and
    // answers with the usage text.
    const int count = static_cast<int>(w.size()) - 1;
    if (count < shape->min || (shape->max >= 0 && count > shape->max))
        return std::string("wrong number of arguments, usage: ") + shape->usage;

    // While a save-file dialog waits for its answer it is the current window:
    // it takes its answer, and its close box or Escape cancel it.
    if (saveLoop_ && !saveLoopAnswered_) {
        // The waiting dialog is asked first, then an open menu, then the ordinary commands. This
        // order keeps a line from reaching a window that the user could not reach at that moment.
        if (c == "save-as") return doSaveAnswer(QString::fromStdString(w[1]));
        if (c == "cancel-save" || c == "close" || (c == "key" && w[1] == "Escape")) return doSaveAnswer(std::nullopt);
        // The dialog is answered without a window of its own: the picture is
        // of the window it would stand over.
        if (c == "screenshot") return doScreenshot(w);
        return "a save-file dialog is open";
    }
    // While a popup menu is open it takes a choice, or Escape or a close that
    // dismisses it; the windows below it take nothing.
    if (QWidget* popup = openPopup()) {
        if (c == "menu") return doMenu(w);
        if (c == "close" || (c == "key" && w[1] == "Escape")) {
            // The layer stays until popupClosed() reports the menu gone; until then settling()
            // holds the next line back.
            popup->close();
            return {};
        }
        if (c == "screenshot") return doScreenshot(w);
        return "a popup menu is open";
    }

    if (c == "tab") return doTab(w);
    if (c == "set") return doSet(w);
    if (c == "click") return doClick(w);
    if (c == "select") return doSelect(w);
    if (c == "rows") return doRows(w);
    if (c == "dblclick") return doDoubleClick(w);
    if (c == "menu") return doMenu(w);
    if (c == "key") return doKey(w);
    if (c == "get") return doGet(w, false);
    if (c == "expect") return doGet(w, true);
    if (c == "state") return doState(w, false);
    if (c == "expect-state") return doState(w, true);
    if (c == "items") return doItems(w);
    if (c == "list") return doList();
    // No dialog is waiting at this point, so the answer is stored for the next one. A script can
    // thus give the file name before the click that asks for it.
    if (c == "save-as") return doSaveAnswer(QString::fromStdString(w[1]));
    if (c == "cancel-save") return doSaveAnswer(std::nullopt);
    if (c == "plot-click") return doPlotClick(w);
    if (c == "points") return doPoints();
    if (c == "use") return doUse(w);
    if (c == "close") return doClose();
    if (c == "clipboard") {
        // An image on the clipboard is reported by its size, and the text is looked at only when
        // there is none.
        if (std::optional<QSize> image = ui::clipboardImageSize())
            print("clipboard: image " + std::to_string(image->width()) + "x" + std::to_string(image->height()));
        else
            print("clipboard: " + escapePrinted(ui::clipboardText()));
        return {};
    }
    if (c == "sort") return doSort(w);
    // Unknown names were refused above, so screenshot is the one command left.
    return doScreenshot(w);
}

// The innermost visible dialog comes first, then the window chosen by use, then the main sheet.
// Menus do not count, and the result is null when there is no sheet either.
QWidget* ScriptRunner::currentWindow() const {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if (!it->popup && it->window && it->window->isVisible()) return it->window;
    if (used_ && used_->isVisible()) return used_;
    return sheet_;
}

// Looks a control up in the current window by its number; 0 and words that are no whole number are
// refused. On failure the result is nullptr and error holds the text to report.
QWidget* ScriptRunner::findControl(const std::string& idText, std::string* error) const {
    auto id = parseWholeInteger(idText);
    if (!id || *id == 0) {
        *error = "bad control id " + idText;
        return nullptr;
    }
    const QString name = QString::number(*id);
    QWidget* window = currentWindow();
    QWidget* found = nullptr;
    if (window == sheet_ && sheet_) {
        // The current page's own table is asked first; controls it does not know, and those of
        // other windows, are found by object name.
        if (ui::PropertyPage* page = sheet_->currentPage()) found = page->binder().widget(static_cast<int>(*id));
    }
    if (!found && window) {
        for (QWidget* child : window->findChildren<QWidget*>(name)) {
            // On the main sheet only the current tab's controls can be reached.
            if (window == sheet_ && !child->isVisibleTo(window)) continue;
            found = child;
            break;
        }
    }
    if (!found) *error = "unknown id " + idText;
    return found;
}

namespace {
// A tab or a window is named by its caption in either language: the caption
// shown, its English when it shows the source (Russian), or a source whose
// English it shows. A window title composed of pieces ("Справка Quorvit: RC
// цепи") is compared piece by piece.
bool namesPiece(const QString& shown, const QString& given) {
    return shown == given || ui::englishText(shown) == given || ui::englishText(given) == shown;
}

bool namesWindow(const QString& title, const std::string& name) {
    const QString given = QString::fromStdString(name);
    if (namesPiece(title, given)) return true;
    const QString separator = QStringLiteral(": ");
    const QStringList shownPieces = title.split(separator), givenPieces = given.split(separator);
    // A title without a separator was already compared as a whole, and titles with different
    // numbers of pieces cannot match.
    if (shownPieces.size() < 2 || shownPieces.size() != givenPieces.size()) return false;
    for (qsizetype i = 0; i < shownPieces.size(); ++i)
        if (!namesPiece(shownPieces[i], givenPieces[i])) return false;
    return true;
}
}  // namespace

std::string ScriptRunner::doTab(const std::vector<std::string>& w) {
    // Without a sheet both sides of the comparison are null and equal, hence the second test.
    if (currentWindow() != sheet_ || !sheet_) return "the main sheet is not the current window";
    QTabWidget* tabs = sheet_->tabs();
    int index = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (namesPiece(tabs->tabText(i), QString::fromStdString(w[1]))) index = i;
    int number = 0;
    // A number is tried only when no caption matches, and it counts from 1: "3" selects index 2.
    if (index < 0 && parseIndex(w[1], &number) && number >= 1 && number <= tabs->count()) index = number - 1;
    if (index < 0) return "unknown tab " + w[1];
    tabs->setCurrentIndex(index);
    return {};
}

std::string ScriptRunner::doSet(const std::vector<std::string>& w) {
    std::string error;
    QWidget* widget = findControl(w[1], &error);
    if (!widget) return error;
    if (!isEditor(widget)) return "control " + w[1] + " is not an edit field";
    if (!widget->isEnabled()) return "edit " + w[1] + " is disabled";
    if (!widget->isVisibleTo(widget->window())) return "edit " + w[1] + " is hidden";
    if (isReadOnly(widget)) return "edit " + w[1] + " is read-only";
    const QString typed = QString::fromStdString(w[2]);
    // The field gets the focus before its text changes, as it would for a user, so a later key
    // line goes to it.
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Typing: each character is refused where the edit's length limit or validator would refuse it.
        QString text;
        for (QChar ch : typed) {
            // A limit of 3 turns "12345" into "123".
            if (text.size() >= edit->maxLength()) break;
            QString candidate = text + ch;
            int pos = static_cast<int>(candidate.size());
            // A refused character is skipped and the next one tried: a whole-number validator
            // turns "1a2" into "12". Intermediate results are accepted, as while typing. The
            // validator receives candidate by reference, so a change it makes is kept.
            if (edit->validator() && edit->validator()->validate(candidate, pos) == QValidator::Invalid) continue;
            text = candidate;
        }
        edit->setText(text);
        // setText does not send textEdited, which Qt keeps for changes by the user, so it is sent
        // here for the handlers that listen to typing.
        emit edit->textEdited(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(typed);
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        rich->setPlainText(typed);
    }
    return {};
}

std::string ScriptRunner::doClick(const std::vector<std::string>& w) {
    std::string error;
    QWidget* widget = findControl(w[1], &error);
    if (!widget) return error;
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button) return "control " + w[1] + " is not a button";
    if (!button->isEnabled()) return "button " + w[1] + " is disabled";
    if (!button->isVisibleTo(button->window())) return "button " + w[1] + " is hidden";
    // When the button opens a modal window, this call returns only after that window has closed,
    // and the lines in between run inside it.
    button->click();
    return {};
}

std::string ScriptRunner::doSelect(const std::vector<std::string>& w) {
    std::string error;
    QWidget* widget = findControl(w[1], &error);
    if (!widget) return error;
    int index = 0;
    if (!parseIndex(w[2], &index)) return "bad index " + w[2];
    if (!widget->isEnabled()) return "control " + w[1] + " is disabled";
    if (!widget->isVisibleTo(widget->window())) return "control " + w[1] + " is hidden";
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Indexes count from 0, and parseIndex has already refused negative ones.
        if (index >= combo->count()) return "no item " + w[2] + " in " + w[1];
        combo->setCurrentIndex(index);
        // setCurrentIndex does not send activated; sent by hand, it also reaches the handlers when
        // the same item is chosen again.
        emit combo->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (index >= list->count()) return "no item " + w[2] + " in " + w[1];
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        if (index >= tree->topLevelItemCount()) return "no row " + w[2] + " in " + w[1];
        // The Rows flag selects all columns of the row, and ClearAndSelect drops the earlier
        // selection.
        tree->setCurrentItem(tree->topLevelItem(index), 0,
                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        if (index >= tabs->count()) return "no tab " + w[2] + " in " + w[1];
        tabs->setCurrentIndex(index);
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
        if (index >= bar->count()) return "no tab " + w[2] + " in " + w[1];
        bar->setCurrentIndex(index);
    } else {
        return "control " + w[1] + " has no items to select";
    }
    return {};
}

// Replaces the selection with the given rows, counted from 0: "rows 5 0 2" leaves the first and
// third row selected. All numbers are checked before anything changes, so a bad one leaves the
// selection as it was.
std::string ScriptRunner::doRows(const std::vector<std::string>& w) {
    std::string error;
    QWidget* widget = findControl(w[1], &error);
    if (!widget) return error;
    std::vector<int> rows;
    for (size_t i = 2; i < w.size(); ++i) {
        int row = 0;
        if (!parseIndex(w[i], &row)) return "bad row " + w[i];
        rows.push_back(row);
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        for (int row : rows)
            if (row >= tree->topLevelItemCount()) return "no row " + std::to_string(row) + " in " + w[1];
        {
            // Without the blocker the handlers would run for the clearing and again for the rows,
            // and see selections the script did not ask for.
            QSignalBlocker blocker(tree);
            tree->clearSelection();
            for (int row : rows) tree->topLevelItem(row)->setSelected(true);
        }
        // Sent once, after the blocker's scope has ended; inside it the signal would be swallowed.
        emit tree->itemSelectionChanged();
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int row : rows)
            if (row >= list->count()) return "no row " + std::to_string(row) + " in " + w[1];
        {
            QSignalBlocker blocker(list);
            list->clearSelection();
            for (int row : rows) list->item(row)->setSelected(true);
        }
        emit list->itemSelectionChanged();
    } else {
        return "control " + w[1] + " is not a list";
    }
    return {};
}

std::string ScriptRunner::doDoubleClick(const std::vector<std::string>& w) {
    std::string error;
    QWidget* widget = findControl(w[1], &error);
    if (!widget) return error;
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        QList<QTreeWidgetItem*> selected = tree->selectedItems();
        // The double click falls on the first selected row, whatever the mouse position. With
        // nothing selected the handlers receive a null item and column 0.
        emit tree->itemDoubleClicked(selected.isEmpty() ? nullptr : selected.front(), 0);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QList<QListWidgetItem*> selected = list->selectedItems();
        emit list->itemDoubleClicked(selected.isEmpty() ? nullptr : selected.front());
    } else if (qobject_cast<QComboBox*>(widget)) {
        // A combo box has no such signal, so the nearest page above it is handed the control
        // number.
        for (QWidget* p = widget; p; p = p->parentWidget())
            if (auto* page = qobject_cast<ui::PropertyPage*>(p)) {
                page->forwardDoubleClick(ui::Binder::controlId(widget));
                return {};
            }
        return "combo box " + w[1] + " has no double-click handler";
    } else {
        return "control " + w[1] + " is not a list";
    }
    return {};
}

// Looks for the command in the open popup first, then in a graph window's context menu, then in
// the main sheet's window menu. Commands are matched by the number in the action's data;
// separators are left out because one without data reads as 0.
std::string ScriptRunner::doMenu(const std::vector<std::string>& w) {
    int command = 0;
    if (!parseIndex(w[1], &command)) return "bad menu command " + w[1];
    if (auto* popup = qobject_cast<QMenu*>(openPopup())) {
        for (QAction* action : popup->actions())
            if (action->data().toInt() == command && !action->isSeparator()) {
                if (!action->isEnabled()) return "menu command " + w[1] + " is disabled";
                // Closed before the command runs, so a window the command opens does not come up
                // under an open menu.
                popup->close();
                action->trigger();
                return {};
            }
        return "no command " + w[1] + " in the open menu";
    }
    // A graph window's context menu takes its commands without being opened.
    if (auto* graph = qobject_cast<views::GraphWindow*>(currentWindow()))
        if (graph->contextCommand(command)) return {};
    if (!sheet_) return "no window menu";
    // The window menu belongs to the sheet and cannot be used past a window that stands in front
    // of it.
    if (currentWindow() != sheet_) return "the main sheet is not the current window";
    for (QAction* action : sheet_->windowMenu()->actions())
        if (action->data().toInt() == command && !action->isSeparator()) {
            if (!action->isEnabled()) return "menu command " + w[1] + " is disabled";
            sheet_->windowMenuCommand(command);
            return {};
        }
    return "no command " + w[1] + " in the window menu";
}

std::string ScriptRunner::doKey(const std::vector<std::string>& w) {
    static const std::pair<const char*, Qt::Key> keys[] = {
        {"Escape", Qt::Key_Escape}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},
        {"F1", Qt::Key_F1},         {"Tab", Qt::Key_Tab},       {"Space", Qt::Key_Space},
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},   {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},       {"Menu", Qt::Key_Menu},
    };
    Qt::Key key = Qt::Key_unknown;
    for (const auto& [name, k] : keys)
        if (w[1] == name) key = k;
    if (key == Qt::Key_unknown) return "unknown key " + w[1];
    QWidget* window = currentWindow();
    if (!window) return "no current window";
    // The key goes to the widget that has the focus inside the window, or to the window itself
    // when there is none or it is hidden there.
    QWidget* target = window->focusWidget();
    if (!target || !target->isVisibleTo(window)) target = window;
    QString text = key == Qt::Key_Tab ? "\t" : key == Qt::Key_Space ? " " : key == Qt::Key_Return ? "\r" : "";
    // The key press may destroy its target, as Escape can; the release is sent only if the target
    // is still there.
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(guard, &release);
    }
    return {};
}

// Serves both get and expect. A text that differs goes to fail() and not into the returned error,
// so the script continues and the exit code tells of it.
std::string ScriptRunner::doGet(const std::vector<std::string>& w, bool expect) {
    std::string error;
    QWidget* widget = findControl(w[1], &error);
    if (!widget) return error;
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = edit->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) text = plain->toPlainText();
    else if (auto* rich = qobject_cast<QTextEdit*>(widget)) text = rich->toPlainText();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A button that carries a qvCaption property is read from it, and its displayed text is
        // used only when there is none.
        QVariant caption = button->property("qvCaption");
        text = caption.isValid() ? caption.toString() : button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) text = combo->currentText();
    else if (auto* list = qobject_cast<QListWidget*>(widget)) text = list->currentItem() ? list->currentItem()->text() : QString();
    else return "control " + w[1] + " has no text";
    const std::string actual = str(text);
    if (!expect) {
        print(w[1] + ": " + escapePrinted(actual));
    } else if (actual != w[2]) {
        fail(w[1] + ": expected \"" + escapePrinted(w[2]) + "\", got \"" + escapePrinted(actual) + "\"");
    }
    return {};
}

// Describes a control in a fixed order of words: an enabled, ticked check box gives "enabled
// visible checked". Read-only or editable is added for edit fields alone.
std::string ScriptRunner::doState(const std::vector<std::string>& w, bool expect) {
    std::string error;
    QWidget* widget = findControl(w[1], &error);
    if (!widget) return error;
    std::vector<std::string> words;
    words.push_back(widget->isEnabled() ? "enabled" : "disabled");
    if (isEditor(widget)) words.push_back(isReadOnly(widget) ? "readonly" : "editable");
    // Visible is judged within the control's own window, so the answer does not depend on whether
    // that window is on screen.
    words.push_back(widget->isVisibleTo(widget->window()) ? "visible" : "hidden");
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        words.push_back(static_cast<QAbstractButton*>(widget)->isChecked() ? "checked" : "unchecked");
    std::string joined;
    for (const auto& word : words) joined += (joined.empty() ? "" : " ") + word;
    if (!expect) {
        print(w[1] + ": " + joined);
        return {};
    }
    std::string wanted;
    bool ok = true;
    for (size_t i = 2; i < w.size(); ++i) {
        wanted += (wanted.empty() ? "" : " ") + w[i];
        // The wanted words may come in any order, and words not named are not checked:
        // "expect-state 5 checked" passes for a ticked box even if it is disabled.
        if (std::find(words.begin(), words.end(), w[i]) == words.end()) ok = false;
    }
    if (!ok) fail(w[1] + ": expected \"" + wanted + "\", got \"" + joined + "\"");
    return {};
}

// Prints one line per item with its index from 0, the same index that select takes.
std::string ScriptRunner::doItems(const std::vector<std::string>& w) {
    std::string error;
    QWidget* widget = findControl(w[1], &error);
    if (!widget) return error;
    std::vector<std::string> items;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i) items.push_back(str(combo->itemText(i)));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        for (int i = 0; i < list->count(); ++i) items.push_back(str(list->item(i)->text()));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        // The tab between cells becomes part of the item and is escaped on printing, unlike the
        // real tabs that the list command writes.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) items.push_back(treeRow(tree, i, "\t"));
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) items.push_back(str(tabs->tabText(i)));
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < bar->count(); ++i) items.push_back(str(bar->tabText(i)));
    } else {
        return "control " + w[1] + " has no items";
    }
    for (size_t i = 0; i < items.size(); ++i)
        print(w[1] + "[" + std::to_string(i) + "]: " + escapePrinted(items[i]));
    return {};
}

std::string ScriptRunner::doList() {
    QWidget* window = currentWindow();
    if (!window || window == sheet_) return "no list window is current";
    // The first tree in the window is taken as its list.
    auto* tree = window->findChild<QTreeWidget*>();
    if (!tree) return "the current window has no list";
    // Cells are separated by real tabs; what a cell holds is escaped.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        std::string row;
        for (int column = 0; column < tree->columnCount(); ++column)
            row += (column ? "\t" : "") + escapePrinted(str(tree->topLevelItem(i)->text(column)));
        print("row: " + row);
    }
    return {};
}

std::string ScriptRunner::doSort(const std::vector<std::string>& w) {
    QWidget* window = currentWindow();
    auto* list = qobject_cast<views::ListWindow*>(window);
    if (!list) return "no list window is current";
    std::string error;
    QWidget* widget = findControl(w[1], &error);
    if (!widget) return error;
    // findControl may return another control of the window, so the number must lead to the list
    // itself.
    if (widget != list->list()) return "control " + w[1] + " is not the list";
    int column = 0;
    // Columns count from 0, so a list of three accepts 0 to 2.
    if (!parseIndex(w[2], &column) || column >= list->list()->columnCount()) return "no column " + w[2];
    list->sortByHeading(column);
    return {};
}

// A dialog that is waiting gets the answer and its loop ends; otherwise the answer joins the queue
// for dialogs still to come.
std::string ScriptRunner::doSaveAnswer(std::optional<QString> answer) {
    if (saveLoop_ && !saveLoopAnswered_) {
        saveLoopAnswer_ = answer;
        saveLoopAnswered_ = true;
        saveLoop_->quit();
    } else {
        saveAnswers_.push_back(answer ? SaveAnswer{false, *answer} : SaveAnswer{true, QString()});
    }
    return {};
}

std::string ScriptRunner::doPlotClick(const std::vector<std::string>& w) {
    auto* graph = qobject_cast<views::GraphWindow*>(currentWindow());
    if (!graph) return "no graph window is current";
    auto x = parseWholeInteger(w[1]);
    auto y = parseWholeInteger(w[2]);
    // Negative positions are allowed; the bounds keep the casts to int exact.
    if (!x || !y || *x < -100000 || *x > 100000 || *y < -100000 || *y > 100000) return "bad position";
    graph->clickPlot(QPoint(static_cast<int>(*x), static_cast<int>(*y)));
    return {};
}

std::string ScriptRunner::doPoints() {
    auto* graph = qobject_cast<views::GraphWindow*>(currentWindow());
    if (!graph) return "no graph window is current";
    const GraphRequest& r = graph->request();
    for (size_t i = 0; i < r.x.size(); ++i) {
        // A series shorter than x is filled with 0: three x values and an empty y2 print three
        // points whose last column is 0.
        double y1 = i < r.y1.size() ? r.y1[i] : 0.0;
        double y2 = i < r.y2.size() ? r.y2[i] : 0.0;
        print("point: " + format("%.10g\t%.10g\t%.10g", r.x[i], y1, y2));
    }
    return {};
}

// Chooses the window later lines act on, by its caption, or the main sheet by the word main. While
// a modal window is open it alone can be named.
std::string ScriptRunner::doUse(const std::vector<std::string>& w) {
    QWidget* modal = layers_.empty() ? nullptr : layers_.back().window.data();
    if (w[1] == "main") {
        if (modal) return "a modal window is open";
        used_ = nullptr;
        return {};
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || !namesWindow(top->windowTitle(), w[1])) continue;
        if (modal && top != modal) return "a modal window is open";
        // With a modal window open used_ stays as it is: currentWindow() prefers the layer anyway,
        // and the earlier choice holds again once it closes.
        if (!modal) used_ = top;
        return {};
    }
    return "no open window " + w[1];
}

std::string ScriptRunner::doClose() {
    QWidget* window = currentWindow();
    if (!window) return "no current window";
    if (window == sheet_) {
        // The program's own closing steps run now; the run ends after this line.
        sheet_->close();
        return {};
    }
    // A modal window's layer is removed by its closed hook, not here.
    window->close();
    if (window == used_) used_ = nullptr;
    return {};
}

std::string ScriptRunner::doScreenshot(const std::vector<std::string>& w) {
    QWidget* window = currentWindow();
    if (!window) return "no current window";
    // The window is drawn afresh, without its frame and without windows standing over it, and
    // written as PNG whatever the ending of the path.
    if (!window->grab().save(QString::fromStdString(w[1]), "PNG")) return "cannot write " + w[1];
    return {};
}

}  // namespace qv::app
