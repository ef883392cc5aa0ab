// The first visit of each tab: from the click on the tab to the page painted,
// its state restored from a stored settings file (one earlier run that visited
// every tab). Prints one line a tab with the median over the runs, in ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/main_sheet.h"
#include "app/qt_page_host.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Varnex");
    QApplication::setApplicationName("Quorvit");
    qv::app::QtHostFactory hosts;
    constexpr int kRuns = 7;
    std::vector<std::vector<double>> times;
    for (int run = 0; run <= kRuns; ++run) {
        qv::app::MainSheet sheet(hosts);
        sheet.show();
        QApplication::processEvents();
        times.resize(static_cast<size_t>(sheet.tabs()->count()));
        for (int tab = 1; tab < sheet.tabs()->count(); ++tab) {
            QElapsedTimer clock;
            clock.start();
            sheet.tabs()->setCurrentIndex(tab);
            sheet.repaint();
            QApplication::processEvents();
            // The first run stores the state the others restore; it is not counted.
            if (run > 0) times[static_cast<size_t>(tab)].push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        sheet.close();
    }
    for (size_t tab = 1; tab < times.size(); ++tab) {
        std::vector<double>& t = times[tab];
        std::sort(t.begin(), t.end());
        std::printf("tab %2zu: median %.1f ms, max %.1f ms\n", tab + 1, t[t.size() / 2], t.back());
    }
    return 0;
}
