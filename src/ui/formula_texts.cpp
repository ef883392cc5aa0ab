/*
 * Looks up a formula window's caption and text by dialog number in a fixed table, translating the
 * caption and choosing the localized file on each call. The file is read anew each time, as
 * nothing is cached here.
 */
#include "ui/formula_texts.h"
#include "core/translation.h"
#include "ui/translation.h"

#include <QFile>

namespace qv::ui {

namespace {

struct FormulaEntry {
    int dialogId;
    const char* caption;   // UTF-8
    const char* resource;  // rich-text file in the resources
};

// Searched from the top, so of two rows with one dialogId only the first would be found.
const FormulaEntry kFormulaEntries[] = {
    {145, QV_TR("Параллельный контур"), ":/formulas/parallel_lcr.html"},
    {147, QV_TR("Последовательный контур"), ":/formulas/series_lcr.html"},
    // Units
    {206, QV_TR("Перевод единиц"), ":/formulas/units_conversion.html"},
    // "C and L"
    {187, QV_TR("Формулы для емкости"), ":/formulas/cand_l_capacitance.html"},
    {189, QV_TR("Формулы простых индуктивностей"), ":/formulas/cand_l_inductance.html"},
    // Inductors
    {184, QV_TR("Формулы расчета индуктивностей"), ":/formulas/inductors_formulas.html"},
    // RC and RL tabs
    {195, QV_TR("Формулы RC цепей"), ":/formulas/rc_formulas.html"},
    {197, QV_TR("Формулы расчета индуктивностей"), ":/formulas/rl_formulas.html"},
    // Wire tab
    {209, QV_TR("Расчет сопротивлений проводов"), ":/formulas/wire_resistance.html"},
    // Res tab
    {149, "Res Equations", ":/formulas/res_equations.html"},
};

}  // namespace

FormulaText formulaText(int dialogId) {
    for (const FormulaEntry& entry : kFormulaEntries) {
        if (entry.dialogId != dialogId) continue;
        FormulaText text{tr(entry.caption), QString()};
        QFile file(localizedResource(QString::fromUtf8(entry.resource)));
        // If the file cannot be opened the caption is still returned, with html left empty.
        if (file.open(QIODevice::ReadOnly)) text.html = QString::fromUtf8(file.readAll());
        return text;
    }
    // An unknown dialogId leaves the caption empty too, which tells it from a missing file.
    return {};
}

}  // namespace qv::ui
