/*
 * Collects interface texts that contain Cyrillic letters, so a test can check that a window has
 * none left. A test passes a widget to the tree walk, or a single string to a check, together with
 * a label for the place. Both routes end in the same filter, which appends offending texts to one
 * list. That list grows over successive calls and is not cleared, so one object can gather several
 * windows before the test reads the result.
 */
#pragma once
// The texts a window shows in Cyrillic, each with where it stands: in English
// every one is a text the translations miss. One walk over a window's widgets
// for every English test.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWidget>
#include <string>

#include "app/main_sheet.h"

namespace qv::testing {

// One letter from U+0400 to U+04FF is enough, so a mixed text such as "Open Файл" counts; an empty
// text does not. The pattern is static, so it is built once and not for each text.
inline bool cyrillic(const QString& text) {
    static const QRegularExpression letters(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(letters);
}

// Entries keep the order of the checks, and a text found twice is listed twice.
class CyrillicTexts {
public:
    void check(const QString& where, const QString& text) {
        if (cyrillic(text)) list_ << where + QStringLiteral(": \"") + text + QStringLiteral("\"");
    }
    // The bytes are read as UTF-8.
    void check(const QString& where, const std::string& text) { check(where, QString::fromStdString(text)); }
    // The widget and every widget in it: titles, tooltips, captions, texts,
    // items, headings, tabs, pages and menu items.
    void checkTree(const QString& where, QWidget* root) {
        // findChildren searches all levels but leaves out the root itself, hence the prepend.
        // Hidden widgets are included too.
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            // A QLabel named "status" under "Main" with the text "Файл" is reported as Main QLabel
            // status: "Файл".
            const QString name = where + QStringLiteral(" ") + w->metaObject()->className() +
                                 (w->objectName().isEmpty() ? QString() : QStringLiteral(" ") + w->objectName());
            if (w->isWindow()) check(name + QStringLiteral(" title"), w->windowTitle());
            check(name + QStringLiteral(" tooltip"), w->toolTip());
            if (auto* label = qobject_cast<QLabel*>(w)) check(name, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w)) check(name, button->text());
            if (auto* box = qobject_cast<QGroupBox*>(w)) check(name, box->title());
            // Text and placeholder are joined, so Cyrillic in either gives a single entry showing
            // both.
            if (auto* edit = qobject_cast<QLineEdit*>(w)) check(name, edit->text() + edit->placeholderText());
            if (auto* text = qobject_cast<QPlainTextEdit*>(w)) check(name, text->toPlainText());
            if (auto* combo = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < combo->count(); ++i) check(name + QStringLiteral(" item"), combo->itemText(i));
            if (auto* bar = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < bar->count(); ++i) check(name + QStringLiteral(" tab"), bar->tabText(i));
            if (auto* list = qobject_cast<QListWidget*>(w))
                for (int i = 0; i < list->count(); ++i) check(name + QStringLiteral(" row"), list->item(i)->text());
            // Only the column headings are checked here, not the rows of the tree.
            if (auto* tree = qobject_cast<QTreeWidget*>(w))
                for (int col = 0; col < tree->columnCount(); ++col)
                    check(name + QStringLiteral(" heading"), tree->headerItem()->text(col));
            // QTextBrowser does not derive from QPlainTextEdit, so the branch above does not cover
            // it.
            if (auto* browser = qobject_cast<QTextBrowser*>(w))
                check(name + QStringLiteral(" page"), browser->toPlainText());
            if (auto* menu = qobject_cast<QMenu*>(w))
                for (QAction* action : menu->actions())
                    // The language item names the language it switches to, in that language.
                    if (action->data().toInt() != qv::app::window_menu::kLanguage)
                        check(name + QStringLiteral(" item"), action->text());
        }
    }
    const QStringList& list() const { return list_; }
    std::string report() const { return list_.join(QStringLiteral("\n")).toStdString(); }
    bool empty() const { return list_.isEmpty(); }

private:
    QStringList list_;
};

}  // namespace qv::testing
