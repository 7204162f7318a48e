#pragma once
// Level 1, second half: baking cookies in the kitchen, one guided drag-and-drop after the
// other. A bobbing arrow points at the next thing to grab and then at where it goes.
//
// The class is told in three files:
//   CookieView.cpp        building the kitchen, the hint arrow, the sound players and the
//                         grab / carry / release handling shared by every step;
//   CookieIngredients.cpp the eight tools emptied into the bowl, the three mixes and the eggs;
//   CookieOven.cpp        the spoon, the oven, the tray, the plucker and the finale.
//
// Opacity doubles as a flag: the spoon, the baking plate, the oven tray and the plucker can
// be grabbed only while their opacity is exactly 255; 250 looks the same and locks them.
// Objects not in play wait off screen or at fw::kParkingPoint, where no touch reaches them.
#include <array>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "game/kit/Drag.h"
#include "game/kit/Sound.h"
#include "game/kit/Stages.h"
#include "game/shell/ActivityView.h"

class CookieView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<CookieView>(); }
    static CookieView* create() { return fw::createNode<CookieView>(); }
    std::string className() const override { return "CookieView"; }

    // What is being dragged besides the current tool (`dragKind`).
    enum DragKind { kNone = 0, kTool = 0, kBlender = 1, kEgg = 2, kSpoon = 3, kPlate = 4, kTray = 5, kPlucker = 6 };

    // Hint arrow.
    void showToolHint();
    void hideToolHint();
    // Sound players: each new voice-over cuts off the one before, each effect the effect before.
    void AudioSound();
    void sfxSound();
    void resetSFX();
    void sndOvenDone();
    // The voice-overs come from AudioSound; the frame's opening line is unused here.
    void EntrySound() override {}

    // Ingredients, mixing and eggs.
    void entryTool();
    void blenderEffect();
    void eggBreakEffect();
    void eggStirEffect();

    // Dough, oven and serving.
    void pourFromBowl();
    void pourCookies();
    void showFillSpoon();
    void showEmptySpoon();
    void pickCookie();
    void putCookie();
    void showFillPlucker();
    void showEmptyPlucker();

    int currentTool = 1;
    int hintStep = 1;
    // Something is under the finger.
    bool isDragging() const { return drag.isCarrying(); }
    bool isDraggingTool = false;
    int dragKind = kNone;
    int eggsCracked = 0;
    int scoopCount = 0;
    int pickCount = 0;
    int voiceStep = 1;
    int effectStep = 0;
    // Each new voice-over cuts off the one before, each effect the effect before.
    kit::VoiceOver voice;
    kit::VoiceOver effect;

    fw::Sprite* kitchenBackground = nullptr;
    fw::Sprite* bowlBack = nullptr;
    fw::Sprite* bowlFront = nullptr;
    std::array<fw::Sprite*, 30> bowlIngredients{};
    std::array<fw::Vec2, 30> bowlIngredientPositions{};
    fw::Sprite* bowlMixer = nullptr;
    fw::Sprite* blenderSprite = nullptr;
    std::array<fw::Sprite*, 20> toolSprites{};
    std::array<std::string, 20> toolImageNames{};
    std::array<fw::Vec2, 20> toolPositions{};
    fw::Sprite* throwSprite = nullptr;
    std::array<fw::Vec2, 30> throwFromPositions{};
    std::array<fw::Vec2, 30> throwToPositions{};
    fw::Sprite* eggCarton = nullptr;
    std::array<fw::Sprite*, 3> emptyBowls{};  // 1–2 used
    std::array<fw::Sprite*, 4> yolkSprites{};  // 1–3 used
    fw::Sprite* eggShell = nullptr;
    fw::Sprite* eggWhisk = nullptr;
    fw::Sprite* beatenEggBowl = nullptr;
    fw::Sprite* cookiePlate = nullptr;
    fw::Sprite* cookieSpoon = nullptr;
    std::array<fw::Sprite*, 20> plateCookies{};
    std::array<fw::Vec2, 20> scoopPositions{};  // 0 = scoop point in the bowl, 1–8 drop places
    fw::Sprite* rawCookies = nullptr;
    fw::Sprite* ovenSprite = nullptr;
    fw::Sprite* ovenDoor = nullptr;
    fw::Sprite* ovenTray = nullptr;
    fw::Sprite* servingPlate = nullptr;
    fw::Sprite* servedCookiesImage = nullptr;
    fw::Sprite* cookieColour = nullptr;
    fw::Sprite* colourPaste = nullptr;
    std::array<fw::Sprite*, 20> servedCookies{};
    std::array<fw::Vec2, 20> servedCookiePositions{};
    std::array<fw::Vec2, 20> pickPositions{};
    std::array<fw::Vec2, 20> placePositions{};
    fw::Sprite* pluckerSprite = nullptr;
    fw::Sprite* colourSpoon = nullptr;
    fw::Sprite* creamCone = nullptr;
    std::array<fw::Vec2, 50> hintPositions{};
    fw::Sprite* hintArrow = nullptr;

protected:
    bool buildContent() override;
    void onTouchBegan(fw::Vec2 p) override;
    void onTouchMoved(fw::Vec2 p) override;
    void onTouchEnded(fw::Vec2 p) override;

private:
    struct Draggable;
    static const Draggable kDraggables[];

    // Building (CookieView.cpp); the step data is loaded by the file of its stage.
    void loadToolData();
    void loadDoughAndServingData();
    void addBowl();
    void addToolsAndBlender();
    void addEggThings();
    void addPlateAndSpoon();
    void addOvenAndServing();
    void addFinaleTools();

    // Dragging (CookieView.cpp).
    void addDraggables();
    void take(const Draggable& row, int kind);
    void letGoEarly(const Draggable& row);
    void endDrag();

    kit::DragController drag;
    fw::Vec2 lastTouchBegan;

    // The drops, one per step (CookieIngredients.cpp, CookieOven.cpp).
    void dropTool();
    void dropBlender();
    void dropEgg();
    void dropSpoon();
    void dropPlate();
    void dropTray();
    void dropPlucker();
    void bringBlender();
    void bringNextTool();
    void finale();

    // A design point shifted off screen to the right, as a layer point.
    static fw::Vec2 offRight(fw::Vec2 p);
    // A 0.8 s move-to with ease-back-out, so the object overshoots a little as it arrives.
    static fw::IntervalPtr slideIn(fw::Vec2 to) { return kit::slideIn(to); }
};
