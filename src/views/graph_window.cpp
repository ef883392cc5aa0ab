#include "views/graph_window.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <functional>

#include "core/help_context.h"
#include "ui/dialog_units.h"
#include "ui/help.h"

namespace qv::views {

namespace {

// Dialog units of the window font: a horizontal unit is a quarter of the
// average character width, a vertical unit an eighth of the font height.
// Conversions round to the nearest pixel.
using qv::ui::DialogUnits;

// Layout of dialog 210 in dialog units.
constexpr int kFrameX = 5, kFrameY = 5, kFrameW = 410, kFrameH = 135;
constexpr int kRowY = 145, kRowH = 12;
constexpr int kClientW = 432, kBottomMargin = 5;

PixelRect frameFor(const QFont& font) {
    DialogUnits du(font);
    QRect r = du.rect(kFrameX, kFrameY, kFrameW, kFrameH);
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The plot frame 1400: paints through the window and lets mouse events pass
// to it, so that clicks and moves over the frame reach the window's handlers.
class PlotFrame : public QWidget {
public:
    PlotFrame(std::function<void(QPainter&)> paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.translate(-pos());  // the window paints in its client coordinates
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// Lines are one pixel wide at 96 dots per inch and grow with the screen's
// logical resolution; the painter's device pixel ratio scales them further,
// so a 200 % screen draws them two device pixels wide.
int lineWidthFor(int logicalDpi) { return std::max(1, (logicalDpi + 48) / 96); }

QPen pen(const QColor& color, int width, Qt::PenStyle style = Qt::SolidLine) {
    QPen p(color);
    p.setWidth(width);
    p.setCapStyle(Qt::FlatCap);  // the end point of a line is not drawn
    if (style == Qt::DashLine) p.setDashPattern({18, 6});
    return p;
}

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

QRect toQRect(const PixelRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// A curve's name is right-aligned in its place (beside its value) and drawn
// in the curve's colour; the check box that shows the curve moves from the
// left end of that place to just before the text, and the name's label
// shrinks to the rest, so that box and name read as one.
void placeBesideName(QCheckBox* box, QLabel* name, const QColor& color) {
    QPalette palette = name->palette();
    palette.setColor(QPalette::WindowText, color);
    name->setPalette(palette);

    const QRect area = box->geometry().united(name->geometry());
    const int boxWidth = std::max(box->geometry().width(), box->sizeHint().width());
    const int gap = std::max(2, name->fontMetrics().averageCharWidth() / 2);
    const int textWidth = name->fontMetrics().horizontalAdvance(name->text()) + 2 * name->margin() + gap;
    const int nameLeft = std::clamp(area.right() + 1 - textWidth, area.left() + boxWidth, area.right());
    box->setGeometry(nameLeft - boxWidth, area.top(), boxWidth, area.height());
    name->setGeometry(nameLeft, area.top(), area.right() + 1 - nameLeft, area.height());
}

}  // namespace

GraphWindow::GraphWindow(const qv::GraphRequest& request, QWidget* parent)
    : QDialog(parent), frame_(frameFor(font())), model_(request, GraphModel::plotInFrame(frame_)) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(request.title.empty() ? QStringLiteral("График") : QString::fromStdString(request.title));
    setMouseTracking(true);
    ui::setHelpContext(this, helpContextOf(210));

    DialogUnits du(font());
    frameWidget_ = new PlotFrame([this](QPainter& p) { paintPlot(p); }, this);
    frameWidget_->setObjectName(QStringLiteral("1400"));
    frameWidget_->setGeometry(toQRect(frame_));

    auto edit = [this](int id) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::number(id));
        e->setReadOnly(true);
        return e;
    };
    auto label = [this](const QString& text, Qt::Alignment align, int id = 0) {
        auto* l = new QLabel(text, this);
        if (id) l->setObjectName(QString::number(id));
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    auto checkBox = [this](int id) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QString::number(id));
        c->setChecked(true);
        return c;
    };

    QLabel* fLabel = label(QStringLiteral("F="), Qt::AlignRight);
    frequencyEdit_ = edit(1401);
    show1Box_ = checkBox(1405);
    QLabel* name1 = label(QString::fromStdString(request.name1), Qt::AlignRight, 1407);
    QLabel* equals1 = label(QStringLiteral("="), Qt::AlignHCenter);
    value1Edit_ = edit(1402);
    show2Box_ = checkBox(1406);
    QLabel* name2 = label(QString::fromStdString(request.name2), Qt::AlignRight, 1408);
    QLabel* equals2 = label(QStringLiteral("="), Qt::AlignHCenter);
    value2Edit_ = edit(1404);

    // The row of read-outs: x and width in dialog units. The row is as tall
    // as the dialog unit height, or as an edit needs with this font and style.
    const int rowTop = du.y(kRowY);
    const int rowHeight = std::max(du.y(kRowH), frequencyEdit_->sizeHint().height());
    struct Place {
        QWidget* widget;
        int x, w;
    };
    const Place row[] = {
        {fLabel, 5, 18},   {frequencyEdit_, 25, 65}, {show1Box_, 95, 10},  {name1, 105, 88},
        {equals1, 195, 8}, {value1Edit_, 205, 52},   {show2Box_, 260, 10}, {name2, 270, 93},
        {equals2, 365, 8}, {value2Edit_, 375, 52},
    };
    for (const Place& p : row) p.widget->setGeometry(du.x(p.x), rowTop, du.x(p.w), rowHeight);
    // Each name in its curve's colour, its check box just left of the text.
    placeBesideName(show1Box_, name1, kRed);
    placeBesideName(show2Box_, name2, kGreen);
    setFixedSize(du.x(kClientW), rowTop + rowHeight + du.y(kBottomMargin));

    connect(show1Box_, &QCheckBox::toggled, this, [this] {
        readFields();
        frameWidget_->update();
    });
    connect(show2Box_, &QCheckBox::toggled, this, [this] {
        readFields();
        frameWidget_->update();
    });

    // Opening: the cursor starts at the middle of the plot.
    if (model_.scaled()) {
        PixelPoint middle = model_.openingClick();
        placeCursorAt(middle.x);
    }
}

QRect GraphWindow::plotRect() const { return toQRect(model_.plot()); }

void GraphWindow::clickPlot(QPoint fromPlotTopLeft) {
    long long px = static_cast<long long>(model_.plot().left) + fromPlotTopLeft.x();
    placeCursorAt(static_cast<int>(std::clamp<long long>(px, INT_MIN, INT_MAX)));
}

void GraphWindow::readFields() {
    show1_ = show1Box_->isChecked();
    show2_ = show2Box_->isChecked();
}

void GraphWindow::placeCursorAt(int px) {
    if (!model_.scaled()) return;
    readFields();
    model_.placeCursor(px);
    showReadouts();
    update();
    frameWidget_->update();
}

void GraphWindow::showReadouts() {
    const std::optional<GraphCursor>& c = model_.cursor();
    if (!c) return;
    frequencyEdit_->setText(QString::fromStdString(c->frequencyText));
    value1Edit_->setText(QString::fromStdString(c->value1Text));
    value2Edit_->setText(QString::fromStdString(c->value2Text));
}

void GraphWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        placeCursorAt(event->position().toPoint().x());
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void GraphWindow::mouseMoveEvent(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    // Edges included: the column and row just past the frame count as well.
    inside_ = p.x() >= frame_.left && p.x() <= frame_.right && p.y() >= frame_.top && p.y() <= frame_.bottom;
    setCursor(inside_ ? Qt::CrossCursor : Qt::ArrowCursor);
    QDialog::mouseMoveEvent(event);
}

void GraphWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);  // Esc closes
}

void GraphWindow::paintPlot(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(toQRect(frame_), kWhite);

    const PixelRect& plot = model_.plot();
    const int width = lineWidthFor(logicalDpiY());
    const QPen blackPen = pen(kBlack, width);
    const QPen redPen = pen(kRed, width), redDashed = pen(kRed, width, Qt::DashLine);
    const QPen greenPen = pen(kGreen, width), greenDashed = pen(kGreen, width, Qt::DashLine);

    auto horizontal = [&painter, &plot](int y, int right) {
        painter.drawLine(plot.left, y, right, y);
    };

    const std::optional<GraphCursor>& cursor = model_.cursor();
    if (cursor && (show1_ || show2_)) {
        if (cursor->column) {
            painter.setPen(blackPen);
            painter.drawLine(*cursor->column, plot.top, *cursor->column, plot.bottom);
        }
        if (show1_ && cursor->row1) {
            painter.setPen(redPen);
            horizontal(*cursor->row1, plot.right);
        }
        if (show2_ && cursor->row2) {
            painter.setPen(greenPen);
            horizontal(*cursor->row2, plot.right);
        }
    }

    if (model_.scaled()) {
        painter.setBrush(kWhite);
        for (int curve : {1, 2}) {
            if (!(curve == 1 ? show1_ : show2_)) continue;
            if (std::optional<int> zero = model_.zeroRow(curve)) {
                painter.setPen(curve == 1 ? redDashed : greenDashed);
                horizontal(*zero, plot.left + plot.width());
            }
            painter.setPen(curve == 1 ? redPen : greenPen);
            PixelPoint previous;
            for (const CurveStep& step : model_.curveSteps(curve)) {
                if (step.lineFromPrevious) painter.drawLine(previous.x, previous.y, step.at.x, step.at.y);
                // A stroked rectangle covers one pixel more than its size:
                // shrink it so that the right and bottom edges stay exclusive.
                QRect marker = toQRect(GraphModel::markerRect(step.at)).adjusted(0, 0, -1, -1);
                painter.drawRect(marker);
                previous = step.at;
            }
        }
    }

    // The frame's own black border, over everything inside it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(blackPen);
    painter.drawRect(toQRect(frame_).adjusted(0, 0, -1, -1));
}

}  // namespace qv::views
