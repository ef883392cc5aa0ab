// A cursor click on a graph of 10,000 points, as the window handles it: the
// cursor snapped to its point, the read-outs written, the plot repainted at
// once. The curves and axes come from the picture drawn when the window
// opened; only the cursor is drawn again. Target: at most 8 ms a click.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <cmath>

#include "views/graph_window.h"

namespace {

qv::GraphRequest tenThousandPoints(bool logarithmic) {
    qv::GraphRequest r;
    const int n = 10000;
    for (int i = 0; i < n; ++i) {
        const double x = logarithmic ? 1e3 * std::pow(1e3, i / (n - 1.0)) : 1e3 + i * 10.0;
        r.x.push_back(x);
        r.y1.push_back(std::sin(i * 0.01) * 100 + std::cos(i * 0.37) * 20);
        r.y2.push_back(std::atan(i * 0.001 - 5));
    }
    r.logarithmic = logarithmic;
    r.name1 = "Модуль Z";
    r.unit1 = "Ом";
    r.name2 = "Фаза";
    r.unit2 = "град";
    r.unitX = "Гц";
    return r;
}

void cursorClick(benchmark::State& state) {
    qv::views::GraphWindow window(tenThousandPoints(state.range(0) != 0));
    window.show();
    QApplication::processEvents();
    QWidget* canvas = window.canvas();
    canvas->repaint();  // the picture of the curves is drawn once, here
    const int width = window.plotRect().width();
    int step = 0;
    for (auto _ : state) {
        window.clickPlot(QPoint((step * 37) % width, 10));
        canvas->repaint();
        ++step;
    }
    benchmark::DoNotOptimize(window.findChild<QLineEdit*>("1401")->text());
}
BENCHMARK(cursorClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// For comparison: the first paint, curves and axes drawn from nothing.
void firstPaint(benchmark::State& state) {
    for (auto _ : state) {
        qv::views::GraphWindow window(tenThousandPoints(false));
        window.show();
        QApplication::processEvents();  // exposed and painted
        window.canvas()->repaint();
    }
}
BENCHMARK(firstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
