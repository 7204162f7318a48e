#include "engine/storage/LanguageTexts.h"

#include "engine/storage/FileUtils.h"
#include "engine/storage/Plist.h"

namespace fw {

std::string translatedText(const std::string& english) {
    const FileUtils& files = runFiles();
    // English, or a language without its texts (that lack is logged once): the text as it is.
    if (files.language().empty() || files.fullPathForFilename(kLanguageTextsFile).empty()) return english;
    // Read each time: two short texts a scene, and a language change needs no cache reset.
    return plist::readFile(kLanguageTextsFile)[english].asString(english);
}

}  // namespace fw
