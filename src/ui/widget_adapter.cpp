/*
 * Carries state between widgets and Control records, with one adapter for each supported widget
 * kind, chosen by adapterFor(). A capture reads the widget into the record, a pull reads back what
 * the user may have changed, a push writes the record to the widget, and forward() connects the
 * widget's signals to callbacks. The adapters hold no data: what has to be remembered is kept on
 * the widget, in properties and item roles. For buttons, labels, combo boxes and lists the record
 * holds source texts while the widget shows their translations.
 */
#include "ui/widget_adapter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include "ui/read_only_look.h"
#include "ui/resources.h"
#include "ui/source_text.h"
#include "ui/translation.h"
#include "ui/svg_picture.h"

namespace qv::ui {

namespace {

std::string str(const QString& s) { return s.toStdString(); }
QString qstr(const std::string& s) { return QString::fromStdString(s); }

QStringList qstrings(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << qstr(item);
    return list;
}

// A button that shows an icon keeps its caption in this property, and the icon's number in the other.
const char* const kCaptionProperty = "qvCaption";
const char* const kImageProperty = "qvImage";

// Casts to the adapter's widget kind once, so that each adapter reads as plain code on that kind.
template <class W>
class AdapterFor : public WidgetAdapter {
public:
    // The cast is unchecked, so a widget may be passed only to an adapter that accepts it, such as
    // the one adapterFor() returned for it.
    void capture(QWidget* w, Control& c) const final { captureAs(static_cast<W*>(w), c); }
    void pull(QWidget* w, Control& c) const final { pullAs(static_cast<W*>(w), c); }
    void push(QWidget* w, const Control& c) const final { pushAs(static_cast<W*>(w), c); }
    void forward(QWidget* w, QObject* context, const Notifications& to) const final {
        forwardAs(static_cast<W*>(w), context, to);
    }
    // Subclasses of W are accepted too, so one button adapter serves push buttons, check boxes and
    // radio buttons.
    bool accepts(const QWidget* w) const { return qobject_cast<const W*>(w) != nullptr; }

protected:
    virtual void captureAs(W* w, Control& c) const = 0;
    // Stays empty for labels and pictures, which have nothing a user can change.
    virtual void pullAs(W*, Control&) const {}
    virtual void pushAs(W* w, const Control& c) const = 0;
    // Text fields, labels and pictures keep this empty version, so they forward nothing.
    virtual void forwardAs(W*, QObject*, const Notifications&) const {}
};

// ---- Text fields -------------------------------------------------------------------------

class LineEditAdapter : public AdapterFor<QLineEdit> {
    void captureAs(QLineEdit* w, Control& c) const override {
        c.text = str(w->text());
        c.readOnly = w->isReadOnly();
        followReadOnlyLook(w);
    }
    // The record's readOnly stays as it is; a pull takes only the text.
    void pullAs(QLineEdit* w, Control& c) const override { c.text = str(w->text()); }
    void pushAs(QLineEdit* w, const Control& c) const override {
        // Setting an equal text would still move the cursor and clear the selection and undo
        // history of a field being edited.
        if (w->text() != qstr(c.text)) {
            w->setText(qstr(c.text));
            // A number longer than the field shows its sign and leading digits.
            w->setCursorPosition(0);
        }
        if (w->isReadOnly() != c.readOnly) w->setReadOnly(c.readOnly);
        // Comes after setReadOnly(), so that the look is matched to the new state.
        followReadOnlyLook(w);
    }
};

// QPlainTextEdit and QTextEdit share the same calls but no common base that has them.
template <class W>
class TextEditAdapter : public AdapterFor<W> {
    void captureAs(W* w, Control& c) const override {
        c.text = str(w->toPlainText());
        c.readOnly = w->isReadOnly();
        followReadOnlyLook(w);
    }
    void pullAs(W* w, Control& c) const override { c.text = str(w->toPlainText()); }
    void pushAs(W* w, const Control& c) const override {
        // The comparison protects the cursor and undo history, which setPlainText() resets even
        // for the same text.
        if (w->toPlainText() != qstr(c.text)) w->setPlainText(qstr(c.text));
        if (w->isReadOnly() != c.readOnly) w->setReadOnly(c.readOnly);
        followReadOnlyLook(w);
    }
};

// ---- Buttons, labels, pictures -----------------------------------------------------------

void setChecked(QAbstractButton* button, bool on) {
    if (button->isChecked() == on) return;
    auto* radio = qobject_cast<QRadioButton*>(button);
    if (!on && radio) {
        // An exclusive group refuses to clear its checked button; lift that for a moment.
        QButtonGroup* group = button->group();
        bool groupExclusive = group && group->exclusive();
        bool autoExclusive = button->autoExclusive();
        if (group) group->setExclusive(false);
        // Radio buttons under one parent exclude each other even without a group, so this has to
        // be lifted as well as the group's exclusivity.
        button->setAutoExclusive(false);
        button->setChecked(false);
        // Both settings return to their former values rather than to true, as a button may have
        // been non-exclusive before.
        button->setAutoExclusive(autoExclusive);
        if (group) group->setExclusive(groupExclusive);
        return;
    }
    // Checking needs no such detour: an exclusive group clears its previously checked button
    // itself.
    button->setChecked(on);
}

class ButtonAdapter : public AdapterFor<QAbstractButton> {
    void captureAs(QAbstractButton* w, Control& c) const override {
        // A button showing an icon has an empty text, so its caption can come only from the
        // property.
        QVariant caption = w->property(kCaptionProperty);
        c.text = caption.isValid() ? str(caption.toString()) : str(sourceCaption(w, w->text()));
        c.check = w->isChecked() ? 1 : 0;
    }
    void pullAs(QAbstractButton* w, Control& c) const override {
        // For a plain push button the record's check is left untouched.
        if (w->isCheckable()) c.check = w->isChecked() ? 1 : 0;
    }
    void pushAs(QAbstractButton* w, const Control& c) const override {
        // An image number of 0 means a button with a text caption; any other number shows the
        // icon, with the caption as its tooltip.
        if (c.image != 0) {
            w->setProperty(kCaptionProperty, qstr(c.text));
            w->setToolTip(tr(c.text));
            // An unset property reads as 0, which c.image cannot be here, so the first push always
            // sets the icon.
            if (w->property(kImageProperty).toInt() != c.image) {
                w->setIcon(resourceIcon(c.image));
                w->setProperty(kImageProperty, c.image);
            }
            if (!w->text().isEmpty()) w->setText(QString());
        } else if (sourceCaption(w, w->text()) != qstr(c.text) || w->text() != tr(c.text)) {
            // Reached when either the source or the shown text differs, since a matching source
            // alone does not prove that its translation is on display.
            w->setText(keepSourceCaption(w, qstr(c.text)));
        }
        if (w->isCheckable()) setChecked(w, c.check != 0);
    }
    void forwardAs(QAbstractButton* w, QObject* context, const Notifications& to) const override {
        // The clicked signal does not come from setChecked(), so a push causes no notification.
        // The callback is copied into the lambda, and the connection ends when context is
        // destroyed.
        QObject::connect(w, &QAbstractButton::clicked, context, [f = to.clicked] { if (f) f(); });
    }
};

class LabelAdapter : public AdapterFor<QLabel> {
    void captureAs(QLabel* w, Control& c) const override { c.text = str(sourceCaption(w, w->text())); }
    void pushAs(QLabel* w, const Control& c) const override {
        // Both the source and its translation must match before the label is left alone.
        if (sourceCaption(w, w->text()) != qstr(c.text) || w->text() != tr(c.text))
            w->setText(keepSourceCaption(w, qstr(c.text)));
    }
};

class PictureAdapter : public AdapterFor<SvgPicture> {
    void captureAs(SvgPicture* w, Control& c) const override { c.image = w->resource(); }
    void pushAs(SvgPicture* w, const Control& c) const override {
        // Setting even the same number would read and render the SVG again.
        if (w->resource() != c.image) w->setResource(c.image);
    }
};

// ---- Combo box ----------------------------------------------------------------------------

class ComboAdapter : public AdapterFor<QComboBox> {
    void captureAs(QComboBox* w, Control& c) const override {
        c.items.clear();
        for (int i = 0; i < w->count(); ++i) c.items.push_back(str(sourceItem(w, i)));
        // Selection and text are read the same way as in a pull.
        pullAs(w, c);
    }
    void pullAs(QComboBox* w, Control& c) const override {
        c.selection = w->currentIndex();
        // A chosen item gives its source text; a typed text is itself.
        const int index = w->currentIndex();
        // In an editable box the index can stay on an item while the user types something else.
        // With item 2 "steel" chosen and "steel 20" typed, selection stays 2 and the text is
        // "steel 20".
        const bool showsItem = index >= 0 && w->currentText() == w->itemText(index);
        c.text = str(showsItem ? sourceItem(w, index) : w->currentText());
    }
    void pushAs(QComboBox* w, const Control& c) const override {
        QStringList items = qstrings(c.items);
        QStringList current;
        for (int i = 0; i < w->count(); ++i) current << sourceItem(w, i);
        // The items come before the index, which refers to the new list; replacing them may also
        // move the current index, so that is read afresh below.
        if (items != current) setSourceItems(w, items);
        if (w->currentIndex() != c.selection) w->setCurrentIndex(c.selection);
    }
    void forwardAs(QComboBox* w, QObject* context, const Notifications& to) const override {
        // The activated signal comes from the user's choice and not from setCurrentIndex(), so a
        // push does not notify.
        QObject::connect(w, &QComboBox::activated, context, [f = to.selectionChanged] { if (f) f(); });
    }
};

// ---- List box and list control: rows with a selection -------------------------------------

int rowCount(const QListWidget* w) { return w->count(); }
// These overload pairs give both widgets the same calls, so that the selection templates below
// serve either.
int rowCount(const QTreeWidget* w) { return w->topLevelItemCount(); }
QListWidgetItem* rowItem(QListWidget* w, int row) { return w->item(row); }
QTreeWidgetItem* rowItem(QTreeWidget* w, int row) { return w->topLevelItem(row); }
// NoUpdate moves the current item without touching the selection, which the default command would
// change.
void makeCurrent(QListWidget* w, QListWidgetItem* item) { w->setCurrentItem(item, QItemSelectionModel::NoUpdate); }
void makeCurrent(QTreeWidget* w, QTreeWidgetItem* item) { w->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate); }

// The rows come out in ascending order, which the comparison in pushSelection() relies on.
template <class View>
std::vector<int> selectedRowsOf(View* view) {
    std::vector<int> rows;
    for (int i = 0; i < rowCount(view); ++i)
        if (rowItem(view, i)->isSelected()) rows.push_back(i);
    return rows;
}

// Only these two modes count as taking several rows; under any other, pushSelection() goes by
// c.selection.
bool selectsSeveral(const QAbstractItemView* view) {
    return view->selectionMode() == QAbstractItemView::MultiSelection ||
           view->selectionMode() == QAbstractItemView::ExtendedSelection;
}

template <class View>
void pullSelection(View* view, Control& c) {
    // Both fields are filled whatever the mode: rows 2 and 5 give selection 2, and no selected row
    // gives -1.
    c.selectedRows = selectedRowsOf(view);
    c.selection = c.selectedRows.empty() ? -1 : c.selectedRows.front();
}

// A list taking several rows follows selectedRows, a single-selection list follows selection.
template <class View>
void pushSelection(View* view, const Control& c) {
    std::vector<int> wanted;
    const int count = rowCount(view);
    if (selectsSeveral(view)) {
        // Rows outside the list are dropped, since rowItem() would return null for them.
        for (int row : c.selectedRows)
            if (row >= 0 && row < count) wanted.push_back(row);
    } else if (c.selection >= 0 && c.selection < count) {
        wanted.push_back(c.selection);
    }
    // An unchanged selection returns here without sending signals. The order counts: {5, 2}
    // differs from a selected {2, 5} and is applied again.
    if (selectedRowsOf(view) == wanted) return;
    view->clearSelection();
    for (int row : wanted) rowItem(view, row)->setSelected(true);
    // The current row follows the first selected one, so that keyboard movement starts there.
    if (!wanted.empty()) makeCurrent(view, rowItem(view, wanted.front()));
}

template <class View>
void forwardRowNotifications(View* view, QObject* context, const Notifications& to) {
    // This signal also comes from a push that changes the selection. As pushSelection() clears
    // before it selects, the callback can run while no row is selected.
    QObject::connect(view, &View::itemSelectionChanged, context, [f = to.selectionChanged] { if (f) f(); });
    QObject::connect(view, &View::itemDoubleClicked, context, [f = to.doubleClicked] { if (f) f(); });
}

class ListBoxAdapter : public AdapterFor<QListWidget> {
    void captureAs(QListWidget* w, Control& c) const override {
        c.items.clear();
        for (int i = 0; i < w->count(); ++i) c.items.push_back(str(sourceOf(w->item(i))));
        pullSelection(w, c);
    }
    void pullAs(QListWidget* w, Control& c) const override { pullSelection(w, c); }
    static QString sourceOf(const QListWidgetItem* item) {
        return sourceOrShown(item->data(kSourceTextRole), item->text());
    }
    void pushAs(QListWidget* w, const Control& c) const override {
        QStringList items = qstrings(c.items);
        QStringList current;
        for (int i = 0; i < w->count(); ++i) current << sourceOf(w->item(i));
        // Source texts are compared, not the translations shown, and any difference rebuilds the
        // whole list.
        if (items != current) {
            w->clear();
            for (const QString& source : items) {
                // Constructing the item with the list as its parent appends it and gives the list
                // ownership.
                auto* item = new QListWidgetItem(tr(source), w);
                item->setData(kSourceTextRole, source);
            }
        }
        // Must follow the rebuild, because clear() drops the selection and the row range is
        // checked against the new count.
        pushSelection(w, c);
    }
    void forwardAs(QListWidget* w, QObject* context, const Notifications& to) const override {
        forwardRowNotifications(w, context, to);
    }
};

// A list control's row is its cells joined by '\t'.
class ListControlAdapter : public AdapterFor<QTreeWidget> {
    static std::vector<std::string> rows(const QTreeWidget* w) {
        std::vector<std::string> result;
        for (int i = 0; i < w->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = w->topLevelItem(i);
            QStringList cells;
            // Each column gives a cell, even an empty one, so a row always has columnCount() - 1
            // tabs: "a" and "b" in three columns read as "a\tb\t".
            for (int col = 0; col < w->columnCount(); ++col)
                cells << sourceOrShown(item->data(col, kSourceTextRole), item->text(col));
            result.push_back(str(cells.join('\t')));
        }
        return result;
    }
    void captureAs(QTreeWidget* w, Control& c) const override {
        c.items = rows(w);
        pullSelection(w, c);
    }
    void pullAs(QTreeWidget* w, Control& c) const override { pullSelection(w, c); }
    void pushAs(QTreeWidget* w, const Control& c) const override {
        if (rows(w) != c.items) {
            // Existing rows are reused rather than cleared; missing ones are appended and surplus
            // ones deleted from the end.
            const int wanted = static_cast<int>(c.items.size());
            for (int i = 0; i < wanted; ++i) {
                // Empty cells are kept, so the columns stay aligned: "5\t\tkg" splits into "5", ""
                // and "kg".
                QStringList cells = qstr(c.items[static_cast<size_t>(i)]).split('\t');
                // A new item is appended, and at that point i equals the row count, so it lands at
                // row i.
                QTreeWidgetItem* item = i < w->topLevelItemCount() ? w->topLevelItem(i) : new QTreeWidgetItem(w);
                for (int col = 0; col < w->columnCount(); ++col) {
                    // A short row blanks its remaining columns, or a reused item would keep old
                    // text there; cells beyond the last column are ignored.
                    const QString source = col < cells.size() ? cells[col] : QString();
                    item->setText(col, tr(source));
                    item->setData(col, kSourceTextRole, source);
                }
            }
            while (w->topLevelItemCount() > wanted) delete w->takeTopLevelItem(w->topLevelItemCount() - 1);
        }
        // Comes last, so that the selected rows are checked against the final number of rows.
        pushSelection(w, c);
    }
    void forwardAs(QTreeWidget* w, QObject* context, const Notifications& to) const override {
        forwardRowNotifications(w, context, to);
    }
};

// ---- Tab control --------------------------------------------------------------------------

class TabWidgetAdapter : public AdapterFor<QTabWidget> {
    void captureAs(QTabWidget* w, Control& c) const override {
        c.items.clear();
        for (int i = 0; i < w->count(); ++i) c.items.push_back(str(w->tabText(i)));
        c.selection = w->currentIndex();
    }
    void pullAs(QTabWidget* w, Control& c) const override { c.selection = w->currentIndex(); }
    // The tabs are pages of widgets, so only their captions and the selection follow the form.
    void pushAs(QTabWidget* w, const Control& c) const override {
        // Runs to the smaller of the two counts: tabs without an item keep their caption, and
        // items without a tab are ignored.
        for (int i = 0; i < w->count() && i < static_cast<int>(c.items.size()); ++i)
            if (w->tabText(i) != tr(c.items[static_cast<size_t>(i)])) w->setTabText(i, tr(c.items[static_cast<size_t>(i)]));
        // A selection of -1 or one past the last tab leaves the current tab as it is.
        if (c.selection >= 0 && c.selection < w->count() && w->currentIndex() != c.selection)
            w->setCurrentIndex(c.selection);
    }
    void forwardAs(QTabWidget* w, QObject* context, const Notifications& to) const override {
        // Unlike a combo box's activated, this signal is also sent when a push changes the tab.
        QObject::connect(w, &QTabWidget::currentChanged, context, [f = to.selectionChanged] { if (f) f(); });
    }
};

class TabBarAdapter : public AdapterFor<QTabBar> {
    void captureAs(QTabBar* w, Control& c) const override {
        c.items.clear();
        for (int i = 0; i < w->count(); ++i) c.items.push_back(str(w->tabText(i)));
        c.selection = w->currentIndex();
    }
    void pullAs(QTabBar* w, Control& c) const override { c.selection = w->currentIndex(); }
    void pushAs(QTabBar* w, const Control& c) const override {
        const int wanted = static_cast<int>(c.items.size());
        // Missing tabs are added and surplus ones stay: with two tabs and four items, items 2 and
        // 3 are appended. The first tab added to an empty bar becomes current, so the selection is
        // set only afterwards.
        for (int i = w->count(); i < wanted; ++i) w->addTab(tr(c.items[static_cast<size_t>(i)]));
        for (int i = 0; i < w->count() && i < wanted; ++i)
            if (w->tabText(i) != tr(c.items[static_cast<size_t>(i)])) w->setTabText(i, tr(c.items[static_cast<size_t>(i)]));
        if (c.selection >= 0 && c.selection < w->count() && w->currentIndex() != c.selection)
            w->setCurrentIndex(c.selection);
    }
    void forwardAs(QTabBar* w, QObject* context, const Notifications& to) const override {
        QObject::connect(w, &QTabBar::currentChanged, context, [f = to.selectionChanged] { if (f) f(); });
    }
};

// Tries each adapter in turn; the kinds are unrelated classes, so the order only decides speed.
template <class First, class... Rest>
const WidgetAdapter* firstAccepting(const QWidget* w) {
    // Each instantiation has one adapter, made at first use and kept until the program ends, so
    // callers may hold the returned pointer but must not delete it.
    static const First adapter;
    if (adapter.accepts(w)) return &adapter;
    // Ends the recursion at compile time, as there is no version of this template for an empty
    // list.
    if constexpr (sizeof...(Rest) > 0)
        return firstAccepting<Rest...>(w);
    else
        return nullptr;
}

}  // namespace

// Returns null for a null widget and for a kind that no adapter accepts, so callers have to test
// the result.
const WidgetAdapter* adapterFor(const QWidget* widget) {
    if (!widget) return nullptr;
    return firstAccepting<LineEditAdapter, TextEditAdapter<QPlainTextEdit>, TextEditAdapter<QTextEdit>, ButtonAdapter,
                          LabelAdapter, PictureAdapter, ComboAdapter, ListBoxAdapter, ListControlAdapter,
                          TabWidgetAdapter, TabBarAdapter>(widget);
}

}  // namespace qv::ui
