#pragma once
// The table of screens: one row per screen code, read by the loading scene's routing, the
// settings panel (which activity the camera photographs, where Home and Level lead) and the
// map. The rows are defined in game/ScreenTable.cpp, the one file that includes every
// screen; a row naming a screen that is not built fails to compile there.
//
//   const game::ScreenEntry* entry = game::screenForCode(whichLevel);
//   if (entry && entry->routedByLoading) director->replaceSceneWithFade(entry->createScene(), 0.5f);
#include <span>
#include <vector>

#include "engine/render/TextureCache.h"
#include "game/shell/GameState.h"

namespace fw {
class Scene;
}

namespace game {

struct ScreenEntry {
    float code;             // the `whichLevel` value that names the screen, compared exactly
    const char* className;  // the class name the trace shows
    fw::Scene* (*createScene)();
    // The loading scene routes to it; the second halves of levels 1 and 5 are reached only
    // from their first halves, so a stray 1.2 or 5.2 keeps the loading scene on screen.
    bool routedByLoading;
};

std::span<const ScreenEntry> screenTable();
// The row of `code`, or null for a code no screen has.
const ScreenEntry* screenForCode(float code);
// The loading scene, through which most screen changes go.
fw::Scene* createLoadingScene();

// The pictures a screen shows in its first second, by its class name (empty for a name
// without a list). A scene before it decodes them ahead while it shows. The lists are
// written from the screens themselves into game/ScreenPictureLists.h (`make screen-pictures`).
std::span<const char* const> picturesShownFirst(const char* className);
// Asks the picture cache for those pictures, so that they decode in the background while
// the scene before shows; the caller holds them until the screen is built. Only where
// pictures decode ahead (a run that draws nothing decodes nothing and gets nothing).
std::vector<fw::TexturePtr> warmPicturesOf(const char* className);

}  // namespace game
