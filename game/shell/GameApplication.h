#pragma once
// The application object the engine launches: the view, the 1024 × 768 design frame, the
// first loading scene, and sound and frame loop paused while the app is in the background.
#include "engine/core/Application.h"

class GameApplication : public fw::Application {
public:
    fw::SurfaceAttributes surfaceAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
