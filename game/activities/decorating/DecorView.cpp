// Building the decorating scene; the touches are in DecorTouches.cpp.
#include "game/activities/decorating/DecorView.h"

#include <memory>

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "game/kit/Path.h"
#include "game/kit/Place.h"
#include "game/kit/Snowfall.h"
#include "game/shell/GameState.h"

using namespace decor;
namespace act = fw::act;

DecorView::DecorView()
    : picker(*this, kPickerLayout, [this](int category, int item) { applyItem(category, item); }) {}

// The order of the calls is the drawing order for children of equal z: scenery, panels, tree, the
// picker's buttons and slots, then the edit bar.
bool DecorView::buildContent() {
    whichLevel = game::kTreeDecoratingCode;
    placeSettingsPanel();
    addScenery();
    picker.addPanels();
    addTree();
    picker.addColumns();
    addEditBar();
    scheduleOnce([this] { playEntrySound(); }, kEntrySoundDelay, "playEntrySound");
    return true;
}

void DecorView::placeSettingsPanel() {
    // The panel gets an absolute x, but the camera button moves relative to where it stands, so a
    // second call would shift it again.
    settingsPanel->setPositionX(kSettingsPanelShiftX * scaleX);
    fw::Sprite* camera = settingsPanel->cameraButton;
    camera->setPosition(camera->getPosition() + fw::Vec2{kCameraShift.x * scaleX, kCameraShift.y * scaleY});
}

void DecorView::addScenery() {
    decorBackground = kit::addBackground(this, "DecorView_Bg.png");
    addSnowflakes();
    addSleigh();
    kit::addSnowfall(this);
}

void DecorView::addSnowflakes() {
    for (int i = 1; i <= kSnowflakeCount; ++i) {
        fw::Sprite* flake = kit::addPicture(this, "snowflakes.png", kSnowflakesAt[i]);
        const Sway sway = swayOf(i);
        // Both turns aim at fixed angles, so the flake swings between them without drifting.
        flake->runAction(act::repeatForever(
            act::sequence(act::rotateTo(sway.seconds, sway.first), act::rotateTo(sway.seconds, sway.second))));
        snowflakeSprites[i] = flake;
    }
}

void DecorView::addSleigh() {
    sleighSprite = kit::addPicture(this, "santa_sleigh.png", kSleighStart);
    kit::Path loop;
    for (const FlightLeg& leg : kSleighLoop) loop.moveTo(leg.to, leg.seconds);
    sleighSprite->runAction(act::repeatForever(loop.done()));
}

void DecorView::addTree() {
    decorTree = kit::addPicture(this, "DV_Tree.png", kTreeAt);
    // The tree picture only fills the sprite until showLights sets a chosen one. The blinking is
    // started once, here, so showLights need only change the picture and the visibility.
    treeLights = kit::addPicture(this, "DV_Tree.png", kLightsAt);
    treeLights->setVisible(false);
    treeLights->runAction(act::repeatForever(
        act::sequence(act::fadeTo(kBlinkSeconds, kBlinkDim), act::fadeTo(kBlinkSeconds, 255))));
}

void DecorView::addEditBar() {
    buttonsPanel = kit::addPicture(this, "buttons_panel.png", kButtonsPanelAt);
    // Only the bar is stretched. The buttons are children of the layer, not of the bar, so
    // photoHiddenNodes must list them one by one.
    buttonsPanel->setScale(kButtonsPanelWiden * scaleX, scaleY);
    for (int n = 1; n <= kEditButtonCount; ++n)
        editButtons[n] = kit::addPicture(this, kit::numbered("panel_btn%d.png", n), kEditButtonsAt[n]);
}

std::vector<fw::Node*> DecorView::photoHiddenNodes() {
    std::vector<fw::Node*> hidden = picker.photoHiddenNodes();
    hidden.push_back(buttonsPanel);
    for (int n = 1; n <= kEditButtonCount; ++n) hidden.push_back(editButtons[n]);
    return hidden;
}

fw::Sprite* DecorView::decoration(int tag) const {
    // Tag 0, meaning no selection, gives null, so the edit buttons do nothing until a decoration
    // has been touched. With three placed, tag 3 is placed_[2] and tag 4 gives null. A removed
    // decoration is still returned, since it stays in the list.
    if (tag < 1 || tag > static_cast<int>(placed_.size())) return nullptr;
    return placed_[tag - 1];
}
