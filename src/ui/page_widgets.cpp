#include "ui/page_widgets.h"

#include <QRegularExpressionValidator>

#include "ui/property_page.h"

namespace qv::ui {

QLineEdit* makeEdit(int id, bool readOnly) {
    auto* edit = named(new QLineEdit, id);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-1.2345678e-012")) + 8);
    edit->setReadOnly(readOnly);
    return edit;
}

QPushButton* makeButton(int id, const char* caption) {
    auto* button = named(new QPushButton(QString::fromUtf8(caption)), id);
    button->setAutoDefault(false);
    return button;
}

QRadioButton* makeRadio(int id, const char* caption, QButtonGroup* group) {
    auto* radio = named(new QRadioButton(QString::fromUtf8(caption)), id);
    group->addButton(radio);
    return radio;
}

QLabel* makeLabel(const char* caption) { return new QLabel(QString::fromUtf8(caption)); }

QGroupBox* makeGroup(const char* title, QLayout* content) {
    auto* box = new QGroupBox(QString::fromUtf8(title));
    box->setLayout(content);
    return box;
}

QComboBox* makeCombo(int id, const std::vector<std::string>& items) {
    auto* combo = named(new QComboBox, id);
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    return combo;
}

void acceptDigitsOnly(QLineEdit* edit) {
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
}

}  // namespace qv::ui
