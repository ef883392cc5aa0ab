#pragma once
// The modal graph window (dialog 210): two curves of a frequency sweep over a
// common axis, with a frequency axis under the plot and a value axis per
// curve beside it, a light grid, a cursor placed by clicking or with the
// arrow, Home and End keys, the read-outs of the point it stands on with
// their units, and a check box per curve to hide it. Its context menu copies
// the picture, saves it as PNG or SVG, saves the points as CSV and hides or
// shows the grid.
//
// At its opening size the plot rectangle is as large as the frame 1400 of the
// dialog-unit layout less 3 pixels a side; the window can be resized and
// maximised, and the plot follows. Control widgets are named by their ids
// (1401 frequency, 1402 and 1404 values, 1405 and 1406 check boxes, 1407 and
// 1408 curve names).

#include <QDialog>
#include <QRect>

#include "core/page_host.h"
#include "views/graph_model.h"
#include "views/graph_painter.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qv::ui {
class AutomationObserver;
}

namespace qv::views {

namespace graph_commands {
inline constexpr int kCopyPicture = 32810;
inline constexpr int kSavePicture = 32811;
inline constexpr int kSaveData = 32812;
inline constexpr int kGrid = 32813;
}  // namespace graph_commands

class GraphCanvas;

class GraphWindow : public QDialog {
    Q_OBJECT
public:
    // Copies the request; the caller may drop it as soon as this returns.
    // observer: told of the window's menus, messages and file dialogs.
    explicit GraphWindow(const qv::GraphRequest& request, QWidget* parent = nullptr,
                         ui::AutomationObserver* observer = nullptr);

    // The plot rectangle in window client coordinates.
    QRect plotRect() const;
    // The frame around the plot and the axes: the picture that is copied and saved.
    QWidget* canvas() const;
    const qv::GraphRequest& request() const { return model_.request(); }
    const GraphModel& model() const { return model_; }
    const GraphLook& look() const { return look_; }

    // A left click at this pixel offset from the plot's top-left corner.
    void clickPlot(QPoint fromPlotTopLeft);
    // A command of the context menu; false for an id it does not have.
    bool contextCommand(int command);
    // The context menu's commands in order, with their captions.
    static const std::vector<std::pair<int, const char*>>& contextCommands();

    // The picture of the plot with its axes and cursor, as copied.
    QImage picture() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class GraphCanvas;
    ui::AutomationObserver* observer_;
    void readFields();
    void placeCursorAt(int canvasX);
    void moveCursorTo(int index);
    // Handles Left, Right, Home and End; false for any other key.
    bool cursorKey(int key);
    void showReadouts();
    void updateLook();
    // The canvas got a new size: the plot follows.
    void layoutPlot(QSize canvasSize);
    void copyPicture();
    void savePicture();
    void saveData();
    void toggleGrid();
    // Writes bytes through the safe writer; false after the message.
    bool writeFile(const std::string& path, const std::string& bytes);

    GraphModel model_;
    GraphLook look_;
    QSize defaultPlot_;
    GraphCanvas* canvas_ = nullptr;
    QLineEdit* frequencyEdit_ = nullptr;
    QLineEdit* value1Edit_ = nullptr;
    QLineEdit* value2Edit_ = nullptr;
    QCheckBox* show1Box_ = nullptr;
    QCheckBox* show2Box_ = nullptr;
    QLabel* name1_ = nullptr;
    QLabel* name2_ = nullptr;
    bool inside_ = false;  // the pointer is over the frame
};

}  // namespace qv::views
