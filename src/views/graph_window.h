#pragma once
// The modal graph window (dialog 210): two curves of a frequency sweep over a
// common axis, a cursor placed by clicking with the read-outs of the point it
// snapped to, and a check box per curve to hide it. There are no axes or
// grid; the read-outs are the only numbers shown.
//
// The window is laid out once, at a fixed size, from the dialog-unit
// positions of its controls converted with the window font, and scaled once
// when it opens. Control widgets are named by their ids (1400 plot frame,
// 1401 frequency, 1402 and 1404 values, 1405 and 1406 check boxes, 1407 and
// 1408 curve names).

#include <QDialog>
#include <QRect>

#include "core/page_host.h"
#include "views/graph_model.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QWidget;

namespace qv::views {

class GraphWindow : public QDialog {
    Q_OBJECT
public:
    // Copies the request; the caller may drop it as soon as this returns.
    explicit GraphWindow(const qv::GraphRequest& request, QWidget* parent = nullptr);

    // The plot rectangle in window client coordinates (the frame 1400 less 3
    // pixels on every side).
    QRect plotRect() const;
    const qv::GraphRequest& request() const { return model_.request(); }
    const GraphModel& model() const { return model_; }

    // A left click at this pixel offset from the plot's top-left corner.
    void clickPlot(QPoint fromPlotTopLeft);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readFields();
    void placeCursorAt(int px);
    void showReadouts();
    void paintPlot(QPainter& painter) const;

    PixelRect frame_;
    GraphModel model_;
    QWidget* frameWidget_ = nullptr;
    QLineEdit* frequencyEdit_ = nullptr;
    QLineEdit* value1Edit_ = nullptr;
    QLineEdit* value2Edit_ = nullptr;
    QCheckBox* show1Box_ = nullptr;
    QCheckBox* show2Box_ = nullptr;
    bool show1_ = true;
    bool show2_ = true;
    bool inside_ = false;  // the pointer is over the frame
};

}  // namespace qv::views
