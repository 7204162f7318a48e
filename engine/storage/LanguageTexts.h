#pragma once
// Texts the game writes on screen, in the language the assets speak: "Texts.plist" of the
// language folder maps each English text to its own. English, or a text the file lacks,
// reads as the English text itself.
#include <string>

namespace fw {

inline constexpr const char* kLanguageTextsFile = "Texts.plist";

// `english` in the director's asset language.
std::string translatedText(const std::string& english);

}  // namespace fw
