// Each screen's list of the pictures it shows in its first second is what the screen really
// asks for: a list gone stale would have the loading scene decode pictures nobody shows, or
// leave the new screen's first frame waiting for its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "backends/headless/Harness.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/shell/GameState.h"
#include "game/shell/ScreenTable.h"

namespace fwtest {
namespace {

std::set<std::string> askedForInFirstSecond(const game::ScreenEntry& screen) {
    fw::Harness h;
    game::resetGameState();
    whichLevel = screen.code;
    h.director().runWithScene(screen.createScene());
    h.wait(1.0);
    auto names = h.director().textureCache().pictureNames();
    return {names.begin(), names.end()};
}

TEST(ScreenPictures, EachScreensListIsWhatItShowsInItsFirstSecond) {
    for (const game::ScreenEntry& screen : game::screenTable()) {
        SCOPED_TRACE(screen.className);
        std::set<std::string> asked = askedForInFirstSecond(screen);
        ASSERT_FALSE(asked.empty());
        auto listed = game::picturesShownFirst(screen.className);
        std::set<std::string> inList(listed.begin(), listed.end());
        std::ostringstream wanted;
        for (const std::string& name : asked) wanted << "\"" << name << "\", ";
        EXPECT_EQ(inList, asked) << "the list game/ScreenPictures.cpp should hold for " << screen.className << ":\n"
                                 << wanted.str();
    }
}

}  // namespace
}  // namespace fwtest
