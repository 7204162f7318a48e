#pragma once
// The scene between screens: an animated loading picture for 6 s, an interstitial (on the way
// to the level map) or an interstitial preload, then the screen that whichLevel names.
#include <array>
#include <vector>
#include <string>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/shell/ScreenLayer.h"

class LoadingScreen : public game::ScreenLayer {
public:
    static fw::Scene* createScene();
    static LoadingScreen* create();
    bool init() override;
    std::string className() const override { return "LoadingScreen"; }

    // Replaces this scene by the one whichLevel names; an unknown code leaves it on screen.
    void routeToNextScreen();
    // Shrinks all three dots at once.
    void dotAction();
    void askForInterstitial();
    void playSound();

    fw::Size winSize;
    fw::Sprite* loadingBackground = nullptr;
    fw::Sprite* loadingTitle = nullptr;
    fw::Sprite* loadingText = nullptr;
    std::array<fw::Sprite*, 3> loadingDots{};
    std::array<fw::Vec2, 3> dotPositions{};

    // The pictures and their places for one window orientation.
    struct Look;

private:
    void buildPictures(const Look& look);
    void startDots();
    void onKeyReleased(int keyCode) override;
    // Warms the next screen's pictures once this scene is no longer fading in.
    void update(float dt) override;

    // The next screen's pictures, decoding while this scene shows.
    const char* nextScreen_ = nullptr;
    std::vector<fw::TexturePtr> nextPictures_;
};
