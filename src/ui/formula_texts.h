#pragma once
// The "Формулы" windows of the pages, by the number of their dialog: the
// caption and the rich text shown (kept as resource files in
// src/resources/formulas, so the pages' models hold no markup).

#include <QString>

namespace qv::ui {

struct FormulaText {
    QString caption;
    QString html;  // empty when the dialog is unknown or its text missing
};

FormulaText formulaText(int dialogId);

}  // namespace qv::ui
