#pragma once
// The title screen: snow, the character group dropping in, the rolling Play button, more apps
// and a video button. Play leads to the level map; the back key quits.
#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/ScreenLayer.h"

class MainScreen : public game::ScreenLayer {
public:
    static fw::Scene* createScene();
    static MainScreen* create();
    bool init() override;
    std::string className() const override { return "MainScreen"; }

    // The looping animations once the intro is over.
    void startPlayButtonSway();
    void redirectToLevels();
    void openMoreApps();
    void showVideoAd();
    // A video watched from here unlocks nothing, so the update has nothing to do.
    void update(float dt) override;

    fw::Sprite* mainBackground = nullptr;
    fw::Sprite* charSprite = nullptr;
    fw::Sprite* charFace = nullptr;
    std::array<fw::Sprite*, 4> eyeSprites{};
    std::array<fw::Sprite*, 2> playButtons{};
    fw::Sprite* titleSprite = nullptr;
    fw::Sprite* moreAppsButton = nullptr;
    fw::Sprite* videoButton = nullptr;

private:
    void addCharacters();
    void addPlayButtons();
    void addTitle();
    void addCornerButtons();
    void onTouchBegan(fw::Vec2 p) override;
    void onKeyReleased(int keyCode) override;
};
