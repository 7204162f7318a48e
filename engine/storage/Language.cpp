/*
 * Reduces the command-line option and the locale variables to one language code and makes the
 * asset lookup use it. A request is gathered first, then weighed against the codes the assets
 * have, and useLanguage hands the result to FileUtils. Each name passes through languageOfLocale
 * before it is compared, so full locale names and bare codes are treated alike.
 */
#include "engine/storage/Language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace fw {

namespace {

bool has(const std::vector<std::string>& available, const std::string& code) {
    return !code.empty() && std::find(available.begin(), available.end(), code) != available.end();
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string languageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // One non-letter before a separator rejects the whole name: "d3_DE" gives empty, not "d".
        // The cast matters because isalpha is undefined for a negative char.
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" name the plain C locale; a language code has two or three letters.
    if (code == "c" || code == "posix" || code.size() < 2 || code.size() > 3) return {};
    return code;
}

LanguageChoice chooseLanguage(const LanguageRequest& request, const std::vector<std::string>& available) {
    LanguageChoice choice;
    if (!request.option.empty()) {
        std::string code = languageOfLocale(request.option);
        if (has(available, code)) {
            choice.code = code;
            return choice;
        }
        std::string known;
        for (const std::string& c : available) known += (known.empty() ? "" : " ") + c;
        // Only the warning is set here; the steps below still fill in the code, so both reach the
        // caller together.
        choice.warning =
            "no language \"" + request.option + "\" in the game (it has: " + known + "); the system's language is used";
    }
    std::istringstream list(request.language);
    // With "fr:de" and assets in en and de, fr is passed over and de is returned. An empty entry
    // gives an empty code, which has() refuses.
    for (std::string entry; std::getline(list, entry, ':');)
        if (std::string code = languageOfLocale(entry); has(available, code)) {
            choice.code = code;
            return choice;
        }
    for (const std::string* locale : {&request.lcAll, &request.lcMessages, &request.lang}) {
        if (locale->empty()) continue;
        std::string code = languageOfLocale(*locale);
        // The first locale set decides even when the game lacks it: LC_ALL=fr_FR with LANG=de_DE
        // gives English, not German.
        choice.code = has(available, code) ? code : kBaseLanguage;
        return choice;
    }
    choice.code = kBaseLanguage;
    return choice;
}

LanguageRequest languageRequestFromEnvironment(const std::string& option) {
    LanguageRequest r;
    r.option = option;
    r.language = environment("LANGUAGE");
    r.lcAll = environment("LC_ALL");
    r.lcMessages = environment("LC_MESSAGES");
    r.lang = environment("LANG");
    return r;
}

std::string useLanguage(FileUtils& files, const LanguageRequest& request) {
    LanguageChoice choice = chooseLanguage(request, files.languages());
    files.setLanguage(choice.code);
    // English, the base, says nothing: its traces stay as they always were.
    if (!files.language().empty()) log("language %s", files.language().c_str());
    return choice.warning;
}

}  // namespace fw
