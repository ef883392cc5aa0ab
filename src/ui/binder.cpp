#include "ui/binder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include "ui/resources.h"
#include "ui/svg_picture.h"

namespace qv::ui {

namespace {

std::string str(const QString& s) { return s.toStdString(); }
QString qstr(const std::string& s) { return QString::fromStdString(s); }

// A button that shows an icon keeps its caption in this property.
const char* const kCaptionProperty = "qvCaption";

std::vector<std::string> treeRows(const QTreeWidget* tree) {
    std::vector<std::string> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        QStringList cells;
        for (int c = 0; c < tree->columnCount(); ++c) cells << item->text(c);
        rows.push_back(str(cells.join('\t')));
    }
    return rows;
}

std::vector<int> selectedRowsOf(const QTreeWidget* tree) {
    std::vector<int> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->isSelected()) rows.push_back(i);
    return rows;
}

std::vector<int> selectedRowsOf(const QListWidget* list) {
    std::vector<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) rows.push_back(i);
    return rows;
}

void setChecked(QAbstractButton* button, bool on) {
    if (button->isChecked() == on) return;
    auto* radio = qobject_cast<QRadioButton*>(button);
    if (!on && radio) {
        // An exclusive group refuses to clear its checked button; lift that for a moment.
        QButtonGroup* group = button->group();
        bool groupExclusive = group && group->exclusive();
        bool autoExclusive = button->autoExclusive();
        if (group) group->setExclusive(false);
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(autoExclusive);
        if (group) group->setExclusive(groupExclusive);
        return;
    }
    button->setChecked(on);
}

void pushSelection(QTreeWidget* tree, const Control& c) {
    std::vector<int> wanted = c.selectedRows;
    if (tree->selectionMode() != QAbstractItemView::MultiSelection &&
        tree->selectionMode() != QAbstractItemView::ExtendedSelection) {
        wanted.clear();
        if (c.selection >= 0) wanted.push_back(c.selection);
    }
    if (selectedRowsOf(tree) == wanted) return;
    tree->clearSelection();
    for (int row : wanted)
        if (row >= 0 && row < tree->topLevelItemCount()) tree->topLevelItem(row)->setSelected(true);
    if (!wanted.empty() && wanted.front() < tree->topLevelItemCount())
        tree->setCurrentItem(tree->topLevelItem(wanted.front()), 0, QItemSelectionModel::NoUpdate);
}

}  // namespace

Binder::Binder(QWidget* root) : root_(root) {}

int Binder::controlId(const QObject* widget) {
    bool ok = false;
    int id = widget->objectName().toInt(&ok);
    return ok ? id : 0;
}

QHash<int, QWidget*> Binder::widgets() const {
    QHash<int, QWidget*> map;
    if (!root_) return map;
    for (QWidget* w : root_->findChildren<QWidget*>()) {
        int id = controlId(w);
        if (id != 0 && !map.contains(id)) map.insert(id, w);
    }
    return map;
}

QWidget* Binder::widget(int id) const { return widgets().value(id, nullptr); }

void Binder::capture(Form& form) const {
    const auto all = widgets();
    for (auto it = all.begin(); it != all.end(); ++it) {
        QWidget* w = it.value();
        Control& c = form[it.key()];
        c.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
        c.visible = !w->isHidden();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            c.text = str(edit->text());
            c.readOnly = edit->isReadOnly();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            c.text = str(plain->toPlainText());
            c.readOnly = plain->isReadOnly();
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            c.text = str(rich->toPlainText());
            c.readOnly = rich->isReadOnly();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QVariant caption = button->property(kCaptionProperty);
            c.text = caption.isValid() ? str(caption.toString()) : str(button->text());
            c.check = button->isChecked() ? 1 : 0;
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            c.text = str(label->text());
        } else if (auto* picture = qobject_cast<SvgPicture*>(w)) {
            c.image = picture->resource();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            c.items.clear();
            for (int i = 0; i < combo->count(); ++i) c.items.push_back(str(combo->itemText(i)));
            c.selection = combo->currentIndex();
            c.text = str(combo->currentText());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            c.items.clear();
            for (int i = 0; i < list->count(); ++i) c.items.push_back(str(list->item(i)->text()));
            c.selection = list->currentRow();
            c.selectedRows = selectedRowsOf(list);
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            c.items = treeRows(tree);
            c.selectedRows = selectedRowsOf(tree);
            c.selection = c.selectedRows.empty() ? -1 : c.selectedRows.front();
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            c.items.clear();
            for (int i = 0; i < tabs->count(); ++i) c.items.push_back(str(tabs->tabText(i)));
            c.selection = tabs->currentIndex();
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            c.items.clear();
            for (int i = 0; i < bar->count(); ++i) c.items.push_back(str(bar->tabText(i)));
            c.selection = bar->currentIndex();
        }
    }
}

void Binder::pull(Form& form) const {
    const auto all = widgets();
    for (auto it = all.begin(); it != all.end(); ++it) {
        QWidget* w = it.value();
        if (!form.has(it.key())) {
            Form single;
            // A widget added after the first capture: take its whole state once.
            Binder(w->parentWidget()).capture(single);
            if (const Control* c = single.find(it.key())) form[it.key()] = *c;
            continue;
        }
        Control& c = form[it.key()];
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            c.text = str(edit->text());
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            c.text = str(plain->toPlainText());
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            c.text = str(rich->toPlainText());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->isCheckable()) c.check = button->isChecked() ? 1 : 0;
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            c.selection = combo->currentIndex();
            c.text = str(combo->currentText());
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            c.selectedRows = selectedRowsOf(list);
            c.selection = c.selectedRows.empty() ? -1 : c.selectedRows.front();
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            c.selectedRows = selectedRowsOf(tree);
            c.selection = c.selectedRows.empty() ? -1 : c.selectedRows.front();
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            c.selection = tabs->currentIndex();
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            c.selection = bar->currentIndex();
        }
    }
}

void Binder::push(const Form& form) const {
    const auto all = widgets();
    for (const auto& [id, c] : form.controls()) {
        QWidget* w = all.value(id, nullptr);
        if (!w) continue;
        QSignalBlocker blocker(w);
        if (c.enabled == w->testAttribute(Qt::WA_ForceDisabled)) w->setEnabled(c.enabled);
        if (c.visible == w->isHidden()) w->setVisible(c.visible);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->text() != qstr(c.text)) edit->setText(qstr(c.text));
            if (edit->isReadOnly() != c.readOnly) edit->setReadOnly(c.readOnly);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            if (plain->toPlainText() != qstr(c.text)) plain->setPlainText(qstr(c.text));
            plain->setReadOnly(c.readOnly);
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            if (rich->toPlainText() != qstr(c.text)) rich->setPlainText(qstr(c.text));
            rich->setReadOnly(c.readOnly);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (c.image != 0) {
                button->setProperty(kCaptionProperty, qstr(c.text));
                button->setToolTip(qstr(c.text));
                if (button->property("qvImage").toInt() != c.image) {
                    button->setIcon(resourceIcon(c.image));
                    button->setProperty("qvImage", c.image);
                }
                if (!button->text().isEmpty()) button->setText(QString());
            } else if (button->text() != qstr(c.text)) {
                button->setText(qstr(c.text));
            }
            if (button->isCheckable()) setChecked(button, c.check != 0);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text() != qstr(c.text)) label->setText(qstr(c.text));
        } else if (auto* picture = qobject_cast<SvgPicture*>(w)) {
            if (picture->resource() != c.image) picture->setResource(c.image);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (const auto& item : c.items) items << qstr(item);
            QStringList current;
            for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
            if (items != current) {
                combo->clear();
                combo->addItems(items);
            }
            if (combo->currentIndex() != c.selection) combo->setCurrentIndex(c.selection);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            QStringList items;
            for (const auto& item : c.items) items << qstr(item);
            QStringList current;
            for (int i = 0; i < list->count(); ++i) current << list->item(i)->text();
            if (items != current) {
                list->clear();
                list->addItems(items);
            }
            std::vector<int> wanted = c.selectedRows;
            if (list->selectionMode() != QAbstractItemView::MultiSelection &&
                list->selectionMode() != QAbstractItemView::ExtendedSelection) {
                wanted.clear();
                if (c.selection >= 0) wanted.push_back(c.selection);
            }
            if (selectedRowsOf(list) != wanted) {
                list->clearSelection();
                for (int row : wanted)
                    if (row >= 0 && row < list->count()) list->item(row)->setSelected(true);
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            if (treeRows(tree) != c.items) {
                for (size_t i = 0; i < c.items.size(); ++i) {
                    QStringList cells = qstr(c.items[i]).split('\t');
                    QTreeWidgetItem* item = static_cast<int>(i) < tree->topLevelItemCount()
                                                ? tree->topLevelItem(static_cast<int>(i))
                                                : new QTreeWidgetItem(tree);
                    for (int col = 0; col < tree->columnCount(); ++col)
                        item->setText(col, col < cells.size() ? cells[col] : QString());
                }
                while (tree->topLevelItemCount() > static_cast<int>(c.items.size()))
                    delete tree->takeTopLevelItem(tree->topLevelItemCount() - 1);
            }
            pushSelection(tree, c);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            if (c.selection >= 0 && c.selection < tabs->count() && tabs->currentIndex() != c.selection)
                tabs->setCurrentIndex(c.selection);
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = bar->count(); i < static_cast<int>(c.items.size()); ++i) bar->addTab(qstr(c.items[i]));
            for (int i = 0; i < bar->count() && i < static_cast<int>(c.items.size()); ++i)
                if (bar->tabText(i) != qstr(c.items[i])) bar->setTabText(i, qstr(c.items[i]));
            if (c.selection >= 0 && c.selection < bar->count() && bar->currentIndex() != c.selection)
                bar->setCurrentIndex(c.selection);
        }
    }
}

}  // namespace qv::ui
