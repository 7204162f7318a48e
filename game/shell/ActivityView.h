#pragma once
// The frame every activity scene shares: scale factors, the particle layer and settings
// panel on top, touch and back-key listeners, input on/off, the opening voice-over, the
// photo of the scene and the rewarded-video unlock of an item.
//
// An activity derives from ActivityView, builds its content in buildContent(), and handles
// touches in onTouchBegan/Moved/Ended (a cancelled touch arrives as ended):
//
//   class ShopView : public ActivityView {
//   public:
//       static fw::Scene* createScene() { return ActivityView::createSceneOf<ShopView>(); }
//       static ShopView* create() { return fw::createNode<ShopView>(); }
//       std::string className() const override { return "ShopView"; }
//   protected:
//       bool buildContent() override;  // after the frame's listeners, scales, layers
//       void onTouchBegan(fw::Vec2 p) override;  // p: first touch in the layer's coordinates
//   };
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/shell/ScreenTable.h"
#include "game/shell/Particle.h"
#include "game/shell/ScreenLayer.h"
#include "game/shell/SettingsPanel.h"

class ActivityView : public game::ScreenLayer {
public:
    // A new scene holding one new layer of class T (null layer → empty scene).
    template <typename T>
    static fw::Scene* createSceneOf() {
        return fw::Scene::createWithLayer<T>();
    }

    // Runs the common building steps around buildContent(); false when building failed.
    bool init() override;

    // Plays the activity's opening voice-over once (entrySoundFile(); nothing when empty).
    virtual void playEntrySound();
    // Saves "SantaPhoto.png" of the layer without the settings panel (and photoHiddenNodes()).
    virtual void capturePhotoToSave();
    void SaveImageAndroidJNI(bool value);
    // enableInput, ask the host for a rewarded video, start the every-frame unlock check.
    void showVideoAd();
    // The every-frame update: the rewarded-video unlock check (see unlockRecordedItem).
    void update(float dt) override;

    Particle* particleLayer = nullptr;
    SettingsPanel* settingsPanel = nullptr;

protected:
    // The activity's own content (its Part's construction); false aborts building.
    virtual bool buildContent() = 0;
    // Whether the scene gets a particle layer (all but the tree cut scene).
    virtual bool hasParticleLayer() const { return true; }
    // Voice-over file for playEntrySound(); empty: none.
    virtual std::string entrySoundFile() const { return {}; }
    // Nodes besides the settings panel that the photo must not show.
    virtual std::vector<fw::Node*> photoHiddenNodes() { return {}; }
    // Activities with video-locked items: the every-frame update runs the unlock check.
    // Others keep an every-frame update that does nothing.
    virtual bool hasVideoLocks() const { return false; }
    // Called once when a rewarded video was watched: unlock the recorded item. Default:
    // nothing (activities without video locks).
    virtual void unlockRecordedItem() {}
    // Touch handlers (onTouchBegan/Moved/Ended of the screen base): p is the first touch in
    // the layer's coordinates; the "Vec2(POSX*%2.0f,POSY*%2.0f)" log line is written before
    // onTouchEnded runs.
    // The back key: stop effects, unschedule everything, whichLevel 13, fade to loading.
    virtual void onBackKey();
    void onKeyReleased(int keyCode) final;
    // A first half starts decoding the pictures of the second half it hands over to.
    void warmUpNextHalf(const char* className) { nextHalfPictures_ = game::warmPicturesOf(className); }

private:
    std::vector<fw::TexturePtr> nextHalfPictures_;
    bool addTopLayers();
};
