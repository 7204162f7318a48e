// Every screen of the game, by screen code. A new level adds its row here.
#include "game/shell/ScreenTable.h"

#include "game/activities/decorating/CrystalBallView.h"
#include "game/activities/decorating/DecorView.h"
#include "game/activities/decorating/SnowmanView.h"
#include "game/activities/decorating/TreeFallView.h"
#include "game/activities/gifts/GiftCollectView.h"
#include "game/activities/gifts/GiftView.h"
#include "game/activities/gifts/InvitationView.h"
#include "game/activities/gifts/SocksView.h"
#include "game/activities/gifts/StoryView.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/activities/kitchen/HomeCleanView.h"
#include "game/activities/kitchen/ShopView.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainScreen.h"

namespace game {

namespace {
// The class names are also the keys of picturesShownFirst, so renaming one here means renaming its
// row there. The last field is false just for 1.2 and 5.2, the two codes written with a fraction.
constexpr ScreenEntry kScreens[] = {
    {kTitleCode, "MainScreen", &MainScreen::createScene, true},
    {kMapCode, "LevelScreen", &LevelScreen::createScene, true},
    {1.f, "ShopView", &ShopView::createScene, true},
    {1.2f, "CookieView", &CookieView::createScene, false},
    {2.f, "HomeCleanView", &HomeCleanView::createScene, true},
    {3.f, "SnowmanView", &SnowmanView::createScene, true},
    {4.f, "GiftCollectView", &GiftCollectView::createScene, true},
    {5.f, "TreeFallView", &TreeFallView::createScene, true},
    {5.2f, "DecorView", &DecorView::createScene, false},
    {6.f, "GiftView", &GiftView::createScene, true},
    {7.f, "CrystalBallView", &CrystalBallView::createScene, true},
    {8.f, "StoryView", &StoryView::createScene, true},
    {9.f, "SocksView", &SocksView::createScene, true},
    {10.f, "InvitationView", &InvitationView::createScene, true},
};
}  // namespace

// The span views a constant table with static storage, so callers may keep it and pointers to its
// entries.
std::span<const ScreenEntry> screenTable() { return kScreens; }

// Returns a pointer into the table, which the caller must not delete, or null for an unknown code.
const ScreenEntry* screenForCode(float code) {
    for (const ScreenEntry& entry : kScreens)
        if (entry.code == code) return &entry;
    return nullptr;
}

fw::Scene* createLoadingScene() { return LoadingScreen::createScene(); }

}  // namespace game
