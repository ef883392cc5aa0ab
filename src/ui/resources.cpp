#include "ui/resources.h"
#include "ui/exp_key_icon.h"
#include "ui/translation.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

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
        // SerLCR1
        {225, ":/pictures/ser_lcr1_circuit.svg"},  // L || R1, R2, C || R3 in series
        {222, ":/pictures/geometry_polar.svg"},
        {223, ":/pictures/geometry_rectangle.svg"},
        // "C and L": electrode arrangements and conductor shapes.
        {154, ":/pictures/cand_l_plates.svg"},
        {155, ":/pictures/cand_l_coaxial.svg"},
        {156, ":/pictures/cand_l_sphere.svg"},
        {157, ":/pictures/cand_l_spherical.svg"},
        {162, ":/pictures/cand_l_wire_over_plane.svg"},
        {163, ":/pictures/cand_l_two_wires.svg"},
        {164, ":/pictures/cand_l_round_wire.svg"},
        {165, ":/pictures/cand_l_rectangular_wire.svg"},
        {166, ":/pictures/cand_l_coaxial_line.svg"},
        {167, ":/pictures/cand_l_round_wire_line.svg"},
        {169, ":/pictures/cand_l_bar_line.svg"},
        {171, ":/pictures/cand_l_round_loop_rectangular_wire.svg"},
        {172, ":/pictures/cand_l_round_loop_round_wire.svg"},
        {173, ":/pictures/cand_l_rectangular_loop.svg"},
        // Inductors: the air-core coil sketches.
        {176, ":/pictures/inductors_multilayer_round.svg"},
        {177, ":/pictures/inductors_single_layer_round.svg"},
        {178, ":/pictures/inductors_flat_spiral.svg"},
        {179, ":/pictures/inductors_flat_square.svg"},
        {180, ":/pictures/inductors_single_layer_rect.svg"},
        {181, ":/pictures/inductors_multilayer_rect.svg"},
        {182, ":/pictures/inductors_toroid_rect.svg"},
        {183, ":/pictures/inductors_toroid_round.svg"},
        // RC and RL tabs: networks, charge and current-rise modes
        {191, ":/pictures/rc_integrating.svg"},
        {192, ":/pictures/rc_differentiating.svg"},
        {193, ":/pictures/rc_wien_bridge.svg"},
        {194, ":/pictures/rc_twin_t.svg"},
        {198, ":/pictures/rl_differentiating.svg"},
        {199, ":/pictures/rl_integrating.svg"},
        {212, ":/pictures/rc_charge_resistor.svg"},
        {213, ":/pictures/rc_charge_current.svg"},
        {215, ":/pictures/rl_rise_voltage.svg"},
        {216, ":/pictures/rl_rise_resistor.svg"},
        // Wire tab
        {208, ":/pictures/wire_round.svg"},  // a round wire: diameter d, length L
        // VoltDivider
        {136, ":/pictures/divider_circuit.svg"},  // divider: R1 over R2, U1 across R2
        // Res tab
        {142, ":/pictures/res_series.svg"},
        {143, ":/pictures/res_parallel.svg"},
        {144, ":/pictures/res_triangle.svg"},
        {146, ":/pictures/res_star.svg"},
    };
    // A picture with words has its English drawing beside it (pictures/en/NAME.svg).
    return localizedResource(table.value(resource));
}

QIcon resourceIcon(int resource) {
    // The calculator's "Exp" key, on the first page, is painted directly
    // (the drawing of its SVG files, without the SVG icon engine at start).
    if (resource == 205) return expKeyIcon(ExpKeyFace::Normal);
    if (resource == 130) return expKeyIcon(ExpKeyFace::Active);
    QString path = resourcePath(resource);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QIcon windowIcon() {
    // ":/window_icon/SIZE.png", rendered from the application icon at build
    // time; read once, for the application and the main window alike. Read
    // as PNG outright: asking every image plugin what the files hold would
    // load them all.
    static const QIcon icon = [] {
        QIcon pixmaps;
        const QDir folder(QStringLiteral(":/window_icon"));
        // Listed without a name filter: a wildcard would be compiled as a
        // regular expression at start, for one folder of four files.
        for (const QString& name : folder.entryList(QDir::Files)) {
            if (!name.endsWith(QLatin1String(".png"))) continue;
            QImageReader reader(folder.filePath(name), "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (!image.isNull()) pixmaps.addPixmap(QPixmap::fromImage(image));
        }
        return pixmaps.isNull() ? resourceIcon(128) : pixmaps;
    }();
    return icon;
}

}  // namespace qv::ui
