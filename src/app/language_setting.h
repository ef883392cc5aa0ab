#pragma once
// The language chosen in the window menu, kept in the settings file under a
// group of its own ("Language", key "Shown": "ru" or "en"), and the language a
// run starts in.

#include <optional>
#include <string>

#include "core/language.h"

namespace qv::app {

std::optional<std::string> storedLanguage();
// True when the settings hold the language afterwards.
bool storeLanguage(Language language);

// The language the run starts in: commandLine (from --lang) over the stored
// choice over the desktop's.
Language chooseStartLanguage(std::optional<Language> commandLine);

}  // namespace qv::app
