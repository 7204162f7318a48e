#include "engine/storage/LanguageTexts.h"

#include "engine/core/Director.h"
#include "engine/storage/Plist.h"

namespace fw {

std::string translatedText(const std::string& english) {
    const std::string& language = Director::getInstance()->files().language();
    if (language.empty()) return english;
    // Read each time: two short texts a scene, and a language change needs no cache reset.
    return plist::readFile(kLanguageTextsFile)[english].asString(english);
}

}  // namespace fw
