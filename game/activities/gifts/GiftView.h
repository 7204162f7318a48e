#pragma once
// Level 6: unwrapping a gift. Santa slides in holding a small pulsing box; tapping it sends
// it flying onto the carpet, where it becomes the large box with a ribbon. Tapping the large
// box unties the ribbon and opens it: the present jumps out in front of a turning shine
// while the room dims, and a replay button restarts the scene with a new box and present.
//
// Each tap target acts only while its opacity is exactly 255; once used it is set to 250
// and stays on screen, inert. The large box and the replay button must also be visible.
#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/kit/Sound.h"
#include "game/shell/ActivityView.h"

class GiftView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<GiftView>(); }
    static GiftView* create() { return fw::createNode<GiftView>(); }
    std::string className() const override { return "GiftView"; }

    // Stops the line playing and says the one of voiceStep (1, 3, 4 or 5); the last one
    // also celebrates.
    void sayVoiceStep();
    void playWhoosh();
    // The present stands in the dimmed room before its shine; the replay button appears.
    void highlightGift();
    // A fresh scene with new random choices, inside a fade, not through the loading scene.
    void unwrapAgain();

    int boxNumber = 1;      // 1…4, drawn when the scene is built
    int presentNumber = 1;  // 1…12, drawn when the scene is built
    int voiceStep = 1;
    kit::VoiceOver voice;   // the line playing (its id is the voice sound id)

    fw::Sprite* dimOverlay = nullptr;
    fw::Layer* santaLayer = nullptr;
    fw::Sprite* santaHand = nullptr;
    fw::Sprite* heldBox = nullptr;
    fw::Sprite* heldBoxThread = nullptr;
    fw::Sprite* bigBox = nullptr;
    fw::Sprite* bigBoxThread = nullptr;
    fw::Sprite* giftItem = nullptr;
    fw::Sprite* shiner = nullptr;
    fw::Sprite* replayButton = nullptr;

protected:
    bool buildContent() override;
    std::string entrySoundFile() const override { return "santa-ho-ho-ho.mp3"; }
    void onTouchBegan(fw::Vec2 p) override;

private:
    void addRoom();
    void addSanta();
    void addReveal();
    fw::Sprite* addHidden(fw::Node* parent, const std::string& file, fw::Vec2 design, int z = 0);
    std::string boxFrame(int frame) const;

    bool tapSmallBox(fw::Vec2 p);
    bool tapBigBox(fw::Vec2 p);
    bool tapReplay(fw::Vec2 p);
};
