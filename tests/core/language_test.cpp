/*
 * Checks how the start language is chosen and how a number is joined to its translated unit. The
 * desktop language comes from four locale variables; the start language takes the command line
 * first, then the stored code, then the desktop. The translation test installs a lookup function
 * that stays in force until it is removed, so the test has to remove it before it ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "core/language.h"
#include "core/translation.h"

namespace {

using qv::Language;
using qv::LanguageEnvironment;

// The environment's initialisers are, in order, language, lcAll, lcMessages and lang.
struct DesktopCase {
    LanguageEnvironment environment;
    Language expected;
};

// No locale at all, "C" and "POSIX" give Russian, as does the code "ru" with any of the endings
// tried here; other languages give English. In a list such as "en_GB:ru" the first entry decides.
// With LANGUAGE empty the German LC_ALL is next and gives English, although LC_MESSAGES is
// Russian.
TEST(Language, DesktopFollowsTheFirstVariableSetInGettextOrder) {
    const std::optional<std::string> none;
    const DesktopCase cases[] = {
        {{none, none, none, none}, Language::Russian},
        {{none, none, none, std::string("C")}, Language::Russian},
        {{none, none, none, std::string("C.UTF-8")}, Language::Russian},
        {{none, none, none, std::string("POSIX")}, Language::Russian},
        {{none, none, none, std::string("ru_RU.UTF-8")}, Language::Russian},
        {{none, none, none, std::string("ru_UA.KOI8-U")}, Language::Russian},
        {{none, none, none, std::string("en_US.UTF-8")}, Language::English},
        {{none, none, none, std::string("de_DE.UTF-8@euro")}, Language::English},
        // "rue" (Rusyn) is not Russian.
        {{none, none, none, std::string("rue_UA")}, Language::English},
        // The first that is set decides, LANGUAGE first, an empty one counts as unset.
        {{std::string("en_GB:ru"), std::string("ru_RU.UTF-8"), none, none}, Language::English},
        {{std::string("ru:en"), std::string("de_DE.UTF-8"), none, none}, Language::Russian},
        {{std::string(""), std::string("de_DE.UTF-8"), std::string("ru_RU.UTF-8"), none}, Language::English},
        {{none, none, std::string("ru_RU.UTF-8"), std::string("en_US.UTF-8")}, Language::Russian},
        {{none, std::string("C"), none, std::string("en_US.UTF-8")}, Language::Russian},
    };
    for (const DesktopCase& c : cases) {
        // Keeps an unset variable and an empty one apart in the failure message, since they are
        // different inputs.
        const auto text = [](const std::optional<std::string>& v) { return v ? "\"" + *v + "\"" : std::string("unset"); };
        EXPECT_EQ(qv::desktopLanguage(c.environment), c.expected)
            << text(c.environment.language) << " " << text(c.environment.lcAll) << " " << text(c.environment.lcMessages)
            << " " << text(c.environment.lang);
    }
}

TEST(Language, CommandLineOverStoredOverDesktop) {
    const LanguageEnvironment english{std::nullopt, std::nullopt, std::nullopt, std::string("en_US.UTF-8")};
    const LanguageEnvironment russian{std::nullopt, std::nullopt, std::nullopt, std::string("ru_RU.UTF-8")};
    EXPECT_EQ(qv::startLanguage(Language::Russian, std::string("en"), english), Language::Russian);
    EXPECT_EQ(qv::startLanguage(Language::English, std::string("ru"), russian), Language::English);
    EXPECT_EQ(qv::startLanguage(std::nullopt, std::string("ru"), english), Language::Russian);
    EXPECT_EQ(qv::startLanguage(std::nullopt, std::string("en"), russian), Language::English);
    // A stored text that is no language is no choice.
    EXPECT_EQ(qv::startLanguage(std::nullopt, std::string("fr"), english), Language::English);
    // An empty stored text counts like an unknown code, so the desktop decides.
    EXPECT_EQ(qv::startLanguage(std::nullopt, std::string(""), russian), Language::Russian);
    EXPECT_EQ(qv::startLanguage(std::nullopt, std::nullopt, english), Language::English);
}

TEST(Language, CodesRoundTripAndOthersAreRefused) {
    for (Language language : {Language::Russian, Language::English})
        EXPECT_EQ(qv::languageOfCode(qv::languageCode(language)), language);
    // A code must match exactly: capitals, a region or a trailing space make it no code.
    for (const char* code : {"", "RU", "en_US", "de", "ru "}) EXPECT_FALSE(qv::languageOfCode(code)) << code;
}

// Knows a single word and hands back any other source text unchanged.
std::string toEnglish(const char* source) {
    if (std::strcmp(source, "мксек") == 0) return "µs";
    return source;
}

TEST(Translation, UnitWordIsLookedUpApartFromTheNumber) {
    EXPECT_EQ(qv::withUnit("1.5", QV_TR("мксек")), "1.5 мксек");
    qv::setTextLookup(&toEnglish);
    EXPECT_EQ(qv::withUnit("1.5", QV_TR("мксек")), "1.5 µs");
    EXPECT_EQ(qv::withUnit("-1.235e-100", QV_TR("мксек")), "-1.235e-100 µs");
    // Without a unit there is no trailing space either.
    EXPECT_EQ(qv::withUnit("3", ""), "3");
    EXPECT_EQ(qv::translated("нет перевода"), "нет перевода");
    // With no lookup the source text is shown again. Left installed, toEnglish would also answer
    // in the tests that run later.
    qv::setTextLookup(nullptr);
    EXPECT_EQ(qv::translated("мксек"), "мксек");
}

}  // namespace
