/*
 * Makes window-sized scenes that ignore their anchor and take their class name from the first
 * child that reports a non-empty one.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace fw {

Scene::Scene() {
    setIgnoreAnchorPoint(true);
    setContentSize(Director::getInstance()->getWinSize());
}

Scene* Scene::create() { return createNode<Scene>(); }

std::string Scene::className() const {
    for (const Node* child : getChildren()) {
        std::string name = child->className();
        if (!name.empty()) return name;
    }
    return "Scene";
}

}  // namespace fw
