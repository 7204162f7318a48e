#pragma once
// What the navigation screen tests share: a fresh launch state, a screen started directly,
// and short ways to read the trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/GameState.h"

namespace fwtest {

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { game::resetGameState(); }

    // Runs `scene` as the first scene and returns its screen layer.
    template <typename T>
    T* start(fw::Scene* scene) {
        h.director().runWithScene(scene);
        return screen<T>();
    }
    // The running screen layer of class T, or null.
    template <typename T>
    T* screen() const {
        fw::Scene* s = fw::Director::getInstance()->getRunningScene();
        if (!s) return nullptr;
        for (fw::Node* child : s->getChildren())
            if (auto* layer = dynamic_cast<T*>(child)) return layer;
        return nullptr;
    }

    std::vector<fw::TraceEvent> hostCalls(const std::string& method) const {
        return h.eventsWith("host", "method", method);
    }
    std::vector<fw::TraceEvent> effects(const std::string& file) const { return h.eventsWith("effect", "file", file); }
    std::vector<fw::TraceEvent> scenes(const std::string& name) const { return h.eventsWith("scene", "name", name); }
    std::vector<fw::TraceEvent> logs(const std::string& text) const { return h.eventsWith("log", "text", text); }
    uint64_t frame() { return h.director().frame(); }

    // The middle of a node's box in its parent's coordinates, as a screen point for nodes
    // whose parent sits at the origin.
    static fw::Vec2 centreOf(const fw::Node* n) {
        fw::Rect box = n->getBoundingBox();
        return {box.midX(), box.midY()};
    }
    // The middle of a node's box in screen coordinates, whatever its parent.
    static fw::Vec2 screenCentreOf(const fw::Node* n) {
        return n->getParent()->convertToWorldSpace(centreOf(n));
    }

    fw::GameRunner h;
};

}  // namespace fwtest
