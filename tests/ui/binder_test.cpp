#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "ui/binder.h"
#include "ui/property_page.h"

using qv::Form;
using qv::ui::Binder;
using qv::ui::named;

namespace {

struct Window {
    QWidget root;
    QLineEdit* edit = named(new QLineEdit(&root), 1000);
    QCheckBox* box = named(new QCheckBox("Zreg", &root), 1023);
    QRadioButton* rad = named(new QRadioButton("RAD", &root), 1011);
    QRadioButton* grad = named(new QRadioButton("Grad", &root), 1012);
    QComboBox* combo = named(new QComboBox(&root), 1067);
    QTreeWidget* list = named(new QTreeWidget(&root), 1197);
    QPushButton* button = named(new QPushButton("X->m0", &root), 1021);
    QLabel* label = named(new QLabel("Freq", &root), 1137);
    QLabel* unnamed = new QLabel("no id", &root);
    QButtonGroup group;

    Window() {
        group.addButton(rad);
        group.addButton(grad);
        grad->setChecked(true);
        combo->addItems({"1", "2", "3"});
        combo->setCurrentIndex(2);
        list->setColumnCount(2);
        edit->setText("12");
    }
};

}  // namespace

TEST(Binder, CaptureTakesTheWholeStateOfNamedWidgets) {
    Window w;
    w.button->setEnabled(false);
    w.label->hide();
    Form form;
    Binder(&w.root).capture(form);
    EXPECT_EQ(form.text(1000), "12");
    EXPECT_EQ(form.check(1012), 1);
    EXPECT_EQ(form.check(1011), 0);
    EXPECT_EQ(form.selection(1067), 2);
    EXPECT_EQ(form[1067].items, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(form.text(1021), "X->m0");
    EXPECT_FALSE(form.enabled(1021));
    EXPECT_FALSE(form.visible(1137));
    EXPECT_EQ(form.controls().size(), 8u);  // the label without an id is not a control
}

TEST(Binder, PushWritesTextsStatesRowsAndRadioGroupsWithoutNotifications) {
    Window w;
    Form form;
    Binder binder(&w.root);
    binder.capture(form);
    int comboSignals = 0, selectionSignals = 0;
    QObject::connect(w.combo, &QComboBox::currentIndexChanged, [&] { ++comboSignals; });
    QObject::connect(w.list, &QTreeWidget::itemSelectionChanged, [&] { ++selectionSignals; });

    form.setText(1000, "3.141592653589793");
    form.setReadOnly(1000, true);
    form.setText(1021, "Z->m0");
    form.enable(1023, false);
    form.setSelection(1067, 0);
    form[1197].items = {" 0\t5", " 1\t0"};
    form.setSelection(1197, 1);
    form.setRadioIndex({1011, 1012}, -1);  // an exclusive group with nothing checked
    binder.push(form);

    EXPECT_EQ(w.edit->text(), "3.141592653589793");
    EXPECT_TRUE(w.edit->isReadOnly());
    EXPECT_EQ(w.button->text(), "Z->m0");
    EXPECT_FALSE(w.box->isEnabled());
    EXPECT_EQ(w.combo->currentIndex(), 0);
    ASSERT_EQ(w.list->topLevelItemCount(), 2);
    EXPECT_EQ(w.list->topLevelItem(0)->text(0), " 0");
    EXPECT_EQ(w.list->topLevelItem(0)->text(1), "5");
    EXPECT_TRUE(w.list->topLevelItem(1)->isSelected());
    EXPECT_FALSE(w.rad->isChecked());
    EXPECT_FALSE(w.grad->isChecked());
    EXPECT_EQ(comboSignals, 0);
    EXPECT_EQ(selectionSignals, 0);

    // The group stays exclusive afterwards.
    w.rad->click();
    w.grad->click();
    EXPECT_FALSE(w.rad->isChecked());
}

TEST(Binder, PullTakesOnlyWhatTheUserChanges) {
    Window w;
    Form form;
    Binder binder(&w.root);
    binder.capture(form);
    form.setText(1021, "caption set by the model");
    w.edit->setText("typed");
    w.box->setChecked(true);
    w.rad->setChecked(true);
    w.combo->setCurrentIndex(1);
    binder.pull(form);
    EXPECT_EQ(form.text(1000), "typed");
    EXPECT_EQ(form.check(1023), 1);
    EXPECT_EQ(form.radioIndex({1011, 1012}), 0);
    EXPECT_EQ(form.selection(1067), 1);
    EXPECT_EQ(form.text(1021), "caption set by the model");
}

TEST(Binder, ButtonWithAnImageKeepsItsCaption) {
    Window w;
    Form form;
    Binder binder(&w.root);
    binder.capture(form);
    form.setText(1021, "Exp");
    form[1021].image = 205;
    binder.push(form);
    EXPECT_TRUE(w.button->text().isEmpty());
    Form again;
    binder.capture(again);
    EXPECT_EQ(again.text(1021), "Exp");
}
