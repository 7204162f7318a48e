/*
 * Drives a game through one long-lived object that owns the running scene, the clock and the
 * engine's services. A scene change is only recorded when asked for; mainLoop carries it out late
 * in the frame, after input, actions and scheduled calls, so the scene those work on stays in
 * place until they are done. During a fade the old scene is kept beside the new one and dropped
 * when the time is up. The node-facing calls at the end pass straight on to the action manager,
 * scheduler and dispatcher.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/nodes/ReleasePool.h"
#include "engine/nodes/SceneDraw.h"
#include "engine/render/DrawList.h"

namespace fw {

namespace {
Director* g_director = nullptr;
}  // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

void Director::reset() {
    delete g_director;
    g_director = nullptr;
}

Director::Director() {
    // Both lambdas read the members when the trace calls them, so events carry the current time
    // and frame, not those at construction.
    trace_.setClock([this] { return time_; }, [this] { return frame_; });
    handOutServices(true);
}

void Director::handOutServices(bool on) {
    setRunTrace(on ? &trace_ : nullptr);
    setRunFiles(on ? &files_ : nullptr);
    setRunRandom(on ? &random_ : nullptr);
    setRunTextureCache(on ? &textures_ : nullptr);
    setRunEventDispatcher(on ? &dispatcher_ : nullptr);
    setRunNodeServices(on ? this : nullptr);
}

Director::~Director() {
    // Scenes go first, while the services their nodes unregister from still exist.
    if (pending_) pending_->release();
    pending_ = nullptr;
    if (fadeOut_) dropScene(fadeOut_);
    fadeOut_ = nullptr;
    if (running_) dropScene(running_);
    running_ = nullptr;
    // Drained while the service handles are still set, because what is freed here may still reach
    // for them.
    ReleasePool::drain();
    handOutServices(false);
}

Size Director::getWinSize() const {
    return view_ ? view_->designResolutionSize() : Size{1024, 768};
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    // With a scene already running this becomes an ordinary replacement that waits for the end of
    // the frame; only the first scene enters at once.
    if (running_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    running_ = scene;
    enterScene(scene);
}

void Director::replaceScene(Scene* scene) { replaceSceneWithFade(scene, 0.f); }

void Director::replaceSceneWithFade(Scene* scene, float seconds) {
    if (!scene) return;
    // Retained before the earlier request is released, so asking twice for the same scene cannot
    // free it in between. The last request wins, and the one it displaces never entered, so it
    // needs no onExit.
    scene->retain();
    if (pending_) pending_->release();
    pending_ = scene;
    pendingFade_ = seconds;
}

uint8_t Director::fadeCoverOpacity() const {
    if (!fadeOut_ || fadeDuration_ <= 0) return 0;
    double half = fadeDuration_ / 2;
    // Rises to 1 at the midpoint and falls back. For a 1 s fade, 0.25 s and 0.75 s both give 0.5,
    // which rounds to 128, and 0.5 s gives 255.
    double k = fadeElapsed_ < half ? fadeElapsed_ / half : 1.0 - (fadeElapsed_ - half) / half;
    return static_cast<uint8_t>(std::clamp(k, 0.0, 1.0) * 255.0 + 0.5);
}

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    trace_.emit("scene", {{"name", scene->className()}});
}

void Director::dropScene(Scene* scene) {
    if (!scene) return;
    sceneDropped_ = true;
    scene->onExit();
    scene->cleanup();
    // Last, since it gives up the director's reference and may free the scene.
    scene->release();
}

void Director::finishFade() {
    Scene* old = fadeOut_;
    // The fade state is cleared first, so code run by the old scene's onExit already sees the
    // transition as over.
    fadeOut_ = nullptr;
    fadeDuration_ = fadeElapsed_ = 0;
    dropScene(old);
}

void Director::applyPendingScene() {
    if (!pending_) return;
    Scene* next = pending_;
    // Cleared before any scene code runs, so a replacement asked for in onExit or onEnter is kept
    // for the next frame. The reference taken by the request passes to running_ without another
    // retain.
    pending_ = nullptr;
    // There is room for one leaving scene, so a fade still under way is cut short here.
    if (fadeOut_) finishFade();
    Scene* old = running_;
    running_ = next;
    if (pendingFade_ > 0 && old) {
        fadeOut_ = old;
        fadeDuration_ = pendingFade_;
        fadeElapsed_ = 0;
    } else {
        dropScene(old);
    }
    enterScene(next);
}

void Director::postToMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Director::runMainThreadPosts() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // Swapped out under the lock and run outside it: a function may post again without
        // deadlocking, and its post waits for the next call.
        work.swap(posted_);
    }
    for (auto& fn : work) fn();
}

void Director::mainLoop(double dt) {
    // Pictures asked for between frames (a launch builds its first scene before any).
    textures_.startDecodingAhead();
    // Comes before both checks below, so posts still run in the background and after end().
    runMainThreadPosts();
    if (ended_) return;
    if (!animating_) {
        // The app is in the background: nothing runs and input is not seen.
        dispatcher_.deliver(nullptr, false);
        return;
    }
    ++frame_;
    time_ += dt;
    scheduler_.beginFrame(time_, frame_);
    if (Host* h = host_.host()) h->tick(dt);
    dispatcher_.deliver(running_, !isInTransition());
    actions_.update(dt, frame_);
    scheduler_.update(dt, time_, frame_);
    if (fadeOut_) {
        fadeElapsed_ += dt;
        // Summed steps can fall just short: ten of 0.1 make 0.9999999999999999, and without the
        // tolerance a 1 s fade would last one frame more.
        if (fadeElapsed_ >= fadeDuration_ - kTimeEpsilon) finishFade();
    }
    // Follows the fade step, so a fade that starts here is first drawn at elapsed 0, with no
    // cover.
    applyPendingScene();
    // Drawing the frame changes no render target, so the frame's end work (a photo's
    // encoding) starts before it and runs while the frame is drawn and shown.
    runAfterFrameWork();
    // The pictures the frame's building asked for start decoding together, before drawing
    // needs them.
    textures_.startDecodingAhead();
    if (drawer_) {
        DrawList list;
        collectFrame(list);
        drawer_(list);
    }
    // Catches work queued since the first call, by that work itself or during drawing.
    runAfterFrameWork();
    textures_.startDecodingAhead();
    ReleasePool::drain();
    releaseDroppedSceneTextures();
}

void Director::runAfterFrameWork() {
    std::vector<std::function<void()>> after;
    // Functions that queue more work add to the emptied member, not to the list being walked.
    after.swap(afterFrame_);
    for (auto& fn : after) fn();
}

void Director::releaseDroppedSceneTextures() {
    // Once a dropped scene's nodes are freed, the pictures only it showed go too.
    if (!sceneDropped_) return;
    sceneDropped_ = false;
    textures_.removeUnusedTextures();
}

void Director::collectFrame(DrawList& list) const {
    // The switch to the new scene falls where the cover is fully black, which hides the cut.
    bool firstHalf = fadeOut_ && fadeElapsed_ < fadeDuration_ / 2;
    const Scene* shown = firstHalf ? fadeOut_ : running_;
    collectDrawList(shown, list);
    if (uint8_t cover = fadeCoverOpacity()) {
        Size win = getWinSize();
        DrawQuad q;
        q.corners[0] = {0, 0};
        q.corners[1] = {win.width, 0};
        q.corners[2] = {0, win.height};
        q.corners[3] = {win.width, win.height};
        q.texture = nullptr;  // a solid colour
        q.color = {0, 0, 0, cover};
        list.add(q);
    }
}

void Director::end() {
    if (ended_) return;
    ended_ = true;
    trace_.emit("quit");
}

void Director::stopAnimation() {
    animating_ = false;
    // A finger lifted while the app is away is never reported; without this a drag in
    // progress would hang on and follow the next touch.
    dispatcher_.cancelAllTouches(isInTransition() ? nullptr : running_);
}

void Director::startAnimation() { animating_ = true; }

void Director::openURL(const std::string& url) {
    trace_.emit("url", {{"url", url}});
    if (urlOpener_) urlOpener_(url);
}

Action* Director::runAction(Node* target, ActionPtr&& action) {
    return actions_.add(std::move(action), target, frame_);
}

void Director::stopAction(Action* action) { actions_.remove(action); }

void Director::stopAllActions(Node* target) { actions_.removeAllFromTarget(target); }

int Director::runningActionCount(const Node* target) const { return actions_.runningCount(target); }

void Director::scheduleOnce(Node* owner, const std::string& key, std::function<void()> fn, double delay) {
    scheduler_.scheduleOnce(owner, key, std::move(fn), delay);
}

void Director::unschedule(Node* owner, const std::string& key) { scheduler_.unschedule(owner, key); }

bool Director::isScheduled(const Node* owner, const std::string& key) const {
    return scheduler_.isScheduled(owner, key);
}

void Director::scheduleUpdate(Node* owner) { scheduler_.scheduleUpdate(owner); }

void Director::unscheduleUpdate(Node* owner) { scheduler_.unscheduleUpdate(owner); }

void Director::unscheduleAll(Node* owner) { scheduler_.unscheduleAll(owner); }

void Director::forget(Node* node) {
    // All three services were given this node's pointer, so each has to let go of it before the
    // node is freed.
    actions_.removeAllFromTarget(node);
    scheduler_.unscheduleAll(node);
    dispatcher_.removeListeners(node);
}

}  // namespace fw
