#pragma once
// The settings panel every activity carries: a fold-out menu (Home, Level map, More apps)
// under a toggle in the top-left corner and a camera in the top-right corner.
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Layer.h"
#include "engine/nodes/Sprite.h"

class SettingsPanel : public fw::Layer {
public:
    static SettingsPanel* create();
    bool init() override;
    // The name dumps show for the panel.
    std::string className() const override { return "setting_penal"; }

    void openPanel();
    void closePanel();
    void pulseLevelButton();
    void unlockButtons();
    void showTitleScreen();
    void showLevelMap();
    void openMoreApps();

    float scaleX = 1, scaleY = 1, scaleMean = 1;
    float buttonScale = 1.0f;
    fw::Sprite* toggleButton = nullptr;
    fw::Sprite* homeButton = nullptr;
    fw::Sprite* levelButton = nullptr;
    fw::Sprite* moreAppsButton = nullptr;
    fw::Sprite* cameraButton = nullptr;
    bool panelOpen = false;
    bool inputLocked = true;

private:
    void restartMusic();
    void buildButtons();
    std::vector<fw::Sprite*> foldOutButtons() const;
    // Shrink to (buttonScale − 0.05) and back, times the given scale factors.
    fw::ActionPtr pulse(float factorX, float factorY) const;
    void lockAfterPress();
    bool pressable(const fw::Sprite* button, fw::Vec2 p) const;
    void onTouchBegan(fw::Vec2 p);
    void pressCamera();
    void pressToggle();
    void pressHome();
    void pressLevel();
    void pressMoreApps();
    // Stops sound effects and everything the panel runs or waits for, before a scene change.
    void leaveActivity();
    void takePhotoOfRunningActivity();
};
