#pragma once
// The language shown, on the Qt side: the translations of src/translations
// (one .qm per source folder, embedded under :/translations) and the lookup of
// a source text in them.
//
// Every marked text lives in one translation context (kTextContext): the
// update script files all of a folder's texts there, and the translators
// installed here look each text up there whatever context the caller names,
// so tr() in a page, QCoreApplication::translate and the models' QV_TR texts
// all find the same entry.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/page_host.h"
#include "core/translation.h"

namespace qv::ui {

inline constexpr const char* kTextContext = "Quorvit";

// Loads the translations of the language (none for Russian, the source) into
// the application and the models' text lookup. Call once, after the
// application object exists.
void installLanguage(Language language);
Language shownLanguage();

// The text shown for a source text (UTF-8): its translation, or itself.
QString tr(const char* source);
// A source text that means different things in different places, told apart
// by the disambiguation (lupdate writes it into the .ts as the comment).
QString tr(const char* source, const char* disambiguation);
QString tr(const std::string& source);
QString tr(const QString& source);
QStringList tr(const std::vector<std::string>& sources);

// A graph request with its title, curve names and unit words in the language
// shown, as the graph window is to show them.
GraphRequest shownGraph(GraphRequest request);

// The English text of a source text whatever the language shown (the script
// mode names a tab in either language): its translation, or itself.
QString englishText(const QString& source);

// The resource of a page shown in the language: ":/help/en/units.html" for
// ":/help/units.html" in English when that file exists, else the page itself.
QString localizedResource(const QString& path);

}  // namespace qv::ui
