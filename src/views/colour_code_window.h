#pragma once
// The modal resistor colour-code chart (dialog 218): a grid of coloured cells,
// one row per colour and one column per band, each cell labelled with what
// its colour means in that band for the marking scheme chosen with the
// "Кол-во полос" radios. Each cell is a label named by its control id. Under
// the radios a value field (1510) with a tolerance choice (1511) marks the
// cells of that value for the scheme and names their colours (1512).

#include <QDialog>
#include <QLabel>
#include <vector>

#include "resistors/colour_code_chart.h"
#include "resistors/colour_code_lookup.h"

class QComboBox;
class QLineEdit;

namespace qv::views {

namespace colour_code_window {
inline constexpr int kValue = resistors::kLookupValueField;
inline constexpr int kTolerance = 1511;
inline constexpr int kColours = 1512;
}  // namespace colour_code_window

// One cell of the chart: its fill, a thin frame and its label centred in the
// label's colour, with a thin halo of black or white (whichever stands out
// more on the fill) around the letters. A marked cell (a looked-up value's
// band) gets a thick frame in the halo's colour.
class ColourCell : public QLabel {
    Q_OBJECT
public:
    ColourCell(const resistors::Rgb& fill, const resistors::Rgb& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void setMarked(bool marked);
    bool marked() const { return marked_; }
    QColor halo() const { return halo_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor text_;
    QColor halo_;
    bool marked_ = false;
};

class ColourCodeWindow : public QDialog {
    Q_OBJECT
public:
    explicit ColourCodeWindow(const resistors::ColourCodeChart& chart, QWidget* parent = nullptr);

    int scheme() const { return scheme_; }

private:
    void showScheme(int scheme);
    // Marks the cells of the typed value and names their colours.
    void lookUp();

    struct PlacedCell {
        ColourCell* widget;
        int band;
        int row;
        std::array<QString, resistors::kBandSchemes> labels;
    };
    QLineEdit* value_ = nullptr;
    QComboBox* tolerance_ = nullptr;
    QLabel* colours_ = nullptr;
    std::vector<PlacedCell> cells_;
    int scheme_ = 0;
};

}  // namespace qv::views
