// Scene replacement, at once and inside a fade.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/DrawList.h"
#include "tests/support/EngineTest.h"

namespace fwtest {
namespace {

using namespace fw;

// A screen layer with a class name, so that `scene` events can tell scenes apart.
class NamedLayer : public Layer {
public:
    // Set by namedScene() before the scene is shown, because the "scene" event the tests look up
    // carries this name.
    std::string name;
    std::string className() const override { return name; }
};

// Drives a replacement the way a screen does, from a call inside the running scene. Tests that
// watch the old scene call keepOldSceneBusy() before replaceInNextFrame(), since it works on the
// layer that is about to leave. Afterwards `next`, `oldFired` and `oldGone` tell what became of
// both scenes.
class DirectorTest : public EngineTest {
protected:
    static Scene* namedScene(const std::string& name, NamedLayer** layerOut) {
        Scene* s = Scene::create();
        auto* l = createNode<NamedLayer>();
        l->name = name;
        s->addChild(l);
        *layerOut = l;
        return s;
    }
    // As screens do: in the next frame, a call of the running scene builds the next scene
    // (letting `build` start its actions and calls) and replaces the running one with it.
    // Returns that frame.
    uint64_t replaceInNextFrame(float fade, const std::function<void(NamedLayer*)>& build = {}) {
        // The action runs inside runner.step() below, so by the time this method returns `next` is
        // set and frame() is the frame in which the replacement was asked for. The tests count
        // their frames from there.
        layer->runAction(act::callFunc([this, fade, build] {
            Scene* s = namedScene("Next", &next);
            if (build) build(next);
            if (fade > 0) director().replaceSceneWithFade(s, fade);
            else director().replaceScene(s);
        }));
        runner.step();
        return frame();
    }
    // Gives the running scene a call and an action due after `seconds`, and a watched child.
    void keepOldSceneBusy(float seconds) {
        // The call and the action come due at the same moment but run by different means, so two
        // entries in `oldFired` show that both kept going and none that both were stopped.
        layer->scheduleOnce([this] { oldFired.push_back("call"); }, seconds, "k");
        layer->runAction(act::sequence(act::delay(seconds), act::callFunc([this] { oldFired.push_back("action"); })));
        layer->addChild(watchedNode(oldGone));
    }
    NamedLayer* next = nullptr;
    std::vector<std::string> oldFired;
    // Null until keepOldSceneBusy() has run; after that it points to a flag that turns true when
    // the watched child is freed.
    bool* oldGone = nullptr;
};

TEST_F(DirectorTest, ReplacingAtOnceEntersInTheSameFrameAndDropsTheOldScene) {
    keepOldSceneBusy(0.2f);
    uint64_t f = replaceInNextFrame(0);
    EXPECT_EQ(runner.runningSceneName(), "Next");
    auto entered = runner.eventsWith("scene", "name", "Next");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].f, f);
    EXPECT_TRUE(*oldGone);
    // 30 frames are half a second, well past the 0.2 s at which the old call and action were due,
    // so an empty list means they were dropped and not merely still waiting.
    runner.step(30);
    EXPECT_TRUE(oldFired.empty());
}

// At 60 frames a second the 0.5 s fade takes 30 frames: both scenes are alive from f to f + 29,
// and the old one is gone at f + 30.
TEST_F(DirectorTest, FadeStartsTheNewSceneAtOnceAndDropsTheOldOneAtItsEnd) {
    keepOldSceneBusy(0.2f);
    int nextCalls = 0;
    uint64_t f = replaceInNextFrame(0.5f, [&](NamedLayer* l) {
        l->scheduleOnce([&] { ++nextCalls; }, 0.1f, "k");
        l->runAction(act::moveTo(0.5, {50, 0}));
    });
    EXPECT_EQ(runner.eventsWith("scene", "name", "Next").at(0).f, f) << "entered at the start of the fade";
    EXPECT_TRUE(director().isInTransition());
    // 0.1 s is six frames, so the new scene's call fires while the fade still has 24 frames to go.
    stepTo(f + 6);
    EXPECT_EQ(nextCalls, 1);
    stepTo(f + 29);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_FALSE(*oldGone);
    stepTo(f + 30);
    // The move lasts as long as the fade and is complete in the frame that ends it, so the new
    // scene's actions count from the fade's start and not from its end.
    EXPECT_FLOAT_EQ(next->getPositionX(), 50);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(*oldGone);
    EXPECT_EQ(oldFired.size(), 2u) << "the leaving scene runs on while it is shown";
}

TEST_F(DirectorTest, OldSceneCallsDueAfterTheFadeNeverFire) {
    keepOldSceneBusy(2.f);
    replaceInNextFrame(0.5f);
    // The fade is over after 30 frames, but the old call and action are due at 2 s, about frame
    // 120. Running 180 frames passes that moment, so a leftover would have shown itself.
    runner.step(180);
    EXPECT_TRUE(*oldGone);
    EXPECT_TRUE(oldFired.empty());
}

TEST_F(DirectorTest, NoSceneGetsInputWhileAFadeLasts) {
    std::vector<uint64_t> oldTouches, newTouches, keys;
    TouchListener oldListener;
    oldListener.onBegan = [&](const Touches&) { oldTouches.push_back(frame()); };
    director().eventDispatcher().addTouchListener(layer, oldListener);
    uint64_t f = replaceInNextFrame(0.5f, [&](NamedLayer* l) {
        TouchListener t;
        t.onBegan = [&](const Touches&) { newTouches.push_back(frame()); };
        KeyListener k;
        k.onReleased = [&](int) { keys.push_back(frame()); };
        director().eventDispatcher().addTouchListener(l, t);
        director().eventDispatcher().addKeyListener(l, k);
    });
    // Each pass queues one new touch, with an id of its own so that it counts as a fresh one, and
    // one key, then steps. The last pass runs frame f + 31; the fade ends in f + 30, and input
    // queued for that frame is still not heard.
    for (int id = 0; frame() < f + 31; ++id) {
        director().eventDispatcher().queueTouch(TouchPhase::Began, id, {1, 1});
        director().eventDispatcher().queueKey(kKeyBack);
        runner.step();
    }
    EXPECT_TRUE(oldTouches.empty());
    EXPECT_EQ(newTouches, (std::vector<uint64_t>{f + 31})) << "the first frame after the fade hears input";
    EXPECT_EQ(keys, (std::vector<uint64_t>{f + 31}));
    EXPECT_TRUE(director().eventDispatcher().isEnabled()) << "a fade never turns the global switch";
}

TEST_F(DirectorTest, FadeLeavesADisabledSwitchDisabled) {
    director().eventDispatcher().setEnabled(false);
    replaceInNextFrame(0.5f);
    // 40 frames outlast the 30 of the fade, so a fade that switched input back on at its end would
    // be caught here.
    runner.step(40);
    EXPECT_FALSE(director().eventDispatcher().isEnabled());
}

TEST_F(DirectorTest, FadeShowsTheOldSceneGoingToBlackThenTheNewOneComingBack) {
    makePicture("old.png", 8, 8);
    makePicture("new.png", 8, 8);
    layer->addChild(Sprite::create("old.png"));
    uint64_t f = replaceInNextFrame(1.f, [](NamedLayer* l) { l->addChild(Sprite::create("new.png")); });
    struct Look {
        uint64_t at;
        int cover;
        const char* shown;
    };
    // One second is 60 frames: the cover's alpha climbs to 255 over the first 30 and falls back
    // over the rest. Frame 15 gives 255 * 15 / 30 = 127.5, about 128, and frame 29 gives 246.5,
    // about 247; frames 31 and 45 mirror them. Frame 30, where the pictures change over, is left
    // out.
    const Look looks[] = {{0, 0, "old.png"},   {15, 128, "old.png"}, {29, 247, "old.png"},
                          {31, 247, "new.png"}, {45, 128, "new.png"}, {60, 0, "new.png"}};
    for (const Look& l : looks) {
        stepTo(f + l.at);
        DrawList list;
        director().collectFrame(list);
        ASSERT_FALSE(list.quads().empty());
        ASSERT_NE(list.quads()[0].texture, nullptr);
        EXPECT_EQ(list.quads()[0].texture->name, l.shown) << "frame " << l.at;
        // The cover is the quad without a texture, drawn last so that it lies over the scene. If
        // the last quad has a texture there is no cover, which counts as alpha 0.
        const DrawQuad& last = list.quads().back();
        int cover = last.texture ? 0 : last.color.a;
        EXPECT_NEAR(cover, l.cover, 1) << "frame " << l.at;
        if (cover) {
            EXPECT_EQ(last.color.r, 0) << "the cover is black";
        }
    }
}

// The floors under the director reach its services only through what it hands out: its own
// while it lives, none (for nodes, a stand-in) once it is gone, since a handle left behind
// would point into a freed director; and the next director's after a fresh start.
TEST(DirectorServicesTest, AreHandedOutWhileTheDirectorLivesAndTakenBackWithIt) {
    Director::reset();
    const NodeServices* outsideARun = &runNodeServices();
    Director* d = Director::getInstance();
    EXPECT_EQ(runTrace(), &d->trace());
    EXPECT_EQ(&runFiles(), &d->files());
    EXPECT_EQ(runRandom(), &d->random());
    EXPECT_EQ(runTextureCache(), &d->textureCache());
    EXPECT_EQ(runEventDispatcher(), &d->eventDispatcher());
    EXPECT_NE(&runNodeServices(), outsideARun);
    // Kept for its address alone: the director that owns it is freed by the next reset, so it must
    // not be read through afterwards.
    const FileUtils* firstFiles = &runFiles();

    Director::reset();
    EXPECT_EQ(runTrace(), nullptr);
    // runFiles() returns a reference and cannot answer with null like the pointers around it, so
    // the test checks that it no longer refers to the old director's object.
    EXPECT_NE(&runFiles(), firstFiles);
    EXPECT_EQ(runRandom(), nullptr);
    EXPECT_EQ(runTextureCache(), nullptr);
    EXPECT_EQ(runEventDispatcher(), nullptr);
    EXPECT_EQ(&runNodeServices(), outsideARun);

    Director* again = Director::getInstance();
    EXPECT_EQ(runTrace(), &again->trace());
    EXPECT_EQ(runTextureCache(), &again->textureCache());
    // Leaves no director behind for the tests that follow.
    Director::reset();
}

}  // namespace
}  // namespace fwtest
