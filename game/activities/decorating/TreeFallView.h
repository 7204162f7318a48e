#pragma once
// Level 5, first half: a cut scene. A car drives in with the tree on its roof, the tree tips
// off and lies there while the car drives away, and five seconds after the scene was built
// the game fades straight over to decorating (DecorView), not through the loading scene.
// The child only watches: touches do nothing. The scene has no particle layer.
#include <string>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/ActivityView.h"

class TreeFallView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<TreeFallView>(); }
    static TreeFallView* create() { return fw::createNode<TreeFallView>(); }
    std::string className() const override { return "TreeFallView"; }

    // Stops the car's sound and fades over to the decorating.
    void handOverToDecorating();

    fw::Sprite* fallBackground = nullptr;
    fw::Sprite* carSprite = nullptr;
    fw::Sprite* treeSprite = nullptr;

protected:
    bool buildContent() override;
    bool hasParticleLayer() const override { return false; }
    std::string entrySoundFile() const override { return "car.mp3"; }

private:
    void driveCar();
    void carryTree();
};
