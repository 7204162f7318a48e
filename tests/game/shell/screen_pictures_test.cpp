// Each screen's list of the pictures it shows in its first second is what the screen really
// asks for: a list gone stale would have the loading scene decode pictures nobody shows, or
// leave the new screen's first frame waiting for its own. The lists are written from here
// (`make screen-pictures` runs this test with FROSTWICK_WRITE_SCREEN_PICTURES set), never by
// hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/shell/GameState.h"
#include "game/shell/ScreenTable.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

const std::string kListsFile = std::string(FROSTWICK_SOURCE_DIR) + "/game/ScreenPictureLists.h";

std::set<std::string> askedForInFirstSecond(const game::ScreenEntry& screen) {
    fw::GameRunner h;
    game::resetGameState();
    whichLevel = screen.code;
    h.director().runWithScene(screen.createScene());
    h.wait(1.0);
    auto names = h.director().textureCache().pictureNames();
    return {names.begin(), names.end()};
}

using AskedPictures = std::vector<std::pair<std::string, std::set<std::string>>>;

// game/ScreenPictureLists.h as it should read: one list per screen, in the table's order.
std::string listsSource(const AskedPictures& screens) {
    std::string out =
        "#pragma once\n"
        "// Written by `make screen-pictures` from what each screen asks for in its first second\n"
        "// (tests/game/shell/screen_pictures_test.cpp fails when the two part): not edited by hand.\n"
        "#include <span>\n\n"
        "// clang-format off\n"
        "namespace game {\n\n"
        "struct ScreenPictureList {\n"
        "    const char* className;\n"
        "    std::span<const char* const> pictures;\n"
        "};\n";
    for (const auto& [className, pictures] : screens) {
        out += "\ninline constexpr const char* k" + className + "Pictures[] = {\n";
        for (const std::string& name : pictures) out += "    \"" + name + "\",\n";
        out += "};\n";
    }
    out += "\ninline constexpr ScreenPictureList kScreenPictureLists[] = {\n";
    for (const auto& screen : screens) out += "    {\"" + screen.first + "\", k" + screen.first + "Pictures},\n";
    out += "};\n\n}  // namespace game\n// clang-format on\n";
    return out;
}

TEST(ScreenPictures, EachScreensListIsWhatItShowsInItsFirstSecond) {
    AskedPictures screens;
    for (const game::ScreenEntry& screen : game::screenTable()) {
        screens.emplace_back(screen.className, askedForInFirstSecond(screen));
        EXPECT_FALSE(screens.back().second.empty()) << screen.className << " asks for no picture";
    }
    const std::string wanted = listsSource(screens);
    if (std::getenv("FROSTWICK_WRITE_SCREEN_PICTURES")) {
        writeTextFile(kListsFile, wanted);
        GTEST_SKIP() << "wrote " << kListsFile << "; rebuild to use it";
    }
    // Compared whole (a screen's diff follows below): the file is never edited by hand.
    EXPECT_TRUE(readTextFile(kListsFile) == wanted) << kListsFile << " is stale: make screen-pictures";
    for (const auto& [className, asked] : screens) {
        auto listed = game::picturesShownFirst(className.c_str());
        EXPECT_EQ((std::set<std::string>(listed.begin(), listed.end())), asked) << "the list of " << className;
    }
}

}  // namespace
}  // namespace fwtest
