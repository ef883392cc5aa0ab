// The About box: icon at the top left, the version text and OK in a compact
// window with no empty band below them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "app/about_dialog.h"

using qv::app::AboutDialog;

TEST(AboutDialog, CompactWithIconAtTopLeftTextAndOk) {
    AboutDialog about;
    about.show();
    EXPECT_EQ(about.windowTitle().toStdString(), "About Quorvit");
    EXPECT_EQ(about.minimumSize(), about.maximumSize());

    QWidget* icon = about.findChild<QWidget*>("128");
    auto* ok = about.findChild<QPushButton*>("1");
    QLabel* text = nullptr;
    for (QLabel* label : about.findChildren<QLabel*>())
        if (label->text() == "Quorvit Version 7.3") text = label;
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(ok->text().toStdString(), "OK");
    EXPECT_TRUE(ok->isDefault());

    const QMargins margins = about.layout()->contentsMargins();
    EXPECT_EQ(icon->geometry().topLeft(), QPoint(margins.left(), margins.top()));
    EXPECT_LT(icon->geometry().right(), text->geometry().left());
    EXPECT_LT(text->geometry().right(), ok->geometry().left());

    // Below the lowest control there is only the layout's margin.
    int lowest = 0;
    for (QWidget* w : {icon, static_cast<QWidget*>(text), static_cast<QWidget*>(ok)})
        lowest = std::max(lowest, w->geometry().bottom());
    EXPECT_LE(about.height() - 1 - lowest, margins.bottom());

    ok->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}
