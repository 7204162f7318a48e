// The scenario helper reaches every level the table of screens lists, open or dark.
#include <gtest/gtest.h>

#include <memory>

#include "app/run/GameRunner.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"
#include "game/shell/ScreenTable.h"
#include "tests/support/PlayToLevel.h"

TEST(PlayToLevelTest, ReachesTheFirstSceneOfEveryBuiltLevel) {
    for (int level = 1; level <= 10; ++level) {
        const game::ScreenEntry* entry = game::screenForCode(static_cast<float>(level));
        // A number without an entry in the table is passed over, not failed.
        if (!entry) continue;
        SCOPED_TRACE(entry->className);
        // whichLevel and the seen videos are globals that outlive the runner, so each round clears
        // them before it launches a new game; otherwise one level's play would leak into the next.
        game::resetGameState();
        fw::GameRunner h;
        ASSERT_TRUE(h.launch(std::make_unique<GameApplication>()));
        fwtest::playToLevel(h, level);
        EXPECT_EQ(h.runningSceneName(), entry->className);
        EXPECT_EQ(whichLevel, static_cast<float>(level));
    }
}
