/*
 * Starts the game and halts it while it is in the background. The launch depends on its order: a
 * view must exist before the design resolution is set on it, and both come before the loading
 * scene, since screens scale their layout by the window size. The frame loop, music and effects
 * stop and restart together.
 */
#include "game/shell/GameApplication.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "game/shell/ScreenTable.h"

fw::SurfaceAttributes GameApplication::surfaceAttributes() {
    fw::SurfaceAttributes attributes;
    attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    return attributes;
}

bool GameApplication::applicationDidFinishLaunching() {
    fw::Director* director = fw::Director::getInstance();
    // A host that made its own view keeps it.
    if (!director->view()) director->setView(std::make_unique<fw::View>("Glimmerfox"));
    director->setAnimationInterval(1.0 / 60.0);
    // ExactFit stretches each axis on its own: a 2048 × 1152 surface scales the frame by 2 across
    // and 1.5 down.
    director->view()->setDesignResolutionSize(1024, 768, fw::ResolutionPolicy::ExactFit);
    director->runWithScene(game::createLoadingScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    fw::Director* director = fw::Director::getInstance();
    director->stopAnimation();
    director->audio().pauseBackgroundMusic();
    director->audio().pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    fw::Director* director = fw::Director::getInstance();
    director->startAnimation();
    director->audio().resumeBackgroundMusic();
    director->audio().resumeAllEffects();
}
