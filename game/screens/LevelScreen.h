#pragma once
// The level map: a landscape twice as wide as the screen, dragged sideways, with ten levels
// drawn as twelve picture groups and ten badges. Levels 4–10 stay dark until a rewarded video
// was watched for them. The map's decorative motion lives in LevelScreenAnimations.cpp.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/ScreenLayer.h"

class LevelScreen : public game::ScreenLayer {
public:
    static constexpr int kGroups = 12;
    static constexpr int kLevels = 10;

    static fw::Scene* createScene();
    static LevelScreen* create();
    bool init() override;
    std::string className() const override { return "LevelScreen"; }

    // Takes the dark copies and badges off every level whose video was watched.
    void hideSeenLevelsDarkPictures();
    void showLevelBurst();
    void redirectToLevels();
    void redirectToMain();
    void showVideoAd();
    // The every-frame check for a watched rewarded video.
    void update(float dt) override;
    // The skater's three paths; each calls the next when it is over (1 → 2 → 3 → 1).
    void skaterPath1();
    void skaterPath2();
    void skaterPath3();

    fw::Layer* mapLayer = nullptr;
    fw::Sprite* mapBackground = nullptr;
    fw::Vec2 touchStartPos;
    fw::Vec2 particlePos;
    fw::Sprite* homeButton = nullptr;
    fw::Sprite* moreAppsButton = nullptr;
    // Indexed by character number 1–4 (entry 0 unused); entry 3 is the skater.
    std::array<fw::Sprite*, 5> mapCharacters{};
    // Indexed by group number 1–12 (entry 0 unused); each holds the group's parts in order.
    std::array<std::vector<fw::Sprite*>, kGroups + 1> levelPictures;
    // The dark copies, same indexing; empty for groups 1–3, which have none.
    std::array<std::vector<fw::Sprite*>, kGroups + 1> darkPictures;
    // Indexed by level number 1–10 (entry 0 unused).
    std::array<fw::Sprite*, kLevels + 1> levelNumbers{};
    std::array<fw::Sprite*, kLevels + 1> darkNumbers{};
    std::array<fw::Sprite*, 9> videoIcons{};

private:
    // Building.
    void placeMap();
    void addButtons();
    void addPictures();
    void addDarkPictures();
    void addBadges();
    void addVideoIcons();
    fw::Sprite* addMapSprite(const std::string& file, fw::Vec2 pos, fw::Vec2 anchor, int z);

    // Touches.
    void onTouchBegan(fw::Vec2 p) override;
    void onTouchMoved(fw::Vec2 p) override;
    void onTouchEnded(fw::Vec2 p) override;
    void onKeyReleased(int keyCode) override;
    void selectAt(fw::Vec2 mapPoint, fw::Vec2 screenPoint);
    void openOrAskForVideo(int level, bool locked, fw::Vec2 screenPoint);
    bool isPartLocked(int group, size_t part) const;

    // Animations (LevelScreenAnimations.cpp).
    void startAnimations();
    void addCharacters();
    void startButtonBreathing();
    void startPictureLoops();
    void runSkaterPath(int path);
};
