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
