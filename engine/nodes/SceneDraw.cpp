#include "engine/nodes/SceneDraw.h"

#include "engine/nodes/Node.h"

namespace fw {

namespace {
// The orbit-camera flip scales the drawing of a node and its subtree about the node's
// anchor point, leaving the node's own transform alone.
Affine withDrawFlip(const Node* node, const Affine& toWorld) {
    float fx = node->getDrawFlipX(), fy = node->getDrawFlipY();
    if (fx == 1.f && fy == 1.f) return toWorld;
    Size s = node->getContentSize();
    Vec2 a{node->getAnchorPoint().x * s.width, node->getAnchorPoint().y * s.height};
    Affine flip{fx, 0, 0, fy, a.x - fx * a.x, a.y - fy * a.y};
    return toWorld * flip;
}
}  // namespace

void collectDrawList(const Node* root, const Affine& parentToWorld, DrawList& list) {
    if (!root || !root->isVisible()) return;
    Affine toWorld = withDrawFlip(root, parentToWorld * root->nodeToParentTransform());
    root->draw(list, toWorld);
    for (const Node* child : root->getChildren()) collectDrawList(child, toWorld, list);
}

void collectDrawList(const Node* root, DrawList& list) {
    if (!root) return;
    Affine parent;
    if (const Node* p = root->getParent()) parent = p->nodeToWorldTransform();
    collectDrawList(root, parent, list);
}

}  // namespace fw
