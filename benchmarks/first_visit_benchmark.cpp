// The first visit of each tab: from the click on the tab to the page painted,
// its state restored from a stored settings file (one earlier run that visited
// every tab). Prints one line a tab with the median over the runs, in ms: first
// as a click, the tab change and the events that follow it (the page built,
// laid out and painted once, and nothing left to paint after them: the figure
// the goal is judged by), then with a forced repaint of the whole window
// between the two, which paints the page a second time once the events have
// laid it out (an upper bound).

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/main_sheet.h"
#include "app/qt_page_host.h"
#include "ui/style_pixmaps.h"

namespace {

constexpr int kRuns = 7;

// Median and largest first-visit time of each tab, over kRuns runs after one
// that stores the state the others restore.
std::vector<std::vector<double>> firstVisits(qv::app::QtHostFactory& hosts, bool forceRepaint) {
    std::vector<std::vector<double>> times;
    for (int run = 0; run <= kRuns; ++run) {
        // Nothing drawn in an earlier run is found again (the fonts' glyphs
        // stay cached in the process, as they do after the first page).
        QPixmapCache::clear();
        qv::app::MainSheet sheet(hosts);
        sheet.show();
        QApplication::processEvents();
        times.resize(static_cast<size_t>(sheet.tabs()->count()));
        for (int tab = 1; tab < sheet.tabs()->count(); ++tab) {
            QElapsedTimer clock;
            clock.start();
            sheet.tabs()->setCurrentIndex(tab);
            if (forceRepaint) sheet.repaint();
            QApplication::processEvents();
            if (run > 0) times[static_cast<size_t>(tab)].push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        sheet.close();
    }
    for (std::vector<double>& t : times) std::sort(t.begin(), t.end());
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Varnex");
    QApplication::setApplicationName("Quorvit");
    // The style's pixmaps primed as the program does.
    qv::ui::primeStylePixmaps();
    qv::app::QtHostFactory hosts;
    const auto clicked = firstVisits(hosts, false);
    const auto repainted = firstVisits(hosts, true);
    for (size_t tab = 1; tab < repainted.size(); ++tab) {
        const std::vector<double>& c = clicked[tab];
        const std::vector<double>& r = repainted[tab];
        std::printf("tab %2zu: median %.1f ms, max %.1f ms; with a forced repaint: median %.1f ms, max %.1f ms\n",
                    tab + 1, c[c.size() / 2], c.back(), r[r.size() / 2], r.back());
    }
    return 0;
}
