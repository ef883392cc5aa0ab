#pragma once
// The modal "Формулы" window: the formulas of a page as rich text in a
// read-only, selectable view with an OK button.

#include <QDialog>

namespace qv::ui {

class FormulaDialog : public QDialog {
    Q_OBJECT
public:
    FormulaDialog(const QString& caption, const QString& html, QWidget* parent = nullptr);
};

}  // namespace qv::ui
