// Tooltip tables: every table applies to its page without a problem (each id
// names a control of the page), and on a page with a table every button,
// radio, check box and selector has a tooltip.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>

#include "app/page_table.h"
#include "support/fake_page_host.h"
#include "ui/tooltips.h"

TEST(PageTooltips, TablesNameTheirPagesControlsAndCoverTheButtonsAndSelectors) {
    qv::testing::FakeHostFactory hosts;
    int tables = 0;
    for (const qv::app::PageEntry& entry : qv::app::pageTable()) {
        SCOPED_TRACE(entry.caption.toStdString());
        if (!QFile::exists(QString(":/help/tooltips/%1.txt").arg(entry.dialogResource))) continue;
        ++tables;
        std::unique_ptr<qv::ui::PropertyPage> page(entry.create(hosts));
        EXPECT_EQ(qv::ui::applyTooltips(*page, entry.dialogResource).join("; ").toStdString(), "");
        for (QWidget* control : page->findChildren<QWidget*>()) {
            bool numbered = false;
            control->objectName().toInt(&numbered);
            if (!numbered || !control->isVisibleTo(page.get())) continue;
            if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QComboBox*>(control)) continue;
            EXPECT_FALSE(control->toolTip().isEmpty()) << "control " << control->objectName().toStdString();
        }
    }
    EXPECT_GE(tables, 1);
}
