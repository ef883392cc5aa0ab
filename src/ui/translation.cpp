/*
 * Keeps the language shown and finds texts in it through Qt translators read from the resources.
 * installLanguage() sets the language and installs the translators, after which the tr() overloads
 * and localizedResource() follow it. Russian is the source language and bypasses the lookup, while
 * englishText() has translators of its own and does not depend on the language shown.
 */
#include "ui/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace qv::ui {

namespace {

Language shown = Language::Russian;

// A folder's translations, looked up in the one context of the program's texts.
class FolderTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    // The caller's context is ignored, so a lookup under a page's class name still finds the
    // entry.
    QString translate(const char*, const char* source, const char* disambiguation, int n) const override {
        return QTranslator::translate(kTextContext, source, disambiguation, n);
    }
};

// A plain function, because setTextLookup() is given its address.
std::string lookUp(const char* source) { return tr(source).toStdString(); }

// The translators of every folder into a language, loaded from the resources.
std::vector<std::unique_ptr<FolderTranslator>> loadTranslators(Language language, QObject* parent) {
    std::vector<std::unique_ptr<FolderTranslator>> translators;
    const QString suffix = QStringLiteral("_") + languageCode(language) + QStringLiteral(".qm");
    const QDir folder(QStringLiteral(":/translations"));
    for (const QString& name : folder.entryList({QStringLiteral("*") + suffix}, QDir::Files, QDir::Name)) {
        auto translator = std::make_unique<FolderTranslator>(parent);
        // A file that fails to load is dropped here, and its translator is deleted with the
        // unique_ptr.
        if (translator->load(folder.filePath(name))) translators.push_back(std::move(translator));
    }
    return translators;
}

}  // namespace

void installLanguage(Language language) {
    shown = language;
    // The application object is the translators' parent, so it deletes them after release() gives
    // up ownership.
    if (language != Language::Russian)
        for (auto& translator : loadTranslators(language, QCoreApplication::instance()))
            QCoreApplication::installTranslator(translator.release());
    setTextLookup(language == Language::Russian ? nullptr : &lookUp);
}

QString englishText(const QString& source) {
    // Loaded at the first call and kept until the program ends; without a parent, the unique_ptrs
    // are the sole owners.
    static const auto translators = loadTranslators(Language::English, nullptr);
    const QByteArray text = source.toUtf8();
    for (const auto& translator : translators) {
        // Asked directly rather than through the application, which has no English translators
        // while Russian is shown.
        const QString found = translator->translate(kTextContext, text.constData(), nullptr, -1);
        if (!found.isEmpty()) return found;
    }
    return source;
}

Language shownLanguage() { return shown; }

QString tr(const char* source) {
    if (!source || !*source) return QString();
    if (shown == Language::Russian) return QString::fromUtf8(source);
    return QCoreApplication::translate(kTextContext, source);
}

QString tr(const char* source, const char* disambiguation) {
    if (!source || !*source) return QString();
    if (shown == Language::Russian) return QString::fromUtf8(source);
    return QCoreApplication::translate(kTextContext, source, disambiguation);
}

QString tr(const std::string& source) { return tr(source.c_str()); }

// Russian returns the text as it is, without the detour through UTF-8.
QString tr(const QString& source) { return shown == Language::Russian ? source : tr(source.toStdString()); }

QStringList tr(const std::vector<std::string>& sources) {
    QStringList list;
    for (const std::string& source : sources) list << tr(source);
    return list;
}

QString localizedResource(const QString& path) {
    if (shown == Language::Russian || path.isEmpty()) return path;
    const QFileInfo info(path);
    const QString localized =
        info.path() + QStringLiteral("/") + languageCode(shown) + QStringLiteral("/") + info.fileName();
    // A page without a localized file falls back to the source one.
    return QFileInfo::exists(localized) ? localized : path;
}

// The request is taken by value, so the caller's own copy keeps its source texts.
GraphRequest shownGraph(GraphRequest request) {
    for (std::string* text : {&request.title, &request.name1, &request.name2, &request.unitX, &request.unit1,
                              &request.unit2})
        *text = translated(*text);
    return request;
}

}  // namespace qv::ui
