/*
 * Builds the shop scene and runs its purchases. buildContent lays out the pictures and schedules
 * the two spoken prompts; from then on touches drive the scene. onTouchBegan asks itemUnder for
 * the item hit, and buy marks the item and its list line at once, sends the item into the basket
 * and schedules tickListEntry. The seventh purchase also schedules handOverToCookie, which
 * replaces the scene.
 */
#include "game/activities/kitchen/ShopView.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/kit/Finale.h"
#include "game/kit/Place.h"
#include "game/kit/Sound.h"
#include "game/kit/Stages.h"
#include "game/kit/Snowfall.h"

namespace {

constexpr int kItemCount = 13;
constexpr int kListedCount = 7;  // items 1–7 are on the list, 8–13 are distractors

// No flag backs these values up: anything that fades an item or a list line, even by one step,
// closes it.
constexpr uint8_t kForSale = 255;
constexpr uint8_t kBought = 250;
constexpr uint8_t kTicked = 254;

constexpr int kSceneryZ = 10;
constexpr int kInBasketZ = 11;  // between the basket's back (10) and front (12)
constexpr int kBasketFrontZ = 12;

// Index 0 is blank so that item n reads entry n without an offset; the coordinates are design
// units, scaled by addPicture.
constexpr fw::Vec2 kItemPositions[kItemCount + 1] = {
    {},         {844, 588}, {402, 599}, {867, 411}, {232, 596}, {111, 591}, {700, 555},
    {549, 569}, {888, 248}, {291, 428}, {427, 427}, {730, 421}, {295, 222}, {774, 235},
};
constexpr fw::Vec2 kListEntryPositions[kListedCount + 1] = {
    {}, {145, 392}, {134, 355}, {142, 320}, {149, 282}, {157, 238}, {151, 191}, {138, 152},
};

// Tall goods land at the front left of the basket, the others at the back right.
constexpr fw::Vec2 kBasketFrontLeft{786, 144};
constexpr fw::Vec2 kBasketBackRight{887, 215};

constexpr fw::Vec2 kSantaPos{567, 262};
constexpr float kSantaOffScreen = 800;  // window pixels, added after scaling

constexpr float kTickDelay = 0.5f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 300;
constexpr float kHandOverDelay = 1.0f;

// The result is in design units, and buy scales it with toLayer. Item 3 lands at {786, 144}, item
// 1 at {887, 215}.
fw::Vec2 basketSpotFor(int index) {
    return (index == 3 || index == 6 || index == 7) ? kBasketFrontLeft : kBasketBackRight;
}

}  // namespace

bool ShopView::buildContent() {
    addBackground();
    addShelfItems();
    addSanta();
    addListAndBasket();
    warmUpNextHalf("CookieView");
    scheduleOnce([this] { playEntrySound(); }, 0.5f, "playEntrySound");
    scheduleOnce([this] { sayDropIngredients(); }, 3.5f, "sayDropIngredients");
    return true;
}

void ShopView::addBackground() {
    shopBackground = kit::addBackground(this, "ShopView_Bg.png");
    kit::addSnowfall(this);
}

void ShopView::addShelfItems() {
    for (int n = 1; n <= kItemCount; ++n)
        shopItems[n] = kit::addPicture(this, kit::numbered("shopview_ShopItem%d.png", n), kItemPositions[n], 0);
}

void ShopView::addSanta() {
    santaSprite = kit::addPicture(this, "ShopView_Santa.png", kSantaPos, kSceneryZ);
    // Replaces the x that addPicture gave, so that the slide starts from the right: in a 1024
    // pixel wide window at 567 + 800 = 1367.
    santaSprite->setPositionX(kit::toLayer(kSantaPos).x + kSantaOffScreen);
    santaSprite->runAction(kit::slideInAfter(0.5f, kit::toLayer(kSantaPos)));
}

void ShopView::addListAndBasket() {
    tableSprite = kit::addPicture(this, "shopview_Table.png", {514, 93}, kSceneryZ);
    shoppingList = kit::addPicture(this, "shopview_List.png", {133, 302}, kSceneryZ);
    for (int n = 1; n <= kListedCount; ++n)
        listEntries[n] = kit::addPicture(this, kit::numbered("shopview_ListItem%d.png", n), kListEntryPositions[n], kSceneryZ);
    basketShadow = kit::addPicture(this, "ShopView_BasketShadow.png", {831, 115}, kSceneryZ);
    basketBack = kit::addPicture(this, "ShopView_BasketBack.png", {818, 230}, kSceneryZ);
    basketFront = kit::addPicture(this, "ShopView_BasketFront.png", {818, 230}, kBasketFrontZ);
}

void ShopView::playEntrySound() { kit::playSound("Let us buy ingredients for baking cookies.mp3"); }

void ShopView::sayDropIngredients() { kit::playSound("Drop the required ingredients into the basket.mp3"); }

int ShopView::itemUnder(fw::Vec2 p) const {
    // The opacity test skips bought items, so one lying in the basket can't hide an item still for
    // sale under the same point.
    for (int n = 1; n <= kItemCount; ++n)
        if (shopItems[n]->getBoundingBox().containsPoint(p) && shopItems[n]->getOpacity() == kForSale) return n;
    return 0;
}

void ShopView::onTouchBegan(fw::Vec2 p) {
    int index = itemUnder(p);
    if (index == 0) return;
    kit::playSound("tool_select.mp3");
    // Distractors stop here after the sound and stay for sale, so they can be tapped again and
    // again.
    if (index > kListedCount) return;
    if (listEntries[index]->getOpacity() == kForSale) buy(index);
}

void ShopView::buy(int index) {
    ++boughtCount;
    listEntries[index]->setOpacity(kTicked);
    // One key per ingredient: a quick second purchase must not swallow the first tick-off.
    scheduleOnce([this, index] { tickListEntry(index); }, kTickDelay, kit::numbered("tickListEntry%d", index));

    fw::Sprite* item = shopItems[index];
    item->setOpacity(kBought);
    // Items start at z 0, behind the basket; 11 keeps this one in front of the basket's back and
    // behind its front from the start of the jump.
    item->setLocalZOrder(kInBasketZ);
    kit::playSound("drop_into_basket.mp3");
    fw::Vec2 target = kit::toLayer(basketSpotFor(index));
    item->runAction(fw::act::jumpTo(kJumpSeconds, target, kJumpHeight, 1));
    // The 0.5 s delay equals kJumpSeconds, so the burst comes as the item lands.
    particleLayer->showParticle(target, false, 0.5f);

    // Each listed item is bought at most once, so the count reaches seven exactly once. The
    // hand-over waits 1.0 s, which leaves room for the last tick-off at 0.5 s.
    if (boughtCount == kListedCount) {
        particleLayer->showParticle(shopBackground->getPosition(), true, 1.0f);
        scheduleOnce([this] { handOverToCookie(); }, kHandOverDelay, "handOverToCookie");
    }
}

void ShopView::tickListEntry(int index) {
    kit::playSound("scratch_ingredient.mp3");
    listEntries[index]->setTexture(kit::numbered("shopview_DoneListItem%d.png", index));
}

void ShopView::handOverToCookie() { kit::handOverTo(&CookieView::createScene); }
