#pragma once
// Builders for the widgets of a page, each named by its control id where it
// has one. Captions are UTF-8 texts.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/table_items.h"

namespace qv::ui {

// The widest text "%.*g" writes at this many significant digits: a negative
// number with a three-digit negative exponent ("-1.235e-100" at 4 digits).
std::string widestNumber(int significantDigits);
// The widest number of the exchange format "%.15g": "-1.23456789012346e-100".
std::string widestExchangedNumber();

// An edit field wide enough to show widestText whole, in whatever font it is
// given later; by default wide enough for every exchanged number.
QLineEdit* makeEdit(int id, bool readOnly = false, const std::string& widestText = widestExchangedNumber());
// A push button that Return does not press.
QPushButton* makeButton(int id, const char* caption);
// A radio button in the exclusive group of its fellows.
QRadioButton* makeRadio(int id, const char* caption, QButtonGroup* group);
// A check box.
QCheckBox* makeCheck(int id, const char* caption);
QLabel* makeLabel(const char* caption);
// The label of a field on its left: right-aligned, centred on the field's row.
QLabel* makeFieldLabel(const char* caption);
QGroupBox* makeGroup(const char* title, QLayout* content);
// A drop-down list with its items.
QComboBox* makeCombo(int id, const std::vector<std::string>& items);
// A drop-down list as wide as its longest item.
QComboBox* makeFittedCombo(int id, const std::vector<std::string>& items);
template <std::size_t N>
QComboBox* makeFittedCombo(int id, const std::array<const char*, N>& items) {
    return makeFittedCombo(id, itemsOf(items));
}
// The label of a field on its left, as its buddy: tests and screen readers
// find a field's label through it.
QLabel* makeFieldLabel(const char* caption, QWidget* field);
// Relates an existing label to the field it names.
void labelField(QLabel* label, QWidget* field);

// The unit shown beside a numeric field whose unit no label or selector shows:
// the page writes the field catalogue's symbol into it after every command.
inline const char* const kUnitLabelPrefix = "unit:";
QLabel* makeUnitLabel(int fieldId);
// The field id of a unit label, 0 for any other widget.
int unitLabelField(const QWidget* widget);

// The order in which the Tab key visits a page's controls, filled as they
// are laid out: order(widget) notes the widget and returns it; apply() makes
// the Tab key follow the notes.
class TabOrder {
public:
    template <class W>
    W* operator()(W* widget) {
        order_.push_back(widget);
        return widget;
    }
    void apply() const;

private:
    std::vector<QWidget*> order_;
};

}  // namespace qv::ui
