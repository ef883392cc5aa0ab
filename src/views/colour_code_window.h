#pragma once
// The modal resistor colour-code chart (dialog 218): a grid of coloured cells,
// one row per colour and one column per band, each cell labelled with what
// its colour means in that band for the marking scheme chosen with the
// "Кол-во полос" radios. Each cell is a label named by its control id.

#include <QDialog>
#include <QLabel>
#include <vector>

#include "resistors/colour_code_chart.h"

namespace qv::views {

// One cell of the chart: its fill, a thin frame and its label centred in the
// label's colour.
class ColourCell : public QLabel {
    Q_OBJECT
public:
    ColourCell(const resistors::Rgb& fill, const resistors::Rgb& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor text_;
};

class ColourCodeWindow : public QDialog {
    Q_OBJECT
public:
    explicit ColourCodeWindow(const resistors::ColourCodeChart& chart, QWidget* parent = nullptr);

    int scheme() const { return scheme_; }

private:
    void showScheme(int scheme);

    struct PlacedCell {
        ColourCell* widget;
        std::array<QString, resistors::kBandSchemes> labels;
    };
    std::vector<PlacedCell> cells_;
    int scheme_ = 0;
};

}  // namespace qv::views
