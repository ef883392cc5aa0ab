#pragma once
// The modal "Формулы" window: the formulas of a page as rich text in a
// read-only, selectable view with an OK button. Every formula window shows
// its text in one style (font, spacing, heading sizes) and opens as large
// as its text, within the screen.

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace qv::ui {

// The style of every formula text, for a body font of the given point size.
QString formulaStyleSheet(qreal bodyPointSize);

class FormulaDialog : public QDialog {
    Q_OBJECT
public:
    FormulaDialog(const QString& caption, const QString& html, QWidget* parent = nullptr);

    QTextBrowser* view() const { return view_; }

private:
    // The dialog's size that shows the whole text, bounded by the screen.
    QSize sizeForText() const;

    QTextBrowser* view_;
};

}  // namespace qv::ui
