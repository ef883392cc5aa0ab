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
        {232, ":/pictures/complex_lr_series.svg"},
        {233, ":/pictures/complex_lr_parallel.svg"},
        {234, ":/pictures/complex_cr_series.svg"},
        {235, ":/pictures/complex_cr_parallel.svg"},
        {236, ":/pictures/complex_z_re_im.svg"},      // Z0 by its real and imaginary parts
        {237, ":/pictures/complex_z_mod_phase.svg"},  // Z0 by its modulus and phase
        {238, ":/pictures/complex_arrow_swap.svg"},
        {239, ":/pictures/complex_arrow_up.svg"},
        {240, ":/pictures/complex_arrow_down.svg"},
        {241, ":/pictures/complex_arrow_left.svg"},
        {242, ":/pictures/complex_arrow_right.svg"},
        {222, ":/pictures/geometry_polar.svg"},
        {223, ":/pictures/geometry_rectangle.svg"},
    };
    return table.value(resource);
}

QIcon resourceIcon(int resource) {
    QString path = resourcePath(resource);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

}  // namespace qv::ui
