// The kitchen itself: building the scene, the hint arrow, the sound players and the drag
// handling that every step of the bake goes through.
#include "game/activities/kitchen/CookieView.h"

#include "engine/core/Director.h"
#include "game/activities/kitchen/CookieViewSupport.h"
#include "game/kit/Drag.h"
#include "game/kit/HintArrow.h"
#include "game/kit/Place.h"
#include "game/shell/GameState.h"

using cookie::kOffRight;
using kit::numbered;

namespace {

constexpr float kCookieViewCode = 1.2f;
constexpr int kBowlFrontZ = 5;
constexpr int kTopToolZ = 15;
constexpr int kArrowZ = 30;
constexpr int kCarriedZ = 6;  // the plate and tray pass over the oven while carried
constexpr float kBowlShift = 352;  // the bowl stands left of its design place
constexpr float kDropSide = 100;   // window pixels, not scaled

constexpr int kHintCount = 11;
constexpr fw::Vec2 kHintPositions[kHintCount + 1] = {
    {},
    {595, 326},  // 1 a new tool is waiting
    {243, 368},  // 2 over the bowl: a tool, the blender or the spoon is carried
    {663, 348},  // 3 the blender is waiting
    {861, 313},  // 4 the eggs are waiting
    {625, 318},  // 5 over the small bowl: an egg is carried
    {969, 224},  // 6 the spoon is waiting
    {750, 382},  // 7 to the right: the hot tray is carried
    {769, 489},  // 8 the baking plate is waiting
    {251, 352},  // 9 into the oven: the plate is carried
    {952, 185},  // 10 the plucker is waiting
    {743, 375},  // 11 to the cookies: the plucker is carried
};

const kit::SoundList kVoiceOvers = {
    "1 Drop butter into the bowl.mp3",
    "2 Add some flour.mp3",
    "3 Now, mix the batter.mp3",
    "4 Put some eggs into the bowl.mp3",
    "5 Put the plate into the oven.mp3",
};

// 1–8 are the tools' own sounds; the rest are the eggs, spoon and oven.
const kit::SoundList kEffects = {
    "add_butter.mp3",  "add_flour.mp3",    "add_flour.mp3",  "add_flour.mp3",
    "add_flour.mp3",   "drop_sound.mp3",  "add_flour.mp3",    "add_flour.mp3",  "crack_egg.mp3",
    "spoon_pickup.mp3", "oven_open.mp3",  "oven_close.mp3",   "oven_done.mp3",
};

constexpr fw::Vec2 kYolkPositions[] = {{}, {524, 208}, {549, 223}, {462, 231}};


}  // namespace


// ---- building ---------------------------------------------------------------------

bool CookieView::buildContent() {
    whichLevel = kCookieViewCode;
    loadToolData();
    loadDoughAndServingData();
    for (int i = 1; i <= kHintCount; ++i) hintPositions[i] = kit::toLayer(kHintPositions[i]);

    kitchenBackground = kit::addPicture(this, "CookieView_Bg.png", {512, 384});
    addBowl();
    addToolsAndBlender();
    addEggThings();
    addPlateAndSpoon();
    addOvenAndServing();
    addFinaleTools();
    addDraggables();

    hintStep = 1;
    scheduleOnce([this] { showToolHint(); }, 1.3f, "showToolHint");
    scheduleOnce([this] { entryTool(); }, 0.5f, "entryTool");
    voiceStep = 1;
    scheduleOnce([this] { AudioSound(); }, 0.5f, "AudioSound");
    return true;
}

void CookieView::addBowl() {
    bowlBack = kit::addPicture(this, "MainBowlBack.png", {525 - kBowlShift, 234});
    bowlFront = kit::addPicture(this, "MainBowlFront.png", {527 - kBowlShift, 216}, kBowlFrontZ);
    for (int k = 1; k <= cookie::kToolCount; ++k) {
        // The last ingredient lies over the others.
        bowlIngredients[k] =
            kit::addPicture(this, numbered("KitchenTool_BowlIndgre%d.png", k), bowlIngredientPositions[k], k == 8 ? 1 : 0);
        bowlIngredients[k]->setOpacity(0);
    }
    bowlMixer = kit::addPicture(this, "BowlMixer1.png", {176, 248});
    bowlMixer->setOpacity(0);
}

void CookieView::addToolsAndBlender() {
    for (int k = 1; k <= cookie::kToolCount; ++k)
        toolSprites[k] = kit::addPicture(this, toolImageNames[k], toolPositions[k] + kOffRight);
    throwSprite = kit::addPicture(this, "KitchenTool_Throw1.png", fw::kParkingPoint);
    blenderSprite = kit::addPicture(this, "Blender1.png", fw::Vec2{561, 241} + kOffRight);
}

void CookieView::addEggThings() {
    eggCarton = kit::addPicture(this, "KitchenTool_Egg.png", fw::Vec2{835, 204} + kOffRight);
    for (int i = 1; i <= 2; ++i)
        emptyBowls[i] = kit::addPicture(this, numbered("KitchenTool_EmptyBowl%d.png", i), fw::Vec2{520, 230} + kOffRight, i == 2 ? 2 : 0);
    for (int i = 1; i <= 3; ++i) {
        yolkSprites[i] = kit::addPicture(this, numbered("KitchenEggYellow%d.png", i), kYolkPositions[i]);
        yolkSprites[i]->setOpacity(0);
    }
    eggWhisk = kit::addPicture(this, "KitchenEggStir.png", fw::Vec2{510, 424} + kOffRight);
    beatenEggBowl = kit::addPicture(this, "KitchenTool_BowlYellow.png", {523, 227});
    beatenEggBowl->setOpacity(0);
    eggShell = kit::addPicture(this, "KitchenEggBreak1.png", fw::kParkingPoint);
}

void CookieView::addPlateAndSpoon() {
    cookiePlate = kit::addPicture(this, "Kitchen_cookiePlate.png", fw::Vec2{742, 297} + kOffRight);
    cookiePlate->setOpacity(250);
    cookieSpoon = kit::addPicture(this, "Kitchen_CookieSpoon.png", fw::Vec2{898, 151} + kOffRight, kTopToolZ);
    for (int n = 1; n <= cookie::kCookieCount; ++n) {
        plateCookies[n] = fw::Sprite::create(numbered("Kitchen_SingleCookie%d.png", n));
        plateCookies[n]->setScale(0);
        plateCookies[n]->setPosition(kit::toLayer(cookie::plateCookiePosition(n)));
        addChild(plateCookies[n], 10);
    }
    // In the plate's own, unscaled coordinates.
    rawCookies = fw::Sprite::create("CookieRaw.png");
    rawCookies->setPosition(260, 155);
    rawCookies->setVisible(false);
    cookiePlate->addChild(rawCookies);
}

void CookieView::addOvenAndServing() {
    ovenSprite = kit::addPicture(this, "Oven.png", fw::Vec2{246, 292} - kOffRight, kBowlFrontZ);
    ovenTray = fw::Sprite::create("OvenPlate.png");
    ovenTray->setScale(0);
    ovenTray->setOpacity(250);
    ovenTray->setPosition(kit::toLayer({227, 269}));
    addChild(ovenTray, kBowlFrontZ);
    ovenDoor = kit::addPicture(this, "OvenDoor.png", {229, 286}, kBowlFrontZ);
    ovenDoor->setVisible(false);

    servingPlate = kit::addPicture(this, "Kitchen_ServePlate.png", fw::Vec2{258, 250} - kOffRight, kBowlFrontZ);
    for (int n = 1; n <= cookie::kCookieCount; ++n) {
        servedCookies[n] = fw::Sprite::create(numbered("Kitchen_SingleCookie%d.png", n));
        servedCookies[n]->setScale(0);
        servedCookies[n]->setPosition(servedCookiePositions[n]);
        addChild(servedCookies[n], kBowlFrontZ);
    }
    auto onServingPlate = [this](const char* file) {
        fw::Sprite* sprite = fw::Sprite::create(file);
        sprite->setPosition(246, 149);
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
    pluckerSprite = kit::addPicture(this, "PluckerChamcho1.png", fw::Vec2{910, 149} + kOffRight, kTopToolZ);
    colourSpoon = kit::addPicture(this, "spoon_Color.png", fw::Vec2{502, 329} + kOffRight, kTopToolZ);
    creamCone = kit::addPicture(this, "CreamCorn.png", fw::Vec2{428, 240} + kOffRight, kTopToolZ);
    hintArrow = kit::addHintArrow(this, kArrowZ, 0.6f, 30);
    hintArrow->setPosition(kit::toLayer({305, 546}));
}

fw::Vec2 CookieView::offRight(fw::Vec2 p) { return kit::toLayer(p + kOffRight); }

// ---- hint arrow -------------------------------------------------------------------

void CookieView::showToolHint() {
    fw::Vec2 at = hintPositions[static_cast<size_t>(hintStep) % hintPositions.size()];
    kit::pointArrow(hintArrow, at, at + kit::toLayer({10, 20}));
}

void CookieView::hideToolHint() { kit::hideArrow(hintArrow); }

// ---- sound ------------------------------------------------------------------------

void CookieView::AudioSound() { voice.say(kVoiceOvers.at(voiceStep)); }

void CookieView::sfxSound() { effect.say(kEffects.at(effectStep)); }

void CookieView::resetSFX() { effect.stop(); }

void CookieView::sndOvenDone() { kit::playSound("oven_done.mp3"); }

// ---- grab, carry, release ---------------------------------------------------------

// One row per thing the player can drag, in the order a touch tests them: where it is
// grabbed, when it may be, where it must go and how it goes back when let go too early.
struct CookieView::Draggable {
    fw::Sprite* (*grabbedAt)(const CookieView&);
    bool (*canGrab)(const CookieView&);
    int grabHint;
    void (*onGrab)(CookieView&, fw::Vec2 touch);
    fw::Vec2 dropOrigin;  // design point; the rectangle is kDropSide window pixels square
    void (CookieView::*onDrop)();
    int releaseHint;
    bool hintAtOnce;
    void (*goBack)(CookieView&);
};

namespace {
fw::ActionPtr returnTo(fw::Vec2 to) { return fw::act::easeBackIn(fw::act::moveTo(0.5, to)); }
bool hasCurrentTool(const CookieView& v) { return v.currentTool >= 1 && v.currentTool <= cookie::kToolCount; }
}  // namespace

const CookieView::Draggable CookieView::kDraggables[] = {
    // the tool numbered currentTool; it may be caught while it slides in
    {[](const CookieView& v) { return hasCurrentTool(v) ? v.toolSprites[v.currentTool] : nullptr; },
     [](const CookieView& v) { return hasCurrentTool(v); }, 2,
     [](CookieView& v, fw::Vec2) { v.isDraggingTool = true; }, {185, 344}, &CookieView::dropTool, 1, false,
     [](CookieView& v) { v.toolSprites[v.currentTool]->runAction(returnTo(v.toolPositions[v.currentTool])); }},
    // the blender, only once it stands still
    {[](const CookieView& v) { return v.blenderSprite; },
     [](const CookieView& v) { return v.blenderSprite->getNumberOfRunningActions() == 0; }, 2,
     [](CookieView& v, fw::Vec2) { v.blenderSprite->setTexture("Blender2.png"); }, {185, 344},
     &CookieView::dropBlender, 3, false,
     [](CookieView& v) {
         v.blenderSprite->runAction(returnTo(kit::toLayer({561, 241})));
         v.blenderSprite->setTexture("Blender1.png");
     }},
    // an egg out of the carton: the shell is what moves
    {[](const CookieView& v) { return v.eggCarton; }, [](const CookieView& v) { return v.eggsCracked <= 2; }, 5,
     [](CookieView& v, fw::Vec2 touch) {
         v.eggShell->setPosition(touch);
         v.eggShell->setTexture("KitchenEggBreak1.png");
     },
     {516, 312}, &CookieView::dropEgg, 4, true, [](CookieView& v) { v.eggShell->setPosition(fw::kParkingPoint); }},
    // the spoon
    {[](const CookieView& v) { return v.cookieSpoon; },
     [](const CookieView& v) {
         return v.cookieSpoon->getNumberOfRunningActions() == 0 && v.cookieSpoon->getOpacity() == 255;
     },
     2, [](CookieView& v, fw::Vec2) { v.cookieSpoon->setTexture("Kitchen_CookieSpoonEmpty.png"); }, {185, 344},
     &CookieView::dropSpoon, 6, false, [](CookieView& v) { v.cookieSpoon->runAction(returnTo(kit::toLayer({898, 151}))); }},
    // the baking plate with the dough
    {[](const CookieView& v) { return v.cookiePlate; },
     [](const CookieView& v) {
         return v.cookiePlate->getOpacity() == 255 && v.cookiePlate->getNumberOfRunningActions() == 0 &&
                v.cookiePlate->isVisible();
     },
     9, [](CookieView&, fw::Vec2) {}, {230, 279}, &CookieView::dropPlate, 8, false,
     [](CookieView& v) { v.cookiePlate->runAction(returnTo(kit::toLayer({742, 297}))); }},
    // the hot tray, once baked; grabbing it ends its pulse
    {[](const CookieView& v) { return v.ovenTray; }, [](const CookieView& v) { return v.ovenTray->getOpacity() == 255; },
     7, [](CookieView& v, fw::Vec2) { v.ovenTray->stopAllActions(); }, {878, 267}, &CookieView::dropTray, 9, false,
     [](CookieView& v) { v.ovenTray->runAction(returnTo(kit::toLayer({227, 269}))); }},
    // the plucker
    {[](const CookieView& v) { return v.pluckerSprite; },
     [](const CookieView& v) { return v.pluckerSprite->getOpacity() == 255; }, 11,
     [](CookieView& v, fw::Vec2) { v.pluckerSprite->stopAllActions(); }, {736, 307}, &CookieView::dropPlucker, 10,
     false, [](CookieView& v) { v.pluckerSprite->runAction(returnTo(kit::toLayer({910, 149}))); }},
};

void CookieView::addDraggables() {
    for (int kind = kTool; kind <= kPlucker; ++kind) {
        const Draggable& row = kDraggables[kind];
        kit::Draggable d;
        d.nodeNow = [this, &row]() -> fw::Node* { return row.grabbedAt(*this); };
        d.canTake = [this, &row] { return row.canGrab(*this); };
        if (kind == kEgg) d.moves = [this] { return eggShell; };
        d.stayUntilMoved = true;
        d.onTake = [this, &row, kind] { take(row, kind); };
        // The plate and the tray pass over the oven while they are carried.
        if (kind == kPlate || kind == kTray)
            d.onCarry = [this] { drag.carriedNode()->setLocalZOrder(kCarriedZ); };
        d.target = kit::dropRect(row.dropOrigin, kDropSide);
        d.dropOnContact = true;
        d.onDrop = [this, &row] {
            endDrag();
            (this->*(row.onDrop))();
        };
        d.onMiss = [this, &row] { letGoEarly(row); };
        drag.add(d);
    }
}

void CookieView::take(const Draggable& row, int kind) {
    kit::playSound("tool_select.mp3");
    hintStep = row.grabHint;
    showToolHint();
    if (kind != kTool) dragKind = kind;
    row.onGrab(*this, lastTouchBegan);
}

void CookieView::letGoEarly(const Draggable& row) {
    hideToolHint();
    hintStep = row.releaseHint;
    if (row.hintAtOnce)
        showToolHint();
    else
        scheduleOnce([this] { showToolHint(); }, 0.5f, "showToolHint");
    row.goBack(*this);
    endDrag();
}

void CookieView::onTouchBegan(fw::Vec2 p) {
    lastTouchBegan = p;
    drag.takeUp(p);
}

void CookieView::onTouchMoved(fw::Vec2 p) { drag.carry(p); }

void CookieView::onTouchEnded(fw::Vec2 p) { drag.release(p); }

void CookieView::endDrag() {
    isDraggingTool = false;
    dragKind = kNone;
}
