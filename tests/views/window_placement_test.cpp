// Where a list window opens beside the main window.

#include "views/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, BesideTheMainWindowOnTheSideWithRoom) {
    const QRect screen(0, 0, 1920, 1080);
    struct Case {
        const char* what;
        QRect main;
        QSize size;
        QPoint expected;
    };
    const Case cases[] = {
        {"right", QRect(100, 100, 800, 600), QSize(400, 300), QPoint(900, 100)},
        {"left", QRect(1000, 100, 800, 600), QSize(400, 300), QPoint(600, 100)},
        {"below", QRect(500, 50, 1000, 600), QSize(600, 300), QPoint(500, 650)},
        {"above", QRect(500, 500, 1000, 580), QSize(600, 300), QPoint(500, 200)},
        {"kept on screen", QRect(100, 900, 800, 150), QSize(400, 300), QPoint(900, 780)},
        {"nowhere whole", QRect(200, 200, 1500, 700), QSize(700, 400), QPoint(1220, 200)},
    };
    for (const Case& c : cases) {
        const QPoint at = qv::views::placeBeside(c.main, c.size, screen);
        EXPECT_EQ(at, c.expected) << c.what;
        const QRect placed(at, c.size);
        if (std::string(c.what) != "nowhere whole") EXPECT_FALSE(placed.intersects(c.main)) << c.what;
        EXPECT_TRUE(screen.contains(placed)) << c.what;
    }
}

}  // namespace

// Two list windows that belong together: a row where it fits, a column on a
// side where only that fits (a large scale on a 4K screen), the row over the
// main window's edge only where neither fits; never the second one over the
// first.
TEST(WindowPlacement, APairStandsAsARowOrAColumnBesideTheMainWindow) {
    struct Case {
        const char* what;
        QRect screen;
        QRect main;
        QSize size;
        QPoint first;
        QPoint second;
    };
    const Case cases[] = {
        {"row to the right", QRect(0, 0, 1920, 1080), QRect(100, 100, 800, 600), QSize(400, 300), QPoint(900, 100),
         QPoint(1300, 100)},
        {"row above", QRect(0, 0, 1920, 1200), QRect(401, 402, 1117, 571), QSize(333, 358), QPoint(401, 44),
         QPoint(734, 44)},
        {"column to the right", QRect(0, 0, 3840, 2160), QRect(802, 684, 2234, 1142), QSize(666, 716),
         QPoint(3036, 684), QPoint(3036, 1400)},
        {"column kept on the screen", QRect(0, 0, 3840, 1600), QRect(802, 300, 2234, 1000), QSize(666, 716),
         QPoint(3036, 168), QPoint(3036, 884)},
        {"neither fits", QRect(0, 0, 1920, 1080), QRect(200, 200, 1500, 700), QSize(700, 600), QPoint(520, 200),
         QPoint(1220, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [first, second] = qv::views::placePairBeside(c.main, c.size, c.screen);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        const QRect one(first, c.size), two(second, c.size);
        EXPECT_FALSE(one.intersects(two));
        EXPECT_TRUE(c.screen.contains(one));
        EXPECT_TRUE(c.screen.contains(two));
        if (std::string(c.what) != "neither fits") {
            EXPECT_FALSE(one.intersects(c.main));
            EXPECT_FALSE(two.intersects(c.main));
        }
    }
}
