#pragma once
// The scene-graph node: transform, look, children, actions and timers. Its actions, timed
// calls and listeners are kept by the run, which it asks through NodeServices.
//
// Ownership: nodes are reference counted. A node made by a create() function starts
// owned by the frame's release pool and is freed at the end of the frame unless a parent
// (or the director, for scenes) has retained it. Game code keeps plain pointers to nodes
// that the scene graph owns.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace fw {

class Action;
class DrawList;
using ActionPtr = std::unique_ptr<Action>;

class Node {
public:
    static Node* create();
    virtual ~Node();

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Reference counting.
    void retain();
    void release();
    int referenceCount() const { return refCount_; }

    // The kind of node for dumps ("Node", "Sprite", "Layer", "Scene", ...).
    virtual const char* typeName() const { return "Node"; }
    // The game class a screen layer belongs to ("MainScreen", ...); empty for engine nodes.
    virtual std::string className() const { return {}; }

    // Tree. Children are kept sorted by local z-order, equal z in order of adding.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void removeChild(Node* child);
    void removeFromParent();
    void removeAllChildren();
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    Node* getParent() const { return parent_; }
    // The scene this node belongs to, or null when it is not in a scene.
    Node* getRootNode();

    // Transform and look.
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    // Layers and scenes place their origin at their position whatever the anchor.
    bool ignoresAnchorPoint() const { return ignoreAnchor_; }
    void setIgnoreAnchorPoint(bool ignore) { ignoreAnchor_ = ignore; }

    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }

    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The uniform scale; meaningful when both axes agree.
    float getScale() const { return scaleX_; }

    // Degrees; positive turns clockwise on screen.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    void setSkewX(float degrees) { skewX_ = degrees; }
    void setSkewY(float degrees) { skewY_ = degrees; }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Opacity is an 8-bit value; it does not cascade to children.
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // A drawing-only scale used by the orbit-camera flip; it leaves the logical scale and
    // the bounding box alone.
    void setDrawFlip(float fx, float fy) { drawFlipX_ = fx; drawFlipY_ = fy; }
    float getDrawFlipX() const { return drawFlipX_; }
    float getDrawFlipY() const { return drawFlipY_; }

    // Transforms. Node space → parent space, and node space → world (scene) space.
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The axis-aligned box, in the parent's coordinates, of the content rectangle under the
    // node's transform. Visibility plays no part.
    Rect getBoundingBox() const;

    // Actions. The node owns what it runs until the action finishes or is stopped. (Taken by
    // reference: the node tree does not see Action's definition, so it never frees one.)
    Action* runAction(ActionPtr&& action);
    void stopAllActions();
    void stopAction(Action* action);
    int getNumberOfRunningActions() const;

    // One-shot calls keyed by name: scheduling a key that is still waiting keeps the
    // first time. A delay of 0 fires in the next frame.
    void scheduleOnce(std::function<void()> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Every-frame update: calls update(dt) each frame while on.
    void scheduleUpdate();
    void unscheduleUpdate();
    // Cancels waiting one-shot calls and the every-frame update.
    void unscheduleAllCallbacks();
    virtual void update(float /*dt*/) {}

    // Entering and leaving the running scene.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions, timers and listeners of this node and its subtree.
    void cleanup();

    // The text a node shows (labels, text fields), for dumps; empty for others.
    virtual std::string describeText() const { return {}; }

    // Adds what this node itself shows (not its children) to the draw list.
    virtual void draw(DrawList& /*list*/, const Affine& /*toWorld*/) const {}

    Node();
    virtual bool init() { return true; }

private:
    void insertChild(Node* child);
    void placeChild(Node* child);

    int refCount_ = 1;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    unsigned long long orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    float rotation_ = 0.f;
    float skewX_ = 0.f, skewY_ = 0.f;
    float drawFlipX_ = 1.f, drawFlipY_ = 1.f;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    int localZ_ = 0;
    int tag_ = -1;
    bool running_ = false;
};

// Builds a node of type T with its bool init(), owned by the frame's release pool; null
// (and nothing leaked) when init() fails.
template <typename T>
T* createNode();

}  // namespace fw

#include "engine/nodes/ReleasePool.h"

namespace fw {
template <typename T>
T* createNode() {
    T* node = new T();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    ReleasePool::add(node);
    return node;
}
}  // namespace fw
