#include "ui/resources.h"

#include <QHash>

namespace qv::ui {

QString resourcePath(int resource) {
    // Every numbered picture and icon of the program.
    static const QHash<int, QString> table = {
        {128, ":/icons/app_icon.svg"},           // application icon (calculator)
        {130, ":/icons/exp_active.svg"},         // "Exp" key during exponent entry: EXP on red
        {161, ":/icons/calc_page.svg"},          // calculator page and sheet icon
        {205, ":/icons/exp_normal.svg"},         // "Exp" key: EXP on grey
        {138, ":/pictures/lcr_parallel_circuit.svg"},
        {139, ":/pictures/lcr_series_circuit.svg"},
    };
    return table.value(resource);
}

QIcon resourceIcon(int resource) {
    QString path = resourcePath(resource);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

}  // namespace qv::ui
