/*
 * Reads a page's tooltip table, sets each text on the control whose object name is the entry's id,
 * and stores it in a property from which fieldTooltip() later builds the combined text.
 */
#include "ui/tooltips.h"

#include <QFile>

#include "core/tooltip_table.h"
#include "ui/translation.h"

namespace qv::ui {

namespace {
// The table's text of a control, kept beside the tooltip the page composes.
const char* const kTableTipProperty = "qvTableTooltip";
}  // namespace

QStringList applyTooltips(QWidget& page, int dialogResource) {
    QStringList problems;
    QFile file(localizedResource(QString(":/help/tooltips/%1.txt").arg(dialogResource)));
    if (!file.open(QIODevice::ReadOnly)) return problems;  // a tab without a table
    const TooltipTable table = parseTooltipTable(file.readAll().toStdString());
    // Faulty lines are only reported; the entries that could be parsed are still applied below.
    for (const std::string& error : table.errors) problems.append(QString::fromStdString(error));
    for (const TooltipEntry& entry : table.entries) {
        QWidget* control = page.findChild<QWidget*>(QString::number(entry.id));
        if (!control) {
            problems.append(QString("no control %1").arg(entry.id));
            continue;
        }
        const QString text = QString::fromStdString(entry.text);
        // The property outlives a later setToolTip(), which would otherwise lose the table's text.
        control->setProperty(kTableTipProperty, text);
        control->setToolTip(text);
    }
    return problems;
}

QString fieldTooltip(const QWidget& field, const QString& quantityAndUnit) {
    // A control without a table entry has no such property, which reads as an empty string.
    const QString table = field.property(kTableTipProperty).toString();
    return table.isEmpty() ? quantityAndUnit : quantityAndUnit + '\n' + table;
}

}  // namespace qv::ui
