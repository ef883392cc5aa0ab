// The graph window as a widget: read-outs, check boxes, keys, pointer shape,
// layout and what it paints. Pixel positions are worked out from plotRect()
// with the mapping of a point: column left + trunc(sx * (x - x0)), row
// bottom - trunc((v - min) * sy), bottom = top + height.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <functional>
#include <string>

#include "views/colour_contrast.h"
#include "views/graph_window.h"

using qv::GraphRequest;
using qv::views::GraphWindow;

namespace {

// The window's own colours: the curves', the text's and the plot's background.
struct Colours {
    QColor red, green, black, white;
};
Colours coloursOf(const GraphWindow& w) {
    return {w.look().curve1, w.look().curve2, w.look().foreground, w.look().background};
}

// Pixel counts below assume a plot without its grid lines.
void hideGrid(GraphWindow& w) {
    ASSERT_TRUE(w.look().showGrid);
    ASSERT_TRUE(w.contextCommand(qv::views::graph_commands::kGrid));
    ASSERT_FALSE(w.look().showGrid);
}

// Four points 100 Hz apart. Curve 1 rises through zero, curve 2 falls to zero.
GraphRequest sampleRequest() {
    GraphRequest r;
    r.x = {100, 200, 300, 400};
    r.y1 = {-1.5, -0.5, 0.5, 1.5};
    r.y2 = {3, 2, 1, 0};
    r.title = "Test sweep";
    r.name1 = "|Z|";
    r.name2 = "φ";
    return r;
}

std::string text(const GraphWindow& w, int id) {
    auto* e = w.findChild<QLineEdit*>(QString::number(id));
    return e ? e->text().toStdString() : "<missing " + std::to_string(id) + ">";
}

void clickBox(GraphWindow& w, int id) {
    auto* box = w.findChild<QCheckBox*>(QString::number(id));
    ASSERT_NE(box, nullptr);
    box->click();
}

QImage picture(GraphWindow& w) { return w.grab().toImage(); }

// Counts the pixels of a colour in a rectangle of the picture.
int count(const QImage& img, const QRect& area, const QColor& color) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) == color) ++n;
    return n;
}

// The inside of the frame (its 1-pixel border left out).
QRect frameInside(const GraphWindow& w) { return w.plotRect().adjusted(-2, -2, 2, 2); }

struct Readouts {
    const char* x;
    const char* v1;
    const char* v2;
};

void expectReadouts(const GraphWindow& w, const Readouts& r) {
    EXPECT_EQ(text(w, 1401), r.x);
    EXPECT_EQ(text(w, 1402), r.v1);
    EXPECT_EQ(text(w, 1404), r.v2);
}

}  // namespace

TEST(GraphWindow, CaptionNamesAndOpeningCursorAtTheMiddle) {
    GraphWindow w(sampleRequest());
    EXPECT_EQ(w.windowTitle().toStdString(), "Test sweep");
    EXPECT_EQ(w.findChild<QLabel*>("1407")->text().toStdString(), "|Z|");
    EXPECT_EQ(w.findChild<QLabel*>("1408")->text().toStdString(), "φ");
    // The middle of the plot aims at 250 Hz: the point to the right of it.
    expectReadouts(w, {"300", "0.5", "1"});
    for (int id : {1401, 1402, 1404}) EXPECT_TRUE(w.findChild<QLineEdit*>(QString::number(id))->isReadOnly());
    for (int id : {1405, 1406}) EXPECT_TRUE(w.findChild<QCheckBox*>(QString::number(id))->isChecked());

    GraphRequest untitled = sampleRequest();
    untitled.title.clear();
    GraphWindow u(untitled);
    EXPECT_EQ(u.windowTitle().toStdString(), "График");
}

TEST(GraphWindow, ClicksMoveTheCursorAndItsReadouts) {
    GraphWindow w(sampleRequest());
    const int width = w.plotRect().width();
    struct Case {
        QPoint offset;
        Readouts readouts;
    };
    const Case cases[] = {
        {{0, 0}, {"100", "-1.5", "3"}},
        {{1, 7}, {"200", "-0.5", "2"}},  // between points: the right-hand one
        {{width / 2, 0}, {"300", "0.5", "1"}},
        {{-50, 0}, {"100", "-1.5", "3"}},
        {{width + 50, 0}, {"400", "1.5", "0"}},
        {{width, 0}, {"400", "1.5", "0"}},
    };
    for (const Case& c : cases) {
        w.clickPlot(c.offset);
        expectReadouts(w, c.readouts);
    }

    // A real left button press at the same place as offset (1, 7).
    QPoint at = w.plotRect().topLeft() + QPoint(1, 7);
    QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    w.clickPlot({0, 0});
    QApplication::sendEvent(&w, &press);
    expectReadouts(w, {"200", "-0.5", "2"});
}

TEST(GraphWindow, PaintsCurvesMarkersCursorAndZeroLine) {
    GraphWindow w(sampleRequest());
    hideGrid(w);
    const auto [kRed, kGreen, kBlack, kWhite] = coloursOf(w);
    const QRect plot = w.plotRect();
    const int left = plot.left(), top = plot.top(), width = plot.width(), height = plot.height();
    const int bottom = top + height;
    QImage img = picture(w);

    // Point 0 of curve 1 is the minimum at the left edge: a red marker outline
    // around (left, bottom) with a white inside, the line leaving up-right.
    EXPECT_EQ(img.pixelColor(left - 2, bottom - 2), kRed);
    EXPECT_EQ(img.pixelColor(left + 1, bottom + 1), kRed);
    EXPECT_EQ(img.pixelColor(left - 1, bottom - 1), kWhite);
    EXPECT_EQ(img.pixelColor(left + 2, bottom + 1), kWhite);  // just outside the marker

    // Curve 1 changes sign: its zero line (row of 0 on a -1.5..1.5 scale) is
    // dashed red. Along its left third nothing else is drawn.
    const int zeroRow = bottom - static_cast<int>(1.5 * (height / 3.0));
    QRect zeroStretch(left + 4, zeroRow, width / 3 - 10, 1);
    int red = count(img, zeroStretch, kRed), white = count(img, zeroStretch, kWhite);
    EXPECT_GT(red, zeroStretch.width() / 2);
    EXPECT_GT(white, 0);
    EXPECT_EQ(red + white, zeroStretch.width());

    // Curve 2 only reaches 0 (its minimum): no zero line along the bottom.
    QRect bottomStretch(left + 10, bottom, width / 2 - 10, 1);
    EXPECT_EQ(count(img, bottomStretch, kWhite), bottomStretch.width());

    // The cursor sits on point 2: a black column, and red and green rows at
    // the values 0.5 and 1 of the two curves.
    const int cursorColumn = left + static_cast<int>(200 * (width / 300.0));
    const int row1 = bottom - static_cast<int>(2.0 * (height / 3.0));
    const int row2 = bottom - static_cast<int>(1.0 * (height / 3.0));
    EXPECT_EQ(img.pixelColor(cursorColumn, top + height / 4), kBlack);
    EXPECT_EQ(img.pixelColor(left + width / 6, row1), kRed);
    EXPECT_EQ(img.pixelColor(left + width / 6, row2), kGreen);

    // After a click on point 0 the cursor column is the left edge.
    w.clickPlot({0, 0});
    img = picture(w);
    EXPECT_EQ(img.pixelColor(left, top + height / 4), kBlack);
    EXPECT_EQ(img.pixelColor(cursorColumn, top + height / 4), kWhite);

    // The frame has a black border around a white inside (the plot's corners
    // hold markers, so look beside the left edge).
    QRect frame = plot.adjusted(-3, -3, 3, 3);
    EXPECT_EQ(img.pixelColor(frame.topLeft()), kBlack);
    EXPECT_EQ(img.pixelColor(frame.bottomRight()), kBlack);
    EXPECT_EQ(img.pixelColor(frame.left() + 1, top + height / 4), kWhite);
}

TEST(GraphWindow, CheckBoxesHideCurvesButReadoutsFollowClicks) {
    GraphWindow w(sampleRequest());
    hideGrid(w);
    const auto [kRed, kGreen, kBlack, kWhite] = coloursOf(w);
    const QRect inside = frameInside(w);

    clickBox(w, 1405);
    QImage img = picture(w);
    EXPECT_EQ(count(img, inside, kRed), 0);
    EXPECT_GT(count(img, inside, kGreen), 0);
    EXPECT_GT(count(img, inside, kBlack), 0);  // the cursor stays while a curve is shown

    clickBox(w, 1406);
    img = picture(w);
    EXPECT_EQ(count(img, inside, kWhite), inside.width() * inside.height());

    w.clickPlot({0, 0});
    expectReadouts(w, {"100", "-1.5", "3"});
    img = picture(w);
    EXPECT_EQ(count(img, inside, kWhite), inside.width() * inside.height());

    clickBox(w, 1405);
    img = picture(w);
    EXPECT_GT(count(img, inside, kRed), 0);
    EXPECT_EQ(count(img, inside, kGreen), 0);
}

TEST(GraphWindow, FewerThanTwoPointsShowAnEmptyPlot) {
    GraphRequest one = sampleRequest();
    one.x = {100};
    one.y1 = {1};
    one.y2 = {2};
    GraphWindow w(one);
    const QColor kWhite = w.look().background;
    w.clickPlot({5, 5});
    expectReadouts(w, {"", "", ""});
    const QRect inside = frameInside(w);
    EXPECT_EQ(count(picture(w), inside, kWhite), inside.width() * inside.height());
}

TEST(GraphWindow, NonFiniteValuesAreReadOutAndLeftUndrawn) {
    GraphRequest r = sampleRequest();
    r.y1 = {-1.5, std::nan(""), 0.5, 1.5};
    GraphWindow w(r);
    w.clickPlot({1, 0});
    expectReadouts(w, {"200", "nan", "2"});
    EXPECT_GT(count(picture(w), frameInside(w), w.look().curve1), 0);  // the other points are still drawn
}

TEST(GraphWindow, EnterAndEscapeClose) {
    struct Case {
        int key;
        int result;
    };
    const Case cases[] = {
        {Qt::Key_Return, QDialog::Accepted},
        {Qt::Key_Enter, QDialog::Accepted},
        {Qt::Key_Escape, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        GraphWindow w(sampleRequest());
        w.setResult(-1);
        w.show();
        QKeyEvent key(QEvent::KeyPress, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::sendEvent(&w, &key);
        EXPECT_FALSE(w.isVisible()) << c.key;
        EXPECT_EQ(w.result(), c.result) << c.key;
    }
}

TEST(GraphWindow, PointerIsCrossHairOverTheFrameOnly) {
    GraphWindow w(sampleRequest());
    const QRect frame = w.plotRect().adjusted(-3, -3, 3, 3);
    struct Case {
        QPoint at;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {frame.center(), Qt::CrossCursor},
        {frame.topLeft(), Qt::CrossCursor},
        {frame.topLeft() - QPoint(1, 1), Qt::ArrowCursor},
        {QPoint(frame.center().x(), frame.bottom() + 8), Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        QMouseEvent move(QEvent::MouseMove, c.at, w.mapToGlobal(c.at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        EXPECT_EQ(w.cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
}

TEST(GraphWindow, OpensWithThePlotOfTheDialogUnitFrameAndTheReadoutsBelow) {
    GraphWindow w(sampleRequest());
    w.show();
    QFontMetrics fm(w.font());
    const int charWidth =
        (fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") + 26) / 52;
    const int charHeight = fm.height();
    auto ux = [&](int units) { return (units * charWidth + 2) / 4; };
    auto uy = [&](int units) { return (units * charHeight + 4) / 8; };

    // The plot is as large as the frame 1400 (410 x 135 units) less 3 pixels a
    // side, so that a click at a pixel reads out what it always has.
    EXPECT_EQ(w.plotRect().size(), QSize(ux(410) - 6, uy(135) - 6));
    QWidget* canvas = w.canvas();
    EXPECT_TRUE(canvas->geometry().contains(w.plotRect()));

    // The row below the plot: controls left to right, none overlapping the
    // next, all inside the window.
    const int order[] = {1401, 1405, 1407, 1402, 1406, 1408, 1404};
    int previousRight = -1;
    for (int id : order) {
        QWidget* c = w.findChild<QWidget*>(QString::number(id));
        ASSERT_NE(c, nullptr) << id;
        QRect g = c->geometry();
        EXPECT_GT(g.left(), previousRight) << id;
        EXPECT_GT(g.top(), w.plotRect().bottom()) << id;
        EXPECT_TRUE(w.rect().contains(g)) << id;
        previousRight = g.right();
    }
    EXPECT_NE(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(GraphWindow, ResizingScalesThePlotAndKeepsTheCursorOnItsPoint) {
    GraphWindow w(sampleRequest());
    w.show();
    w.clickPlot({1, 0});  // point 1
    const QRect before = w.plotRect();
    w.resize(w.size() + QSize(300, 200));
    QApplication::processEvents();
    const QRect after = w.plotRect();
    EXPECT_EQ(after.width(), before.width() + 300);
    EXPECT_EQ(after.height(), before.height() + 200);
    expectReadouts(w, {"200", "-0.5", "2"});
    ASSERT_TRUE(w.model().cursor());
    EXPECT_EQ(w.model().cursor()->column, w.model().column(1));
    // A click reads out by the new width: the last third lands on point 3.
    w.clickPlot({after.width() * 5 / 6, 0});
    expectReadouts(w, {"400", "1.5", "0"});
}

TEST(GraphWindow, KeysMoveTheCursorPointByPoint) {
    GraphWindow w(sampleRequest());  // opens on point 2
    struct Case {
        int key;
        const char* x;
    };
    const Case cases[] = {
        {Qt::Key_Left, "200"}, {Qt::Key_Left, "100"}, {Qt::Key_Left, "100"}, {Qt::Key_End, "400"},
        {Qt::Key_Right, "400"}, {Qt::Key_Home, "100"}, {Qt::Key_Right, "200"},
    };
    // Sent to the window and to a read-out that has the focus alike.
    for (QWidget* target : {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.findChild<QLineEdit*>("1402"))}) {
        w.clickPlot({w.plotRect().width() / 2, 0});
        for (const Case& c : cases) {
            QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
            QApplication::sendEvent(target, &key);
            EXPECT_EQ(text(w, 1401), c.x) << c.key;
        }
    }
}

TEST(GraphWindow, ReadoutsShowTheirUnitsAndTheAxesTheirTitles) {
    GraphRequest r = sampleRequest();
    r.unitX = "кГц";
    r.unit1 = "Ом";
    r.unit2 = "";
    GraphWindow w(r);
    QStringList labels;
    for (QLabel* l : w.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains("F="));
    EXPECT_TRUE(labels.contains("кГц"));
    EXPECT_TRUE(labels.contains("Ом"));
    for (int id : {1401, 1402, 1404}) {
        auto* e = w.findChild<QLineEdit*>(QString::number(id));
        EXPECT_NE(e->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base))
            << "read-only look of " << id;
    }
}

TEST(GraphWindow, CurveColoursReadOnTheWindowAndThePlot) {
    GraphWindow w(sampleRequest());
    for (const QColor& curve : {w.look().curve1, w.look().curve2}) {
        EXPECT_GE(qv::views::contrastRatio(curve, w.look().background), 3.0);
        EXPECT_GE(qv::views::contrastRatio(curve, w.palette().color(QPalette::Window)), 3.0);
    }
    EXPECT_EQ(w.look().curve1.hsvHue(), 0);
    EXPECT_EQ(w.look().curve2.hsvHue(), 120);

    // A dark desktop: the plot takes its colours, the curves turn light.
    QPalette dark = w.palette();
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    w.setPalette(dark);
    EXPECT_EQ(w.look().background, QColor(30, 30, 30));
    EXPECT_EQ(w.look().foreground, QColor(230, 230, 230));
    for (const QColor& curve : {w.look().curve1, w.look().curve2}) {
        EXPECT_GE(qv::views::contrastRatio(curve, QColor(30, 30, 30)), 3.0);
        EXPECT_GE(qv::views::contrastRatio(curve, QColor(45, 45, 45)), 3.0);
    }
    EXPECT_EQ(w.findChild<QLabel*>("1407")->palette().color(QPalette::WindowText), w.look().curve1);
}

TEST(GraphWindow, GridCommandTogglesTheGridLines) {
    GraphWindow w(sampleRequest());
    const QColor grid = w.look().grid;
    const QRect inside = frameInside(w);
    EXPECT_GT(count(picture(w), inside, grid), 0);
    w.contextCommand(qv::views::graph_commands::kGrid);
    EXPECT_EQ(count(picture(w), inside, grid), 0);
    w.contextCommand(qv::views::graph_commands::kGrid);
    EXPECT_GT(count(picture(w), inside, grid), 0);
    EXPECT_FALSE(w.contextCommand(112));  // not a command of this menu
}

TEST(GraphWindow, NamesInTheirCurveColoursWithTheirBoxesBeside) {
    struct Case {
        const char* name1;
        const char* name2;
    };
    // Short names, and names longer than the room beside their value.
    const Case cases[] = {
        {"|Z|", "φ"},
        {"Модуль Z", "Отношение Uc/U0"},
        {"A name far too long for its place in the row", "Another name far too long for its place"},
    };
    for (const Case& c : cases) {
        GraphRequest r = sampleRequest();
        r.name1 = c.name1;
        r.name2 = c.name2;
        GraphWindow w(r);
        struct Pair {
            int box, name;
            QColor color;
        };
        for (const Pair& p : {Pair{1405, 1407, w.look().curve1}, Pair{1406, 1408, w.look().curve2}}) {
            auto* box = w.findChild<QCheckBox*>(QString::number(p.box));
            auto* name = w.findChild<QLabel*>(QString::number(p.name));
            ASSERT_NE(box, nullptr);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->palette().color(QPalette::WindowText), p.color) << c.name1;

            // The text as drawn: strongly coloured pixels of the curve's hue
            // (its edges are blended with the background), none of black.
            QImage img = name->grab().toImage();
            int colored = 0, dark = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    QColor px = img.pixelColor(x, y);
                    if (px.hsvSaturation() > 128 && px.hsvHue() == p.color.hsvHue()) ++colored;
                    if (px.red() < 60 && px.green() < 60 && px.blue() < 60) ++dark;
                }
            EXPECT_GT(colored, 0) << name->text().toStdString();
            EXPECT_EQ(dark, 0) << name->text().toStdString();

            // The box ends just before the text begins, level with it, and
            // stays in the window, clear of the frequency read-out.
            const QRect g = name->geometry();
            const int gap = g.left() - box->geometry().right();
            EXPECT_GE(gap, 1) << name->text().toStdString();
            EXPECT_LE(gap, name->fontMetrics().averageCharWidth() + 1) << name->text().toStdString();
            EXPECT_NEAR(box->geometry().center().y(), g.center().y(), 2);
            EXPECT_GE(box->width(), box->sizeHint().width());
            EXPECT_GT(box->geometry().left(), w.findChild<QLineEdit*>("1401")->geometry().right());
        }
    }
}

TEST(GraphWindow, LinesScaleWithTheDevicePixelRatio) {
    GraphWindow w(sampleRequest());
    const QColor kBlack = w.look().foreground;
    const QRect plot = w.plotRect();
    // The cursor stands on point 2; measure its column where no curve runs.
    const int column = plot.left() + static_cast<int>(200 * (plot.width() / 300.0));
    const int row = plot.top() + plot.height() / 4;
    for (int ratio : {1, 2, 3}) {
        QImage img(w.size() * ratio, QImage::Format_ARGB32);
        img.setDevicePixelRatio(ratio);
        img.fill(Qt::white);
        w.render(&img);
        int black = 0;
        for (int x = (column - 2) * ratio; x < (column + 3) * ratio; ++x)
            if (img.pixelColor(x, row * ratio) == kBlack) ++black;
        EXPECT_EQ(black, ratio) << "ratio " << ratio;
    }
}
