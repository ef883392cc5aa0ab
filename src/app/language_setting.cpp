/*
 * Keeps one language code in the settings store and hands it, with the process environment, to
 * startLanguage when the command line names no language.
 */
#include "app/language_setting.h"

#include "ui/settings_store.h"

namespace qv::app {

namespace {
const char* const kGroup = "Language";
const char* const kKey = "Shown";
}  // namespace

std::optional<std::string> storedLanguage() {
    ui::QtSettingsStore store;
    const std::optional<ui::SettingsGroup> group = store.readGroup(kGroup);
    if (!group || !group->contains(kKey)) return std::nullopt;
    // Returned as stored, unchecked: the caller must still map it to a Language.
    return group->value(kKey).toStdString();
}

bool storeLanguage(Language language) {
    ui::QtSettingsStore store;
    return store.writeGroups({{kGroup, {{kKey, QString::fromLatin1(languageCode(language))}}}});
}

Language chooseStartLanguage(std::optional<Language> commandLine) {
    // The command line decides without reading the settings.
    if (commandLine) return *commandLine;
    // The first argument is empty because a command-line choice has already returned.
    return startLanguage(std::nullopt, storedLanguage(), processLanguageEnvironment());
}

}  // namespace qv::app
