// The kitchen, played by drags: the grab order and guards, early releases, the sound
// cut-offs, the mixes, the spoon and plucker that finish by themselves, the bake and the
// finale. Pictures are missing on purpose, so every object is a 64 × 64 placeholder and the
// hit tests do not depend on the art.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "backends/headless/Harness.h"
#include "engine/core/Director.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/shell/GameState.h"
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

class CookieTest : public ::testing::Test {
protected:
    CookieTest() : h(optionsWithAssets(assets)) {
        game::resetGameState();
        whichLevel = 1;
        fw::Director::getInstance()->runWithScene(CookieView::createScene());
        h.step();
        view = dynamic_cast<CookieView*>(h.findByClass("CookieView"));
        h.wait(1.5);  // tool 1 has slid in
    }

    static fw::Harness::Options optionsWithAssets(const fwtest::TempDir& dir) {
        fw::Harness::Options o;
        o.assets = dir.path().string();
        return o;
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
        fw::Vec2 at = view->hintArrow->getPosition(), p = view->hintPositions[hint];
        return view->hintArrow->isVisible() && view->hintArrow->getNumberOfRunningActions() == 1 && at.x >= p.x &&
               at.x <= p.x + 10 && at.y >= p.y && at.y <= p.y + 20;
    }

    fwtest::TempDir assets;
    fw::Harness h;
    CookieView* view = nullptr;
};

TEST_F(CookieTest, BuildingSetsTheScreenCodeAndStartsWithTheButterVoice) {
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(whichLevel, 1.2f);
    EXPECT_EQ(view->currentTool, 1);
    EXPECT_EQ(view->toolSprites[1]->getPosition(), kTool1);
    EXPECT_TRUE(arrowAt(1));
    ASSERT_EQ(h.eventsOf("effect").size(), 1u);
    EXPECT_EQ(h.eventsOf("effect")[0].get("file"), "1 Drop butter into the bowl.mp3");
    EXPECT_EQ(h.eventsOf("effect")[0].f, 30u);
}

TEST_F(CookieTest, TheWholeBakeByDragsEndsInTheFinale) {
    playUntil(kStepCount);
    EXPECT_EQ(view->currentTool, 8);
    EXPECT_EQ(view->eggsCracked, 3);
    EXPECT_EQ(view->scoopCount, 9);
    EXPECT_EQ(view->pickCount, 9);
    EXPECT_TRUE(view->servedCookiesImage->isVisible());
    EXPECT_EQ(view->cookieColour->getOpacity(), 255);
    EXPECT_EQ(view->colourPaste->getOpacity(), 255);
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
    view->blenderSprite->setPosition(kTool1);
    h.down(kTool1);
    EXPECT_TRUE(view->isDraggingTool);
    EXPECT_EQ(view->dragKind, CookieView::kNone);
    EXPECT_EQ(view->hintStep, 2);
    EXPECT_EQ(view->blenderSprite->getTextureName(), "Blender1.png");
    h.up(kTool1);
    h.wait(1);

    // With the tool away the same touch takes the blender.
    view->toolSprites[1]->setPosition(fw::kParkingPoint);
    h.down(kTool1);
    EXPECT_FALSE(view->isDraggingTool);
    EXPECT_EQ(view->dragKind, CookieView::kBlender);
    EXPECT_EQ(view->blenderSprite->getTextureName(), "Blender2.png");
}

TEST_F(CookieTest, TheBlenderCannotBeGrabbedWhileItSlidesInOrReturns) {
    playUntil(kTool3Step);
    const uint64_t dropped = perform(kTool3Step);
    h.step(static_cast<int>(dropped + frames(4.1) - h.director().frame()));
    const size_t clicks = effects("tool_select.mp3").size();
    h.down(view->blenderSprite->getPosition());
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(effects("tool_select.mp3").size(), clicks);
    h.up(kBlender);

    h.step(static_cast<int>(dropped + frames(4.3) - h.director().frame()));
    h.down(kBlender);
    ASSERT_EQ(view->dragKind, CookieView::kBlender);
    h.move({400, 500});
    h.up({400, 500});
    EXPECT_EQ(view->blenderSprite->getTextureName(), "Blender1.png");
    h.step(10);  // on its way back
    h.down(view->blenderSprite->getPosition());
    EXPECT_FALSE(view->isDragging());
    h.up(kBlender);
    h.wait(0.5);
    EXPECT_EQ(view->blenderSprite->getPosition(), kBlender);
    EXPECT_NE(dragAndDrop(kBlender, kBowl), 0u);
}

TEST_F(CookieTest, TheCartonGivesOnlyThreeEggs) {
    playUntil(kEgg3);
    perform(kEgg3);
    // The carton waits 0.4 s before it leaves; a touch on it now does nothing.
    ASSERT_EQ(view->eggCarton->getPosition(), kCarton);
    const size_t clicks = effects("tool_select.mp3").size();
    h.down(kCarton);
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(effects("tool_select.mp3").size(), clicks);
    EXPECT_EQ(view->eggsCracked, 3);
}

TEST_F(CookieTest, TheTrayCannotBeGrabbedDuringTheBake) {
    playUntil(kPlateStep);
    const uint64_t dropped = perform(kPlateStep);
    h.step(static_cast<int>(dropped + frames(5.5) - h.director().frame()));
    h.down(kTray);
    EXPECT_FALSE(view->isDragging());
    h.up(kTray);
    EXPECT_EQ(view->ovenTray->getOpacity(), 250);

    h.step(static_cast<int>(dropped + frames(5.6) - h.director().frame()));
    EXPECT_EQ(lastFrameOf("oven_done.mp3"), dropped + frames(5.6));
    EXPECT_GT(view->ovenTray->getNumberOfRunningActions(), 0);  // pulsing
    h.down(kTray);
    EXPECT_EQ(view->dragKind, CookieView::kTray);
    EXPECT_EQ(view->ovenTray->getNumberOfRunningActions(), 0);
}

// Dropped, the tray flies 0.4 s onto the serving place; caught there and dragged again, it
// would replay the whole drop (plate and plucker sliding in again, cookies shown twice).
TEST_F(CookieTest, TheDroppedTrayCannotBeCaughtAgainInFlight) {
    playUntil(kTrayStep);
    perform(kTrayStep);
    EXPECT_EQ(view->ovenTray->getOpacity(), 250);
    h.step(5);
    const fw::Vec2 inFlight = view->ovenTray->getPosition();
    ASSERT_TRUE(view->ovenTray->isVisible());
    const size_t clicks = effects("tool_select.mp3").size();
    h.down(inFlight);
    EXPECT_FALSE(view->isDragging());
    EXPECT_NE(view->dragKind, CookieView::kTray);
    for (int i = 1; i <= 10; ++i) h.move({inFlight.x + (kRightOfOven.x - inFlight.x) * i / 10.f, inFlight.y});
    h.up(kRightOfOven);
    EXPECT_EQ(effects("tool_select.mp3").size(), clicks);
    EXPECT_EQ(view->servingPlate->getNumberOfRunningActions(), 1) << "only the first drop slides the plate in";

    h.wait(kBake[kTrayStep].settle);
    EXPECT_FALSE(view->ovenTray->isVisible());
    EXPECT_EQ(view->pluckerSprite->getPosition(), kPlucker);
    EXPECT_EQ(view->hintStep, 10);
}

// ---- releasing early ------------------------------------------------------------------

struct EarlyRelease {
    int step;
    fw::Node* (*object)(const CookieView&);  // what goes back when let go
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
        EXPECT_FALSE(view->isDraggingTool);
        EXPECT_EQ(view->dragKind, CookieView::kNone);
        EXPECT_EQ(view->hintStep, r.hint);
        // The egg's arrow comes back at once, the others' half a second later.
        EXPECT_EQ(view->hintArrow->isVisible(), egg) << step.what;
        h.wait(0.5);
        EXPECT_TRUE(arrowAt(r.hint)) << step.what;
        EXPECT_EQ(r.object(*view)->getPosition(), r.home) << step.what;
    }
    EXPECT_NE(dragAndDrop(step.grab, step.drop), 0u) << step.what;
}

fw::Node* toolOne(const CookieView& v) { return v.toolSprites[1]; }
fw::Node* blender(const CookieView& v) { return v.blenderSprite; }
fw::Node* shell(const CookieView& v) { return v.eggShell; }
fw::Node* spoon(const CookieView& v) { return v.cookieSpoon; }
fw::Node* plate(const CookieView& v) { return v.cookiePlate; }
fw::Node* tray(const CookieView& v) { return v.ovenTray; }
fw::Node* plucker(const CookieView& v) { return v.pluckerSprite; }

INSTANTIATE_TEST_SUITE_P(EveryKindOfObject, CookieReleaseTest,
                         ::testing::Values(EarlyRelease{kTool1Step, toolOne, kTool1, 1},
                                           EarlyRelease{kMix1, blender, kBlender, 3},
                                           EarlyRelease{kEgg1, shell, fw::kParkingPoint, 4},
                                           EarlyRelease{kSpoonStep, spoon, kSpoon, 6},
                                           EarlyRelease{kPlateStep, plate, kPlate, 8},
                                           EarlyRelease{kTrayStep, tray, kTray, 9},
                                           EarlyRelease{kPluckerStep, plucker, kPlucker, 10}),
                         releaseCaseName);

TEST_F(CookieTest, TouchingTheDropRectangleWithTheBoxIsEnough) {
    // The touch stays outside the bowl's rectangle (185, 344, 100 × 100); the 64 × 64 tool
    // around it reaches in at the corner.
    const fw::Vec2 outside{160, 320};
    h.down(kTool1);
    h.move(outside);
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->currentTool, 2);
}

// ---- the tools and mixes --------------------------------------------------------------

TEST_F(CookieTest, TheNextToolIsOnScreen43SecondsAfterADropWithTheArrowOnIt) {
    const uint64_t dropped = perform(kTool1Step);
    EXPECT_FALSE(view->hintArrow->isVisible());
    h.step(static_cast<int>(dropped + frames(4.3) - 1 - h.director().frame()));
    EXPECT_NE(view->toolSprites[2]->getPosition(), kTool);
    EXPECT_FALSE(view->hintArrow->isVisible());
    h.step();
    EXPECT_EQ(view->toolSprites[2]->getPosition(), kTool);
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
        EXPECT_EQ(view->bowlMixer->getTextureName(), mix.lastFrame);
        EXPECT_EQ(view->bowlMixer->getOpacity(), 255);
        for (int k = 1; k <= 8; ++k) {
            int expected = (k <= mix.hiddenUpTo || k > mix.lastPoured) ? 0 : 255;
            EXPECT_EQ(view->bowlIngredients[k]->getOpacity(), expected) << "ingredient " << k << " after "
                                                                        << mix.lastFrame;
        }
        h.wait(kBake[done - 1].settle - 1.8);
    }
}

TEST_F(CookieTest, TheBeatenEggsBecomeToolFourWithoutSliding) {
    playUntil(kEgg3);
    const uint64_t dropped = perform(kEgg3);
    // Whisking starts 1.9 s after the drop; tool 4 stands there 2.4 s later.
    h.step(static_cast<int>(dropped + frames(4.3) - 1 - h.director().frame()));
    EXPECT_NE(view->toolSprites[4]->getPosition(), kTool4);
    h.step();
    EXPECT_EQ(view->toolSprites[4]->getPosition(), kTool4);
    EXPECT_EQ(view->beatenEggBowl->getPosition(), fw::kParkingPoint);
    EXPECT_EQ(view->emptyBowls[1]->getPosition(), fw::kParkingPoint);
    EXPECT_EQ(view->currentTool, 4);
    EXPECT_EQ(effects("crack_egg.mp3").size(), 3u);
}

// The whisk's 0.5 s move above the small bowl ends in the frame the stir starts: the strokes
// begin where it arrived, not short of it with a jump.
TEST_F(CookieTest, TheWhiskArrivesAboveTheSmallBowlBeforeTheStirStarts) {
    const fw::Vec2 aboveTheBowl{510, 424}, firstStroke{567, 292};
    playUntil(kEgg3);
    const uint64_t dropped = perform(kEgg3);
    h.step(static_cast<int>(dropped + frames(1.9) - h.director().frame()));
    EXPECT_EQ(view->eggWhisk->getPosition(), aboveTheBowl);
    EXPECT_EQ(view->currentTool, 4) << "the stir has started";
    h.step();
    const fw::Vec2 p = view->eggWhisk->getPosition();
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
    EXPECT_EQ(view->effect.id(), static_cast<unsigned>(std::stoul(mixer[0].get("id"))));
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
    EXPECT_FLOAT_EQ(view->cookieSpoon->getRotation(), -40);
    // Cookie n starts growing 1 s after the spoon sets off for its place.
    for (int n = 1; n <= 8; ++n) {
        const uint64_t setsOff = dropped + frames(0.8 + 1.9 * (n - 1));
        h.step(static_cast<int>(setsOff + frames(1.0) - h.director().frame()));
        EXPECT_FLOAT_EQ(view->plateCookies[n]->getScale(), 0) << n;
        h.step();
        EXPECT_GT(view->plateCookies[n]->getScale(), 0) << n;
    }
    h.wait(2);
    EXPECT_EQ(view->scoopCount, 9);
    EXPECT_EQ(effects("spoon_pickup.mp3").size() - pickups, 9u);
    EXPECT_EQ(view->cookieSpoon->getTextureName(), "Kitchen_CookieSpoonFill.png");
    EXPECT_EQ(view->cookieSpoon->getPosition(), view->scoopPositions[0]);
    h.wait(1);
    EXPECT_EQ(view->cookieSpoon->getOpacity(), 0);
    EXPECT_TRUE(view->rawCookies->isVisible());
    EXPECT_EQ(view->cookiePlate->getOpacity(), 255);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FLOAT_EQ(view->plateCookies[n]->getScale(), 0) << n;
    }
}

TEST_F(CookieTest, ThePluckerServesEightCookiesThenRestsAndTheBurstComes55SecondsAfterItsEnd) {
    playUntil(kPluckerStep);
    const uint64_t dropped = perform(kPluckerStep);
    EXPECT_EQ(view->pluckerSprite->getOpacity(), 250);
    // Eight trips of 1.9 s; the ninth finds no cookie and waits 0.8 s in place.
    const uint64_t ninthTrip = dropped + frames(8 * 1.9);
    h.step(static_cast<int>(ninthTrip + 1 - h.director().frame()));
    EXPECT_EQ(view->pickCount, 9);
    const fw::Vec2 restsAt = view->pluckerSprite->getPosition();
    EXPECT_EQ(restsAt, view->placePositions[8]);
    h.step(static_cast<int>(frames(0.8) - 2));
    EXPECT_FALSE(view->servedCookiesImage->isVisible());
    EXPECT_EQ(view->pluckerSprite->getPosition(), restsAt);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FLOAT_EQ(view->servedCookies[n]->getScale(), 1) << n;
    }
    h.step();
    const uint64_t finale = h.director().frame();
    EXPECT_TRUE(view->servedCookiesImage->isVisible());
    EXPECT_GT(view->settingsPanel->levelButton->getNumberOfRunningActions(), 0);
    EXPECT_EQ(view->settingsPanel->homeButton->getTag(), 10);

    h.wait(6);
    auto bursts = effects("success_particle_1.mp3");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].f, finale + frames(5.5));
    EXPECT_FLOAT_EQ(view->settingsPanel->homeButton->getPositionX(), 150);
    EXPECT_FLOAT_EQ(view->settingsPanel->levelButton->getPositionX(), 240);
    EXPECT_FLOAT_EQ(view->settingsPanel->moreAppsButton->getPositionX(), 330);
    EXPECT_EQ(view->cookiePlate->getPosition(), fw::kParkingPoint);
}

}  // namespace
