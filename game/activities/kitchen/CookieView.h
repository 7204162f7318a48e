#pragma once
// Level 1, second half: baking cookies in the kitchen, one guided drag-and-drop after the
// other. A bobbing arrow points at the next thing to grab and then at where it goes; the
// steps, in the order of play, are the rows of cookie::kSteps (CookieLayout.h).
//
// The class is told in three files:
//   CookieView.cpp        building the kitchen, how a step begins, the hint arrow, the sound
//                         players and the grab / carry / release of everything dragged;
//   CookieIngredients.cpp the eight tools emptied into the bowl, the three mixes and the eggs;
//   CookieOven.cpp        the spoon, the oven, the tray, the plucker and the finale.
//
// Opacity doubles as a flag: the spoon, the baking plate, the oven tray and the plucker can
// be grabbed only while their opacity is exactly 255; 250 looks the same and locks them.
// Objects not in play wait off screen or at fw::kParkingPoint, where no touch reaches them.
//
// The delayed calls are keyed: a call scheduled while one with its key still waits is
// dropped, and the one that waits reads the arrow's place, the line or the effect when it
// runs; so what they read (hint, line, nextEffect) is set when they are scheduled.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/activities/kitchen/CookieLayout.h"
#include "game/kit/Drag.h"
#include "game/kit/Sound.h"
#include "game/kit/Stages.h"
#include "game/shell/ActivityView.h"

class CookieView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<CookieView>(); }
    static CookieView* create() { return fw::createNode<CookieView>(); }
    std::string className() const override { return "CookieView"; }

    // Something is under the finger.
    bool isDragging() const { return drag.isCarrying(); }
    // The voice-overs come from sayLine; the frame's opening line is unused here.
    void playEntrySound() override {}

protected:
    bool buildContent() override;
    void onTouchBegan(fw::Vec2 p) override;
    void onTouchMoved(fw::Vec2 p) override;
    void onTouchEnded(fw::Vec2 p) override;

private:
    using Step = cookie::Step;
    template <typename T, int N>
    using FromOne = std::array<T, N + 1>;  // index 0 unused

    // Building (CookieView.cpp).
    void addBowl();
    void addToolsAndBlender();
    void addEggThings();
    void addPlateAndSpoon();
    void addOvenAndServing();
    void addFinaleTools();
    void addDraggables();

    // How a step begins (CookieView.cpp): what it needs comes in, the arrow points at it
    // and a line may announce it.
    void beginStep(const Step& step);
    void bringIn(const Step& step);
    void pointAfter(cookie::Hint hint, float delay);
    void sayAfter(cookie::Line line, float delay);
    void playEffectAfter(const char* file, float delay);

    // The hint arrow and the sound players (CookieView.cpp): each new line cuts off the one
    // before, each effect the effect before (the looping mixer too).
    void showHint();
    void hideHint();
    void sayLine();
    void playEffect();
    void stopEffect();

    // Grab, carry, release (CookieView.cpp).
    fw::Sprite* grabbed(cookie::Carried what) const;
    bool canGrab(cookie::Carried what) const;
    void take(const cookie::Drag& row);
    void letGoEarly(const cookie::Drag& row);
    void goHome(const cookie::Drag& row);
    void dropped(cookie::Carried what);

    // Steps 1–12 (CookieIngredients.cpp).
    void bringInTool();
    void pourTool();
    void mixBatter();
    void stirAndPutAwayBlender();
    void crackEgg();
    void breakEgg();
    void whiskEggs();

    // Steps 13–16 (CookieOven.cpp). The spoon and the plucker each run as a pair of methods
    // calling each other at the end of their trips, counted by scoopCount and pickCount.
    void fetch(fw::Sprite* tool, fw::Vec2 from, const char* fullPicture, std::function<void()> next);
    void deliver(fw::Sprite* tool, fw::Vec2 to, fw::Sprite* cookie, const char* emptyPicture,
                 std::function<void()> next);
    void startSpoon();
    void fillSpoon();
    void spoonOutDough();
    void bake();
    void takeOutTray();
    void startPlucker();
    void pickUpCookie();
    void putDownCookie();
    void finale();

    kit::StageRunner<Step> steps{cookie::kSteps, [this](const Step& step) { beginStep(step); }, [this] { finale(); }};
    kit::DragController drag;
    fw::Vec2 lastTouchBegan;

    int currentTool = 1;  // the tool in play; it can be grabbed while it is 1–8
    // The tool in play has been emptied and is on its way out. A mix that follows it keeps
    // it the tool in play, but it is never taken up again.
    bool toolPoured = false;
    int eggsCracked = 0;
    int scoopCount = 0;  // the spoon's trips from the bowl
    int pickCount = 0;   // the plucker's trips
    cookie::Hint hint = cookie::Hint::NewTool;
    cookie::Line line = cookie::Line::Butter;
    const char* nextEffect = "";
    kit::VoiceOver voice;
    kit::VoiceOver effect;

    // The bowl, what each tool leaves in it and the batter; the tools and what falls from them.
    fw::Sprite *bowlBack = nullptr, *bowlFront = nullptr, *bowlMixer = nullptr;
    FromOne<fw::Sprite*, cookie::kToolCount> bowlIngredients{};
    FromOne<fw::Sprite*, cookie::kToolCount> toolSprites{};
    fw::Sprite *throwSprite = nullptr, *blenderSprite = nullptr;
    // The eggs: the carton, the small bowl (in two layers), the yolks in it, the whisk, the
    // bowl of beaten eggs, and the shell that is carried and cracks.
    fw::Sprite *eggCarton = nullptr, *eggWhisk = nullptr, *beatenEggBowl = nullptr, *eggShell = nullptr;
    std::array<fw::Sprite*, 2> emptyBowls{};
    FromOne<fw::Sprite*, cookie::kEggCount> yolkSprites{};
    // The baking plate with its cookies and, as its child, all the dough in one picture.
    fw::Sprite *cookiePlate = nullptr, *cookieSpoon = nullptr, *rawCookies = nullptr;
    FromOne<fw::Sprite*, cookie::kCookieCount> plateCookies{};
    fw::Sprite *ovenSprite = nullptr, *ovenTray = nullptr, *ovenDoor = nullptr;
    // The serving plate with its cookies and, as its children, all the baked cookies in one
    // picture, their colour and their cream; the plucker and the finale's tools.
    fw::Sprite *servingPlate = nullptr, *servedCookiesImage = nullptr, *cookieColour = nullptr, *colourPaste = nullptr;
    FromOne<fw::Sprite*, cookie::kCookieCount> servedCookies{};
    fw::Sprite *pluckerSprite = nullptr, *colourSpoon = nullptr, *creamCone = nullptr;
    fw::Sprite* hintArrow = nullptr;
};
