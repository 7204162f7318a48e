#include "game/shell/ActivityView.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "game/screens/LoadingScreen.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "game/shell/ScreenScale.h"

namespace {

constexpr int kTopLayerZ = 100;
constexpr int kPhotoWidth = 1024;
constexpr int kPhotoHeight = 768;
constexpr const char* kPhotoFile = "SantaPhoto.png";

fw::Director* director() { return fw::Director::getInstance(); }

// Cancels the waiting calls and every-frame updates of a whole subtree, so nothing of a
// scene that is being left fires during its fade-out.
void unscheduleSubtree(fw::Node* node) {
    node->unscheduleAllCallbacks();
    for (fw::Node* child : node->getChildren()) unscheduleSubtree(child);
}

}  // namespace

bool ActivityView::init() {
    game::listenForKeyRelease(this, [this](int keyCode) {
        if (keyCode == fw::kKeyBack) onBackKey();
    });

    game::applyScreenScale(*this);

    if (!addTopLayers()) return false;
    if (!buildContent()) return false;
    installTouchListener();
    TouchOn();
    return true;
}

bool ActivityView::addTopLayers() {
    if (hasParticleLayer()) {
        particleLayer = Particle::create();
        if (!particleLayer) return false;
        addChild(particleLayer, kTopLayerZ);
    }
    settingsPanel = setting_penal::create();
    if (!settingsPanel) return false;
    addChild(settingsPanel, kTopLayerZ);
    return true;
}

void ActivityView::installTouchListener() {
    fw::TouchListener touch;
    touch.onBegan = [this](const fw::Touches& t) {
        if (!t.empty() && followsFinger(t.front()->id, fw::TouchPhase::Began)) onTouchBegan(firstTouch(t));
    };
    touch.onMoved = [this](const fw::Touches& t) {
        if (!t.empty() && followsFinger(t.front()->id, fw::TouchPhase::Moved)) onTouchMoved(firstTouch(t));
    };
    touch.onEnded = [this](const fw::Touches& t) {
        if (t.empty() || !followsFinger(t.front()->id, fw::TouchPhase::Ended)) return;
        fw::Vec2 p = firstTouch(t);
        fw::log("Vec2(POSX*%2.0f,POSY*%2.0f)", p.x, p.y);
        onTouchEnded(p);
    };
    touch.onCancelled = touch.onEnded;
    director()->eventDispatcher().addTouchListener(this, touch);
}

bool ActivityView::followsFinger(int id, fw::TouchPhase phase) {
    if (phase == fw::TouchPhase::Began) {
        // Fingers lifted while input was off (or during a fade) were never heard to end.
        const fw::EventDispatcher& dispatcher = director()->eventDispatcher();
        std::erase_if(fingersDown_, [&](int finger) { return finger == id || !dispatcher.isTouchInProgress(finger); });
        if (followedFinger_ && !fingersDown_.count(*followedFinger_)) followedFinger_.reset();
        const bool follow = fingersDown_.empty();
        fingersDown_.insert(id);
        if (follow) followedFinger_ = id;
        return follow;
    }
    // A finger that began before this scene could hear it is followed only when it is alone.
    if (!fingersDown_.count(id)) return fingersDown_.empty();
    const bool followed = followedFinger_ == id;
    if (phase == fw::TouchPhase::Ended || phase == fw::TouchPhase::Cancelled) {
        fingersDown_.erase(id);
        if (followed) followedFinger_.reset();
    }
    return followed;
}

fw::Vec2 ActivityView::firstTouch(const fw::Touches& touches) const {
    return convertToNodeSpace(touches.front()->getLocation());
}

void ActivityView::TouchOn() { director()->eventDispatcher().setEnabled(true); }

void ActivityView::TouchOff() { director()->eventDispatcher().setEnabled(false); }

void ActivityView::EntrySound() {
    std::string file = entrySoundFile();
    if (!file.empty()) director()->audio().playEffect(file, false, 1.f, 0.f, 1.f);
}

void ActivityView::onBackKey() {
    director()->audio().stopAllEffects();
    unscheduleSubtree(this);
    whichLevel = 13;
    director()->replaceSceneWithFade(LoadingScreen::createScene(), 0.5f);
}

void ActivityView::capturePhotoToSave() {
    fw::TextureCache& textures = director()->textureCache();
    textures.removeAllTextures();
    textures.removeUnusedTextures();

    std::shared_ptr<fw::RenderTexture> target = fw::RenderTexture::create(kPhotoWidth, kPhotoHeight);

    std::vector<fw::Node*> hidden = photoHiddenNodes();
    hidden.insert(hidden.begin(), settingsPanel);
    std::vector<std::pair<fw::Node*, bool>> wasVisible;
    for (fw::Node* node : hidden) {
        if (!node) continue;
        wasVisible.emplace_back(node, node->isVisible());
        node->setVisible(false);
    }

    target->clear();
    target->draw(this);
    // The engine calls this only once the file is on disk, after the frame; by then the
    // scene may be gone, so it must not touch the layer.
    target->saveToFile(kPhotoFile, [](const std::string&) { game::hostSaveImage(true); });

    for (auto& [node, visible] : wasVisible) node->setVisible(visible);
}

void ActivityView::SaveImageAndroidJNI(bool value) { game::hostSaveImage(value); }

void ActivityView::showVideoAd() {
    TouchOn();
    game::hostShowRewardedVideo();
    scheduleUpdate();
}

void ActivityView::update(float /*dt*/) {
    if (!hasVideoLocks()) return;
    if (!game::isRewardFlagSet()) return;
    unlockRecordedItem();
    game::clearRewardFlag();
    unscheduleUpdate();
}
