// In English the widgets show translations while the form keeps the source
// texts: the models see the texts they wrote, whatever the language shown.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "core/form.h"
#include "ui/binder.h"
#include "ui/page_widgets.h"
#include "ui/translation.h"

namespace {

class TranslatedBinder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qv::ui::installLanguage(qv::Language::English); }
};

TEST_F(TranslatedBinder, WidgetsShowEnglishAndTheFormKeepsTheSource) {
    QWidget root;
    QPushButton* button = qv::ui::makeButton(10, "Формулы");
    QLabel* label = qv::ui::makeLabel("Тип расчета");
    label->setObjectName("11");
    QComboBox* combo = qv::ui::makeCombo(12, {"мм", "см", "не переведено"});
    for (QWidget* w : std::initializer_list<QWidget*>{button, label, combo}) w->setParent(&root);
    EXPECT_EQ(button->text().toStdString(), "Formulas");
    EXPECT_EQ(label->text().toStdString(), "Calculation");
    EXPECT_EQ(combo->itemText(1).toStdString(), "cm");
    EXPECT_EQ(combo->itemText(2).toStdString(), "не переведено");

    qv::ui::Binder binder(&root);
    qv::Form form;
    binder.capture(form);
    EXPECT_EQ(form.text(10), "Формулы");
    EXPECT_EQ(form.text(11), "Тип расчета");
    EXPECT_EQ(form[12].items, (std::vector<std::string>{"мм", "см", "не переведено"}));

    combo->setCurrentIndex(1);
    binder.pull(form);
    EXPECT_EQ(form.selection(12), 1);
    EXPECT_EQ(form.text(12), "см");

    // The model writes source texts; the widgets show them translated.
    form.setText(11, "Формулы");
    form[12].items = {"Вт", "кОм"};
    form.setSelection(12, 1);
    binder.push(form);
    EXPECT_EQ(label->text().toStdString(), "Formulas");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0).toStdString(), "W");
    EXPECT_EQ(combo->currentText().toStdString(), "kΩ");
    binder.pull(form);
    EXPECT_EQ(form.text(12), "кОм");
    qv::Form again;
    binder.capture(again);
    EXPECT_EQ(again.text(11), "Формулы");
    EXPECT_EQ(again[12].items, (std::vector<std::string>{"Вт", "кОм"}));
}

TEST_F(TranslatedBinder, DisambiguatedTextsAndPagesInEnglish) {
    // "В" is the volt, and the target of a conversion.
    EXPECT_EQ(qv::ui::tr("В").toStdString(), "V");
    EXPECT_EQ(qv::ui::tr("В", "conversion target").toStdString(), "To");
    // The models' pieces go through the same lookup.
    EXPECT_EQ(qv::withUnit("4.7", QV_TR("кОм")), "4.7 kΩ");
    EXPECT_EQ(qv::ui::localizedResource(":/help/units.html").toStdString(), ":/help/en/units.html");
    // A picture without words has no English file: the one picture serves both languages.
    EXPECT_EQ(qv::ui::localizedResource(":/pictures/geometry_polar.svg").toStdString(),
              ":/pictures/geometry_polar.svg");
    EXPECT_EQ(qv::ui::localizedResource(":/pictures/geometry_rectangle.svg").toStdString(),
              ":/pictures/en/geometry_rectangle.svg");
}

}  // namespace
