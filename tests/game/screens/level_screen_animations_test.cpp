// The level map's motion: the skater's chain of paths, the breathing buttons and the loops
// that the dark copies share with their pictures.
#include <cmath>

#include "game/screens/LevelScreen.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace fwtest {
namespace {

class LevelAnimationsTest : public ScreenTest {
protected:
    LevelScreen* startMap() {
        isLevelLoaded = true;
        whichLevel = 13;
        return start<LevelScreen>(LevelScreen::createScene());
    }
};

TEST_F(LevelAnimationsTest, SkaterTakesPathsOneTwoThreeAndStartsOverFromTheSamePoint) {
    LevelScreen* map = startMap();
    fw::Sprite* skater = map->mapCharacters[3];
    ASSERT_NE(skater, nullptr);
    EXPECT_EQ(skater->getTextureName(), "LS_Char3_1.png");
    // Each path leaves the screen at its own exit and is then put back at the top edge;
    // the frame before that jump tells which path it was.
    const float exits[3] = {1622, 1480, 1319};
    std::vector<int> order;
    std::vector<fw::Vec2> returns;
    fw::Vec2 last = skater->getPosition();
    for (int f = 0; f < 60 * 32 && order.size() < 4; ++f) {
        h.step();
        fw::Vec2 now = skater->getPosition();
        if (now.y - last.y > 500.f) {
            int best = 0;
            for (int p = 1; p < 3; ++p)
                if (std::fabs(last.x - exits[p]) < std::fabs(last.x - exits[best])) best = p;
            EXPECT_LT(std::fabs(last.x - exits[best]), 15.f);
            EXPECT_EQ(skater->getScaleX(), 0.9f);
            order.push_back(best + 1);
        }
        last = now;
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(LevelAnimationsTest, SkaterPathEndsAtTheCommonStartAndTheNextBeginsAtFullScale) {
    LevelScreen* map = startMap();
    fw::Sprite* skater = map->mapCharacters[3];
    // Path 1: eight waypoints, the exit, three return moves: 6.5 s.
    h.wait(6.5);
    EXPECT_EQ(skater->getPosition(), fw::Vec2(1607, 595));
    EXPECT_EQ(skater->getScaleX(), 0.9f);
    h.step();
    EXPECT_EQ(skater->getScaleX(), 1.f);
    EXPECT_EQ(skater->getNumberOfRunningActions(), 2);  // its path and its frames
}

TEST_F(LevelAnimationsTest, CharactersSwapTheirTwoPictures) {
    LevelScreen* map = startMap();
    fw::Sprite* walker = map->mapCharacters[4];
    EXPECT_EQ(walker->getTextureName(), "LS_Char4_1.png");
    h.wait(0.2);
    EXPECT_EQ(walker->getTextureName(), "LS_Char4_2.png");
    h.wait(0.4);
    EXPECT_EQ(walker->getTextureName(), "LS_Char4_1.png");
    EXPECT_EQ(walker->getPosition(), fw::Vec2(1725, 659));
}

TEST_F(LevelAnimationsTest, ButtonsBreathe) {
    LevelScreen* map = startMap();
    h.wait(3);
    EXPECT_FLOAT_EQ(map->homeButton->getScaleX(), 0.95f);
    EXPECT_FLOAT_EQ(map->homeButton->getScaleY(), 1.05f);
    h.wait(3);
    EXPECT_FLOAT_EQ(map->moreAppsButton->getScaleX(), 1.05f);
}

TEST_F(LevelAnimationsTest, DarkSlidingPartIsVisibleExactlyWhileItsPictureSlides) {
    LevelScreen* map = startMap();
    fw::Sprite* colour = map->levelPictures[4][2];
    fw::Sprite* dark = map->darkPictures[4][2];
    EXPECT_FALSE(colour->isVisible());
    int seen = 0;
    for (int f = 0; f < 60 * 8; ++f) {
        h.step();
        ASSERT_EQ(colour->isVisible(), dark->isVisible()) << "frame " << f;
        ASSERT_EQ(colour->getPosition(), dark->getPosition()) << "frame " << f;
        seen += colour->isVisible() ? 1 : 0;
    }
    EXPECT_GT(seen, 0);
}

TEST_F(LevelAnimationsTest, DarkCopiesMoveWithTheirPictures) {
    LevelScreen* map = startMap();
    h.wait(2.3);
    for (int g : {7, 9, 10, 12}) {
        EXPECT_EQ(map->levelPictures[g][0]->getScaleX(), map->darkPictures[g][0]->getScaleX()) << "group " << g;
        EXPECT_EQ(map->levelPictures[g][0]->getRotation(), map->darkPictures[g][0]->getRotation()) << "group " << g;
    }
    // Group 12 rocks: at 0.5 s into its 2 s cycle it leans furthest.
    h.wait(2 - 2.3 + 2 + 0.5);
    EXPECT_FLOAT_EQ(map->levelPictures[12][0]->getRotation(), -20.f);
}

}  // namespace
}  // namespace fwtest
