/*
 * Makes the single widgets that pages and their sections are built from, and keeps their
 * conventions in one place. Widgets with a control id get it through named, and the captions of
 * buttons and labels go through keepSourceCaption before they are shown. Edits are sized from a
 * sample text instead of a fixed width. Unit labels carry the id of their field in their object
 * name, written by makeUnitLabel and read back by unitLabelField. The widgets are returned without
 * a parent and get one from the layout they are put in.
 */
#include "ui/page_widgets.h"

#include <cstring>

#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

#include "core/text_format.h"
#include "ui/property_page.h"
#include "ui/source_text.h"
#include "ui/translation.h"

namespace qv::ui {

namespace {

// A line edit whose preferred and least width is that of a sample text, measured
// in its current font and style, so that it stays right when either changes.
class SizedEdit : public QLineEdit {
public:
    explicit SizedEdit(const QString& widestText) : widestText_(widestText) {}

    // Both hints are widened: with the preferred one alone, a crowded layout could still squeeze
    // the edit below the sample's width.
    QSize sizeHint() const override { return withTextWidth(QLineEdit::sizeHint()); }
    QSize minimumSizeHint() const override { return withTextWidth(QLineEdit::minimumSizeHint()); }

private:
    // Computes the width from the inside out, sample text, margins, then the style's frame, and
    // keeps the height QLineEdit gave.
    QSize withTextWidth(QSize size) const {
        // The line edit's own inner margin is 2 pixels a side; then its text margins and frame.
        const QMargins margins = textMargins();
        // A sample 100 pixels wide with no text margins gives 100 + 4 + 0 + 0 + 1 = 105 before the
        // frame.
        const int inner = fontMetrics().horizontalAdvance(widestText_) + 2 * 2 + margins.left() + margins.right() + 1;
        QStyleOptionFrame option;
        // initFrom fills in the rectangle and state of the widget, so the values below must be set
        // after it.
        option.initFrom(this);
        option.rect = QRect(QPoint(), QSize(inner, size.height()));
        option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        option.features = QStyleOptionFrame::None;
        const QSize outer = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, size.height()), this);
        size.setWidth(outer.width());
        return size;
    }

    QString widestText_;
};

}  // namespace

std::string widestNumber(int significantDigits) {
    // No digit of the mantissa is 0 and none rounds to 0, so %g drops no trailing zeros.
    return formatG(-1.2345678912345678e-100, significantDigits);
}

std::string widestExchangedNumber() { return widestNumber(15); }

// widestText affects only the size hints; it does not limit what can be typed or set.
QLineEdit* makeEdit(int id, bool readOnly, const std::string& widestText) {
    auto* edit = named(new SizedEdit(QString::fromStdString(widestText)), id);
    edit->setReadOnly(readOnly);
    return edit;
}

QPushButton* makeButton(int id, const char* caption) {
    auto* button = named(new QPushButton, id);
    button->setText(keepSourceCaption(button, QString::fromUtf8(caption)));
    // In a QDialog push buttons are auto-default at first, so Return in an edit could press one.
    button->setAutoDefault(false);
    return button;
}

// The group makes the radios exclusive but does not own them. It must not be null.
QRadioButton* makeRadio(int id, const char* caption, QButtonGroup* group) {
    auto* radio = named(new QRadioButton, id);
    radio->setText(keepSourceCaption(radio, QString::fromUtf8(caption)));
    group->addButton(radio);
    return radio;
}

QCheckBox* makeCheck(int id, const char* caption) {
    auto* check = named(new QCheckBox, id);
    check->setText(keepSourceCaption(check, QString::fromUtf8(caption)));
    return check;
}

QLabel* makeLabel(const char* caption) {
    auto* label = new QLabel;
    label->setText(keepSourceCaption(label, QString::fromUtf8(caption)));
    return label;
}

QLabel* makeFieldLabel(const char* caption) {
    QLabel* label = makeLabel(caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The box takes over content and the widgets in it.
QGroupBox* makeGroup(const char* title, QLayout* content) {
    auto* box = new QGroupBox(tr(title));
    box->setLayout(content);
    return box;
}

QComboBox* makeCombo(int id, const std::vector<std::string>& items) {
    auto* combo = named(new QComboBox, id);
    QStringList sources;
    for (const std::string& item : items) sources << QString::fromStdString(item);
    setSourceItems(combo, sources);
    return combo;
}

// With this policy the width also follows later changes of the items, not just those present at
// first show.
QComboBox* makeFittedCombo(int id, const std::vector<std::string>& items) {
    QComboBox* combo = makeCombo(id, items);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QLabel* makeFieldLabel(const char* caption, QWidget* field) {
    QLabel* label = makeFieldLabel(caption);
    labelField(label, field);
    return label;
}

void labelField(QLabel* label, QWidget* field) { label->setBuddy(field); }

// Field 1144 gives the object name "unit:1144". The text stays empty until the page writes a
// symbol.
QLabel* makeUnitLabel(int fieldId) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(kUnitLabelPrefix) + QString::number(fieldId));
    return label;
}

// "unit:1144" gives 1144. A name without the prefix, or with something other than an integer after
// it, gives 0, so 0 cannot serve as a field id.
int unitLabelField(const QWidget* widget) {
    const QString name = widget->objectName();
    if (!name.startsWith(QLatin1String(kUnitLabelPrefix))) return 0;
    bool ok = false;
    const int id = name.mid(static_cast<int>(std::strlen(kUnitLabelPrefix))).toInt(&ok);
    return ok ? id : 0;
}

// Links neighbours in pairs, for A, B, C first A to B and then B to C; fewer than two widgets need
// no link. Qt wants both widgets of a pair in the same window, so call it once they are laid out
// on the page.
void TabOrder::apply() const {
    for (size_t i = 1; i < order_.size(); ++i) QWidget::setTabOrder(order_[i - 1], order_[i]);
}

}  // namespace qv::ui
