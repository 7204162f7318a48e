// The kitchen itself: building the scene, how each step begins, the hint arrow, the sound
// players and the drag handling that every step of the bake goes through.
#include "game/activities/kitchen/CookieView.h"

#include "engine/actions/Actions.h"
#include "game/kit/HintArrow.h"
#include "game/kit/Place.h"
#include "game/shell/GameState.h"

using namespace cookie;
using kit::numbered;

namespace {

// The target is in design coordinates and is converted here, so callers pass their table constants
// as they are. The action counts as running during the delay too, which keeps the blender, spoon
// and plate from being grabbed before they arrive.
fw::ActionPtr slideInAfter(double delay, fw::Vec2 to) {
    return fw::act::sequence(fw::act::delay(delay), kit::slideIn(kit::toLayer(to)));
}

}  // namespace

// ---- building ---------------------------------------------------------------------

bool CookieView::buildContent() {
    whichLevel = game::kCookieBakingCode;
    kit::addBackground(this, "CookieView_Bg.png");
    addBowl();
    addToolsAndBlender();
    addEggThings();
    addPlateAndSpoon();
    addOvenAndServing();
    addFinaleTools();
    addDraggables();
    // The first step starts last because beginStep and the timers it sets reach for the sprites
    // and the hint arrow created above.
    steps.begin(1);
    return true;
}

void CookieView::addBowl() {
    bowlBack = kit::addPicture(this, "MainBowlBack.png", kBowlBack);
    bowlFront = kit::addPicture(this, "MainBowlFront.png", kBowlFront, kBowlFrontZ);
    for (int k = 1; k <= kToolCount; ++k) {
        // Tools are numbered from 1, matching the picture names; a step uses tool 0 to say that it
        // brings none.
        const Tool& tool = kTools[k];
        // The shift is added after the conversion, so inBowlShift is in layer units while inBowl
        // is in design units.
        fw::Vec2 inBowl = kit::toLayer(tool.inBowl) + fw::Vec2{tool.inBowlShift, 0};
        bowlIngredients[k] =
            kit::addPicture(this, numbered("KitchenTool_BowlIndgre%d.png", k), inBowl, k == kLastToolInFront ? 1 : 0);
        bowlIngredients[k]->setOpacity(0);
    }
    bowlMixer = kit::addPicture(this, "BowlMixer1.png", kBatter);
    // The batter, like the ingredients above, is in place from the start but fully transparent, so
    // showing it later is a matter of opacity.
    bowlMixer->setOpacity(0);
}

void CookieView::addToolsAndBlender() {
    // Each tool starts at its rest point displaced by kOffRight and stays there until bringInTool
    // brings it in for its step.
    for (int k = 1; k <= kToolCount; ++k)
        toolSprites[k] =
            kit::addPicture(this, numbered("KitchenTool%d.png", k), kit::toLayer(kTools[k].rest) + kOffRight);
    throwSprite = kit::addPicture(this, "KitchenTool_Throw1.png", fw::kParkingPoint);
    blenderSprite = kit::addPicture(this, "Blender1.png", kBlenderRest + kOffRight);
}

void CookieView::addEggThings() {
    eggCarton = kit::addPicture(this, "KitchenTool_Egg.png", kCarton + kOffRight);
    // The array counts from 0 and the pictures from 1: i = 0 loads KitchenTool_EmptyBowl1.png at z
    // 0, i = 1 loads KitchenTool_EmptyBowl2.png at z 2.
    for (int i = 0; i < 2; ++i)
        emptyBowls[i] = kit::addPicture(this, numbered("KitchenTool_EmptyBowl%d.png", i + 1), kSmallBowl + kOffRight,
                                        i == 1 ? 2 : 0);
    for (int i = 1; i <= kEggCount; ++i) {
        yolkSprites[i] = kit::addPicture(this, numbered("KitchenEggYellow%d.png", i), kYolks[i]);
        yolkSprites[i]->setOpacity(0);
    }
    eggWhisk = kit::addPicture(this, "KitchenEggStir.png", kWhiskAbove + kOffRight);
    beatenEggBowl = kit::addPicture(this, "KitchenTool_BowlYellow.png", kBeatenEggs);
    beatenEggBowl->setOpacity(0);
    // The shell stays parked until an egg is taken; take() then puts it under the finger, and a
    // miss parks it again.
    eggShell = kit::addPicture(this, "KitchenEggBreak1.png", fw::kParkingPoint);
}

void CookieView::addPlateAndSpoon() {
    cookiePlate = kit::addPicture(this, "Kitchen_cookiePlate.png", kPlate + kOffRight);
    // Opacity doubles as a lock: canGrab accepts the plate at exactly 255, so 250 looks almost the
    // same but refuses the touch. The plate stays locked while the spoon fills it, and bringIn
    // unlocks it for its own step.
    cookiePlate->setOpacity(250);
    cookieSpoon = kit::addPicture(this, "Kitchen_CookieSpoon.png", kSpoon + kOffRight, kTopToolZ);
    for (int n = 1; n <= kCookieCount; ++n) {
        // These cookies are children of the layer, not of the plate, so they would stay behind if
        // the plate moved. They start at scale 0, deliver() grows them one by one, and
        // spoonOutDough() swaps them for rawCookies before the plate can be dragged.
        plateCookies[n] = fw::Sprite::create(numbered("Kitchen_SingleCookie%d.png", n));
        plateCookies[n]->setScale(0);
        plateCookies[n]->setPosition(kit::toLayer(kCookies[n].onBakingPlate));
        addChild(plateCookies[n], kPlateCookieZ);
    }
    // As a child of the plate this picture moves and shrinks with it into the oven. Its position
    // is therefore in the plate's own space and is not passed through toLayer. The same sprite
    // takes the baked picture in bake().
    rawCookies = fw::Sprite::create("CookieRaw.png");
    rawCookies->setPosition(kDoughOnPlate);
    rawCookies->setVisible(false);
    cookiePlate->addChild(rawCookies);
}

void CookieView::addOvenAndServing() {
    // The oven and the serving plate start displaced the opposite way from the tools, so they
    // slide in from the other side.
    ovenSprite = kit::addPicture(this, "Oven.png", kOven - kOffRight, kBowlFrontZ);
    ovenTray = fw::Sprite::create("OvenPlate.png");
    ovenTray->setScale(0);
    // Locked by the same 250 and 255 rule as the plate. bake() scales the tray up and sets 255
    // after 0.4 + 0.2 + 5 = 5.6 seconds, the moment the oven door hides.
    ovenTray->setOpacity(250);
    ovenTray->setPosition(kit::toLayer(kTray));
    addChild(ovenTray, kBowlFrontZ);
    ovenDoor = kit::addPicture(this, "OvenDoor.png", kOvenDoor, kBowlFrontZ);
    ovenDoor->setVisible(false);

    servingPlate = kit::addPicture(this, "Kitchen_ServePlate.png", kServingPlate - kOffRight, kBowlFrontZ);
    // The served cookies follow the same scheme as those on the baking plate: single sprites on
    // the layer grow in from scale 0, and finale() replaces them with one picture attached to the
    // serving plate.
    for (int n = 1; n <= kCookieCount; ++n) {
        servedCookies[n] = fw::Sprite::create(numbered("Kitchen_SingleCookie%d.png", n));
        servedCookies[n]->setScale(0);
        servedCookies[n]->setPosition(kit::toLayer(kCookies[n].served));
        addChild(servedCookies[n], kBowlFrontZ);
    }
    // Sprites made here slide in with the serving plate, and kOnServingPlate is a point in that
    // plate's space. The colour and the paste lie over the baked cookies and stay transparent
    // until finale() fades them in.
    auto onServingPlate = [this](const char* file) {
        fw::Sprite* sprite = fw::Sprite::create(file);
        sprite->setPosition(kOnServingPlate);
        servingPlate->addChild(sprite);
        return sprite;
    };
    servedCookiesImage = onServingPlate("CookieBaked.png");
    servedCookiesImage->setVisible(false);
    cookieColour = onServingPlate("CookieColor.png");
    cookieColour->setOpacity(0);
    colourPaste = onServingPlate("PlateCookieColorPaste.png");
    colourPaste->setOpacity(0);
}

void CookieView::addFinaleTools() {
    pluckerSprite = kit::addPicture(this, "PluckerChamcho1.png", kPlucker + kOffRight, kTopToolZ);
    // No step slides the colour spoon or the cream cone in; they wait off to the side until
    // finale() sends them along their stroke paths.
    colourSpoon = kit::addPicture(this, "spoon_Color.png", kColourSpoon + kOffRight, kTopToolZ);
    creamCone = kit::addPicture(this, "CreamCorn.png", kCreamCone + kOffRight, kTopToolZ);
    hintArrow = kit::addHintArrow(this, kArrowZ, kArrowScale, kArrowRotation);
    hintArrow->setPosition(kit::toLayer(kArrowStart));
}

// ---- how a step begins --------------------------------------------------------------

void CookieView::beginStep(const Step& step) {
    // A step without a tool leaves currentTool and toolPoured as the last tool step set them.
    // Clearing toolPoured is what makes the new tool grabbable, since canGrab refuses one that has
    // poured.
    if (step.tool != 0) {
        currentTool = step.tool;
        toolPoured = false;
        scheduleOnce([this] { bringInTool(); }, static_cast<float>(step.timing.comesIn), "bringInTool");
    }
    pointAfter(step.hint, step.timing.hint);
    // The running effect is cut off at the hint's delay, even when the step has no hint to show.
    if (step.stopsMixer) scheduleOnce([this] { stopEffect(); }, step.timing.hint, "stopEffect");
    bringIn(step);
    sayAfter(step.line, step.timing.line);
}

// Everything but a tool slides in for its step.
void CookieView::bringIn(const Step& step) {
    const double after = step.timing.comesIn;
    switch (step.drags) {
        case Carried::Tool:
        case Carried::Tray:  // it is in the oven already
            break;
        case Carried::Blender:
            // take() leaves the blender on its second picture, so a later blending step has to put
            // the first one back. Old actions are cleared so that they cannot compete with the
            // slide.
            blenderSprite->setTexture("Blender1.png");
            blenderSprite->stopAllActions();
            blenderSprite->runAction(slideInAfter(after, kBlenderRest));
            break;
        case Carried::Egg:
            eggCarton->runAction(slideInAfter(after, kCarton));
            for (fw::Sprite* bowl : emptyBowls) bowl->runAction(slideInAfter(after, kSmallBowl));
            break;
        case Carried::Spoon:
            cookiePlate->runAction(slideInAfter(after, kPlate));
            cookieSpoon->runAction(slideInAfter(after, kSpoon));
            break;
        case Carried::Plate:
            ovenSprite->runAction(slideInAfter(after, kOven));
            // The plate has been on the table since the spoon's step, so it needs unlocking rather
            // than a slide. This happens at once, without waiting for the oven to arrive.
            cookiePlate->setOpacity(255);
            break;
        case Carried::Plucker:
            servingPlate->runAction(slideInAfter(after, kServingPlate));
            pluckerSprite->runAction(slideInAfter(after, kPlucker));
            break;
    }
}

void CookieView::bringInTool() {
    // This runs from a timer and reads currentTool when it fires, so the range is checked before
    // it indexes the tool arrays.
    if (currentTool < 1 || currentTool > kToolCount) return;
    const Step& step = steps.at(stepOfTool(currentTool));
    fw::Sprite* tool = toolSprites[currentTool];
    // Here the tool takes over from the egg bowls: they are parked and it appears at its rest
    // point in the same call, with no slide, so the exchange reads as one object changing.
    if (step.replacesEggBowls) {
        beatenEggBowl->setPosition(fw::kParkingPoint);
        for (fw::Sprite* bowl : emptyBowls) bowl->setPosition(fw::kParkingPoint);
        tool->setPosition(kit::toLayer(kTools[currentTool].rest));
    } else {
        tool->runAction(kit::slideIn(kit::toLayer(kTools[currentTool].rest)));
    }
    sayAfter(step.lineOnArrival, kLineAfterArrival);
}

void CookieView::pointAfter(Hint next, float delay) {
    if (next == Hint::None) return;
    // The hint is stored now but read when the timer fires, so a later change to it, such as the
    // one in take(), also changes what a pending timer shows. Hint::None leaves the earlier hint
    // and its timer alone.
    hint = next;
    scheduleOnce([this] { showHint(); }, delay, "showHint");
}

void CookieView::sayAfter(Line next, float delay) {
    if (next == Line::None) return;
    // There is one slot for the spoken line. If a second call comes before the first timer fires,
    // that timer finds the newer line.
    line = next;
    scheduleOnce([this] { sayLine(); }, delay, "sayLine");
}

void CookieView::playEffectAfter(const char* file, float delay) {
    // Effects share a single slot in the same way, so two sounds cannot wait here together. bake()
    // sends its closing sound through this slot and its done sound, at 5.6 seconds, through a
    // separate timer.
    nextEffect = file;
    scheduleOnce([this] { playEffect(); }, delay, "playEffect");
}

// ---- the hint arrow and the sound players ---------------------------------------------

void CookieView::showHint() {
    fw::Vec2 at = kit::toLayer(hintPosition(hint));
    // The second point is the target displaced by kArrowBob, which gives the arrow its other end
    // of travel.
    kit::pointArrow(hintArrow, at, at + kit::toLayer(kArrowBob));
}

void CookieView::hideHint() { kit::hideArrow(hintArrow); }

void CookieView::sayLine() { voice.say(lineFile(line)); }

void CookieView::playEffect() { effect.say(nextEffect); }

void CookieView::stopEffect() { effect.stop(); }

// ---- grab, carry, release ---------------------------------------------------------

// What a touch must hit to take up `what`.
fw::Sprite* CookieView::grabbed(Carried what) const {
    switch (what) {
        // Null means that no tool is current; canGrab tests for it before allowing a grab.
        case Carried::Tool: return currentTool >= 1 && currentTool <= kToolCount ? toolSprites[currentTool] : nullptr;
        case Carried::Blender: return blenderSprite;
        case Carried::Egg: return eggCarton;
        case Carried::Spoon: return cookieSpoon;
        case Carried::Plate: return cookiePlate;
        case Carried::Tray: return ovenTray;
        case Carried::Plucker: return pluckerSprite;
    }
    return nullptr;
}

// A tool may be caught while it slides in, not once it has poured; the blender and the spoon only once they stand
// still; the carton gives three eggs; the rest only while unlocked (opacity 255).
bool CookieView::canGrab(Carried what) const {
    switch (what) {
        case Carried::Tool: return grabbed(what) != nullptr && !toolPoured;
        case Carried::Blender: return blenderSprite->getNumberOfRunningActions() == 0;
        case Carried::Egg: return eggsCracked < kEggCount;
        case Carried::Spoon: return cookieSpoon->getNumberOfRunningActions() == 0 && cookieSpoon->getOpacity() == 255;
        case Carried::Plate:
            // Opacity alone is not enough for the plate: it is also refused while it glides home
            // after a miss and while it is hidden in the oven.
            return cookiePlate->getOpacity() == 255 && cookiePlate->getNumberOfRunningActions() == 0 &&
                   cookiePlate->isVisible();
        // Running actions are not tested here because the unlocked tray pulses endlessly; a test
        // like the plate's would refuse it for good.
        case Carried::Tray: return ovenTray->getOpacity() == 255;
        case Carried::Plucker: return pluckerSprite->getOpacity() == 255;
    }
    return false;
}

void CookieView::addDraggables() {
    for (const Drag& row : kDrags) {
        kit::Draggable d;
        // The node is looked up on each call because the tool row stands for whichever tool is
        // current. The lambdas hold row by reference, so kDrags must outlive them.
        d.nodeNow = [this, &row]() -> fw::Node* { return grabbed(row.what); };
        d.canTake = [this, &row] { return canGrab(row.what); };
        // An egg out of the carton: the shell is what moves.
        if (row.what == Carried::Egg) d.moves = [this] { return eggShell; };
        d.stayUntilMoved = true;
        d.onTake = [this, &row] { take(row); };
        if (row.what == Carried::Plate || row.what == Carried::Tray)
            d.onCarry = [this] { drag.carriedNode()->setLocalZOrder(kCarriedZ); };
        d.target = kit::dropRect(row.drop, kDropSide);
        d.dropOnContact = true;
        d.onDrop = [this, &row] { dropped(row.what); };
        d.onMiss = [this, &row] { letGoEarly(row); };
        drag.add(d);
    }
}

void CookieView::take(const Drag& row) {
    kit::playSound(kGrabSound);
    // While something is carried the arrow shows the row's own hint; letGoEarly() switches it to
    // the letGo hint after a miss.
    hint = row.hint;
    showHint();
    switch (row.what) {
        case Carried::Blender: blenderSprite->setTexture("Blender2.png"); break;
        case Carried::Egg:
            // This relies on onTouchBegan having stored the touch point before the drag handling
            // starts.
            eggShell->setPosition(lastTouchBegan);
            eggShell->setTexture("KitchenEggBreak1.png");
            break;
        case Carried::Spoon: cookieSpoon->setTexture("Kitchen_CookieSpoonEmpty.png"); break;
        // Grabbing the tray ends its pulse.
        case Carried::Tray: ovenTray->stopAllActions(); break;
        // The plucker can be caught while it is still sliding in, so the slide is stopped before
        // it can pull against the finger.
        case Carried::Plucker: pluckerSprite->stopAllActions(); break;
        case Carried::Tool:
        case Carried::Plate: break;
    }
}

void CookieView::letGoEarly(const Drag& row) {
    hideHint();
    // The new hint is set before either branch, because showHint reads the field both at once and
    // from the timer.
    hint = row.letGo;
    if (row.hintAtOnce) showHint();
    else scheduleOnce([this] { showHint(); }, kHintAfterRelease, "showHint");
    goHome(row);
}

void CookieView::goHome(const Drag& row) {
    auto returnTo = [](fw::Vec2 design) {
        return fw::act::easeBackIn(fw::act::moveTo(kGoHomeSeconds, kit::toLayer(design)));
    };
    switch (row.what) {
        // The tool's home comes from its own kTools entry, since one drag row serves all the tools
        // and has no single home for them.
        case Carried::Tool: toolSprites[currentTool]->runAction(returnTo(kTools[currentTool].rest)); break;
        // The carton itself did not move, so a missed egg just loses its shell picture, and
        // eggsCracked stays as it was.
        case Carried::Egg: eggShell->setPosition(fw::kParkingPoint); break;
        default: grabbed(row.what)->runAction(returnTo(row.home)); break;
    }
    if (row.what == Carried::Blender) blenderSprite->setTexture("Blender1.png");
}

// A drop plays the step of what was dropped.
void CookieView::dropped(Carried what) {
    switch (what) {
        case Carried::Tool: pourTool(); break;
        case Carried::Blender: mixBatter(); break;
        case Carried::Egg: crackEgg(); break;
        // One drop of the spoon or the plucker starts a chain that runs by itself: each trip's
        // last action calls the next method until the trip counter reaches kLastTrip, and then the
        // next step begins.
        case Carried::Spoon: startSpoon(); break;
        case Carried::Plate: bake(); break;
        case Carried::Tray: takeOutTray(); break;
        case Carried::Plucker: startPlucker(); break;
    }
}

void CookieView::onTouchBegan(fw::Vec2 p) {
    // Stored before takeUp, because taking an egg places the shell at this point.
    lastTouchBegan = p;
    drag.takeUp(p);
}

void CookieView::onTouchMoved(fw::Vec2 p) { drag.carry(p); }

void CookieView::onTouchEnded(fw::Vec2 p) { drag.release(p); }
