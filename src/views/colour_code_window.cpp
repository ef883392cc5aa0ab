/*
 * Shows a resistor colour chart as a grid of painted cells and marks the cells that make up a
 * value the user types. The chosen band scheme decides both the cell labels and the look-up, so
 * showScheme sets the labels and then calls lookUp. A change of value or tolerance calls lookUp
 * directly. lookUp gets the marks and the text from the resistors code and updates the whole grid,
 * so no marks of an earlier value remain. Band and row numbers from the chart are the keys that
 * match a mark to its cell.
 */
#include "views/colour_code_window.h"
#include "ui/translation.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "resistors/colour_code_lookup.h"
#include "views/colour_contrast.h"

namespace qv::views {

namespace {

QColor colourOf(const resistors::Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The widest label of any cell, so that every cell holds every scheme's label.
constexpr const char* kWidestLabel = "0.25%(C)";

}  // namespace

// halo_ is computed from fill_, so fill_ has to be declared before it in the class.
ColourCell::ColourCell(const resistors::Rgb& fill, const resistors::Rgb& text, QWidget* parent)
    : QLabel(parent), fill_(colourOf(fill)), text_(colourOf(text)), halo_(haloFor(fill_)) {
    setAlignment(Qt::AlignCenter);
}

// A look-up calls this for each cell on each keystroke; the early return spares unchanged cells a
// repaint.
void ColourCell::setMarked(bool marked) {
    if (marked_ == marked) return;
    marked_ = marked;
    update();
}

// The hint ignores the current text, so the grid keeps its size when the scheme changes. Half a
// line is added to the height: 16 pixels become 24.
QSize ColourCell::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QString::fromLatin1(kWidestLabel)) + 3 * metrics.averageCharWidth(),
            metrics.height() + metrics.height() / 2};
}

// Replaces QLabel's own painting entirely. The order matters: fill, border, mark, halo, then the
// text on top.
void ColourCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height. For a
    // cell 60 wide the box is 59, and its right line falls on the last pixel, 59.
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(box, fill_);
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(box);
    if (marked_) {
        QPen frame(halo_);
        frame.setWidth(3);
        frame.setJoinStyle(Qt::MiterJoin);
        painter.setPen(frame);
        // A pen of width 3 is centred on its line, so moving the line in by one pixel keeps the
        // frame inside the cell: on the left it covers pixels 0 to 2, the grey border included.
        painter.drawRect(box.adjusted(1, 1, -1, -1));
    }
    // The halo: the text in the halo's colour, half covering, one pixel off
    // to each side, the text itself over it.
    QColor halo = halo_;
    // The transparency is set on a copy, as the mark frame needs halo_ as it is.
    halo.setAlpha(150);
    painter.setPen(halo);
    for (QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        painter.drawText(box.translated(offset), Qt::AlignCenter, text());
    painter.setPen(text_);
    painter.drawText(box, Qt::AlignCenter, text());
}

// Layouts and widgets are created without a parent and pass to the dialog when the outer layout
// takes them in.
ColourCodeWindow::ColourCodeWindow(const resistors::ColourCodeChart& chart, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    namespace captions = resistors::colour_code_captions;
    setWindowTitle(ui::tr(captions::kCaption));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // Row 0 holds the headings and column 0 the row captions, so chart positions shift by one in
    // the grid: band 0, row 0 stands at 1, 1.
    for (size_t band = 0; band < chart.headings.size(); ++band)
        grid->addWidget(new QLabel(ui::tr(chart.headings[band])), 0, static_cast<int>(band) + 1,
                        Qt::AlignCenter);
    for (size_t row = 0; row < chart.rowCaptions.size(); ++row)
        grid->addWidget(new QLabel(ui::tr(chart.rowCaptions[row])), static_cast<int>(row) + 1, 0,
                        Qt::AlignRight | Qt::AlignVCenter);
    for (const resistors::ColourCodeCell& cell : chart.cells) {
        auto* widget = new ColourCell(cell.fill, cell.text);
        widget->setObjectName(QString::number(cell.id));
        grid->addWidget(widget, cell.row + 1, cell.band + 1);
        // Band and row are stored unshifted, as lookUp compares them with the marks. Labels are
        // translated once here, so a change of scheme just picks one.
        PlacedCell placed{widget, cell.band, cell.row, {}};
        for (size_t scheme = 0; scheme < cell.labels.size(); ++scheme)
            placed.labels[scheme] = ui::tr(cell.labels[scheme]);
        cells_.push_back(placed);
    }

    // The position in this array is the scheme number. It has to agree with captions::kSchemes,
    // the order of the cell labels and the values of BandScheme, to which lookUp casts it.
    const int schemeIds[resistors::kBandSchemes] = {resistors::colour_code_ids::kScheme3or4,
                                                    resistors::colour_code_ids::kScheme5,
                                                    resistors::colour_code_ids::kScheme6};
    auto* schemes = new QButtonGroup(this);
    auto* schemeColumn = new QVBoxLayout;
    for (int scheme = 0; scheme < resistors::kBandSchemes; ++scheme) {
        auto* radio = new QRadioButton(ui::tr(captions::kSchemes[scheme]));
        radio->setObjectName(QString::number(schemeIds[scheme]));
        radio->setChecked(scheme == 0);
        // The button id is the scheme number, which idClicked passes straight to showScheme.
        schemes->addButton(radio, scheme);
        schemeColumn->addWidget(radio);
    }
    schemeColumn->addStretch(1);
    auto* schemeBox = new QGroupBox(ui::tr(captions::kSchemeGroup));
    schemeBox->setLayout(schemeColumn);
    connect(schemes, &QButtonGroup::idClicked, this, &ColourCodeWindow::showScheme);

    auto* note = new QLabel(ui::tr(captions::kNote));
    note->setWordWrap(true);

    // The look-up: a value, its tolerance, the colours it takes.
    value_ = new QLineEdit;
    value_->setObjectName(QString::number(colour_code_window::kValue));
    value_->setPlaceholderText(QStringLiteral("4k7"));
    tolerance_ = new QComboBox;
    tolerance_->setObjectName(QString::number(colour_code_window::kTolerance));
    for (const resistors::ToleranceChoice& choice : resistors::colourCodeTolerances())
        tolerance_->addItem(ui::tr(choice.caption));
    // The default is selected before the signals are connected, so it starts no look-up while the
    // window is still being built.
    tolerance_->setCurrentIndex(resistors::kDefaultTolerance);
    colours_ = new QLabel;
    colours_->setObjectName(QString::number(colour_code_window::kColours));
    colours_->setWordWrap(true);
    // A word-wrapped label can shrink to a narrow column; this keeps room for about 24 average
    // characters a line.
    colours_->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    colours_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* lookupForm = new QFormLayout;
    lookupForm->addRow(ui::tr("Номинал, Ом"), value_);
    lookupForm->addRow(ui::tr("Допуск"), tolerance_);
    auto* lookupColumn = new QVBoxLayout;
    lookupColumn->addLayout(lookupForm);
    lookupColumn->addWidget(colours_);
    auto* lookupBox = new QGroupBox(ui::tr("Цвета номинала"));
    lookupBox->setLayout(lookupColumn);
    // The look-up runs on each edit of the text, so it also sees half-typed values.
    connect(value_, &QLineEdit::textChanged, this, &ColourCodeWindow::lookUp);
    connect(tolerance_, qOverload<int>(&QComboBox::currentIndexChanged), this, &ColourCodeWindow::lookUp);

    auto* side = new QVBoxLayout;
    side->addWidget(schemeBox);
    side->addWidget(lookupBox);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addLayout(side);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addWidget(note);
    // Checking the first radio button does not emit idClicked, so the first labels are set here.
    // It comes last because lookUp uses the value, tolerance and result widgets.
    showScheme(0);
}

// The number indexes the labels of each cell, so one outside the schemes is ignored and the
// current scheme stays.
void ColourCodeWindow::showScheme(int scheme) {
    if (scheme < 0 || scheme >= resistors::kBandSchemes) return;
    scheme_ = scheme;
    for (const PlacedCell& cell : cells_) cell.widget->setText(cell.labels[static_cast<size_t>(scheme)]);
    // The marks depend on the scheme as well as on the value, so those of the previous scheme have
    // to be replaced.
    lookUp();
    update();
}

void ColourCodeWindow::lookUp() {
    if (!value_) return;
    // The tolerance goes in as a combo index, so the combo has to keep the order of
    // colourCodeTolerances.
    const resistors::ColourCodeLookup found = resistors::lookUpColourCode(
        static_cast<resistors::BandScheme>(scheme_), value_->text().toStdString(), tolerance_->currentIndex());
    for (const PlacedCell& cell : cells_) {
        bool marked = false;
        for (const resistors::BandMark& mark : found.marks)
            if (mark.band == cell.band && mark.row == cell.row) marked = true;
        // Set for unmarked cells too, which clears the marks of the previous look-up.
        cell.widget->setMarked(marked);
    }
    // A message from the look-up takes the place of the colour words.
    colours_->setText(ui::tr(found.message.empty() ? found.words : found.message));
}

}  // namespace qv::views
