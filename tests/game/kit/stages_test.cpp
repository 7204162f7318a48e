// The toolkit's stages: the runner begins stages in the order of their table, a stage may
// begin again out of turn, and the level finishes once after the last, leaving the last one
// on; a path moves through its points one after the other between what comes before and after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "game/kit/Stages.h"
#include "tests/support/EngineTest.h"

namespace {

struct Stage {
    const char* name;
};
constexpr Stage kStages[] = {{"sweep"}, {"wipe"}, {"carry"}};

class StagesTest : public ::testing::Test {
protected:
    std::vector<std::string> played;
    kit::StageRunner<Stage> stages{kStages, [this](const Stage& s) { played.push_back(s.name); },
                                   [this] { played.push_back("finish"); }};
};

TEST_F(StagesTest, StagesBeginInTurnAndTheLevelFinishesOnceAfterTheLast) {
    EXPECT_EQ(stages.number(), 0);
    EXPECT_TRUE(played.empty()) << "nothing begins by itself";
    stages.begin(1);
    EXPECT_TRUE(stages.isOn(1));
    stages.next();
    stages.next();
    EXPECT_EQ(stages.current().name, std::string("carry"));
    EXPECT_FALSE(stages.isFinished());
    stages.next();
    EXPECT_EQ(played, (std::vector<std::string>{"sweep", "wipe", "carry", "finish"}));
    EXPECT_TRUE(stages.isFinished());
    EXPECT_EQ(stages.number(), 3) << "the last stage stays on";
    EXPECT_EQ(stages.at(2).name, std::string("wipe"));
}

TEST_F(StagesTest, AStageBegunOutOfTurnBeginsAgainAndTheRunGoesOnFromIt) {
    stages.begin(1);
    stages.next();
    stages.next();
    stages.begin(2);  // the step before the last played again
    EXPECT_TRUE(stages.isOn(2));
    stages.next();
    EXPECT_EQ(played, (std::vector<std::string>{"sweep", "wipe", "carry", "wipe", "carry"}));
    EXPECT_FALSE(stages.isFinished());
}

class PathTest : public fwtest::EngineTest {};

TEST_F(PathTest, MovesThroughEachPointInTurnBetweenWhatComesBeforeAndAfter) {
    fw::Node* node = addNode();
    node->setPosition({0, 0});
    const fw::Vec2 points[] = {{100, 0}, {100, 100}, {0, 100}};
    node->runAction(kit::path(fw::act::list(fw::act::delay(0.5)), points, 0.5, fw::act::list(fw::act::fadeOut(0.5))));
    const uint64_t start = frame();
    auto at = [&](double seconds) { stepTo(start + static_cast<uint64_t>(fw::GameRunner::framesFor(seconds))); };
    at(0.5);
    EXPECT_EQ(node->getPosition(), (fw::Vec2{0, 0})) << "it waits first";
    for (int i = 0; i < 3; ++i) {
        at(1.0 + 0.5 * i);
        EXPECT_EQ(node->getPosition(), points[i]) << i;
    }
    EXPECT_EQ(node->getOpacity(), 255);
    at(2.5);
    EXPECT_EQ(node->getOpacity(), 0) << "then what comes after";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

}  // namespace
