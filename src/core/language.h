#pragma once
// The languages of the program's texts and the choice of one at start.

#include <optional>
#include <string>

namespace qv {

enum class Language { Russian, English };

// "ru" or "en".
const char* languageCode(Language language);
// The language of a code "ru" or "en"; nothing for any other text.
std::optional<Language> languageOfCode(const std::string& code);

// The desktop's language from the values of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, in that order; the first that is set and not empty decides. Russian
// when it names Russian, and for the C and POSIX locales or when none is set
// (so that runs that set no language keep the source texts); English for any
// other language.
struct LanguageEnvironment {
    std::optional<std::string> language, lcAll, lcMessages, lang;
};
Language desktopLanguage(const LanguageEnvironment& environment);
LanguageEnvironment processLanguageEnvironment();

// The language to start in: the command line's choice over the stored one over
// the desktop's. A stored text that is no known code counts as none.
Language startLanguage(std::optional<Language> commandLine, const std::optional<std::string>& stored,
                       const LanguageEnvironment& environment);

}  // namespace qv
