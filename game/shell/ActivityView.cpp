/*
 * Builds an activity in a fixed order and then serves its back key, its photo and its
 * rewarded-video unlock. Listeners come first, then the top layers, then the derived class's
 * content; input is switched on last, and a false from either building step aborts init(). A video
 * request starts an every-frame check that polls the host's reward flag, hands the unlock to the
 * derived class and then stops itself. The back key leaves for the map by way of the loading
 * scene.
 */
#include "game/shell/ActivityView.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/RenderTexture.h"
#include "game/shell/GameState.h"
#include "game/shell/HostActivity.h"
#include "game/shell/ScreenTable.h"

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
    listenForInput();
    logTouchEnds();
    followOneFinger();
    if (!addTopLayers()) return false;
    if (!buildContent()) return false;
    enableInput();
    return true;
}

bool ActivityView::addTopLayers() {
    if (hasParticleLayer()) {
        particleLayer = Particle::create();
        if (!particleLayer) return false;
        addChild(particleLayer, kTopLayerZ);
    }
    settingsPanel = SettingsPanel::create();
    if (!settingsPanel) return false;
    addChild(settingsPanel, kTopLayerZ);
    return true;
}

void ActivityView::onKeyReleased(int keyCode) {
    if (keyCode == fw::kKeyBack) onBackKey();
}

void ActivityView::playEntrySound() {
    std::string file = entrySoundFile();
    if (!file.empty()) director()->audio().playEffect(file, false, 1.f, 0.f, 1.f);
}

void ActivityView::onBackKey() {
    director()->audio().stopAllEffects();
    unscheduleSubtree(this);
    // Set before the loading scene is created, because that scene's routing goes by this code.
    whichLevel = game::kMapCode;
    director()->replaceSceneWithFade(game::createLoadingScene(), 0.5f);
}

void ActivityView::capturePhotoToSave() {
    fw::TextureCache& textures = director()->textureCache();
    textures.removeAllTextures();
    textures.removeUnusedTextures();

    std::shared_ptr<fw::RenderTexture> target = fw::RenderTexture::create(kPhotoWidth, kPhotoHeight);

    std::vector<fw::Node*> hidden = photoHiddenNodes();
    hidden.insert(hidden.begin(), settingsPanel);
    // The old visibility is kept per node, so one that was already hidden stays hidden after the
    // photo. A node may be listed only once: a second entry would record false and, being restored
    // last, leave it invisible.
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
    enableInput();
    game::hostShowRewardedVideo();
    scheduleUpdate();
}

void ActivityView::update(float /*dt*/) {
    // Without video locks the reward flag is left as it is. With them, the unlock runs before the
    // flag is cleared, and clearing it keeps one reward from unlocking again on a later frame.
    if (!hasVideoLocks()) return;
    if (!game::isRewardFlagSet()) return;
    unlockRecordedItem();
    game::clearRewardFlag();
    unscheduleUpdate();
}
