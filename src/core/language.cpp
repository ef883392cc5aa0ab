/*
 * Chooses the language to start in and converts between languages and their codes. The process
 * environment is read only by processLanguageEnvironment, which fills a LanguageEnvironment;
 * startLanguage and desktopLanguage work from their arguments alone.
 */
#include "core/language.h"

#include <cstdlib>

namespace qv {

namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

// "ru_RU.UTF-8@euro" -> "ru_RU"; the first entry of a LANGUAGE list "en_GB:ru".
std::string localeName(const std::string& value) {
    std::string name = value.substr(0, value.find(':'));
    return name.substr(0, name.find_first_of(".@"));
}

}  // namespace

const char* languageCode(Language language) { return language == Language::English ? "en" : "ru"; }

std::optional<Language> languageOfCode(const std::string& code) {
    if (code == "ru") return Language::Russian;
    if (code == "en") return Language::English;
    return std::nullopt;
}

Language desktopLanguage(const LanguageEnvironment& environment) {
    for (const auto* value : {&environment.language, &environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (!*value || (*value)->empty()) continue;
        const std::string name = localeName(**value);
        // A value such as ".UTF-8" is not empty but leaves an empty name, so it settles on Russian
        // here and later variables are not tried.
        if (name.empty() || name == "C" || name == "POSIX") return Language::Russian;
        // The underscore keeps longer codes such as "run" from counting as Russian; "ru_RU.UTF-8"
        // arrives here as "ru_RU" and matches.
        const bool russian = name == "ru" || name.compare(0, 3, "ru_") == 0;
        return russian ? Language::Russian : Language::English;
    }
    return Language::Russian;
}

LanguageEnvironment processLanguageEnvironment() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

Language startLanguage(std::optional<Language> commandLine, const std::optional<std::string>& stored,
                       const LanguageEnvironment& environment) {
    if (commandLine) return *commandLine;
    // An unknown stored code yields no value and falls through to the desktop's language.
    if (stored)
        if (std::optional<Language> kept = languageOfCode(*stored)) return *kept;
    return desktopLanguage(environment);
}

}  // namespace qv
