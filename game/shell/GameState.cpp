/*
 * Holds the globals that screens share and resets them to their launch values; each initial value
 * is written twice, so both places must change together.
 */
#include "game/shell/GameState.h"

#include <algorithm>
#include <iterator>

float whichLevel = game::kTitleCode;
int LevelNo = 0;
bool isAdSeen[20] = {};
float lvlPosX = 0;
bool isLevelLoaded = false;
bool isGameLoaded = false;
int whichStory = 1;

namespace game {

void resetGameState() {
    whichLevel = game::kTitleCode;
    LevelNo = 0;
    std::fill(std::begin(isAdSeen), std::end(isAdSeen), false);
    lvlPosX = 0;
    isLevelLoaded = false;
    isGameLoaded = false;
    whichStory = 1;
}

}  // namespace game
