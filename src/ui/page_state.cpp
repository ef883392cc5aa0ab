#include "ui/page_state.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QValidator>
#include <optional>
#include <vector>

#include "core/exchange.h"
#include "core/text_parse.h"
#include "ui/binder.h"
#include "ui/property_page.h"

namespace qv::ui {

namespace {

// Rounds of checks and selections: a choice may enable another one, which the
// next round then makes; three rounds cover every page's chains of modes.
constexpr int kChoiceRounds = 3;

// The page's widgets with a control id, in the order they were made (which is
// the order of their layout, so a mode comes before what it enables).
std::vector<std::pair<int, QWidget*>> controlsInOrder(const PropertyPage& page) {
    std::vector<std::pair<int, QWidget*>> out;
    for (QWidget* w : page.findChildren<QWidget*>()) {
        const int id = Binder::controlId(w);
        if (id != 0) out.emplace_back(id, w);
    }
    return out;
}

bool singleSelection(const QAbstractItemView* view) {
    return view->selectionMode() == QAbstractItemView::SingleSelection;
}

// The editable text of an edit, nothing for any other widget or a read-only edit.
std::optional<QString> typedText(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly() ? std::nullopt : std::optional(e->text());
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->isReadOnly() ? std::nullopt : std::optional(e->toPlainText());
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return e->isReadOnly() ? std::nullopt : std::optional(e->toPlainText());
    return std::nullopt;
}

// The selected index of a widget that has one, nothing for other widgets.
std::optional<int> chosenIndex(const QWidget* w) {
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable() ? std::nullopt : std::optional(c->currentIndex());
    if (auto* l = qobject_cast<const QListWidget*>(w)) return singleSelection(l) ? std::optional(l->currentRow()) : std::nullopt;
    if (auto* t = qobject_cast<const QTreeWidget*>(w)) {
        if (!singleSelection(t)) return std::nullopt;
        const QList<QTreeWidgetItem*> selected = t->selectedItems();
        return selected.isEmpty() ? -1 : t->indexOfTopLevelItem(selected.front());
    }
    if (auto* t = qobject_cast<const QTabWidget*>(w)) return t->currentIndex();
    if (auto* t = qobject_cast<const QTabBar*>(w)) return t->currentIndex();
    return std::nullopt;
}

int itemCount(const QWidget* w) {
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->count();
    if (auto* l = qobject_cast<const QListWidget*>(w)) return l->count();
    if (auto* t = qobject_cast<const QTreeWidget*>(w)) return t->topLevelItemCount();
    if (auto* t = qobject_cast<const QTabWidget*>(w)) return t->count();
    if (auto* t = qobject_cast<const QTabBar*>(w)) return t->count();
    return 0;
}

const QAbstractButton* checkable(const QWidget* w) {
    auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isCheckable() ? b : nullptr;
}

// Chooses item index as the user would, so that the page hears of it.
void choose(QWidget* w, int index) {
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(index);
        emit c->activated(index);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
        t->setCurrentItem(t->topLevelItem(index), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
        t->setCurrentIndex(index);
    } else if (auto* t = qobject_cast<QTabBar*>(w)) {
        t->setCurrentIndex(index);
    }
}

bool usable(const QWidget* w, const QWidget* page) { return w->isEnabled() && w->isVisibleTo(page); }

// One check or selection brought back; true when it changed something.
bool restoreChoice(QWidget* w, const QString& stored, const QWidget* page) {
    if (!usable(w, page)) return false;
    if (const QAbstractButton* button = checkable(w)) {
        if (stored != "0" && stored != "1") return false;
        const bool on = stored == "1";
        if (button->isChecked() == on) return false;
        // A radio is cleared by checking another one of its group.
        if (!on && qobject_cast<const QRadioButton*>(w)) return false;
        static_cast<QAbstractButton*>(w)->click();
        return true;
    }
    const std::optional<int> current = chosenIndex(w);
    if (!current) return false;
    const std::optional<long long> index = parseWholeInteger(stored.toStdString());
    if (!index || *index < 0 || *index >= itemCount(w) || *index == *current) return false;
    choose(w, static_cast<int>(*index));
    return true;
}

// A text the edit itself would take: within its length limit and its validator.
bool editTakes(QWidget* w, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit) return true;
    if (text.size() > edit->maxLength() || text.contains('\n')) return false;
    if (!edit->validator()) return true;
    QString candidate = text;
    int pos = static_cast<int>(candidate.size());
    return edit->validator()->validate(candidate, pos) != QValidator::Invalid;
}

// Puts a stored text into its field; true when the field's text changed.
bool restoreText(QWidget* w, const QString& stored) {
    const std::optional<QString> before = typedText(w);
    if (!before || !editTakes(w, stored)) return false;
    if (*before == stored) return false;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(stored);
        e->setCursorPosition(0);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setPlainText(stored);
    } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
        e->setPlainText(stored);
    }
    return true;
}

// The results a page shows when it opens were computed from its defaults, not
// from the inputs brought back: each read-only number shows the stale mark
// until the next calculation.
template <typename Controls>
void markResultsNotComputed(const Controls& controls) {
    for (const auto& [id, w] : controls) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!edit || !edit->isReadOnly()) continue;
        if (parseWholeDouble(edit->text().trimmed().toStdString())) edit->setText(qv::kStaleText);
    }
}

}  // namespace

SettingsGroup takePageState(const PropertyPage& page) {
    SettingsGroup state;
    for (const auto& [id, w] : controlsInOrder(page)) {
        const QString key = QString::number(id);
        if (state.contains(key)) continue;
        if (const QAbstractButton* button = checkable(w)) {
            state.insert(key, button->isChecked() ? "1" : "0");
        } else if (std::optional<QString> text = typedText(w)) {
            state.insert(key, *text);
        } else if (std::optional<int> index = chosenIndex(w)) {
            if (*index >= 0) state.insert(key, QString::number(*index));
        }
    }
    return state;
}

void restorePageState(PropertyPage& page, const SettingsGroup& state) {
    if (state.isEmpty()) return;
    const auto controls = controlsInOrder(page);
    bool broughtBack = false;  // an input or a choice differs from the page's defaults
    const auto restoreTexts = [&] {
        for (const auto& [id, w] : controls) {
            auto it = state.find(QString::number(id));
            if (it != state.end() && restoreText(w, it.value())) broughtBack = true;
        }
    };
    page.runQuietly([&] {
        // The texts go in before the modes are chosen, so that a mode that reads
        // the fields finds what was typed, and again after, where a unit or mode
        // change rewrote them or made another field editable.
        restoreTexts();
        for (int round = 0; round < kChoiceRounds; ++round) {
            bool changed = false;
            for (const auto& [id, w] : controls) {
                auto it = state.find(QString::number(id));
                if (it != state.end() && restoreChoice(w, it.value(), &page)) changed = true;
            }
            if (!changed) break;
            broughtBack = true;
        }
        restoreTexts();
        if (broughtBack) markResultsNotComputed(controls);
    });
}

}  // namespace qv::ui
