// Into the bowl: the eight tools emptied one after the other, the three mixes with the
// blender, and the three eggs cracked into the small bowl and whisked.
//
// Order of play: tools 1, 2, 3, mix, the eggs, tools 4, 5, 6, 7, mix, tool 8, mix.
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/activities/kitchen/CookieViewSupport.h"
#include "game/kit/Place.h"

using cookie::kOffRight;
using kit::numbered;
namespace act = fw::act;

namespace {

struct ToolData {
    fw::Vec2 rest;       // where the tool waits for the player
    fw::Vec2 throwFrom;  // where its ingredient starts to fall
    fw::Vec2 throwTo;    // and where it lands in the bowl
    fw::Vec2 inBowl;     // what it leaves in the bowl
    float inBowlShift;   // window pixels: the first three lie in the bowl's back half
};

// Entry 0 is empty, so that the tool numbers 1 … 8 index the table directly.
constexpr ToolData kTools[cookie::kToolCount + 1] = {
    {},
    {{553, 203}, {286, 412}, {170, 238}, {527, 238}, -352},
    {{544, 231}, {281, 383}, {176, 248}, {525, 254}, -352},
    {{544, 231}, {277, 383}, {176, 242}, {525, 254}, -352},
    {{520, 230}, {244, 351}, {177, 251}, {176, 248}, 0},
    {{544, 231}, {268, 381}, {175, 248}, {176, 248}, 0},
    {{544, 231}, {247, 393}, {180, 270}, {176, 248}, 0},
    {{544, 231}, {222, 336}, {180, 270}, {176, 248}, 0},
    {{544, 231}, {279, 394}, {178, 268}, {170, 260}, 0},
};

constexpr fw::Vec2 kPourPoint{322, 390};  // over the bowl
constexpr fw::Vec2 kBlenderRest{561, 241};
constexpr int kBeatenEggsTool = 4;  // stands where the bowl of beaten eggs was
constexpr int kFlourVoiceTool = 5;

// These tools must match the entries of kMixes and the cases in blenderEffect. A number added only
// here would bring the blender but start no batter, and no next step would be scheduled after it.
bool mixFollows(int tool) { return tool == 3 || tool == 7 || tool == 8; }

// The bottle and the jug tip further than the rest.
float pourAngle(int tool) { return (tool == 6 || tool == 7) ? -70.f : -40.f; }

struct Mix {
    int tool;             // currentTool when the blender goes in
    int hiddenUpTo;       // bowl ingredients 1..hiddenUpTo vanish under the batter
    std::vector<std::string> batterFrames;
};

const Mix kMixes[] = {
    {3, 3, {"BowlMixer1.png", "BowlMixer2.png", "BowlMixer3.png", "BowlMixer1.png", "BowlMixer3.png", "BowlMixer2.png"}},
    {7, 5, {"BowlMixer4.png", "BowlMixer5.png", "BowlMixer4.png", "BowlMixer5.png", "BowlMixer4.png", "BowlMixer6.png"}},
    {8, 8, {"BowlMixer4.png", "BowlMixer5.png", "BowlMixer4.png", "BowlMixer5.png", "BowlMixer4.png", "BowlMixer7.png"}},
};

// The blender's round about the bowl, twice.
constexpr fw::Vec2 kStirPath[] = {{295, 318}, {243, 306}, {162, 340}, {233, 338},
                                  {295, 318}, {243, 306}, {162, 340}, {233, 338}};
constexpr fw::Vec2 kWhiskPath[] = {{567, 292}, {522, 282}, {474, 302}, {517, 323}};

}  // namespace

void CookieView::loadToolData() {
    for (int k = 1; k <= cookie::kToolCount; ++k) {
        const ToolData& t = kTools[k];
        toolImageNames[k] = numbered("KitchenTool%d.png", k);
        toolPositions[k] = kit::toLayer(t.rest);
        throwFromPositions[k] = kit::toLayer(t.throwFrom);
        throwToPositions[k] = kit::toLayer(t.throwTo);
        // The shift is added after the conversion, so it does not scale with the window.
        bowlIngredientPositions[k] = kit::toLayer(t.inBowl) + fw::Vec2{t.inBowlShift, 0};
    }
}

// ---- tools ------------------------------------------------------------------------

void CookieView::entryTool() {
    if (currentTool < 1 || currentTool > cookie::kToolCount) return;
    fw::Sprite* tool = toolSprites[currentTool];
    // Tool 4 does not slide in. It is put at {520, 230}, just where the two empty bowls slid to,
    // in the same step that parks them and the beaten eggs, so the swap shows no movement.
    if (currentTool == kBeatenEggsTool) {
        beatenEggBowl->setPosition(fw::kParkingPoint);
        emptyBowls[1]->setPosition(fw::kParkingPoint);
        emptyBowls[2]->setPosition(fw::kParkingPoint);
        tool->setPosition(toolPositions[currentTool]);
    } else {
        tool->runAction(slideIn(toolPositions[currentTool]));
    }
    if (currentTool == kFlourVoiceTool) {
        voiceStep = 2;
        scheduleOnce([this] { AudioSound(); }, 0.8f, "AudioSound");
    }
}

// Tool, falling ingredient and bowl ingredient run on separate timelines that meet through their
// delays. The tool is over the bowl and tipped after 0.2 + 0.3 = 0.5 seconds, when the fall and
// the sound start; the fall ends at 1.0, when the ingredient in the bowl begins to fade in. The
// tool is gone after 3.2 seconds, before the next one or the blender sets off at 3.5. A change to
// one duration has to be carried through to the others.
void CookieView::dropTool() {
    const int k = currentTool;
    hideToolHint();

    fw::Vec2 rest = toolPositions[k];
    toolSprites[k]->runAction(act::sequence(act::moveTo(0.2, kit::toLayer(kPourPoint)), act::rotateTo(0.3, pourAngle(k)),
                                            act::delay(1.3), act::rotateTo(0.3, 0), act::moveTo(0.4, rest),
                                            act::delay(0.2),
                                            act::easeBackIn(act::moveTo(0.5, rest + kOffRight))));

    // One sprite serves as the falling ingredient of every tool, so it takes this tool's picture
    // now and is parked again after landing.
    throwSprite->setTexture(numbered("KitchenTool_Throw%d.png", k));
    throwSprite->runAction(act::sequence(act::delay(0.5), act::place(throwFromPositions[k]),
                                         act::moveTo(0.5, throwToPositions[k]), act::place(fw::kParkingPoint)));

    bowlIngredients[k]->runAction(act::sequence(act::delay(1.0), act::fadeIn(0.3)));
    particleLayer->showParticle(bowlIngredients[k]->getPosition(), false, 1.3f);

    effectStep = k;
    scheduleOnce([this] { sfxSound(); }, 0.5f, "sfxSound");

    if (mixFollows(k))
        bringBlender();
    else
        bringNextTool();
}

// currentTool is left alone here, because blenderEffect uses it to choose the mix.
void CookieView::bringBlender() {
    hintStep = 3;
    scheduleOnce([this] { showToolHint(); }, 4.3f, "showToolHint");
    blenderSprite->setTexture("Blender1.png");
    // The shake from the mix before never ends by itself, so it is stopped before the slide.
    blenderSprite->stopAllActions();
    blenderSprite->runAction(act::sequence(act::delay(3.5), slideIn(kit::toLayer(kBlenderRest))));
    voiceStep = 3;
    scheduleOnce([this] { AudioSound(); }, 4.3f, "AudioSound");
}

void CookieView::bringNextTool() {
    hintStep = 1;
    scheduleOnce([this] { showToolHint(); }, 4.3f, "showToolHint");
    // currentTool moves on at once, 3.5 seconds before entryTool reads it to choose the sprite.
    // The hint follows 0.8 seconds after that entry.
    ++currentTool;
    scheduleOnce([this] { entryTool(); }, 3.5f, "entryTool");
}

// ---- the blender ------------------------------------------------------------------

void CookieView::dropBlender() {
    hideToolHint();
    blenderEffect();
}

void CookieView::blenderEffect() {
    // The mixer starts while the last tool's sound finishes.
    effect.track(kit::playLoop("mixer.mp3"));

    // The mix has to be looked up before the switch, whose case 7 moves currentTool on to 8. In
    // the other order the mix after tool 7 would play tool 8's frames and hide all eight
    // ingredients.
    for (const Mix& mix : kMixes) {
        if (mix.tool != currentTool) continue;
        for (int k = 1; k <= mix.hiddenUpTo; ++k) bowlIngredients[k]->setOpacity(0);
        bowlMixer->setOpacity(255);
        bowlMixer->runAction(act::sequence(act::delay(0.5), act::animate(mix.batterFrames, 0.2)));
    }

    switch (currentTool) {
    // currentTool stays 3 while the eggs are cracked; eggStirEffect moves it on to 4.
    case 3:  // on to the eggs
        hintStep = 4;
        scheduleOnce([this] { showToolHint(); }, 3.8f, "showToolHint");
        scheduleOnce([this] { resetSFX(); }, 3.8f, "resetSFX");
        eggCarton->runAction(act::sequence(act::delay(3), slideIn(kit::toLayer({835, 204}))));
        emptyBowls[1]->runAction(act::sequence(act::delay(3), slideIn(kit::toLayer({520, 230}))));
        emptyBowls[2]->runAction(act::sequence(act::delay(3), slideIn(kit::toLayer({520, 230}))));
        voiceStep = 4;
        scheduleOnce([this] { AudioSound(); }, 3.8f, "AudioSound");
        break;
    case 7:  // one more tool before the last mix
        currentTool = 8;
        scheduleOnce([this] { entryTool(); }, 3.0f, "entryTool");
        hintStep = 1;
        scheduleOnce([this] { showToolHint(); }, 3.8f, "showToolHint");
        scheduleOnce([this] { resetSFX(); }, 3.8f, "resetSFX");
        break;
    case 8:  // the batter is ready: out come the plate and the spoon
        hintStep = 6;
        scheduleOnce([this] { showToolHint(); }, 3.8f, "showToolHint");
        cookiePlate->runAction(act::sequence(act::delay(3), slideIn(kit::toLayer({742, 297}))));
        cookieSpoon->runAction(act::sequence(act::delay(3), slideIn(kit::toLayer({898, 151}))));
        scheduleOnce([this] { resetSFX(); }, 3.8f, "resetSFX");
        break;
    default:
        break;
    }

    // It shakes until the next mix stops it, and is put back off screen after its round.
    blenderSprite->stopAllActions();
    // The shake and the round run side by side, one changing the scale and the other the position.
    // The shake repeats for ever, so it cannot be a step of the sequence.
    blenderSprite->runAction(
        act::repeatForever(act::sequence(act::scaleTo(0.01, 1, 1.05f), act::scaleTo(0.01, 1, 1))));
    std::vector<fw::ActionPtr> round;
    for (fw::Vec2 p : kStirPath) round.push_back(act::moveTo(0.5, kit::toLayer(p)));
    // After eight moves of 0.5 seconds, 4 in all, the blender fades, jumps off screen and gets its
    // opacity back there, ready to slide in for the next mix.
    round.push_back(act::fadeOut(0.3));
    round.push_back(act::place(offRight(kBlenderRest)));
    round.push_back(act::fadeIn(0));
    blenderSprite->runAction(std::make_unique<fw::Sequence>(std::move(round)));
}

// ---- eggs -------------------------------------------------------------------------

void CookieView::dropEgg() {
    hideToolHint();
    // Counted before the crack is shown: eggBreakEffect runs 0.6 seconds later, when both
    // 0.3-second moves are over, and uses the number to choose the yolk.
    ++eggsCracked;
    eggShell->setPosition(kit::toLayer({605, 314}));
    eggShell->runAction(act::sequence(act::moveTo(0.3, kit::toLayer({605, 256})), act::moveTo(0.3, kit::toLayer({519, 296}))));
    scheduleOnce([this] { eggBreakEffect(); }, 0.6f, "eggBreakEffect");
    if (eggsCracked == 3) {
        eggCarton->runAction(act::sequence(act::delay(0.4), act::easeBackIn(act::moveTo(0.5, offRight({835, 204})))));
    } else {
        hintStep = 4;
        scheduleOnce([this] { showToolHint(); }, 0.8f, "showToolHint");
    }
}

void CookieView::eggBreakEffect() {
    effectStep = 9;
    sfxSound();
    // The same shell sprite serves all three eggs, so it ends parked and opaque again.
    eggShell->runAction(act::sequence(
        act::animate({"KitchenEggBreak2.png", "KitchenEggBreak3.png", "KitchenEggBreak4.png"}, 0.2),
        act::fadeOut(0.5), act::place(fw::kParkingPoint), act::fadeIn(0)));

    if (eggsCracked >= 1 && eggsCracked <= 3) {
        fw::Sprite* yolk = yolkSprites[eggsCracked];
        yolk->runAction(act::sequence(act::delay(0.4), act::fadeIn(0.2)));
        particleLayer->showParticle(yolk->getPosition(), false, 0.6f);
    }
    if (eggsCracked == 3) {
        scheduleOnce([this] { eggStirEffect(); }, 1.3f, "eggStirEffect");
        // The whisk waits 0.8 seconds and moves for 0.5, arriving just as eggStirEffect starts at
        // 1.3.
        eggWhisk->runAction(act::sequence(act::delay(0.8), act::easeBackIn(act::moveTo(0.5, kit::toLayer({510, 424})))));
    }
}

// Whisk and bowl keep time: four moves of 0.05 seconds, twelve times over, make 2.4 seconds, as do
// the bowl's four squeezes. At 2.4 entryTool takes the beaten eggs away and puts tool 4 in their
// place, so a change to the stroke or its count must reach that delay too.
void CookieView::eggStirEffect() {
    eggWhisk->stopAllActions();
    std::vector<fw::ActionPtr> stroke;
    for (fw::Vec2 p : kWhiskPath) stroke.push_back(act::moveTo(0.05, kit::toLayer(p)));
    // The whisk ends transparent and at scale 0; using it again would need both restored.
    eggWhisk->runAction(act::sequence(act::repeat(std::make_unique<fw::Sequence>(std::move(stroke)), 12),
                                      act::fadeOut(0.2), act::scaleTo(0, 0)));

    for (int i = 1; i <= 3; ++i) yolkSprites[i]->runAction(act::fadeOut(3));

    beatenEggBowl->runAction(act::fadeIn(3));
    beatenEggBowl->runAction(act::repeat(act::sequence(act::scaleTo(0.05, 0.9f, 1), act::scaleTo(0.05, 1, 0.9f),
                                                       act::scaleTo(0.05, 0.9f, 1), act::scaleTo(0.05, 1, 0.9f)),
                                         12));

    // The step from tool 3 to tool 4 is made here, because after tool 3 the blender came instead
    // of bringNextTool.
    currentTool = kBeatenEggsTool;
    scheduleOnce([this] { entryTool(); }, 2.4f, "entryTool");
    hintStep = 1;
    scheduleOnce([this] { showToolHint(); }, 3.2f, "showToolHint");
}
