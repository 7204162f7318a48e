#pragma once
// Which of the game's languages to speak: the one asked for on the command line, else the
// first of the locale's that the game has, else English.
#include <string>
#include <vector>

namespace fw {

class FileUtils;

inline constexpr const char* kBaseLanguage = "en";

// What the player's system says, as given: the option and the locale variables, each
// empty when not set.
struct LanguageRequest {
    std::string option;      // --lang CODE
    std::string language;    // $LANGUAGE: a list, "de:en"
    std::string lcAll;       // $LC_ALL
    std::string lcMessages;  // $LC_MESSAGES
    std::string lang;        // $LANG
};

struct LanguageChoice {
    std::string code;
    std::string warning;  // a --lang the game does not have; empty otherwise
};

// The language code of one locale name: "pl_PL.UTF-8" → "pl", "pt-BR" → "pt", "de@euro" →
// "de"; empty for "C", "POSIX" and anything that names no language.
std::string languageOfLocale(const std::string& locale);

// `available` holds the codes the assets have (English among them). LANGUAGE's entries are
// tried in turn; of LC_ALL, LC_MESSAGES and LANG the first that is set is the locale, as
// the C library reads them.
LanguageChoice chooseLanguage(const LanguageRequest& request, const std::vector<std::string>& available);

// The request from this process's environment, with `option` as given.
LanguageRequest languageRequestFromEnvironment(const std::string& option);

// Chooses among the languages the assets of `files` have and speaks it from now on; a
// language other than English is named in the debug log. Returns the choice's warning.
std::string useLanguage(FileUtils& files, const LanguageRequest& request);

}  // namespace fw
