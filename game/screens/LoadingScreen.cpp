#include "game/screens/LoadingScreen.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "game/shell/ScreenScale.h"
#include "game/shell/ScreenTable.h"

namespace {

constexpr float kShowTime = 6.0f;
constexpr float kAdDelay = 0.3f;
constexpr float kFade = 0.5f;
constexpr float kTitleRise = 7.0f;

}  // namespace

struct LoadingScreen::Look {
    bool landscape;
    const char* background;
    const char* title;
    fw::Vec2 textPos;
    std::array<fw::Vec2, 3> dots;
    float titleX;
};

namespace {
const LoadingScreen::Look kLandscape{true,
                                     "loading_LandScape_background.png",
                                     "Loading_Landscape_Title.png",
                                     {436, 339},
                                     {{{603, 326}, {631, 326}, {659, 326}}},
                                     512};
const LoadingScreen::Look kPortrait{false,
                                    "Loading_Potrait_bachkground.png",
                                    "Loading_Potrait_Title.png",
                                    {318, 411},
                                    {{{494, 394}, {522, 394}, {550, 394}}},
                                    384};
}  // namespace

fw::Scene* LoadingScreen::createScene() { return fw::Scene::createWithLayer<LoadingScreen>(); }

LoadingScreen* LoadingScreen::create() { return fw::createNode<LoadingScreen>(); }

bool LoadingScreen::init() {
    fw::Director* director = fw::Director::getInstance();
    winSize = director->getWinSize();
    // Touches are taken and ignored while the scene loads.
    listenForInput();

    if (!isGameLoaded) {
        isGameLoaded = true;
        playSound();
    }

    // A square window matches neither look and shows no pictures.
    const Look* look = nullptr;
    if (winSize.width > winSize.height) look = &kLandscape;
    else if (winSize.height > winSize.width) look = &kPortrait;
    if (look) {
        buildPictures(*look);
        startDots();
    }

    if (whichLevel == game::kMapCode) scheduleOnce([this] { askForInterstitial(); }, kAdDelay, "askForInterstitial");
    else game::hostCacheInterstitial();

    // The next screen's pictures decode once the scene this one fades in over has gone: both
    // scenes' pictures at once are more memory than the game otherwise ever holds.
    const game::ScreenEntry* next = game::screenForCode(whichLevel);
    if (next && next->routedByLoading && director->textureCache().decodesAhead()) {
        nextScreen_ = next->className;
        scheduleUpdate();
    }
    scheduleOnce([this] { routeToNextScreen(); }, kShowTime, "routeToNextScreen");
    return true;
}

void LoadingScreen::update(float /*dt*/) {
    // Built, this scene waits to be entered and then to finish fading in; the leaving scene's
    // pictures are let go of at the end of the frame that drops it.
    if (!isRunning() || fw::Director::getInstance()->isInTransition()) return;
    unscheduleUpdate();
    nextPictures_ = game::warmPicturesOf(nextScreen_);
}

void LoadingScreen::buildPictures(const Look& look) {
    fw::Vec2 centre = look.landscape ? fw::Vec2{winSize.width / 2, winSize.height / 2} : fw::Vec2{384, 512};

    loadingBackground = fw::Sprite::create(look.background);
    loadingBackground->setPosition(centre);
    loadingBackground->setScale(scaleX, scaleY);
    addChild(loadingBackground);

    loadingTitle = fw::Sprite::create(look.title);
    loadingTitle->setPosition(centre);
    loadingTitle->setScale(scaleX, scaleY);
    addChild(loadingTitle, 2);

    loadingText = fw::Sprite::create("Loading_loading.png");
    loadingText->setPosition(look.textPos.x * scaleX, look.textPos.y * scaleY);
    loadingText->setScale(scaleX, scaleY);
    addChild(loadingText);

    for (size_t i = 0; i < loadingDots.size(); ++i) {
        dotPositions[i] = look.dots[i];
        loadingDots[i] = fw::Sprite::create("Loading_dot_animation.png");
        loadingDots[i]->setScale(0);
        loadingDots[i]->setPosition(dotPositions[i].x * scaleX, dotPositions[i].y * scaleY);
        addChild(loadingDots[i]);
    }

    // The title rises from below the screen and is still on its way out at the top when the
    // scene routes. The move target is a window position, so it is not scaled, except on a
    // window of exactly twice the design size.
    fw::Vec2 target{look.titleX, 1300};
    if (look.landscape && scaleX == 2.f && scaleY == 2.f) target = {1024, 2000};
    loadingTitle->setPosition(look.titleX * scaleX, -200 * scaleY);
    loadingTitle->runAction(fw::act::easeOut(fw::act::moveTo(kTitleRise, target), 1.0f));
}

void LoadingScreen::startDots() {
    // Dot j appears at j s; all three shrink together at 4 s; every cycle lasts 4.1 s.
    for (size_t i = 0; i < loadingDots.size(); ++i) {
        const double j = static_cast<double>(i + 1);
        loadingDots[i]->runAction(fw::act::repeatForever(fw::act::sequence(
            fw::act::delay(j), fw::act::scaleTo(0.1, 1.f), fw::act::delay(4.0 - j),
            fw::act::callFunc([this] { dotAction(); }))));
    }
}

void LoadingScreen::dotAction() {
    for (fw::Sprite* dot : loadingDots)
        if (dot) dot->runAction(fw::act::scaleTo(0.1, 0.f));
}

void LoadingScreen::askForInterstitial() { game::hostShowInterstitial(); }

void LoadingScreen::playSound() { fw::Director::getInstance()->audio().playEffect("pebblon_loading.mp3"); }

void LoadingScreen::routeToNextScreen() {
    fw::log("whichLevel %f", whichLevel);
    // An unknown code, or a second half of a level, keeps the loading scene on screen.
    const game::ScreenEntry* entry = game::screenForCode(whichLevel);
    if (entry && entry->routedByLoading)
        fw::Director::getInstance()->replaceSceneWithFade(entry->createScene(), kFade);
}

void LoadingScreen::onKeyReleased(int keyCode) {
    // Silences the jingle only; the scene still routes when its time is up.
    if (keyCode == fw::kKeyBack) fw::Director::getInstance()->audio().stopAllEffects();
}

