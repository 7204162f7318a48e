// Socks designing: each tap gives the ball or a sock the next pattern of its own cycle, and
// the scene celebrates once all three were tapped.
#include <gtest/gtest.h>

#include <string>

#include "game/activities/gifts/SocksView.h"
#include "tests/support/ActivityTest.h"

namespace {

// The points are fixed places inside the sprites' boxes. The parameterised test also compares
// against kBall and kSock1 to pick the sprite to check.
const fw::Vec2 kBall{506, 547};
const fw::Vec2 kSock1{300, 420};  // below the ball's box
const fw::Vec2 kSock2{760, 430};
const fw::Vec2 kBallOverSock1{423, 560};  // inside both the ball's and the first sock's box
const fw::Vec2 kNothing{100, 100};

// Taps go through the view's touch handling, and the results are read from its sprites, its flags
// and the recorded sounds. Sounds stand in for the particles, so a burst or sparkle without its
// sound would not be counted.
class SocksTest : public fwtest::ActivityTest<SocksView> {
protected:
    SocksTest() : ActivityTest(9) { h.step(); }
    void tapTimes(fw::Vec2 p, int times) {
        for (int i = 0; i < times; ++i) {
            h.tap(p);
            h.step();
        }
    }
    // Small bursts and full-screen sparkles are told apart by their sounds.
    size_t bursts() const { return h.eventsWith("effect", "file", "success_particle_4.mp3").size(); }
    size_t sparkles() const { return h.eventsWith("effect", "file", "success_particle_1.mp3").size(); }
};

TEST_F(SocksTest, BuildsTheSocksOverTheirBasesAndSaysItsLineAfterHalfASecond) {
    EXPECT_EQ(view->ballSprite->getTextureName(), "SV_BallThumb1.png");
    EXPECT_EQ(view->sock1Base->getTextureName(), "SV_Socks1Thumb10.png");
    EXPECT_EQ(view->sock1Pattern->getTextureName(), "SV_Socks1Thumb10.png");
    EXPECT_EQ(view->sock2Pattern->getTextureName(), "SV_Socks2Thumb11.png");
    h.wait(0.5);
    auto line = h.eventsWith("effect", "file", "Tap on the socks to change patterns.mp3");
    ASSERT_EQ(line.size(), 1u);
    // Half a second is 30 frames at 60 a second; the event's frame number pins the line to that
    // moment.
    EXPECT_EQ(line[0].f, 30u);
    EXPECT_EQ(h.eventsOf("input").back().get("enabled"), "true");
}

// One row is a number of taps at one point on a fresh scene, and the pictures expected after the
// last of them.
struct CycleCase {
    const char* what;
    fw::Vec2 at;
    int taps;
    const char* pattern;
    const char* base;  // empty: not checked
};

class SocksCycleTest : public SocksTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(SocksCycleTest, TapsWalkTheCycle) {
    const CycleCase& c = GetParam();
    tapTimes(c.at, c.taps);
    // Points other than kBall and kSock1 are taken to mean the second sock, so a case with a new
    // point needs its own branch here.
    const fw::Sprite* shown = c.at == kBall ? view->ballSprite : c.at == kSock1 ? view->sock1Pattern : view->sock2Pattern;
    EXPECT_EQ(shown->getTextureName(), c.pattern);
    if (*c.base) {
        EXPECT_EQ(view->sock1Base->getTextureName(), c.base);
    }
    EXPECT_EQ(view->sock2Base->getTextureName(), "SV_Socks2Thumb11.png") << "the second sock's base never changes";
}

// The ball and the second sock have 11 patterns, the first sock 38, and the number of taps wraps
// as (taps - 1) % count + 1: tap 12 gives 1 for the ball, tap 39 gives 1 for the first sock. The
// first sock's patterns fall into groups 1 to 10, 11 to 20, 21 to 29 and 30 to 38, and the base
// shows the last picture of the group, which is why tap 11 expects base 20.
INSTANTIATE_TEST_SUITE_P(Socks, SocksCycleTest,
                         ::testing::Values(CycleCase{"ball, first tap shows 1 again", kBall, 1, "SV_BallThumb1.png", ""},
                                           CycleCase{"ball, second tap", kBall, 2, "SV_BallThumb2.png", ""},
                                           CycleCase{"ball, 11th tap", kBall, 11, "SV_BallThumb11.png", ""},
                                           CycleCase{"ball wraps on the 12th", kBall, 12, "SV_BallThumb1.png", ""},
                                           CycleCase{"sock 1, first tap", kSock1, 1, "SV_Socks1Thumb1.png",
                                                     "SV_Socks1Thumb10.png"},
                                           CycleCase{"sock 1, 10th tap", kSock1, 10, "SV_Socks1Thumb10.png",
                                                     "SV_Socks1Thumb10.png"},
                                           CycleCase{"sock 1, 11th tap: second group", kSock1, 11,
                                                     "SV_Socks1Thumb11.png", "SV_Socks1Thumb20.png"},
                                           CycleCase{"sock 1, 21st tap: third group", kSock1, 21,
                                                     "SV_Socks1Thumb21.png", "SV_Socks1Thumb29.png"},
                                           CycleCase{"sock 1, 30th tap: fourth group", kSock1, 30,
                                                     "SV_Socks1Thumb30.png", "SV_Socks1Thumb38.png"},
                                           CycleCase{"sock 1, 38th tap", kSock1, 38, "SV_Socks1Thumb38.png",
                                                     "SV_Socks1Thumb38.png"},
                                           CycleCase{"sock 1 wraps on the 39th", kSock1, 39, "SV_Socks1Thumb1.png",
                                                     "SV_Socks1Thumb10.png"},
                                           CycleCase{"sock 2, first tap", kSock2, 1, "SV_Socks2Thumb1.png", ""},
                                           CycleCase{"sock 2 wraps on the 12th", kSock2, 12, "SV_Socks2Thumb1.png",
                                                     ""}));

TEST_F(SocksTest, EveryTapBurstsWhereItWasAndAnOverlapCountsForTheBallOnly) {
    tapTimes(kBallOverSock1, 1);
    EXPECT_TRUE(view->ballTapped);
    EXPECT_FALSE(view->sock1Tapped);
    // The index staying at 0 shows that the first sock's cycle did not advance under the ball.
    EXPECT_EQ(view->sock1Index, 0);
    EXPECT_EQ(bursts(), 1u);
    // The burst sits at the sprite's own position, not at the point touched.
    EXPECT_EQ(view->particleLayer->particlePos, view->ballSprite->getPosition());
    tapTimes(kNothing, 1);
    EXPECT_EQ(bursts(), 1u) << "a tap on nothing shows nothing";
    tapTimes(kSock2, 1);
    EXPECT_EQ(view->particleLayer->particlePos, view->sock2Pattern->getPosition());
}

TEST_F(SocksTest, CelebratesOnTheTouchThatCompletesTheThreeAndNeverAgain) {
    // Five taps on two of the three items: repeats do not make up for the sock still untouched.
    tapTimes(kBall, 3);
    tapTimes(kSock2, 2);
    EXPECT_FALSE(view->celebrated);
    EXPECT_FALSE(fwtest::celebrationShown(h));
    // There is no step after this tap, so the flag checked next was set while the touch itself was
    // handled.
    h.tap(kSock1);
    EXPECT_TRUE(view->celebrated) << "on the touch that began";
    EXPECT_EQ(sparkles(), 0u);
    h.wait(0.5);
    EXPECT_EQ(sparkles(), 1u) << "the full-screen sparkle comes half a second later";
    h.wait(0.5);
    EXPECT_TRUE(fwtest::celebrationShown(h));
    // Taken after the celebration, so that the difference below covers just the four later taps.
    const size_t smallBursts = bursts();
    tapTimes(kSock1, 3);
    tapTimes(kBall, 1);
    h.wait(1);
    EXPECT_EQ(sparkles(), 1u);
    EXPECT_EQ(bursts(), smallBursts + 4) << "only the small bursts of the taps";
    // One tap completed the three and three more followed, so the cycle goes on after the
    // celebration.
    EXPECT_EQ(view->sock1Index, 4);
}

}  // namespace
