// Steps 1–12, into the bowl: the eight tools emptied one after the other, the three mixes
// with the blender, and the three eggs cracked into the small bowl and whisked.
//
// Order of play: tools 1, 2, 3, mix, the eggs, tools 4, 5, 6, 7, mix, tool 8, mix.
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/kit/Place.h"

using namespace cookie;
using kit::numbered;
namespace act = fw::act;

// ---- the tools ----------------------------------------------------------------------

void CookieView::pourTool() {
    // The tool's number also picks its row in kTools, its sprite, its falling picture and its
    // ingredient in the bowl.
    const int k = currentTool;
    const Tool& tool = kTools[k];
    toolPoured = true;
    hideHint();

    fw::Vec2 rest = kit::toLayer(tool.rest);
    // The tool is fully tipped at 0.5 s, upright again at 2.1 and off screen at 3.2, just before
    // kAfterTool brings in the next one at 3.5.
    toolSprites[k]->runAction(act::sequence(act::moveTo(0.2, kit::toLayer(kPourPoint)),
                                            act::rotateTo(0.3, tool.pourAngle), act::delay(1.3), act::rotateTo(0.3, 0),
                                            act::moveTo(0.4, rest), act::delay(0.2),
                                            act::easeBackIn(act::moveTo(0.5, rest + kOffRight))));

    throwSprite->setTexture(numbered("KitchenTool_Throw%d.png", k));
    // The fall starts at 0.5 s, when the tool is tipped, and lands at 1.0, when the bowl's
    // ingredient begins to fade in. The one sprite serves every tool, so it is parked afterwards.
    throwSprite->runAction(act::sequence(act::delay(0.5), act::place(kit::toLayer(tool.throwFrom)),
                                         act::moveTo(0.5, kit::toLayer(tool.throwTo)), act::place(fw::kParkingPoint)));

    bowlIngredients[k]->runAction(act::sequence(act::delay(1.0), act::fadeIn(0.3)));
    particleLayer->showParticle(bowlIngredients[k]->getPosition(), false, 1.3f);
    playEffectAfter(tool.sound, 0.5f);

    // The step after a tool may be another tool or a mix: tool 2 leads to step 3, tool 3 to step
    // 4, the blender.
    steps.begin(stepOfTool(k) + 1);
}

// ---- the blender --------------------------------------------------------------------

void CookieView::mixBatter() {
    hideHint();
    // The mixer starts while the last tool's sound finishes.
    effect.track(kit::playLoop(kMixerSound));

    // The mix is found from the last tool poured, so currentTool must still hold it: 3 gives step
    // 4, 7 gives step 10 and 8 gives step 12.
    const int step = mixAfterTool(currentTool);
    if (step != 0) {
        const Mix& mix = steps.at(step).mix;
        for (int k = 1; k <= mix.hiddenUpTo; ++k) bowlIngredients[k]->setOpacity(0);
        bowlMixer->setOpacity(255);
        bowlMixer->runAction(act::sequence(
            act::delay(0.5),
            act::animate(std::vector<std::string>(mix.batterFrames.begin(), mix.batterFrames.end()), 0.2)));
        steps.begin(step + 1);
    }
    stirAndPutAwayBlender();
}

// It shakes until the next mix stops it, and is put back off screen after its round.
void CookieView::stirAndPutAwayBlender() {
    // Ends the endless shake left from the mix before, which would otherwise run on beside the new
    // one.
    blenderSprite->stopAllActions();
    blenderSprite->runAction(
        act::repeatForever(act::sequence(act::scaleTo(0.01, 1, 1.05f), act::scaleTo(0.01, 1, 1))));
    // Runs alongside the shake. The closing fadeIn(0) makes the blender visible again once it is
    // off screen, ready to slide in for the next mix.
    blenderSprite->runAction(
        kit::path({}, kStirPath, 0.5,
                  act::list(act::fadeOut(0.3), act::place(kit::toLayer(kBlenderRest + kOffRight)), act::fadeIn(0))));
}

// ---- the eggs -----------------------------------------------------------------------

void CookieView::crackEgg() {
    hideHint();
    // Counted before the egg breaks, because breakEgg uses the count as the number of the yolk to
    // show.
    ++eggsCracked;
    eggShell->setPosition(kit::toLayer(kEggLift[0]));
    eggShell->runAction(
        act::sequence(act::moveTo(0.3, kit::toLayer(kEggLift[1])), act::moveTo(0.3, kit::toLayer(kEggLift[2]))));
    // The two moves of the shell take 0.3 s each, so it breaks as it arrives over the small bowl.
    scheduleOnce([this] { breakEgg(); }, 0.6f, "breakEgg");
    if (eggsCracked == kEggCount)
        eggCarton->runAction(
            act::sequence(act::delay(0.4), act::easeBackIn(act::moveTo(0.5, kit::toLayer(kCarton + kOffRight)))));
    else pointAfter(Hint::Eggs, 0.8f);
}

void CookieView::breakEgg() {
    // playEffect takes no argument, so the sound has to be set beforehand.
    nextEffect = kCrackSound;
    playEffect();
    eggShell->runAction(act::sequence(
        act::animate({"KitchenEggBreak2.png", "KitchenEggBreak3.png", "KitchenEggBreak4.png"}, 0.2),
        act::fadeOut(0.5), act::place(fw::kParkingPoint), act::fadeIn(0)));

    // Keeps the index within the yolks, which are numbered 1 to 3.
    if (eggsCracked >= 1 && eggsCracked <= kEggCount) {
        fw::Sprite* yolk = yolkSprites[eggsCracked];
        yolk->runAction(act::sequence(act::delay(0.4), act::fadeIn(0.2)));
        particleLayer->showParticle(yolk->getPosition(), false, 0.6f);
    }
    if (eggsCracked == kEggCount) {
        scheduleOnce([this] { whiskEggs(); }, 1.3f, "whiskEggs");
        // A wait of 0.8 s and a move of 0.5 bring the whisk over the bowl at 1.3, just as
        // whiskEggs starts.
        eggWhisk->runAction(
            act::sequence(act::delay(0.8), act::easeBackIn(act::moveTo(0.5, kit::toLayer(kWhiskAbove)))));
    }
}

// The yolks turn into a bowl of beaten eggs, which is tool 4.
void CookieView::whiskEggs() {
    // Drops whatever is left of the move to the bowl, so that it cannot pull against the strokes.
    eggWhisk->stopAllActions();
    eggWhisk->runAction(act::sequence(act::repeat(kit::path({}, kWhiskStroke, 0.05), kWhiskStrokes), act::fadeOut(0.2),
                                      act::scaleTo(0, 0)));

    for (int i = 1; i <= kEggCount; ++i) yolkSprites[i]->runAction(act::fadeOut(3));

    beatenEggBowl->runAction(act::fadeIn(3));
    // One wobble takes four times 0.05 s, so twelve last 2.4 s, the moment at which kWhileWhisking
    // brings in tool 4.
    beatenEggBowl->runAction(act::repeat(act::sequence(act::scaleTo(0.05, 0.9f, 1), act::scaleTo(0.05, 1, 0.9f),
                                                       act::scaleTo(0.05, 0.9f, 1), act::scaleTo(0.05, 1, 0.9f)),
                                         kWhiskStrokes));

    // Begun at the start of the whisking, not its end, because the timing of step 6 is counted
    // from here.
    steps.begin(stepOfTool(4));
}
