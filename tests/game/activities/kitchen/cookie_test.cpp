// The kitchen, played by drags: the grab order and guards, early releases, the sound
// cut-offs, the mixes, the spoon and plucker that finish by themselves, the bake and the
// finale. Pictures are missing on purpose, so every object is a 64 × 64 placeholder and the
// hit tests do not depend on the art. The kitchen is seen as the player sees it: its
// pictures, found by the names they have when it is built, and what is heard.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/shell/GameState.h"
#include "tests/support/ActivityTest.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr int kFramesPerSecond = 60;
uint64_t frames(double seconds) { return static_cast<uint64_t>(seconds * kFramesPerSecond + 0.5); }

// Centres of the drop rectangles: the bowl, the small egg bowl, the oven, right of the oven
// for the tray, and the baking plate for the plucker.
const fw::Vec2 kBowl{235, 394};
const fw::Vec2 kEggBowl{566, 362};
const fw::Vec2 kOven{280, 329};
const fw::Vec2 kRightOfOven{928, 317};
const fw::Vec2 kCookies{786, 357};

const fw::Vec2 kTool1{553, 203};
const fw::Vec2 kTool4{520, 230};
const fw::Vec2 kTool{544, 231};  // tools 2, 3, 5–8
const fw::Vec2 kBlender{561, 241};
const fw::Vec2 kCarton{835, 204};
const fw::Vec2 kSpoon{898, 151};
const fw::Vec2 kPlate{742, 297};
const fw::Vec2 kTray{227, 269};
const fw::Vec2 kPlucker{910, 149};
const fw::Vec2 kScoopPoint{231, 318};       // in the bowl
const fw::Vec2 kLastServedPlace{457, 176};  // where the plucker puts down cookie 8

// Where the hint arrow rests, by the number the bake gives it: 1 a new tool, 2 over the
// bowl, 3 the blender, 4 the eggs, 5 the small bowl, 6 the spoon, 7 right of the oven,
// 8 the baking plate, 9 into the oven, 10 the plucker, 11 the cookies.
const fw::Vec2 kHints[] = {{},         {595, 326}, {243, 368}, {663, 348}, {861, 313}, {625, 318},
                           {969, 224}, {750, 382}, {769, 489}, {251, 352}, {952, 185}, {743, 375}};

fw::Sprite* spriteAtZ(const fw::GameRunner& h, const std::string& texture, int z) {
    for (fw::Node* n : h.findAllByTexture(texture))
        if (n->getLocalZOrder() == z) return dynamic_cast<fw::Sprite*>(n);
    ADD_FAILURE() << texture << " at z " << z;
    return nullptr;
}

// The kitchen's pictures, by the names they have when it is built; arrays count from 1.
struct Kitchen {
    explicit Kitchen(const fw::GameRunner& h)
        : blender(fwtest::spriteWith(h, "Blender1.png")),
          carton(fwtest::spriteWith(h, "KitchenTool_Egg.png")),
          shell(fwtest::spriteWith(h, "KitchenEggBreak1.png")),
          falling(fwtest::spriteWith(h, "KitchenTool_Throw1.png")),
          smallBowl(fwtest::spriteWith(h, "KitchenTool_EmptyBowl1.png")),
          whisk(fwtest::spriteWith(h, "KitchenEggStir.png")),
          beatenEggs(fwtest::spriteWith(h, "KitchenTool_BowlYellow.png")),
          batter(fwtest::spriteWith(h, "BowlMixer1.png")),
          spoon(fwtest::spriteWith(h, "Kitchen_CookieSpoon.png")),
          plate(fwtest::spriteWith(h, "Kitchen_cookiePlate.png")),
          rawCookies(fwtest::spriteWith(h, "CookieRaw.png")),
          tray(fwtest::spriteWith(h, "OvenPlate.png")),
          servingPlate(fwtest::spriteWith(h, "Kitchen_ServePlate.png")),
          servedImage(fwtest::spriteWith(h, "CookieBaked.png")),
          colour(fwtest::spriteWith(h, "CookieColor.png")),
          cream(fwtest::spriteWith(h, "PlateCookieColorPaste.png")),
          plucker(fwtest::spriteWith(h, "PluckerChamcho1.png")),
          arrow(fwtest::spriteWith(h, "commonHint_arrow.png")) {
        for (int k = 1; k <= 8; ++k) {
            tools[k] = fwtest::spriteWith(h, "KitchenTool" + std::to_string(k) + ".png");
            ingredients[k] = fwtest::spriteWith(h, "KitchenTool_BowlIndgre" + std::to_string(k) + ".png");
            const std::string cookie = "Kitchen_SingleCookie" + std::to_string(k) + ".png";
            plateCookies[k] = spriteAtZ(h, cookie, 10);
            servedCookies[k] = spriteAtZ(h, cookie, 5);
        }
    }
    fw::Sprite *blender, *carton, *shell, *falling, *smallBowl, *whisk, *beatenEggs, *batter, *spoon, *plate,
        *rawCookies, *tray, *servingPlate, *servedImage, *colour, *cream, *plucker, *arrow;
    fw::Sprite* tools[9]{};
    fw::Sprite* ingredients[9]{};
    fw::Sprite* plateCookies[9]{};
    fw::Sprite* servedCookies[9]{};
};

// The whole bake as the player does it: grab here, drop there, then wait for what comes next.
struct Step {
    const char* what;
    fw::Vec2 grab, drop;
    double settle;
};
const Step kBake[] = {
    {"tool 1", kTool1, kBowl, 4.5},   {"tool 2", kTool, kBowl, 4.5},      {"tool 3", kTool, kBowl, 4.5},
    {"mix 1", kBlender, kBowl, 4.0},  {"egg 1", kCarton, kEggBowl, 2.0},  {"egg 2", kCarton, kEggBowl, 2.0},
    {"egg 3", kCarton, kEggBowl, 4.5}, {"tool 4", kTool4, kBowl, 4.5},    {"tool 5", kTool, kBowl, 4.5},
    {"tool 6", kTool, kBowl, 4.5},    {"tool 7", kTool, kBowl, 4.5},      {"mix 2", kBlender, kBowl, 4.0},
    {"tool 8", kTool, kBowl, 4.5},    {"mix 3", kBlender, kBowl, 4.0},    {"spoon", kSpoon, kBowl, 20.0},
    {"plate", kPlate, kOven, 6.0},    {"tray", kTray, kRightOfOven, 1.6}, {"plucker", kPlucker, kCookies, 22.0},
};
enum StepIndex { kTool1Step = 0, kTool3Step = 2, kMix1 = 3, kEgg1 = 4, kEgg3 = 6, kTool4Step = 7, kTool7Step = 10,
                 kMix2 = 11, kTool8Step = 12, kMix3 = 13, kSpoonStep = 14, kPlateStep = 15, kTrayStep = 16,
                 kPluckerStep = 17, kStepCount = 18 };

class CookieTest : protected fwtest::OwnAssets, public fwtest::ActivityTest<CookieView> {
protected:
    CookieTest() : ActivityTest(1, withOwnAssets()) {
        h.step();
        kitchen = std::make_unique<Kitchen>(h);
        h.wait(1.5);  // tool 1 has slid in
    }

    // Grabs at `from` and moves towards `to` in 20 moves; returns the frame of the drop
    // (0 when nothing was dropped).
    uint64_t dragAndDrop(fw::Vec2 from, fw::Vec2 to) {
        h.down(from);
        EXPECT_TRUE(view->isDragging()) << "nothing grabbed at " << from.x << "," << from.y;
        uint64_t dropped = 0;
        for (int i = 1; i <= 20; ++i) {
            float k = i / 20.f;
            h.move({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
            if (!dropped && !view->isDragging()) dropped = h.director().frame();
        }
        h.up(to);
        return dropped;
    }
    uint64_t perform(int step) {
        uint64_t dropped = dragAndDrop(kBake[step].grab, kBake[step].drop);
        EXPECT_NE(dropped, 0u) << kBake[step].what << " was not dropped";
        return dropped;
    }
    // Plays the bake up to (not including) `step`.
    void playUntil(int step) {
        for (int i = 0; i < step; ++i) {
            perform(i);
            h.wait(kBake[i].settle);
        }
    }

    std::vector<fw::TraceEvent> effects(const std::string& file) const { return h.eventsWith("effect", "file", file); }
    uint64_t lastFrameOf(const std::string& file) const {
        auto ev = effects(file);
        return ev.empty() ? 0 : ev.back().f;
    }
    // Visible and bobbing between its place and 10 right, 20 up.
    bool arrowAt(int hint) const {
        const fw::Sprite* arrow = kitchen->arrow;
        fw::Vec2 at = arrow->getPosition(), p = kHints[hint];
        return arrow->isVisible() && arrow->getNumberOfRunningActions() == 1 && at.x >= p.x && at.x <= p.x + 10 &&
               at.y >= p.y && at.y <= p.y + 20;
    }
    // A touch at `p` takes up `node`: it follows the finger's first move.
    bool takesUp(fw::Vec2 p, const fw::Node* node) {
        h.down(p);
        if (!view->isDragging()) return false;
        const fw::Vec2 moved = p + fw::Vec2{3, 3};
        h.move(moved);
        return node->getPosition() == moved;
    }

    std::unique_ptr<Kitchen> kitchen;
};

TEST_F(CookieTest, BuildingSetsTheScreenCodeAndStartsWithTheButterVoice) {
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(whichLevel, 1.2f);
    EXPECT_EQ(kitchen->tools[1]->getPosition(), kTool1);
    EXPECT_TRUE(arrowAt(1));
    ASSERT_EQ(h.eventsOf("effect").size(), 1u);
    EXPECT_EQ(h.eventsOf("effect")[0].get("file"), "1 Drop butter into the bowl.mp3");
    EXPECT_EQ(h.eventsOf("effect")[0].f, 30u);
    EXPECT_TRUE(takesUp(kTool1, kitchen->tools[1])) << "tool 1 is in play";
}

TEST_F(CookieTest, TheWholeBakeByDragsEndsInTheFinale) {
    playUntil(kStepCount);
    // Eight tools poured, three eggs cracked, nine trips of the spoon and eight cookies picked.
    EXPECT_EQ(effects("add_butter.mp3").size(), 1u);
    EXPECT_EQ(effects("add_flour.mp3").size(), 6u);
    EXPECT_EQ(effects("drop_sound.mp3").size(), 1u);
    EXPECT_EQ(effects("crack_egg.mp3").size(), 3u);
    EXPECT_EQ(effects("spoon_pickup.mp3").size(), 9u + 8u);
    EXPECT_TRUE(kitchen->servedImage->isVisible());
    EXPECT_EQ(kitchen->colour->getOpacity(), 255);
    EXPECT_EQ(kitchen->cream->getOpacity(), 255);
    EXPECT_EQ(effects("success_particle_1.mp3").size(), 1u);
    std::vector<std::string> voices;
    for (const auto& e : h.eventsOf("effect"))
        if (e.get("file").size() > 2 && e.get("file")[1] == ' ') voices.push_back(e.get("file"));
    EXPECT_EQ(voices, (std::vector<std::string>{"1 Drop butter into the bowl.mp3", "3 Now, mix the batter.mp3",
                                                "4 Put some eggs into the bowl.mp3", "2 Add some flour.mp3",
                                                "3 Now, mix the batter.mp3", "3 Now, mix the batter.mp3",
                                                "5 Put the plate into the oven.mp3"}));
}

// ---- grabbing -------------------------------------------------------------------------

TEST_F(CookieTest, TheEarlierObjectInTheGrabOrderWins) {
    kitchen->blender->setPosition(kTool1);
    EXPECT_TRUE(takesUp(kTool1, kitchen->tools[1]));
    EXPECT_TRUE(arrowAt(2));
    EXPECT_EQ(kitchen->blender->getPosition(), kTool1);
    EXPECT_EQ(kitchen->blender->getTextureName(), "Blender1.png");
    h.up(kTool1);
    h.wait(1);

    // With the tool away the same touch takes the blender.
    kitchen->tools[1]->setPosition(fw::kParkingPoint);
    EXPECT_TRUE(takesUp(kTool1, kitchen->blender));
    EXPECT_EQ(kitchen->blender->getTextureName(), "Blender2.png");
}

TEST_F(CookieTest, TheBlenderCannotBeGrabbedWhileItSlidesInOrReturns) {
    playUntil(kTool3Step);
    const uint64_t dropped = perform(kTool3Step);
    h.step(static_cast<int>(dropped + frames(4.1) - h.director().frame()));
    const size_t clicks = effects("tool_select.mp3").size();
    h.down(kitchen->blender->getPosition());
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(effects("tool_select.mp3").size(), clicks);
    h.up(kBlender);

    h.step(static_cast<int>(dropped + frames(4.3) - h.director().frame()));
    h.down(kBlender);
    ASSERT_TRUE(view->isDragging());
    ASSERT_EQ(kitchen->blender->getTextureName(), "Blender2.png");
    h.move({400, 500});
    EXPECT_EQ(kitchen->blender->getPosition(), (fw::Vec2{400, 500}));
    h.up({400, 500});
    EXPECT_EQ(kitchen->blender->getTextureName(), "Blender1.png");
    h.step(10);  // on its way back
    h.down(kitchen->blender->getPosition());
    EXPECT_FALSE(view->isDragging());
    h.up(kBlender);
    h.wait(0.5);
    EXPECT_EQ(kitchen->blender->getPosition(), kBlender);
    EXPECT_NE(dragAndDrop(kBlender, kBowl), 0u);
}

TEST_F(CookieTest, TheCartonGivesOnlyThreeEggs) {
    playUntil(kEgg3);
    perform(kEgg3);
    // The carton waits 0.4 s before it leaves; a touch on it now does nothing.
    ASSERT_EQ(kitchen->carton->getPosition(), kCarton);
    const size_t clicks = effects("tool_select.mp3").size();
    h.down(kCarton);
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(effects("tool_select.mp3").size(), clicks);
    h.wait(1);
    EXPECT_EQ(effects("crack_egg.mp3").size(), 3u);
}

TEST_F(CookieTest, TheTrayCannotBeGrabbedDuringTheBake) {
    playUntil(kPlateStep);
    const uint64_t dropped = perform(kPlateStep);
    h.step(static_cast<int>(dropped + frames(5.5) - h.director().frame()));
    h.down(kTray);
    EXPECT_FALSE(view->isDragging());
    h.up(kTray);
    EXPECT_EQ(kitchen->tray->getOpacity(), 250);

    h.step(static_cast<int>(dropped + frames(5.6) - h.director().frame()));
    EXPECT_EQ(lastFrameOf("oven_done.mp3"), dropped + frames(5.6));
    EXPECT_GT(kitchen->tray->getNumberOfRunningActions(), 0);  // pulsing
    EXPECT_TRUE(takesUp(kTray, kitchen->tray));
    EXPECT_EQ(kitchen->tray->getNumberOfRunningActions(), 0);
}

// Dropped, the tray flies 0.4 s onto the serving place; caught there and dragged again, it
// would replay the whole drop (plate and plucker sliding in again, cookies shown twice).
TEST_F(CookieTest, TheDroppedTrayCannotBeCaughtAgainInFlight) {
    playUntil(kTrayStep);
    perform(kTrayStep);
    EXPECT_EQ(kitchen->tray->getOpacity(), 250);
    h.step(5);
    const fw::Vec2 inFlight = kitchen->tray->getPosition();
    ASSERT_TRUE(kitchen->tray->isVisible());
    const size_t clicks = effects("tool_select.mp3").size();
    h.down(inFlight);
    EXPECT_FALSE(view->isDragging());
    for (int i = 1; i <= 10; ++i) h.move({inFlight.x + (kRightOfOven.x - inFlight.x) * i / 10.f, inFlight.y});
    h.up(kRightOfOven);
    EXPECT_EQ(effects("tool_select.mp3").size(), clicks);
    EXPECT_EQ(kitchen->servingPlate->getNumberOfRunningActions(), 1) << "only the first drop slides the plate in";

    h.wait(kBake[kTrayStep].settle);
    EXPECT_FALSE(kitchen->tray->isVisible());
    EXPECT_EQ(kitchen->plucker->getPosition(), kPlucker);
    EXPECT_TRUE(arrowAt(10));
}

// ---- releasing early ------------------------------------------------------------------

struct EarlyRelease {
    int step;
    fw::Node* (*object)(const Kitchen&);  // what goes back when let go
    fw::Vec2 home;
    int hint;  // where the arrow points again
};

// The step's own words ("tool 1", "egg 1") name the case, so test names stay readable and
// the same from one run to the next.
void PrintTo(const EarlyRelease& r, std::ostream* os) { *os << kBake[r.step].what; }

std::string releaseCaseName(const ::testing::TestParamInfo<EarlyRelease>& info) {
    std::string name;
    for (char c : std::string(kBake[info.param.step].what))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

class CookieReleaseTest : public CookieTest, public ::testing::WithParamInterface<EarlyRelease> {};

TEST_P(CookieReleaseTest, LettingGoTooEarlySendsItBackAndPointsAtItAgain) {
    const EarlyRelease& r = GetParam();
    const Step& step = kBake[r.step];
    const bool egg = r.step == kEgg1;
    playUntil(r.step);
    const fw::Vec2 quarterWay{(step.grab.x * 3 + step.drop.x) / 4, (step.grab.y * 3 + step.drop.y) / 4};
    for (int attempt = 0; attempt < 2; ++attempt) {
        h.down(step.grab);
        ASSERT_TRUE(view->isDragging()) << step.what;
        h.move(quarterWay);
        h.up(quarterWay);
        EXPECT_FALSE(view->isDragging());
        // The egg's arrow comes back at once, the others' half a second later.
        if (egg) {
            EXPECT_TRUE(arrowAt(r.hint));
        }
        EXPECT_EQ(kitchen->arrow->isVisible(), egg) << step.what;
        h.wait(0.5);
        EXPECT_TRUE(arrowAt(r.hint)) << step.what;
        EXPECT_EQ(r.object(*kitchen)->getPosition(), r.home) << step.what;
    }
    EXPECT_NE(dragAndDrop(step.grab, step.drop), 0u) << step.what;
}

fw::Node* toolOne(const Kitchen& k) { return k.tools[1]; }
fw::Node* blender(const Kitchen& k) { return k.blender; }
fw::Node* shell(const Kitchen& k) { return k.shell; }
fw::Node* spoon(const Kitchen& k) { return k.spoon; }
fw::Node* plate(const Kitchen& k) { return k.plate; }
fw::Node* tray(const Kitchen& k) { return k.tray; }
fw::Node* plucker(const Kitchen& k) { return k.plucker; }

INSTANTIATE_TEST_SUITE_P(EveryKindOfObject, CookieReleaseTest,
                         ::testing::Values(EarlyRelease{kTool1Step, toolOne, kTool1, 1},
                                           EarlyRelease{kMix1, blender, kBlender, 3},
                                           EarlyRelease{kEgg1, shell, fw::kParkingPoint, 4},
                                           EarlyRelease{kSpoonStep, spoon, kSpoon, 6},
                                           EarlyRelease{kPlateStep, plate, kPlate, 8},
                                           EarlyRelease{kTrayStep, tray, kTray, 9},
                                           EarlyRelease{kPluckerStep, plucker, kPlucker, 10}),
                         releaseCaseName);

// ---- a tool while it pours -------------------------------------------------------------

// A tool that a mix follows stays the tool in play while the mix begins. Caught again while
// it pours, it would be dropped on the bowl at once and its step would play again: the
// ingredient falling twice and the blender's slide-in starting over.
struct Pour {
    int step;
    int tool;
};

void PrintTo(const Pour& p, std::ostream* os) { *os << kBake[p.step].what; }

class CookiePourTest : public CookieTest, public ::testing::WithParamInterface<Pour> {};

TEST_P(CookiePourTest, APouringToolCannotBeGrabbedAgain) {
    const Pour& pour = GetParam();
    playUntil(pour.step);
    const uint64_t dropped = perform(pour.step);
    h.step(30);  // tipped over the bowl
    fw::Sprite* tool = kitchen->tools[pour.tool];
    ASSERT_GT(tool->getNumberOfRunningActions(), 0);
    const size_t clicks = effects("tool_select.mp3").size();
    const fw::Vec2 at = tool->getPosition();
    h.down(at);
    EXPECT_FALSE(view->isDragging());
    h.move(at + fw::Vec2{3, 3});
    h.move(kBowl);
    h.up(kBowl);
    EXPECT_EQ(effects("tool_select.mp3").size(), clicks);
    EXPECT_EQ(kitchen->falling->getNumberOfRunningActions(), 1) << "the ingredient falls once";

    h.step(static_cast<int>(dropped + frames(4.3) - h.director().frame()));
    EXPECT_TRUE(takesUp(kBlender, kitchen->blender)) << "the blender slid in once and stands";
}

INSTANTIATE_TEST_SUITE_P(EveryToolAMixFollows, CookiePourTest,
                         ::testing::Values(Pour{kTool3Step, 3}, Pour{kTool7Step, 7}, Pour{kTool8Step, 8}),
                         [](const ::testing::TestParamInfo<Pour>& info) {
                             return "Tool" + std::to_string(info.param.tool);
                         });

TEST_F(CookieTest, TouchingTheDropRectangleWithTheBoxIsEnough) {
    // The touch stays outside the bowl's rectangle (185, 344, 100 × 100); the 64 × 64 tool
    // around it reaches in at the corner.
    const fw::Vec2 outside{160, 320};
    h.down(kTool1);
    h.move(outside);
    EXPECT_FALSE(view->isDragging());
    h.wait(0.6);
    EXPECT_EQ(effects("add_butter.mp3").size(), 1u) << "tool 1 was poured";
}

// ---- the tools and mixes --------------------------------------------------------------

TEST_F(CookieTest, TheNextToolIsOnScreen43SecondsAfterADropWithTheArrowOnIt) {
    const uint64_t dropped = perform(kTool1Step);
    EXPECT_FALSE(kitchen->arrow->isVisible());
    h.step(static_cast<int>(dropped + frames(4.3) - 1 - h.director().frame()));
    EXPECT_NE(kitchen->tools[2]->getPosition(), kTool);
    EXPECT_FALSE(kitchen->arrow->isVisible());
    h.step();
    EXPECT_EQ(kitchen->tools[2]->getPosition(), kTool);
    EXPECT_TRUE(arrowAt(1));
    EXPECT_EQ(lastFrameOf("add_butter.mp3"), dropped + frames(0.5));
}

TEST_F(CookieTest, EachMixLeavesItsOwnBatter) {
    const struct {
        int step;
        const char* lastFrame;
        int lastPoured;  // ingredients in the bowl so far
        int hiddenUpTo;  // of which these vanish under the batter
    } mixes[] = {{kMix1, "BowlMixer2.png", 3, 3}, {kMix2, "BowlMixer6.png", 7, 5}, {kMix3, "BowlMixer7.png", 8, 8}};
    int done = 0;
    for (const auto& mix : mixes) {
        for (; done < mix.step; ++done) {
            perform(done);
            h.wait(kBake[done].settle);
        }
        perform(done++);
        h.wait(1.8);
        EXPECT_EQ(kitchen->batter->getTextureName(), mix.lastFrame);
        EXPECT_EQ(kitchen->batter->getOpacity(), 255);
        for (int k = 1; k <= 8; ++k) {
            int expected = (k <= mix.hiddenUpTo || k > mix.lastPoured) ? 0 : 255;
            EXPECT_EQ(kitchen->ingredients[k]->getOpacity(), expected)
                << "ingredient " << k << " after " << mix.lastFrame;
        }
        h.wait(kBake[done - 1].settle - 1.8);
    }
}

TEST_F(CookieTest, TheBeatenEggsBecomeToolFourWithoutSliding) {
    playUntil(kEgg3);
    const uint64_t dropped = perform(kEgg3);
    // Whisking starts 1.9 s after the drop; tool 4 stands there 2.4 s later.
    h.step(static_cast<int>(dropped + frames(4.3) - 1 - h.director().frame()));
    EXPECT_NE(kitchen->tools[4]->getPosition(), kTool4);
    h.step();
    EXPECT_EQ(kitchen->tools[4]->getPosition(), kTool4);
    EXPECT_EQ(kitchen->beatenEggs->getPosition(), fw::kParkingPoint);
    EXPECT_EQ(kitchen->smallBowl->getPosition(), fw::kParkingPoint);
    EXPECT_EQ(effects("crack_egg.mp3").size(), 3u);
    EXPECT_TRUE(takesUp(kTool4, kitchen->tools[4])) << "tool 4 is in play";
}

// The whisk's 0.5 s move above the small bowl ends in the frame the stir starts: the strokes
// begin where it arrived, not short of it with a jump.
TEST_F(CookieTest, TheWhiskArrivesAboveTheSmallBowlBeforeTheStirStarts) {
    const fw::Vec2 aboveTheBowl{510, 424}, firstStroke{567, 292};
    playUntil(kEgg3);
    const uint64_t dropped = perform(kEgg3);
    h.step(static_cast<int>(dropped + frames(1.9) - h.director().frame()));
    EXPECT_EQ(kitchen->whisk->getPosition(), aboveTheBowl);
    // The stir has started: the beaten eggs fade in and pulse.
    EXPECT_EQ(kitchen->beatenEggs->getNumberOfRunningActions(), 2);
    h.step();
    const fw::Vec2 p = kitchen->whisk->getPosition();
    // A 0.05 s stroke is three frames: a third of the way to its first point.
    EXPECT_NEAR(p.x, aboveTheBowl.x + (firstStroke.x - aboveTheBowl.x) / 3, 0.01);
    EXPECT_NEAR(p.y, aboveTheBowl.y + (firstStroke.y - aboveTheBowl.y) / 3, 0.01);
}

// ---- sound ----------------------------------------------------------------------------

TEST_F(CookieTest, EachVoiceOverCutsOffTheOneBefore) {
    playUntil(kTool7Step + 1);
    std::vector<fw::TraceEvent> voices;
    for (const auto& e : h.eventsOf("effect"))
        if (e.get("file").size() > 2 && e.get("file")[1] == ' ') voices.push_back(e);
    ASSERT_GE(voices.size(), 4u);
    for (size_t i = 1; i < voices.size(); ++i) {
        auto stops = h.eventsWith("effectStop", "id", voices[i - 1].get("id"));
        ASSERT_FALSE(stops.empty()) << voices[i].get("file");
        EXPECT_EQ(stops.back().f, voices[i].f) << voices[i].get("file");
    }
}

TEST_F(CookieTest, TheMixerLoopsUntilStoppedByItsIdAndEffectsCutEachOtherOff) {
    playUntil(kMix1);
    const uint64_t dropped = perform(kMix1);
    auto mixer = effects("mixer.mp3");
    ASSERT_EQ(mixer.size(), 1u);
    EXPECT_EQ(mixer[0].get("loop"), "true");
    EXPECT_EQ(mixer[0].f, dropped);
    h.wait(4);
    auto stops = h.eventsWith("effectStop", "id", mixer[0].get("id"));
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].f, dropped + frames(3.8));

    // The first egg's crack cuts off the effect stored last: the mixer's id again, not the
    // flour of tool 3 before it.
    const std::string flour = effects("add_flour.mp3").back().get("id");
    const size_t flourStops = h.eventsWith("effectStop", "id", flour).size();
    perform(kEgg1);
    h.wait(1);
    auto crack = effects("crack_egg.mp3");
    ASSERT_EQ(crack.size(), 1u);
    EXPECT_EQ(h.eventsWith("effectStop", "id", mixer[0].get("id")).size(), 2u);
    EXPECT_EQ(h.eventsWith("effectStop", "id", flour).size(), flourStops);
    EXPECT_EQ(h.eventsWith("effectStop", "id", mixer[0].get("id")).back().f, crack[0].f);
}

// ---- spoon, plucker, finale -----------------------------------------------------------

TEST_F(CookieTest, OneSpoonDropFillsAllEightPlacesAndMakesANinthTrip) {
    playUntil(kSpoonStep);
    const size_t pickups = effects("spoon_pickup.mp3").size();
    const uint64_t dropped = perform(kSpoonStep);
    EXPECT_FLOAT_EQ(kitchen->spoon->getRotation(), -40);
    // Cookie n starts growing 1 s after the spoon sets off for its place.
    for (int n = 1; n <= 8; ++n) {
        const uint64_t setsOff = dropped + frames(0.8 + 1.9 * (n - 1));
        h.step(static_cast<int>(setsOff + frames(1.0) - h.director().frame()));
        EXPECT_FLOAT_EQ(kitchen->plateCookies[n]->getScale(), 0) << n;
        h.step();
        EXPECT_GT(kitchen->plateCookies[n]->getScale(), 0) << n;
    }
    h.wait(2);
    EXPECT_EQ(effects("spoon_pickup.mp3").size() - pickups, 9u);
    EXPECT_EQ(kitchen->spoon->getTextureName(), "Kitchen_CookieSpoonFill.png");
    EXPECT_EQ(kitchen->spoon->getPosition(), kScoopPoint);
    h.wait(1);
    EXPECT_EQ(kitchen->spoon->getOpacity(), 0);
    EXPECT_TRUE(kitchen->rawCookies->isVisible());
    EXPECT_EQ(kitchen->plate->getOpacity(), 255);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FLOAT_EQ(kitchen->plateCookies[n]->getScale(), 0) << n;
    }
}

TEST_F(CookieTest, ThePluckerServesEightCookiesThenRestsAndTheBurstComes55SecondsAfterItsEnd) {
    playUntil(kPluckerStep);
    const size_t pickups = effects("spoon_pickup.mp3").size();
    const uint64_t dropped = perform(kPluckerStep);
    EXPECT_EQ(kitchen->plucker->getOpacity(), 250);
    // Eight trips of 1.9 s; the ninth finds no cookie and waits 0.8 s in place.
    const uint64_t ninthTrip = dropped + frames(8 * 1.9);
    h.step(static_cast<int>(ninthTrip + 1 - h.director().frame()));
    EXPECT_EQ(effects("spoon_pickup.mp3").size() - pickups, 8u);
    const fw::Vec2 restsAt = kitchen->plucker->getPosition();
    EXPECT_EQ(restsAt, kLastServedPlace);
    h.step(static_cast<int>(frames(0.8) - 2));
    EXPECT_FALSE(kitchen->servedImage->isVisible());
    EXPECT_EQ(kitchen->plucker->getPosition(), restsAt);
    EXPECT_EQ(effects("spoon_pickup.mp3").size() - pickups, 8u) << "the ninth trip picks nothing";
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FLOAT_EQ(kitchen->servedCookies[n]->getScale(), 1) << n;
        EXPECT_FLOAT_EQ(kitchen->plateCookies[n]->getScale(), 0) << n;
    }
    h.step();
    const uint64_t finale = h.director().frame();
    EXPECT_TRUE(kitchen->servedImage->isVisible());
    EXPECT_GT(view->settingsPanel->levelButton->getNumberOfRunningActions(), 0);
    EXPECT_EQ(view->settingsPanel->homeButton->getTag(), 10);

    h.wait(6);
    auto bursts = effects("success_particle_1.mp3");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].f, finale + frames(5.5));
    EXPECT_FLOAT_EQ(view->settingsPanel->homeButton->getPositionX(), 150);
    EXPECT_FLOAT_EQ(view->settingsPanel->levelButton->getPositionX(), 240);
    EXPECT_FLOAT_EQ(view->settingsPanel->moreAppsButton->getPositionX(), 330);
    EXPECT_EQ(kitchen->plate->getPosition(), fw::kParkingPoint);
}

}  // namespace
