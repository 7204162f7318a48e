// A small scene of the engine's own, so that every script command can be tried before the
// game's screens exist: a sprite that follows touches, one that spins, and the back key
// that ends the run.
#include "app/AppFactory.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

namespace fw {

namespace {
// init builds the scene and registers callbacks that hold this layer's pointer. follower_ is set
// before the listeners are registered, so no callback meets it as null.
class DemoLayer : public Layer {
public:
    std::string className() const override { return "DemoLayer"; }
    bool init() override {
        Director* d = Director::getInstance();
        auto* spinner = Sprite::create("dot.png");
        spinner->setPosition(512, 384);
        spinner->setScale(4.f);
        spinner->runAction(act::repeatForever(act::rotateBy(2.0, 360.f)));
        addChild(spinner);
        follower_ = Sprite::create("dot.png");
        follower_->setPosition(200, 200);
        addChild(follower_, 1, 7);
        TouchListener touch;
        // Only the first touch of a batch moves the sprite. Its location is converted because a
        // child's position is counted in the layer's own space.
        touch.onBegan = [this](const Touches& t) { follower_->setPosition(convertToNodeSpace(t[0]->getLocation())); };
        touch.onMoved = touch.onBegan;
        touch.onEnded = [this](const Touches& t) {
            Vec2 p = convertToNodeSpace(t[0]->getLocation());
            log("touch ended at (%.0f, %.0f)", p.x, p.y);
        };
        d->eventDispatcher().addTouchListener(this, touch);
        KeyListener keys;
        keys.onReleased = [](int code) {
            // Ending goes through the director, whose hasEnded the window's loop checks before
            // each turn.
            if (code == kKeyBack) Director::getInstance()->end();
        };
        d->eventDispatcher().addKeyListener(this, keys);
        d->audio().playBackgroundMusic("bg_music.mp3", true);
        return true;
    }

private:
    Sprite* follower_ = nullptr;
};

class DemoApplication : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director* d = Director::getInstance();
        // A view that is already set is kept; a new one is made only when there is none.
        if (!d->getOpenGLView()) d->setOpenGLView(std::make_unique<View>("Frostwick engine demo"));
        Scene* scene = Scene::create();
        scene->addChild(createNode<DemoLayer>());
        d->runWithScene(scene);
        return true;
    }
    // A window run calls this when the window goes to the background, and the method below when it
    // returns. The two mirror each other, so whatever is stopped here has to be started again
    // there.
    void applicationDidEnterBackground() override {
        Director::getInstance()->stopAnimation();
        Director::getInstance()->audio().pauseBackgroundMusic();
    }
    void applicationWillEnterForeground() override {
        Director::getInstance()->startAnimation();
        Director::getInstance()->audio().resumeBackgroundMusic();
    }
};
}  // namespace

// The game's factory defines this same function, so a program can link only one of the two.
std::unique_ptr<Application> makeApplication() { return std::make_unique<DemoApplication>(); }

}  // namespace fw
