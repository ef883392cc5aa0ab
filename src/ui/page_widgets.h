#pragma once
// Builders for the widgets of a page, each named by its control id where it
// has one. Captions are UTF-8 texts.

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

namespace qv::ui {

// An edit field wide enough for a number such as -1.2345678e-012.
QLineEdit* makeEdit(int id, bool readOnly = false);
// A push button that Return does not press.
QPushButton* makeButton(int id, const char* caption);
// A radio button in the exclusive group of its fellows.
QRadioButton* makeRadio(int id, const char* caption, QButtonGroup* group);
QLabel* makeLabel(const char* caption);
QGroupBox* makeGroup(const char* title, QLayout* content);
// A drop-down list with its items.
QComboBox* makeCombo(int id, const std::vector<std::string>& items);
// Lets an edit take digits only.
void acceptDigitsOnly(QLineEdit* edit);

}  // namespace qv::ui
