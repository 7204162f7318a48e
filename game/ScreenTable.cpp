// Every screen of the game, by screen code. A new level adds its row here.
#include "game/shell/ScreenTable.h"

#include "game/activities/gifts/GiftCollectView.h"
#include "game/activities/gifts/GiftView.h"
#include "game/activities/gifts/StoryView.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/activities/kitchen/HomeCleanView.h"
#include "game/activities/kitchen/ShopView.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainScreen.h"

namespace game {

namespace {
constexpr ScreenEntry kScreens[] = {
    {kTitleCode, "MainScreen", &MainScreen::createScene, true},
    {kMapCode, "LevelScreen", &LevelScreen::createScene, true},
    {1.f, "ShopView", &ShopView::createScene, true},
    {1.2f, "CookieView", &CookieView::createScene, false},
    {2.f, "HomeCleanView", &HomeCleanView::createScene, true},
    {4.f, "GiftCollectView", &GiftCollectView::createScene, true},
    {6.f, "GiftView", &GiftView::createScene, true},
    {8.f, "StoryView", &StoryView::createScene, true},
};
}  // namespace

std::span<const ScreenEntry> screenTable() { return kScreens; }

const ScreenEntry* screenForCode(float code) {
    for (const ScreenEntry& entry : kScreens)
        if (entry.code == code) return &entry;
    return nullptr;
}

fw::Scene* createLoadingScene() { return LoadingScreen::createScene(); }

}  // namespace game
