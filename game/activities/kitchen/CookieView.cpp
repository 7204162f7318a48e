// The kitchen itself: building the scene, the hint arrow, the sound players and the drag
// handling that every step of the bake goes through.
#include "game/activities/kitchen/CookieView.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "game/activities/kitchen/CookieViewSupport.h"
#include "game/shell/GameState.h"

using cookie::numbered;

namespace {

constexpr float kCookieViewCode = 1.2f;
constexpr int kBowlFrontZ = 5;
constexpr int kTopToolZ = 15;
constexpr int kArrowZ = 30;
constexpr int kCarriedZ = 6;  // the plate and tray pass over the oven while carried
constexpr float kBowlShift = 352;  // window pixels: the bowl stands left of its design place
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

const char* const kVoiceOvers[] = {
    nullptr,
    "1 Drop butter into the bowl.mp3",
    "2 Add some flour.mp3",
    "3 Now, mix the batter.mp3",
    "4 Put some eggs into the bowl.mp3",
    "5 Put the plate into the oven.mp3",
};
constexpr int kVoiceOverCount = 5;

// 1–8 are the tools' own sounds; the rest are the eggs, spoon and oven.
const char* const kEffects[] = {
    nullptr,           "add_butter.mp3",  "add_flour.mp3",    "add_flour.mp3",  "add_flour.mp3",
    "add_flour.mp3",   "drop_sound.mp3",  "add_flour.mp3",    "add_flour.mp3",  "crack_egg.mp3",
    "spoon_pickup.mp3", "oven_open.mp3",  "oven_close.mp3",   "oven_done.mp3",
};
constexpr int kEffectCount = 13;

constexpr fw::Vec2 kYolkPositions[] = {{}, {524, 208}, {549, 223}, {462, 231}};

fw::Audio& audio() { return fw::Director::getInstance()->audio(); }

}  // namespace

namespace cookie {

std::string numbered(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace cookie

// ---- building ---------------------------------------------------------------------

bool CookieView::buildContent() {
    whichLevel = kCookieViewCode;
    loadToolData();
    loadDoughAndServingData();
    for (int i = 1; i <= kHintCount; ++i) hintPositions[i] = scaled(kHintPositions[i]);

    kitchenBackground = addScaled("CookieView_Bg.png", scaled({512, 384}));
    addBowl();
    addToolsAndBlender();
    addEggThings();
    addPlateAndSpoon();
    addOvenAndServing();
    addFinaleTools();

    hintStep = 1;
    scheduleOnce([this] { showToolHint(); }, 1.3f, "showToolHint");
    scheduleOnce([this] { entryTool(); }, 0.5f, "entryTool");
    voiceStep = 1;
    scheduleOnce([this] { AudioSound(); }, 0.5f, "AudioSound");
    return true;
}

fw::Sprite* CookieView::addScaled(const std::string& file, fw::Vec2 pos, int z) {
    fw::Sprite* sprite = fw::Sprite::create(file);
    sprite->setScale(scaleX, scaleY);
    sprite->setPosition(pos);
    addChild(sprite, z);
    return sprite;
}

void CookieView::addBowl() {
    bowlBack = addScaled("MainBowlBack.png", {525 * scaleX - kBowlShift, 234 * scaleY});
    bowlFront = addScaled("MainBowlFront.png", {527 * scaleX - kBowlShift, 216 * scaleY}, kBowlFrontZ);
    for (int k = 1; k <= cookie::kToolCount; ++k) {
        // The last ingredient lies over the others.
        bowlIngredients[k] =
            addScaled(numbered("KitchenTool_BowlIndgre%d.png", k), bowlIngredientPositions[k], k == 8 ? 1 : 0);
        bowlIngredients[k]->setOpacity(0);
    }
    bowlMixer = addScaled("BowlMixer1.png", scaled({176, 248}));
    bowlMixer->setOpacity(0);
}

void CookieView::addToolsAndBlender() {
    for (int k = 1; k <= cookie::kToolCount; ++k)
        toolSprites[k] = addScaled(toolImageNames[k], {toolPositions[k].x + 1000 * scaleX, toolPositions[k].y});
    throwSprite = addScaled("KitchenTool_Throw1.png", fw::kParkingPoint);
    blenderSprite = addScaled("Blender1.png", offRight({561, 241}));
}

void CookieView::addEggThings() {
    eggCarton = addScaled("KitchenTool_Egg.png", offRight({835, 204}));
    for (int i = 1; i <= 2; ++i)
        emptyBowls[i] = addScaled(numbered("KitchenTool_EmptyBowl%d.png", i), offRight({520, 230}), i == 2 ? 2 : 0);
    for (int i = 1; i <= 3; ++i) {
        yolkSprites[i] = addScaled(numbered("KitchenEggYellow%d.png", i), scaled(kYolkPositions[i]));
        yolkSprites[i]->setOpacity(0);
    }
    eggWhisk = addScaled("KitchenEggStir.png", offRight({510, 424}));
    beatenEggBowl = addScaled("KitchenTool_BowlYellow.png", scaled({523, 227}));
    beatenEggBowl->setOpacity(0);
    eggShell = addScaled("KitchenEggBreak1.png", fw::kParkingPoint);
}

void CookieView::addPlateAndSpoon() {
    cookiePlate = addScaled("Kitchen_cookiePlate.png", offRight({742, 297}));
    cookiePlate->setOpacity(250);
    cookieSpoon = addScaled("Kitchen_CookieSpoon.png", offRight({898, 151}), kTopToolZ);
    for (int n = 1; n <= cookie::kCookieCount; ++n) {
        plateCookies[n] = fw::Sprite::create(numbered("Kitchen_SingleCookie%d.png", n));
        plateCookies[n]->setScale(0);
        plateCookies[n]->setPosition(scaled(cookie::plateCookiePosition(n)));
        addChild(plateCookies[n], 10);
    }
    // In the plate's own, unscaled coordinates.
    rawCookies = fw::Sprite::create("CookieRaw.png");
    rawCookies->setPosition(260, 155);
    rawCookies->setVisible(false);
    cookiePlate->addChild(rawCookies);
}

void CookieView::addOvenAndServing() {
    ovenSprite = addScaled("Oven.png", {246 * scaleX - 1000, 292 * scaleY}, kBowlFrontZ);
    ovenTray = fw::Sprite::create("OvenPlate.png");
    ovenTray->setScale(0);
    ovenTray->setOpacity(250);
    ovenTray->setPosition(scaled({227, 269}));
    addChild(ovenTray, kBowlFrontZ);
    ovenDoor = addScaled("OvenDoor.png", scaled({229, 286}), kBowlFrontZ);
    ovenDoor->setVisible(false);

    servingPlate = addScaled("Kitchen_ServePlate.png", {258 * scaleX - 1000, 250 * scaleY}, kBowlFrontZ);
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
    pluckerSprite = addScaled("PluckerChamcho1.png", offRight({910, 149}), kTopToolZ);
    colourSpoon = addScaled("spoon_Color.png", offRight({502, 329}), kTopToolZ);
    creamCone = addScaled("CreamCorn.png", offRight({428, 240}), kTopToolZ);
    hintArrow = fw::Sprite::create("commonHint_arrow.png");
    hintArrow->setScale(0.6f * scaleX, 0.6f * scaleY);
    hintArrow->setRotation(30);
    hintArrow->setPosition(scaled({305, 546}));
    hintArrow->setVisible(false);
    addChild(hintArrow, kArrowZ);
}

// ---- hint arrow -------------------------------------------------------------------

void CookieView::showToolHint() {
    hintArrow->stopAllActions();
    fw::Vec2 at = hintPositions[static_cast<size_t>(hintStep) % hintPositions.size()];
    hintArrow->setPosition(at);
    hintArrow->setVisible(true);
    fw::Vec2 bob{at.x + 10 * scaleX, at.y + 20 * scaleY};
    hintArrow->runAction(
        fw::act::repeatForever(fw::act::sequence(fw::act::moveTo(0.5, bob), fw::act::moveTo(0.5, at))));
}

void CookieView::hideToolHint() {
    hintArrow->setVisible(false);
    hintArrow->stopAllActions();
}

// ---- sound ------------------------------------------------------------------------

void CookieView::play(const std::string& file) const { audio().playEffect(file, false, 1.f, 0.f, 1.f); }

void CookieView::AudioSound() {
    audio().stopEffect(voiceSoundId);
    if (voiceStep >= 1 && voiceStep <= kVoiceOverCount)
        voiceSoundId = audio().playEffect(kVoiceOvers[voiceStep], false, 1.f, 0.f, 1.f);
}

void CookieView::sfxSound() {
    audio().stopEffect(effectSoundId);
    if (effectStep >= 1 && effectStep <= kEffectCount)
        effectSoundId = audio().playEffect(kEffects[effectStep], false, 1.f, 0.f, 1.f);
}

void CookieView::resetSFX() { audio().stopEffect(effectSoundId); }

void CookieView::sndOvenDone() { play("oven_done.mp3"); }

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
         v.blenderSprite->runAction(returnTo(v.scaled({561, 241})));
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
     &CookieView::dropSpoon, 6, false, [](CookieView& v) { v.cookieSpoon->runAction(returnTo(v.scaled({898, 151}))); }},
    // the baking plate with the dough
    {[](const CookieView& v) { return v.cookiePlate; },
     [](const CookieView& v) {
         return v.cookiePlate->getOpacity() == 255 && v.cookiePlate->getNumberOfRunningActions() == 0 &&
                v.cookiePlate->isVisible();
     },
     9, [](CookieView&, fw::Vec2) {}, {230, 279}, &CookieView::dropPlate, 8, false,
     [](CookieView& v) { v.cookiePlate->runAction(returnTo(v.scaled({742, 297}))); }},
    // the hot tray, once baked; grabbing it ends its pulse
    {[](const CookieView& v) { return v.ovenTray; }, [](const CookieView& v) { return v.ovenTray->getOpacity() == 255; },
     7, [](CookieView& v, fw::Vec2) { v.ovenTray->stopAllActions(); }, {878, 267}, &CookieView::dropTray, 9, false,
     [](CookieView& v) { v.ovenTray->runAction(returnTo(v.scaled({227, 269}))); }},
    // the plucker
    {[](const CookieView& v) { return v.pluckerSprite; },
     [](const CookieView& v) { return v.pluckerSprite->getOpacity() == 255; }, 11,
     [](CookieView& v, fw::Vec2) { v.pluckerSprite->stopAllActions(); }, {736, 307}, &CookieView::dropPlucker, 10,
     false, [](CookieView& v) { v.pluckerSprite->runAction(returnTo(v.scaled({910, 149}))); }},
};

const CookieView::Draggable* CookieView::dragged() const {
    if (isDraggingTool) return &kDraggables[0];
    if (dragKind >= kBlender && dragKind <= kPlucker) return &kDraggables[dragKind];
    return nullptr;
}

fw::Node* CookieView::carriedNode() const {
    if (isDraggingTool) return toolSprites[currentTool];
    if (dragKind == kEgg) return eggShell;
    const Draggable* row = dragged();
    return row ? row->grabbedAt(*this) : nullptr;
}

void CookieView::onTouchBegan(fw::Vec2 p) {
    for (int kind = 0; kind <= kPlucker; ++kind) {
        const Draggable& row = kDraggables[kind];
        fw::Sprite* object = row.grabbedAt(*this);
        if (!object || !object->getBoundingBox().containsPoint(p) || !row.canGrab(*this)) continue;
        play("tool_select.mp3");
        hintStep = row.grabHint;
        showToolHint();
        isDragging = true;
        if (kind != 0) dragKind = kind;
        row.onGrab(*this, p);
        return;
    }
}

void CookieView::onTouchMoved(fw::Vec2 p) {
    if (!isDragging) return;
    const Draggable* row = dragged();
    fw::Node* carried = carriedNode();
    if (!row || !carried) return;
    carried->setPosition(p);
    if (dragKind == kPlate || dragKind == kTray) carried->setLocalZOrder(kCarriedZ);
    fw::Vec2 origin = scaled(row->dropOrigin);
    if (!carried->getBoundingBox().intersectsRect({origin.x, origin.y, kDropSide, kDropSide})) return;
    endDrag();
    (this->*(row->onDrop))();
}

void CookieView::onTouchEnded(fw::Vec2) {
    if (!isDragging) return;
    const Draggable* row = dragged();
    hideToolHint();
    if (row) {
        hintStep = row->releaseHint;
        if (row->hintAtOnce)
            showToolHint();
        else
            scheduleOnce([this] { showToolHint(); }, 0.5f, "showToolHint");
        row->goBack(*this);
    }
    endDrag();
}

void CookieView::endDrag() {
    isDragging = false;
    isDraggingTool = false;
    dragKind = kNone;
}
