#pragma once
// The director runs one scene at a time (two while a fade lasts) and drives the frame:
// deliver queued input → step the running actions → every-frame updates → due one-shot
// calls → scene change → draw. Actions step first so that a call due in the frame where an
// action ends sees it ended (a 0.5 s move and a call after 0.5 s: the node has arrived).
// It also holds the engine's services and hands them out to the floors under it, which never
// include the director: the node tree asks it through NodeServices, the others reach their
// own service (runTrace(), runFiles(), ...) while it lives.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/core/View.h"
#include "engine/host/Host.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/NodeServices.h"
#include "engine/render/TextureCache.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"

namespace fw {

class Scene;
class Node;
class DrawList;

class Director final : private NodeServices {
public:
    static Director* getInstance();
    // Drops every scene and service state; for a fresh launch in tests.
    static void reset();

    // Scenes.
    void runWithScene(Scene* scene);
    // Replaces the running scene at the end of this frame.
    void replaceScene(Scene* scene);
    // Replaces it inside a fade of `seconds`: half out to black, half in. The incoming scene
    // enters at the start; no scene gets input while the fade lasts.
    void replaceSceneWithFade(Scene* scene, float seconds);
    Scene* getRunningScene() const { return running_; }
    bool isInTransition() const { return fadeOut_ != nullptr; }
    // Black cover over the frame during a fade, 0–255.
    uint8_t fadeCoverOpacity() const;
    // The scene a fade is leaving (drawn during its first half), or null.
    Scene* getLeavingScene() const { return fadeOut_; }

    // The frame loop.
    void mainLoop(double dt);
    void end();
    bool hasEnded() const { return ended_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    uint64_t frame() const { return frame_; }
    double time() const { return time_; }

    // The view and the window size in design units.
    void setView(std::unique_ptr<View> view) { view_ = std::move(view); }
    View* view() const { return view_.get(); }
    Size getWinSize() const;

    // Work for the end of the frame (after its logic and scene change; it starts before the
    // frame is drawn, which changes no render target), and work handed in from other threads
    // to run on the main thread at the start of the next frame.
    void runAfterFrame(std::function<void()> fn) { afterFrame_.push_back(std::move(fn)); }
    void postToMainThread(std::function<void()> fn);
    // Called with the frame's draw list after the scene graph was collected (drawing backends).
    // While frames are drawn, pictures are decoded ahead on the worker pool as nodes ask for them.
    void setFrameDrawer(std::function<void(const DrawList&)> drawer) {
        drawer_ = std::move(drawer);
        textures_.setDecodeAhead(static_cast<bool>(drawer_));
    }
    bool hasFrameDrawer() const { return static_cast<bool>(drawer_); }
    // Builds the draw list of what the frame shows now (scene, fade cover).
    void collectFrame(DrawList& list) const;

    // Opens a link in the platform's browser (traced as `url`).
    void openURL(const std::string& url);
    void setUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }

    // Services.
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    EventDispatcher& eventDispatcher() { return dispatcher_; }
    Audio& audio() { return audio_; }
    Settings& settings() { return settings_; }
    FileUtils& files() { return files_; }
    HostBridge& host() { return host_; }
    Trace& trace() { return trace_; }
    Random& random() { return random_; }
    TextureCache& textureCache() { return textures_; }

    ~Director();

private:
    Director();
    void applyPendingScene();
    void enterScene(Scene* scene);
    void dropScene(Scene* scene);
    void finishFade();
    void runMainThreadPosts();
    void runAfterFrameWork();
    void releaseDroppedSceneTextures();
    // Sets (or, when the director goes, clears) every service's handle for the floors below.
    void handOutServices(bool on);

    // What the nodes ask of the run.
    Action* runAction(Node* target, ActionPtr&& action) override;
    void stopAction(Action* action) override;
    void stopAllActions(Node* target) override;
    int runningActionCount(const Node* target) const override;
    void scheduleOnce(Node* owner, const std::string& key, std::function<void()> fn, double delay) override;
    void unschedule(Node* owner, const std::string& key) override;
    bool isScheduled(const Node* owner, const std::string& key) const override;
    void scheduleUpdate(Node* owner) override;
    void unscheduleUpdate(Node* owner) override;
    void unscheduleAll(Node* owner) override;
    void forget(Node* node) override;

    Scene* running_ = nullptr;
    Scene* pending_ = nullptr;
    float pendingFade_ = 0;
    Scene* fadeOut_ = nullptr;  // leaving scene while a fade lasts
    double fadeDuration_ = 0;
    double fadeElapsed_ = 0;

    bool ended_ = false;
    bool animating_ = true;
    double interval_ = 1.0 / 60.0;
    uint64_t frame_ = 0;
    double time_ = 0;
    bool sceneDropped_ = false;

    std::unique_ptr<View> view_;
    std::vector<std::function<void()>> afterFrame_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void(const DrawList&)> drawer_;
    std::function<void(const std::string&)> urlOpener_;

    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher dispatcher_;
    Audio audio_;
    Settings settings_;
    FileUtils files_;
    HostBridge host_;
    Trace trace_;
    Random random_;
    TextureCache textures_;
};

}  // namespace fw
