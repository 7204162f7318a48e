/*
 * Runs the buttons on top of an activity: a menu that folds out from a corner toggle, and a
 * camera. A touch is tested against the camera and then the menu; a menu press plays a click,
 * animates the button and schedules its effect, so the press is visible before the scene changes.
 * Menu buttons pass two gates: inputLocked, which a timer releases, and a tag that opening and
 * closing the menu switch. The camera obeys only the lock and takes its photo through the parent
 * layer.
 */
#include "game/shell/SettingsPanel.h"
#include "game/kit/Button.h"

#include <cstdio>
#include <iterator>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/shell/ActivityView.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "game/shell/ScreenLayer.h"
#include "game/shell/ScreenScale.h"
#include "game/shell/ScreenTable.h"

namespace {

constexpr fw::Vec2 kMenuCorner{60, 720};
constexpr fw::Vec2 kCameraPosition{969, 720};
constexpr float kMenuSpacing = 90;
constexpr float kMoveSeconds = 0.5f;
constexpr float kPressSeconds = 0.3f;
constexpr float kPressShrink = 0.05f;
constexpr float kStartLockSeconds = 1.5f;
constexpr float kPressLockSeconds = 0.8f;
// These two are node tags that several buttons share, so a tag tells a button's state and cannot
// be used to find one particular button.
constexpr int kPressable = 10;
constexpr int kNotPressable = 100;

// Changes scene at once, without a fade. A code that has no row in the screen table leaves the
// current scene running.
void switchTo(float code) {
    if (const game::ScreenEntry* entry = game::screenForCode(code))
        fw::Director::getInstance()->replaceScene(entry->createScene());
}

// The bounding box is in the coordinates of the button's parent, the panel, so p has to be
// converted to panel space first.
bool hits(const fw::Node* button, fw::Vec2 p) { return button->getBoundingBox().containsPoint(p); }

}  // namespace

SettingsPanel* SettingsPanel::create() { return fw::createNode<SettingsPanel>(); }

bool SettingsPanel::init() {
    // The scale factors and buttonScale must be set before buildButtons(), which multiplies
    // positions and sizes by them.
    game::applyScreenScale(*this);
    restartMusic();
    buttonScale = 1.0f;
    buildButtons();

    inputLocked = true;
    // A press needs an unlocked panel, so this timer has already fired by the time
    // lockAfterPress() schedules under the same key.
    scheduleOnce([this] { unlockButtons(); }, kStartLockSeconds, "unlockButtons");

    fw::TouchListener touch;
    touch.onBegan = [this](const fw::Touches& t) {
        if (!t.empty()) onTouchBegan(convertToNodeSpace(t[0]->getLocation()));
    };
    touch.onMoved = [](const fw::Touches&) {};
    touch.onEnded = [](const fw::Touches&) {};
    touch.onCancelled = touch.onEnded;
    fw::Director::getInstance()->eventDispatcher().addTouchListener(this, touch);
    return true;
}

void SettingsPanel::restartMusic() { game::restartMusic(); }

void SettingsPanel::buildButtons() {
    // The order must match the numbered pictures: Setting_1.png becomes the toggle and
    // Setting_4.png the more-apps button.
    fw::Sprite** menu[] = {&toggleButton, &homeButton, &levelButton, &moreAppsButton};
    for (int i = 1; i <= 4; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "Setting_%d.png", i);
        fw::Sprite* button = fw::Sprite::create(file);
        button->setPosition(kMenuCorner.x * scaleX, kMenuCorner.y * scaleY);
        button->setScale(scaleX * buttonScale, scaleY * buttonScale);
        // The toggle lies on top and covers the other three while the menu is closed.
        addChild(button, 5 - i, kNotPressable);
        *menu[i - 1] = button;
    }
    toggleButton->setTag(kPressable);

    cameraButton = fw::Sprite::create("Setting_Camera.png");
    cameraButton->setPosition(kCameraPosition.x * scaleX, kCameraPosition.y * scaleY);
    cameraButton->setScale(scaleX, scaleY);
    addChild(cameraButton, 100);
}

std::vector<fw::Sprite*> SettingsPanel::foldOutButtons() const { return {homeButton, levelButton, moreAppsButton}; }

void SettingsPanel::openPanel() {
    auto buttons = foldOutButtons();
    for (size_t k = 0; k < buttons.size(); ++k) {
        // With k counting from 0, home slides to x = 60 + 90 = 150, level to 240 and more apps to
        // 330, before scaling.
        float x = kMenuCorner.x + kMenuSpacing * static_cast<float>(k + 1);
        buttons[k]->runAction(fw::act::moveTo(kMoveSeconds, {x * scaleX, kMenuCorner.y * scaleY}));
        buttons[k]->setTag(kPressable);
    }
}

void SettingsPanel::closePanel() {
    for (fw::Sprite* button : foldOutButtons()) {
        button->runAction(fw::act::moveTo(kMoveSeconds, {kMenuCorner.x * scaleX, kMenuCorner.y * scaleY}));
        // Closed buttons rest on the same spot as the toggle; this tag keeps them from reacting
        // there.
        button->setTag(kNotPressable);
    }
}

void SettingsPanel::pulseLevelButton() { levelButton->runAction(fw::act::repeatForever(pulse(scaleMean, scaleMean))); }

void SettingsPanel::unlockButtons() { inputLocked = false; }

// Acts on the panel node itself, so a delayed press still waiting here is dropped before the scene
// is replaced.
void SettingsPanel::leaveActivity() {
    fw::Director::getInstance()->audio().stopAllEffects();
    stopAllActions();
    unscheduleAllCallbacks();
}

void SettingsPanel::showTitleScreen() {
    leaveActivity();
    switchTo(game::kTitleCode);
}

void SettingsPanel::showLevelMap() {
    leaveActivity();
    switchTo(game::kMapCode);
}

void SettingsPanel::openMoreApps() { game::openStorePage(); }

// With buttonScale 1 and a factor of 1, the button shrinks to 0.95 and returns to 1, taking 0.3 s
// each way. The targets are absolute, so it ends at its resting size whatever its size at the
// start. Callers pass the factors their button should rest at.
fw::ActionPtr SettingsPanel::pulse(float factorX, float factorY) const {
    return fw::act::sequence(
        fw::act::scaleTo(kPressSeconds, factorX * (buttonScale - kPressShrink), factorY * (buttonScale - kPressShrink)),
        fw::act::scaleTo(kPressSeconds, factorX * buttonScale, factorY * buttonScale));
}

void SettingsPanel::lockAfterPress() {
    inputLocked = true;
    scheduleOnce([this] { unlockButtons(); }, kPressLockSeconds, "unlockButtons");
}

bool SettingsPanel::pressable(const fw::Sprite* button, fw::Vec2 p) const {
    return hits(button, p) && !inputLocked && button->getTag() == kPressable;
}

void SettingsPanel::onTouchBegan(fw::Vec2 p) {
    if (hits(cameraButton, p) && !inputLocked) pressCamera();
    // The menu is tested whatever the camera did; a camera press has locked it by now.
    if (pressable(toggleButton, p))
        pressToggle();
    else if (pressable(homeButton, p))
        pressHome();
    else if (pressable(levelButton, p))
        pressLevel();
    else if (pressable(moreAppsButton, p))
        pressMoreApps();
}

void SettingsPanel::pressCamera() {
    kit::playClick();
    lockAfterPress();
    cameraButton->runAction(pulse(scaleMean, scaleMean));
    takePhotoOfRunningActivity();
}

void SettingsPanel::pressToggle() {
    kit::playClick();
    bool opening = !panelOpen;
    panelOpen = opening;
    // The 0.8 s lock outlasts the 0.5 s slide, so another press cannot reverse the menu halfway.
    lockAfterPress();
    // The zero delay moves the folding out of the touch callback and into the scheduler.
    if (opening) scheduleOnce([this] { openPanel(); }, 0.f, "openPanel");
    else scheduleOnce([this] { closePanel(); }, 0.f, "closePanel");
    toggleButton->runAction(fw::act::spawn(pulse(scaleX, scaleY), fw::act::rotateTo(kPressSeconds, opening ? 720.f : -720.f)));
}

void SettingsPanel::pressHome() {
    kit::playClick();
    // No lock: the scene is gone 0.2 s later anyway.
    scheduleOnce([this] { showTitleScreen(); }, 0.2f, "showTitleScreen");
    homeButton->runAction(pulse(scaleX, scaleY));
}

void SettingsPanel::pressLevel() {
    kit::playClick();
    lockAfterPress();
    // Ends the pulse the finished activity started.
    levelButton->stopAllActions();
    // The stopped pulse may have left the button anywhere between 0.95 and full size, so the
    // resting size is restored before the press animation.
    levelButton->setScale(scaleMean * buttonScale);
    // The map opens 0.4 s after the press, within the 0.8 s lock, so no other panel button can be
    // pressed in between.
    scheduleOnce([this] { showLevelMap(); }, 0.4f, "showLevelMap");
    levelButton->runAction(pulse(scaleX, scaleY));
}

void SettingsPanel::pressMoreApps() {
    kit::playClick();
    lockAfterPress();
    scheduleOnce([this] { openMoreApps(); }, 0.4f, "openMoreApps");
    moreAppsButton->runAction(pulse(scaleMean, scaleMean));
}

void SettingsPanel::takePhotoOfRunningActivity() {
    // Only the activity that the screen code names is photographed.
    const game::ScreenEntry* expected = game::screenForCode(whichLevel);
    // The panel is added directly to the activity, which makes its parent the layer to photograph.
    // className() returns a std::string, so the comparison below is by text. When whichLevel names
    // a different screen, the camera still clicks and pulses but nothing is saved.
    fw::Node* holder = getParent();
    if (!expected || !holder || holder->className() != expected->className) return;
    if (auto* activity = dynamic_cast<ActivityView*>(holder)) activity->capturePhotoToSave();
}
