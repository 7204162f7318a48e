#pragma once
// Level 3: dressing the snowman. A snowman stands in a snowy landscape, already dressed; the
// player restyles it in nine categories (background, an object beside it, eyes, nose,
// mouth, scarf, hands, cloth, hat) with the item picker. The object can also be dragged
// anywhere on the screen. When an item of every category has been applied once, the scene
// celebrates.
//
// The reward poll runs from the start, so a video finished on the map before reaches the
// scene at once (and, with no slot touched yet, unlocks nothing).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/activities/decorating/SnowmanLayout.h"
#include "game/kit/Drag.h"
#include "game/kit/picker/ItemPicker.h"
#include "game/shell/ActivityView.h"

class SnowmanView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<SnowmanView>(); }
    static SnowmanView* create() { return fw::createNode<SnowmanView>(); }
    std::string className() const override { return "SnowmanView"; }

    SnowmanView();

    picker::ItemPicker picker;

    fw::Sprite* snowmanBackground = nullptr;
    fw::Sprite* backgroundFront = nullptr;
    fw::Sprite* snowmanBody = nullptr;
    fw::Sprite* handsSprite = nullptr;
    fw::Sprite* eyesSprite = nullptr;
    fw::Sprite* noseSprite = nullptr;
    fw::Sprite* mouthSprite = nullptr;
    fw::Sprite* scarfSprite = nullptr;
    fw::Sprite* clothSprite = nullptr;
    fw::Sprite* hatSprite = nullptr;
    fw::Sprite* objectSprite = nullptr;
    std::array<fw::Vec2, 10> objectPositions{};  // 1–8 used
    // The current touch carries the object (it began on the object once it was shown). The
    // object stays where the finger put it until the next touch, without a jump on touch-down.
    bool isDraggingObject() const { return objectDrag.isCarrying(); }
    kit::DragController objectDrag;

protected:
    bool buildContent() override;
    bool hasVideoLocks() const override { return true; }
    void unlockRecordedItem() override { picker.unlockSelected(); }
    std::vector<fw::Node*> photoHiddenNodes() override { return picker.photoHiddenNodes(); }
    void onTouchBegan(fw::Vec2 p) override;
    void onTouchMoved(fw::Vec2 p) override;
    void onTouchEnded(fw::Vec2 p) override;

private:
    void addLandscape();
    void addSnowman();
    void applyItem(int category, int item);

    std::array<fw::Sprite*, snowman::kCategoryCount + 1> parts{};
};
