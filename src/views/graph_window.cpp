/*
 * Runs the graph dialog around two shared pieces of state, the model with its data, plot rectangle
 * and cursor, and the look with its colours and switches. Clicks and keys go through placeCursorAt
 * or moveCursorTo, which change the model, refresh the read-outs and repaint the canvas over its
 * kept picture. Changes to colours, shown curves or the grid go into the look and must call
 * invalidate, or the old picture stays on screen. A resize recomputes the plot rectangle before
 * the picture is drawn again. Copying and saving paint afresh from the same model and look.
 */
#include "views/graph_window.h"
#include "ui/translation.h"

#include <QBuffer>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "core/help_context.h"
#include "core/sweep_file.h"
#include "ui/automation.h"
#include "ui/clipboard.h"
#include "ui/dialog_units.h"
#include "ui/help.h"
#include "ui/read_only_look.h"
#include "ui/standard_dialogs.h"
#include "views/colour_contrast.h"
#include "views/graph_csv.h"

namespace qv::views {

namespace {

using qv::ui::DialogUnits;

// Size of the frame 1400 of dialog 210, in dialog units.
constexpr int kFrameW = 410, kFrameH = 135;

const char* const kPictureNameMessage = "Give the picture a name ending in .png or .svg";
const char* const kClipboardMessage = "Unable to set Clipboard data";

// Lines are one pixel wide at 96 dots per inch and grow with the screen's
// logical resolution; the painter's device pixel ratio scales them further,
// so a 200 % screen draws them two device pixels wide.
int lineWidthFor(int logicalDpi) { return std::max(1, (logicalDpi + 48) / 96); }

QRect toQRect(const PixelRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// Only the text is lowered, so "Graph.SVG" matches ".svg" but the suffix itself has to be given in
// lower case.
bool endsWith(const std::string& text, const char* suffix) {
    const QString t = QString::fromStdString(text).toLower();
    return t.endsWith(QLatin1String(suffix));
}

}  // namespace

// The plot with its axes. It lets mouse events pass to the window, which
// handles clicks and moves over the whole client area. Everything but the
// cursor is drawn once into a picture kept until the size, the look or the
// screen changes, so a cursor move repaints only the cursor over it.
class GraphCanvas : public QWidget {
public:
    GraphCanvas(GraphWindow& window, QSize hint) : QWidget(&window), window_(window), hint_(hint) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Qt does not clear the widget before painting, so paintEvent must cover every pixel. It
        // does so with a picture filled with the window colour first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return hint_; }
    QSize minimumSizeHint() const override { return hint_ / 2; }
    // For changes to what paintGraph draws. A null picture makes the next paintEvent build a new
    // one; a change of the cursor alone needs only update().
    void invalidate() {
        cache_ = QPixmap();
        update();
    }

protected:
    // The plot rectangle has to be in the model before the new picture is painted from it.
    void resizeEvent(QResizeEvent*) override {
        window_.layoutPlot(size());
        invalidate();
    }
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        // The picture is held in device pixels: a canvas of 400 by 300 at ratio 1.5 needs 600 by
        // 450. Moving to a screen with another ratio therefore rebuilds it even if the logical
        // size stays.
        if (cache_.isNull() || cache_.size() != size() * ratio || cache_.devicePixelRatio() != ratio) {
            cache_ = QPixmap(size() * ratio);
            cache_.setDevicePixelRatio(ratio);
            cache_.fill(palette().color(QPalette::Window));
            // This painter ends with the block, before the pixmap it paints on is drawn to the
            // widget.
            QPainter p(&cache_);
            paintGraph(p, window_.model_, window_.look_);
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, cache_);
        paintCursor(painter, window_.model_, window_.look_);
    }

private:
    GraphWindow& window_;
    QSize hint_;
    QPixmap cache_;
};

// The model starts with an empty plot rectangle, because the plot's size depends on margins
// measured from the model itself. The steps below depend on their order: font and margins, canvas,
// fields, layout, colours, final size, and last the cursor, which is placed by pixel and so needs
// the plot.
GraphWindow::GraphWindow(const qv::GraphRequest& request, QWidget* parent, ui::AutomationObserver* observer)
    : QDialog(parent), observer_(observer), model_(request, PixelRect{}) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    setWindowTitle(request.title.empty() ? ui::tr("График") : ui::tr(request.title));
    // Without tracking, mouseMoveEvent would come only while a button is held, and the cross
    // cursor would not follow the pointer.
    setMouseTracking(true);
    ui::setHelpContext(this, helpContextOf(210), observer_);

    // The plot at its opening size: the frame of the dialog-unit layout less
    // 3 pixels a side; the canvas adds the axes around it.
    DialogUnits du(font());
    defaultPlot_ = QSize(du.x(kFrameW) - 6, du.y(kFrameH) - 6);
    look_.font = font();
    // Rounds to the nearest whole width: 96 and 120 dots per inch give 1, 144 gives (144 + 48) /
    // 96 = 2.
    look_.lineWidth = lineWidthFor(logicalDpiY());
    const AxisMargins m = axisMargins(model_, defaultPlot_.height(), fontMetrics());
    // The reverse of layoutPlot's subtraction: a plot 200 high with margins of 10 and 41 asks for
    // a canvas of 257, and layoutPlot gets 200 back from it.
    const QSize canvasHint(defaultPlot_.width() + 6 + m.left + m.right, defaultPlot_.height() + 6 + m.top + m.bottom);
    canvas_ = new GraphCanvas(*this, canvasHint);
    canvas_->setObjectName(QStringLiteral("1400"));
    // Keys the canvas does not handle travel up to the window's keyPressEvent, so the cursor keys
    // work while it has the focus.
    canvas_->setFocusPolicy(Qt::StrongFocus);

    // Builds a read-only field wide enough for a long exponent form. The event filter lets the
    // window see its keys before the field does.
    auto edit = [this](int id) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::number(id));
        e->setReadOnly(true);
        ui::followReadOnlyLook(e);
        e->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-0.0000e-000")) + 8);
        e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        e->installEventFilter(this);
        return e;
    };
    auto label = [this](const QString& text, int id = 0) {
        auto* l = new QLabel(text, this);
        if (id) l->setObjectName(QString::number(id));
        return l;
    };
    // Starts checked to agree with show1 and show2, which are true by default; readFields would
    // otherwise see a change at its first call.
    auto checkBox = [this](int id) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QString::number(id));
        c->setChecked(true);
        c->installEventFilter(this);
        return c;
    };
    frequencyEdit_ = edit(1401);
    show1Box_ = checkBox(1405);
    name1_ = label(QString::fromStdString(request.name1), 1407);
    value1Edit_ = edit(1402);
    show2Box_ = checkBox(1406);
    name2_ = label(QString::fromStdString(request.name2), 1408);
    value2Edit_ = edit(1404);
    // A long name gives way to the read-outs; its axis title names it in full.
    for (QLabel* name : {name1_, name2_}) {
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        name->setMinimumWidth(fontMetrics().averageCharWidth() * 4);
        // The name takes the row's spare width, and this maximum keeps a short name from being
        // stretched away from its "=".
        name->setMaximumWidth(name->fontMetrics().horizontalAdvance(name->text()) + 4);
        name->setToolTip(name->text());
    }

    // The read-outs: "F=" and the frequency in the sweep's unit, then each
    // curve's box, name, "=", value and unit.
    auto* row = new QHBoxLayout;
    // Without a name the read-out is the frequency's and begins with "F=". Only names get a
    // stretch factor, so they take up the changes in width.
    auto addReadout = [&](QWidget* lead, QLabel* name, QLineEdit* value, const std::string& unit) {
        if (lead) row->addWidget(lead);
        if (name) row->addWidget(name, 1);
        row->addWidget(label(name ? QStringLiteral("=") : QStringLiteral("F=")));
        row->addWidget(value);
        row->addWidget(label(QString::fromStdString(unit)));
    };
    addReadout(nullptr, nullptr, frequencyEdit_, request.unitX);
    row->addSpacing(du.x(6));
    addReadout(show1Box_, name1_, value1Edit_, request.unit1);
    row->addSpacing(du.x(6));
    addReadout(show2Box_, name2_, value2Edit_, request.unit2);
    row->setSpacing(du.x(2));

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(du.x(2), du.y(2), du.x(5), du.y(5));
    whole->addWidget(canvas_, 1);
    whole->addLayout(row);

    // Comes after the labels and the canvas exist, since it colours the names and discards the
    // canvas's picture.
    updateLook();
    connect(show1Box_, &QCheckBox::toggled, this, [this] { readFields(); });
    connect(show2Box_, &QCheckBox::toggled, this, [this] { readFields(); });

    // Opens at the size that gives the plot its default size.
    whole->activate();
    resize(sizeHint());
    // Laid out now, not only once shown, so that the plot has its size at once.
    whole->setGeometry(rect());
    // Called directly because Qt holds back the resize event of a widget that is not yet shown,
    // and the cursor placed below needs the plot rectangle.
    layoutPlot(canvas_->size());
    canvas_->setFocus();

    // Opening: the cursor starts at the middle of the plot.
    if (model_.scaled()) placeCursorAt(model_.openingClick().x);
}

QWidget* GraphWindow::canvas() const { return canvas_; }

// The model's rectangle is relative to the canvas; adding the canvas's position makes it relative
// to the window.
QRect GraphWindow::plotRect() const { return toQRect(model_.plot()).translated(canvas_->pos()); }

// Height and side margins depend on each other, since the height decides the ticks and the ticks'
// texts decide the width. The first pass uses only the top and bottom margins, which depend on the
// font alone; the second measures the sides at the height that results. A canvas 257 high with
// margins of 10 and 41 gives 257 - 6 - 51 = 200. Height and width are kept at 1 or more when the
// canvas is smaller than its margins.
void GraphWindow::layoutPlot(QSize canvasSize) {
    const int plotHeight = std::max(1, canvasSize.height() - 6);
    AxisMargins m = axisMargins(model_, plotHeight, fontMetrics());
    const int height = std::max(1, canvasSize.height() - 6 - m.top - m.bottom);
    m = axisMargins(model_, height, fontMetrics());
    const int width = std::max(1, canvasSize.width() - 6 - m.left - m.right);
    // The margins reach up to the frame, and the plot begins 3 pixels inside it.
    const PixelRect plot{m.left + 3, m.top + 3, m.left + 3 + width, m.top + 3 + height};
    model_.setPlot(plot);
    showReadouts();
}

void GraphWindow::updateLook() {
    const QPalette& p = palette();
    look_.background = p.color(QPalette::Base);
    look_.foreground = p.color(QPalette::Text);
    // A grid line a quarter of the way from the background to the text.
    const QColor b = look_.background, f = look_.foreground;
    // White paper and black text give (3 * 255 + 0) / 4 = 191 in each channel, a light grey; on a
    // dark palette the same sum gives a dark one.
    look_.grid = QColor((3 * b.red() + f.red()) / 4, (3 * b.green() + f.green()) / 4, (3 * b.blue() + f.blue()) / 4);
    const QColor window = p.color(QPalette::Window);
    // Each colour is matched against two backgrounds, because the curve lies on the base colour
    // inside the frame while its axis and name label stand on the window colour.
    look_.curve1 = readableCurveColour(0, {look_.background, window});
    look_.curve2 = readableCurveColour(120, {look_.background, window});
    for (auto [name, colour] : {std::pair{name1_, look_.curve1}, std::pair{name2_, look_.curve2}}) {
        // Labels and canvas are null until the constructor has made them, so this can run at any
        // earlier moment.
        if (!name) continue;
        QPalette np = name->palette();
        np.setColor(QPalette::WindowText, colour);
        name->setPalette(np);
    }
    if (canvas_) canvas_->invalidate();
}

void GraphWindow::changeEvent(QEvent* event) {
    // updateLook sets palettes on the name labels only, not on the window, so it does not bring
    // this event about again.
    if (event->type() == QEvent::PaletteChange) updateLook();
    QDialog::changeEvent(event);
}

// Adds in 64 bits and clamps, so an offset near the ends of int cannot overflow: a left edge of 66
// plus INT_MAX becomes INT_MAX. Only the column matters; the vertical offset is ignored.
void GraphWindow::clickPlot(QPoint fromPlotTopLeft) {
    long long px = static_cast<long long>(model_.plot().left) + fromPlotTopLeft.x();
    placeCursorAt(static_cast<int>(std::clamp<long long>(px, INT_MIN, INT_MAX)));
}

// Takes the state of both boxes into the look. It returns early when nothing changed, because
// placeCursorAt calls it on every click and a new picture each time would be wasted.
void GraphWindow::readFields() {
    const bool show1 = show1Box_->isChecked(), show2 = show2Box_->isChecked();
    if (show1 == look_.show1 && show2 == look_.show2) return;
    look_.show1 = show1;
    look_.show2 = show2;
    canvas_->invalidate();  // the curves are drawn anew only when one is hidden or shown
}

// Takes a column in canvas coordinates, the system the model's plot rectangle uses. The canvas is
// only updated, not invalidated, as the kept picture does not contain the cursor. A graph without
// a scale ignores the call.
void GraphWindow::placeCursorAt(int canvasX) {
    if (!model_.scaled()) return;
    readFields();
    model_.placeCursor(canvasX);
    showReadouts();
    canvas_->update();
}

// Goes by point number rather than by pixel, so an arrow key steps exactly one point even where
// several share a column. cursorKey limits the index before calling.
void GraphWindow::moveCursorTo(int index) {
    if (!model_.scaled()) return;
    model_.placeCursorAtIndex(index);
    showReadouts();
    canvas_->update();
}

// Without a cursor, counting starts at point 0, so Right goes to point 1. At either end the index
// is held, and the key still counts as handled and goes no further.
bool GraphWindow::cursorKey(int key) {
    const int last = model_.count() - 1;
    const int at = model_.cursor() ? model_.cursor()->index : 0;
    switch (key) {
        case Qt::Key_Left: moveCursorTo(std::max(0, at - 1)); return true;
        case Qt::Key_Right: moveCursorTo(std::min(last, at + 1)); return true;
        case Qt::Key_Home: moveCursorTo(0); return true;
        case Qt::Key_End: moveCursorTo(last); return true;
        default: return false;
    }
}

// Without a cursor the fields keep the text they have.
void GraphWindow::showReadouts() {
    const std::optional<GraphCursor>& c = model_.cursor();
    if (!c) return;
    frequencyEdit_->setText(QString::fromStdString(c->frequencyText));
    value1Edit_->setText(QString::fromStdString(c->value1Text));
    value2Edit_->setText(QString::fromStdString(c->value2Text));
}

// The canvas lets mouse events through, so the position is in window coordinates and is mapped to
// the canvas first. A press outside the frame is handled as well, by its column alone.
void GraphWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        placeCursorAt(canvas_->mapFrom(this, event->position().toPoint()).x());
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void GraphWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = canvas_->mapFrom(this, event->position().toPoint());
    // Edges included: the column and row just past the frame count as well.
    const QRect frame = frameAround(model_.plot());
    inside_ = p.x() >= frame.left() && p.x() <= frame.right() + 1 && p.y() >= frame.top() &&
              p.y() <= frame.bottom() + 1;
    // The shape is set on the window; the canvas has none of its own and shows the same one.
    setCursor(inside_ ? Qt::CrossCursor : Qt::ArrowCursor);
    QDialog::mouseMoveEvent(event);
}

bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    // The read-outs and boxes leave the cursor keys to the graph.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the key from the field, whose text caret would otherwise move. Keys
        // with a modifier pass through, so selecting with Shift and copying with Ctrl+C still work
        // in the read-outs.
        if (key->modifiers() == Qt::NoModifier && cursorKey(key->key())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void GraphWindow::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad arrives with the keypad modifier, so it is let in here; the cursor
    // keys below still require no modifier at all.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            accept();
            return;
        }
        if (event->modifiers() == Qt::NoModifier && cursorKey(event->key())) return;
        if (event->key() == Qt::Key_Menu) {
            // The menu key opens the context menu at the cursor's column.
            const QPoint at = canvas_->mapTo(this, canvas_->rect().center());
            // Calls the handler with an event made here, so key and mouse open the same menu. The
            // point is the middle of the canvas, given in window and in global coordinates.
            QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
            contextMenuEvent(&menuEvent);
            return;
        }
    }
    QDialog::keyPressEvent(event);  // Esc closes
}

// Built on the first call and kept for the whole run, so the reference stays valid. The order is
// the menu's order, and a new entry also needs its case in contextCommand.
const std::vector<std::pair<int, const char*>>& GraphWindow::contextCommands() {
    static const std::vector<std::pair<int, const char*>> commands = {
        {graph_commands::kCopyPicture, "Copy picture"},
        {graph_commands::kSavePicture, "Save picture..."},
        {graph_commands::kSaveData, "Save data..."},
        {graph_commands::kGrid, "Grid"},
    };
    return commands;
}

void GraphWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    for (const auto& [command, caption] : contextCommands()) {
        QAction* action = menu.addAction(ui::tr(caption));
        action->setData(command);
        if (command == graph_commands::kGrid) {
            action->setCheckable(true);
            action->setChecked(look_.showGrid);
        }
        // The command runs once the menu has closed, so that a dialog it opens
        // stands over the graph and not over the menu.
        connect(action, &QAction::triggered, this, [this, command = command] {
            QMetaObject::invokeMethod(this, [this, command] { contextCommand(command); }, Qt::QueuedConnection);
        });
    }
    ui::runPopup(&menu, event->globalPos(), observer_);
}

// True means that the id is known, not that the action succeeded: a cancelled file dialog returns
// true as well.
bool GraphWindow::contextCommand(int command) {
    switch (command) {
        case graph_commands::kCopyPicture: copyPicture(); return true;
        case graph_commands::kSavePicture: savePicture(); return true;
        case graph_commands::kSaveData: saveData(); return true;
        case graph_commands::kGrid: toggleGrid(); return true;
        default: return false;
    }
}

// Painted afresh because the canvas's kept picture lacks the cursor. The image has the screen's
// device pixels, while painting goes on in logical coordinates through its pixel ratio. The fill
// is needed since a new QImage starts with undefined content.
QImage GraphWindow::picture() const {
    const qreal ratio = devicePixelRatioF();
    QImage image(canvas_->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    paintGraph(painter, model_, look_);
    paintCursor(painter, model_, look_);
    return image;
}

void GraphWindow::copyPicture() {
    if (!ui::setClipboardImage(picture())) ui::showMessage(this, QString::fromUtf8(kClipboardMessage), observer_);
}

// Both failures show their own message and end in false, so callers need not report anything.
bool GraphWindow::writeFile(const std::string& path, const std::string& bytes) {
    switch (writeWholeFile(path, bytes)) {
        case SweepWriteResult::Written: return true;
        case SweepWriteResult::CannotOpen: ui::showMessage(this, QString::fromUtf8(sweep_messages::kCannotOpen), observer_); break;
        case SweepWriteResult::CannotWrite: ui::showMessage(this, QString::fromUtf8(sweep_messages::kCannotWrite), observer_); break;
    }
    return false;
}

// The ending of the chosen name decides the format, not the filter picked in the dialog. The whole
// picture is built in memory before writeFile is called, so a failed encoding or an unsuitable
// ending leaves an existing file as it was.
void GraphWindow::savePicture() {
    SaveFileRequest request;
    request.defaultName = "Graph.png";
    request.defaultExtension = "png";
    request.filters = {{"PNG *.png", "*.png"}, {"SVG *.svg", "*.svg"}};
    const std::optional<std::string> path = ui::askSaveFileName(this, request, observer_);
    if (!path) return;
    QByteArray bytes;
    if (endsWith(*path, ".svg")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // Size and view box are the canvas's logical size, so the model's pixel positions are
        // valid in the drawing unchanged.
        svg.setSize(canvas_->size());
        svg.setViewBox(QRect(QPoint(0, 0), canvas_->size()));
        svg.setTitle(windowTitle());
        QPainter painter(&svg);
        // An SVG has no background of its own, and paintGraph fills only the frame; this colours
        // the area behind the axes.
        painter.fillRect(QRect(QPoint(0, 0), canvas_->size()), palette().color(QPalette::Window));
        paintGraph(painter, model_, look_);
        paintCursor(painter, model_, look_);
        // Ending the painter makes the generator finish the document, so bytes is complete only
        // from here on.
        painter.end();
    } else if (endsWith(*path, ".png")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture().save(&buffer, "PNG")) {
            ui::showMessage(this, QString::fromUtf8(sweep_messages::kCannotWrite), observer_);
            return;
        }
    } else {
        ui::showMessage(this, QString::fromUtf8(kPictureNameMessage), observer_);
        return;
    }
    writeFile(*path, bytes.toStdString());
}

// Writes from the request and not from the look, so a curve hidden by its check box is not treated
// differently.
void GraphWindow::saveData() {
    SaveFileRequest request;
    request.defaultName = "Graph.csv";
    request.defaultExtension = "csv";
    request.filters = {{"CSV *.csv", "*.csv"}, {QV_TR("Все файлы *.*"), "*.*"}};
    const std::optional<std::string> path = ui::askSaveFileName(this, request, observer_);
    if (!path) return;
    writeFile(*path, graphCsv(model_.request()));
}

// The grid is part of the kept picture, so that has to be rebuilt; the menu reads the new state
// for its check mark when next opened.
void GraphWindow::toggleGrid() {
    look_.showGrid = !look_.showGrid;
    canvas_->invalidate();
}

}  // namespace qv::views
