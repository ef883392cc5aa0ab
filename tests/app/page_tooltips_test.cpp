// Tooltips: every tab has a table whose ids are all controls of its page, and
// every control a user can operate (edit, button, radio, check box, selector,
// list, tab bar) on every page has a tooltip. A catalogued field shows its quantity
// and unit first, in step with its unit selector, and the table's text after.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

#include <set>

#include "app/page_table.h"
#include "core/tooltip_table.h"
#include "resistors/res_ids.h"
#include "support/fake_page_host.h"
#include "ui/tooltips.h"

namespace {

bool operable(const QWidget* control) {
    // A selector's own list and line edit belong to the selector.
    if (qobject_cast<const QComboBox*>(control->parentWidget())) return false;
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
           qobject_cast<const QTextEdit*>(control) || qobject_cast<const QAbstractItemView*>(control) ||
           qobject_cast<const QTabBar*>(control);
}

const qv::app::PageEntry& entryOf(const char* caption) {
    for (const qv::app::PageEntry& entry : qv::app::pageTable())
        if (entry.caption == caption) return entry;
    throw std::runtime_error("no tab");
}

}  // namespace

TEST(PageTooltips, EveryTabHasATableNamingOnlyItsOwnControls) {
    qv::testing::FakeHostFactory hosts;
    for (const qv::app::PageEntry& entry : qv::app::pageTable()) {
        SCOPED_TRACE(entry.caption.toStdString());
        EXPECT_TRUE(QFile::exists(QString(":/help/tooltips/%1.txt").arg(entry.dialogResource)));
        std::unique_ptr<qv::ui::PropertyPage> page(entry.create(hosts));
        EXPECT_EQ(qv::ui::applyTooltips(*page, entry.dialogResource).join("; ").toStdString(), "");
        // One line per control: a second line for an id would silently win.
        QFile file(QString(":/help/tooltips/%1.txt").arg(entry.dialogResource));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::set<int> ids;
        for (const qv::TooltipEntry& line : qv::parseTooltipTable(file.readAll().toStdString()).entries)
            EXPECT_TRUE(ids.insert(line.id).second) << "id " << line.id << " twice";
    }
}

TEST(PageTooltips, EveryControlAUserCanOperateHasOne) {
    qv::testing::FakeHostFactory hosts;
    for (const qv::app::PageEntry& entry : qv::app::pageTable()) {
        SCOPED_TRACE(entry.caption.toStdString());
        std::unique_ptr<qv::ui::PropertyPage> page(entry.create(hosts));
        int checked = 0;
        // Hidden controls too: other modes show them.
        for (QWidget* control : page->findChildren<QWidget*>()) {
            bool numbered = false;
            control->objectName().toInt(&numbered);
            if (!numbered || !operable(control)) continue;
            ++checked;
            EXPECT_FALSE(control->toolTip().trimmed().isEmpty())
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        }
        EXPECT_GT(checked, 0) << "the page's controls are named by their ids";
    }
}

TEST(PageTooltips, ACataloguedFieldShowsQuantityAndUnitFirstThenTheTableText) {
    qv::testing::FakeHostFactory hosts;
    std::unique_ptr<qv::ui::PropertyPage> page(entryOf("Res").create(hosts));
    auto* field = page->findChild<QLineEdit*>(QString::number(qv::resistors::res_ids::kNoiseR));
    auto* unit = page->findChild<QComboBox*>(QString::number(qv::resistors::res_ids::kNoiseRUnit));
    ASSERT_TRUE(field && unit);
    const QString tableText = QString::fromUtf8("Сопротивление шумящего резистора; единица выбирается списком справа");
    EXPECT_EQ(field->toolTip(), QString::fromUtf8("Сопротивление, Ом\n") + tableText);
    unit->setCurrentIndex(2);
    emit unit->activated(2);
    EXPECT_EQ(field->toolTip(), QString::fromUtf8("Сопротивление, кОм\n") + tableText);

    // Without a table entry the catalogue's line stands alone.
    auto* r1 = page->findChild<QLineEdit*>(QString::number(qv::resistors::res_ids::kSerParR1));
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->toolTip(), QString::fromUtf8("Сопротивление, Ом"));
}
