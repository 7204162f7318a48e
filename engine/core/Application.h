#pragma once
// What the engine calls on the game's application object.
#include "engine/core/View.h"

namespace fw {

class Application {
public:
    virtual ~Application() = default;
    // Before the rendering view is made.
    virtual SurfaceAttributes surfaceAttributes() { return {}; }
    // Once, when the app has launched; false aborts the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace fw
