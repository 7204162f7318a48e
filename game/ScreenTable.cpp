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
// screenForCode goes by the code alone and returns the first match, so a code must appear only
// once: a second row with it could not be reached that way. Cookie baking and tree decorating have
// codes of their own instead of a levelCode number.
constexpr ScreenEntry kScreens[] = {
    {kTitleCode, "MainScreen", &MainScreen::createScene, true},
    {kMapCode, "LevelScreen", &LevelScreen::createScene, true},
    {levelCode(1), "ShopView", &ShopView::createScene, true},
    {kCookieBakingCode, "CookieView", &CookieView::createScene, false},
    {levelCode(2), "HomeCleanView", &HomeCleanView::createScene, true},
    {levelCode(3), "SnowmanView", &SnowmanView::createScene, true},
    {levelCode(4), "GiftCollectView", &GiftCollectView::createScene, true},
    {levelCode(5), "TreeFallView", &TreeFallView::createScene, true},
    {kTreeDecoratingCode, "DecorView", &DecorView::createScene, false},
    {levelCode(6), "GiftView", &GiftView::createScene, true},
    {levelCode(7), "CrystalBallView", &CrystalBallView::createScene, true},
    {levelCode(8), "StoryView", &StoryView::createScene, true},
    {levelCode(9), "SocksView", &SocksView::createScene, true},
    {levelCode(10), "InvitationView", &InvitationView::createScene, true},
};
}  // namespace

// The span points at the constant table itself, which lives as long as the program, so callers may
// keep it.
std::span<const ScreenEntry> screenTable() { return kScreens; }

// The comparison is exact, so pass the code constants or levelCode(n) themselves. An unknown code
// gives null, which callers must test for.
const ScreenEntry* screenForCode(float code) {
    for (const ScreenEntry& entry : kScreens)
        if (entry.code == code) return &entry;
    return nullptr;
}

// The loading screen has no row in the table, so screenForCode cannot find it.
fw::Scene* createLoadingScene() { return LoadingScreen::createScene(); }

}  // namespace game
