#pragma once
// The scene between screens: an animated loading picture for 6 s, an interstitial (on the way
// to the level map) or an interstitial preload, then the screen that whichLevel names.
#include <array>
#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

class LoadingScreen : public fw::Layer {
public:
    static fw::Scene* createScene();
    static LoadingScreen* create();
    bool init() override;
    std::string className() const override { return "LoadingScreen"; }

    // Replaces this scene by the one whichLevel names; an unknown code leaves it on screen.
    void levelRedirect();
    // Shrinks all three dots at once.
    void dotAction();
    void ads_show();
    void playSound();

    fw::Size winSize;
    float scaleX = 1, scaleY = 1, scaleMean = 1;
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
    void onKeyReleased(int keyCode);
};
