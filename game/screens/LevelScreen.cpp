#include "game/screens/LevelScreen.h"
#include "game/kit/Button.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "game/screens/LoadingScreen.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "game/shell/ScreenScale.h"
#include "game/kit/Snowfall.h"

namespace {

constexpr float kFade = 0.5f;
constexpr float kMapWidth = 1024.f;  // how far the map scrolls: its second half
constexpr float kTapSlop = 35.f;     // a touch that travelled this far is a drag
constexpr uint8_t kDarkOpacity = 150;
constexpr double kPressSeconds = 0.2;  // each way: the map's corner buttons

struct PictureGroup {
    const char* file;  // a %d pattern when the group has several parts
    std::vector<fw::Vec2> parts;
    int level;         // the level a tap on the group opens
    fw::Vec2 anchor;
    bool hasDarkCopy;  // groups of the levels that a video unlocks
    std::vector<int> z;  // per part; empty: all at 0
};

const fw::Vec2 kCentre{0.5f, 0.5f};
const fw::Vec2 kFoot{0.5f, 0.f};

// Indexed by group number − 1.
const PictureGroup kGroups[LevelScreen::kGroups] = {
    {"LS_Lvl1_%d.png", {{128, 541}, {351, 500}, {134, 447}, {301, 463}, {270, 516}}, 1, kCentre, false, {}},
    {"LS_Lvl2_%d.png", {{833, 362}, {859, 246}, {751, 243}, {811, 263}, {801, 273}, {954, 288}, {959, 262}}, 2,
     kCentre, false, {}},
    {"LS_Lvl3.png", {{603, 615}}, 3, kCentre, false, {}},
    {"LS_Lvl4_%d.png", {{944, 679}, {955, 567}, {944, 641}, {940, 658}, {946, 595}, {946, 618}}, 4, kCentre, true, {}},
    {"LS_Lvl5_%d.png", {{1200, 664}, {1169, 717}}, 5, kCentre, true, {}},
    {"LS_Lvl6.png", {{1429, 582}}, 5, kFoot, true, {}},
    {"LS_Lvl7.png", {{1654, 463}}, 6, kFoot, true, {}},
    {"LS_Lvl8_%d.png", {{1899, 357}, {1898, 426}, {1902, 369}, {1950, 333}}, 6, kCentre, true, {0, 2, 3, 0}},
    {"LS_Lvl9.png", {{1620, 185}}, 7, kFoot, true, {}},
    {"LS_Lvl10.png", {{1450, 361}}, 8, kFoot, true, {}},
    {"LS_Lvl11.png", {{1174, 157}}, 9, kFoot, true, {}},
    {"LS_Lvl12.png", {{1133, 377}}, 10, {0.9f, 0.f}, true, {}},
};

const fw::Vec2 kBadges[LevelScreen::kLevels] = {{132, 431},  {693, 265},  {603, 475}, {987, 462},  {1313, 606},
                                                {1814, 406}, {1616, 151}, {1372, 263}, {1183, 127}, {1191, 387}};

// Which dark picture carries each video icon, and the icon's offset from that picture's centre.
struct VideoIcon {
    int group;
    size_t part;  // 0-based
    fw::Vec2 offset;
};
const VideoIcon kVideoIcons[9] = {{4, 0, {20, -40}}, {5, 0, {0, 0}},   {6, 0, {30, -40}},
                                  {7, 0, {30, 0}},   {8, 0, {20, -30}}, {9, 0, {60, 0}},
                                  {10, 0, {20, -40}}, {11, 0, {0, 0}}, {12, 0, {30, -40}}};

// A tap after the badges is tested step by step; inside a step the first hit picture wins.
// The first step holds the single-picture groups, each later one all parts of one group.
const std::vector<int> kHitSteps[] = {{3, 6, 7, 9, 10, 11, 12}, {2}, {4}, {1}, {8}, {5}};

const PictureGroup& groupInfo(int group) { return kGroups[group - 1]; }

std::string partFile(const PictureGroup& g, size_t part) {
    if (g.parts.size() == 1) return g.file;
    char name[64];
    std::snprintf(name, sizeof name, g.file, static_cast<int>(part + 1));
    return name;
}

fw::Director* director() { return fw::Director::getInstance(); }

}  // namespace

fw::Scene* LevelScreen::createScene() { return fw::Scene::createWithLayer<LevelScreen>(); }

LevelScreen* LevelScreen::create() { return fw::createNode<LevelScreen>(); }

bool LevelScreen::init() {
    listenForInput();
    LevelNo = static_cast<int>(whichLevel);

    placeMap();
    kit::addSnowfall(this);
    addButtons();

    addCharacters();
    addPictures();
    addDarkPictures();
    addBadges();
    addVideoIcons();
    startAnimations();

    // Levels unlocked earlier in this run open at once.
    hideSeenLevelsDarkPictures();

    scheduleUpdate();
    enableInput();
    return true;
}

void LevelScreen::placeMap() {
    mapLayer = fw::Layer::create();
    addChild(mapLayer, 0);
    if (isLevelLoaded) {
        mapLayer->setPositionX(lvlPosX);
    } else {
        // The first visit shows the whole map: it slides from its right half to its left half.
        isLevelLoaded = true;
        mapLayer->setPositionX(-kMapWidth);
        mapLayer->runAction(fw::act::sequence(fw::act::delay(0.5), fw::act::moveTo(2.0, {0, 0})));
    }
    mapBackground = addMapSprite("LevelScreen_Bg.png", {1024, 384}, kCentre, 0);
}

void LevelScreen::addButtons() {
    homeButton = fw::Sprite::create("Setting_2.png");
    homeButton->setPosition(49 * scaleX, 720 * scaleY);
    homeButton->setScale(scaleX, scaleY);
    addChild(homeButton, 20);
    moreAppsButton = fw::Sprite::create("Setting_4.png");
    moreAppsButton->setPosition(977 * scaleX, 720 * scaleY);
    moreAppsButton->setScale(scaleX, scaleY);
    addChild(moreAppsButton, 20);
}

fw::Sprite* LevelScreen::addMapSprite(const std::string& file, fw::Vec2 pos, fw::Vec2 anchor, int z) {
    fw::Sprite* sprite = fw::Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(pos.x * scaleX, pos.y * scaleY);
    sprite->setScale(scaleX, scaleY);
    mapLayer->addChild(sprite, z);
    return sprite;
}

void LevelScreen::addPictures() {
    for (int g = 1; g <= kGroups; ++g) {
        const PictureGroup& info = groupInfo(g);
        for (size_t k = 0; k < info.parts.size(); ++k) {
            int z = info.z.empty() ? 0 : info.z[k];
            levelPictures[g].push_back(addMapSprite(partFile(info, k), info.parts[k], info.anchor, z));
        }
    }
}

void LevelScreen::addDarkPictures() {
    for (int g = 1; g <= kGroups; ++g) {
        if (!groupInfo(g).hasDarkCopy) continue;
        for (fw::Sprite* picture : levelPictures[g]) {
            fw::Sprite* dark = fw::Sprite::create(picture->getTextureName());
            dark->setAnchorPoint(picture->getAnchorPoint());
            dark->setPosition(picture->getPosition());
            dark->setScale(picture->getScaleX(), picture->getScaleY());
            dark->setColor(fw::Color3B::black());
            dark->setOpacity(kDarkOpacity);
            mapLayer->addChild(dark, picture->getLocalZOrder());
            darkPictures[g].push_back(dark);
        }
    }
}

void LevelScreen::addBadges() {
    for (int level = 1; level <= kLevels; ++level)
        levelNumbers[level] = addMapSprite("LS_LvlNumber" + std::to_string(level) + ".png", kBadges[level - 1], kCentre, 0);
    for (int level = 1; level <= kLevels; ++level) {
        fw::Sprite* dark = addMapSprite(levelNumbers[level]->getTextureName(), kBadges[level - 1], kCentre, 0);
        dark->setColor(fw::Color3B::black());
        dark->setOpacity(kDarkOpacity);
        // The first three levels are always open.
        if (level <= 3) dark->setVisible(false);
        darkNumbers[level] = dark;
    }
}

void LevelScreen::addVideoIcons() {
    for (size_t i = 0; i < videoIcons.size(); ++i) {
        const VideoIcon& where = kVideoIcons[i];
        fw::Sprite* parent = darkPictures[where.group][where.part];
        fw::Size size = parent->getContentSize();
        fw::Sprite* icon = fw::Sprite::create("LS_Video.png");
        icon->setRotation(-40.f);
        icon->setPosition(size.width / 2 + where.offset.x, size.height / 2 + where.offset.y);
        parent->addChild(icon);
        videoIcons[i] = icon;
    }
}

void LevelScreen::hideSeenLevelsDarkPictures() {
    for (int level = 4; level <= kLevels; ++level) {
        if (!isAdSeen[level]) continue;
        darkNumbers[level]->setVisible(false);
        for (int g = 1; g <= kGroups; ++g) {
            if (groupInfo(g).level != level) continue;
            for (fw::Sprite* dark : darkPictures[g]) {
                dark->stopAllActions();
                dark->setVisible(false);
            }
        }
    }
}

// ---- touches -------------------------------------------------------------------------

void LevelScreen::onTouchBegan(fw::Vec2 p) {
    using namespace fw::act;
    touchStartPos = p;
    // While mapBackground runs its wait the two buttons are busy, so a second tap cannot
    // leave twice.
    const bool buttonsFree = mapBackground->getNumberOfRunningActions() == 0;
    if (buttonsFree && homeButton->getBoundingBox().containsPoint(p)) {
        kit::playClick();
        kit::pressBounce(homeButton, 3.f, kPressSeconds);
        mapBackground->runAction(delay(3.0));
        scheduleOnce([this] { redirectToMain(); }, 0.5f, "redirectToMain");
    } else if (buttonsFree && moreAppsButton->getBoundingBox().containsPoint(p)) {
        kit::playClick();
        kit::pressBounce(moreAppsButton, 1.f, kPressSeconds, 0.9f);
        mapBackground->runAction(delay(1.0));
        game::openStorePage();
    }
}

void LevelScreen::onTouchMoved(fw::Vec2 p) {
    // No dragging while the intro scroll runs.
    if (mapLayer->getNumberOfRunningActions() > 0) return;
    // The bound is checked with the whole movement since the touch began.
    float wouldBe = mapLayer->getPositionX() + (p.x - touchStartPos.x);
    if (wouldBe < -kMapWidth * scaleX || wouldBe > 0) return;
    // That check alone lets quick drags to and fro run past an edge: the result is kept
    // within the map so it never shows a gap.
    float x = std::clamp(mapLayer->getPositionX() + touchDelta().x, -kMapWidth * scaleX, 0.f);
    mapLayer->setPosition(x, 0);
}

void LevelScreen::onTouchEnded(fw::Vec2 p) {
    fw::Vec2 mapPoint = mapLayer->convertToNodeSpace(convertToWorldSpace(p));
    fw::log("Vec2(POSX*%2.0f,POSY*%2.0f)", mapPoint.x, mapPoint.y);
    lvlPosX = mapLayer->getPositionX();
    if (touchStartPos.distance(p) >= kTapSlop) return;
    selectAt(mapPoint, p);
    fw::log("whichLevel %f", whichLevel);
}

void LevelScreen::selectAt(fw::Vec2 mapPoint, fw::Vec2 screenPoint) {
    // Every badge is tested; a tap can also hit a picture below, and each hit acts.
    for (int level = 1; level <= kLevels; ++level)
        if (levelNumbers[level]->getBoundingBox().containsPoint(mapPoint))
            openOrAskForVideo(level, darkNumbers[level]->isVisible(), screenPoint);

    for (const std::vector<int>& step : kHitSteps) {
        bool hit = false;
        for (int g : step) {
            for (size_t k = 0; k < levelPictures[g].size() && !hit; ++k) {
                if (!levelPictures[g][k]->getBoundingBox().containsPoint(mapPoint)) continue;
                openOrAskForVideo(groupInfo(g).level, isPartLocked(g, k), screenPoint);
                hit = true;
            }
            if (hit) break;
        }
    }
}

bool LevelScreen::isPartLocked(int group, size_t part) const {
    const auto& dark = darkPictures[group];
    return part < dark.size() && dark[part]->isVisible();
}

void LevelScreen::openOrAskForVideo(int level, bool locked, fw::Vec2 screenPoint) {
    whichLevel = game::levelCode(level);
    LevelNo = level;
    if (locked) {
        showVideoAd();
        return;
    }
    particlePos = screenPoint;
    showLevelBurst();
    scheduleOnce([this] { redirectToLevels(); }, 0.5f, "redirectToLevels");
}

void LevelScreen::onKeyReleased(int keyCode) {
    if (keyCode != fw::kKeyBack) return;
    director()->audio().stopAllEffects();
    unscheduleAllCallbacks();
    whichLevel = game::kTitleCode;
    director()->replaceSceneWithFade(LoadingScreen::createScene(), kFade);
}

// ---- leaving and videos ---------------------------------------------------------------

void LevelScreen::showLevelBurst() {
    director()->audio().playEffect("success_particle_1.mp3");
    fw::ParticleSystem* burst = fw::ParticleSystem::create("Level_1_Select.plist");
    burst->setScale(scaleX, scaleY);
    burst->setPosition(particlePos);
    addChild(burst);
}

void LevelScreen::redirectToLevels() {
    disableInput();
    director()->replaceSceneWithFade(LoadingScreen::createScene(), kFade);
}

void LevelScreen::redirectToMain() {
    whichLevel = game::kTitleCode;
    director()->replaceSceneWithFade(LoadingScreen::createScene(), kFade);
}

void LevelScreen::showVideoAd() {
    game::hostShowRewardedVideo();
    scheduleUpdate();
}

void LevelScreen::update(float) {
    if (!game::consumeRewardFlag()) return;
    // LevelNo comes from whichLevel; keep a stray screen code from writing past the table.
    if (LevelNo >= 0 && LevelNo < static_cast<int>(std::size(isAdSeen))) isAdSeen[LevelNo] = true;
    hideSeenLevelsDarkPictures();
    unscheduleUpdate();
}


