/*
 * Pairs each translated text with its source, so that the source can be read back from what a
 * widget or combo item holds.
 */
#include "ui/source_text.h"

#include <QComboBox>
#include <QVariant>
#include <QWidget>

#include "ui/translation.h"

namespace qv::ui {

namespace {
const char* const kSourceProperty = "qvSource";
}  // namespace

QString keepSourceCaption(QWidget* widget, const QString& source) {
    widget->setProperty(kSourceProperty, source);
    return tr(source);
}

QString sourceCaption(const QWidget* widget, const QString& shown) {
    const QVariant kept = widget->property(kSourceProperty);
    if (!kept.isValid()) return shown;
    const QString source = kept.toString();
    // A caption set since then without keepSourceCaption no longer matches the kept source's
    // translation, so the shown text is returned instead of a stale source.
    return tr(source) == shown ? source : shown;
}

void setSourceItems(QComboBox* combo, const QStringList& sources) {
    combo->clear();
    for (const QString& source : sources) combo->addItem(tr(source));
    // The combo was emptied first, so item i belongs to sources[i].
    for (int i = 0; i < combo->count(); ++i) combo->setItemData(i, sources[i], kSourceTextRole);
}

QString sourceOrShown(const QVariant& kept, const QString& shown) { return kept.isValid() ? kept.toString() : shown; }

QString sourceItem(const QComboBox* combo, int index) {
    return sourceOrShown(combo->itemData(index, kSourceTextRole), combo->itemText(index));
}

}  // namespace qv::ui
