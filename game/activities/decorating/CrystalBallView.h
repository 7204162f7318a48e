#pragma once
// Level 7: the snow globe. A globe stands in the middle of the screen; the player composes it
// from three parts with the item picker: the glass ball, the stand under it and the figure
// inside. Choosing an item replaces that part's picture; when each of the three has been
// chosen once, the scene celebrates.
//
// The reward poll runs from the start, as in the snowman scene.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/activities/decorating/CrystalBallLayout.h"
#include "game/kit/picker/ItemPicker.h"
#include "game/shell/ActivityView.h"

class CrystalBallView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<CrystalBallView>(); }
    static CrystalBallView* create() { return fw::createNode<CrystalBallView>(); }
    std::string className() const override { return "CrystalBallView"; }

    CrystalBallView();

    picker::ItemPicker picker;

    fw::Sprite* crystalBackground = nullptr;
    fw::Sprite* ballSprite = nullptr;
    fw::Sprite* bottomsSprite = nullptr;
    fw::Sprite* insideObjectSprite = nullptr;

protected:
    bool buildContent() override;
    std::string entrySoundFile() const override { return "Let us decorate the crystal ball.mp3"; }
    bool hasVideoLocks() const override { return true; }
    void unlockRecordedItem() override { picker.unlockSelected(); }
    std::vector<fw::Node*> photoHiddenNodes() override { return picker.photoHiddenNodes(); }
    void onTouchBegan(fw::Vec2 p) override;

private:
    void applyItem(int category, int item);

    std::array<fw::Sprite*, crystalball::kCategoryCount + 1> parts{};
};
