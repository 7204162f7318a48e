#pragma once
// Steps every running action once a frame, node by node in the order nodes first ran an
// action, and drops actions in the frame they finish.
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace fw {

class ActionManager {
public:
    Action* add(ActionPtr action, Node* target, uint64_t frame);
    void removeAllFromTarget(Node* target);
    void remove(Action* action);
    int runningCount(const Node* target) const;
    // Steps all actions except those added during this same frame, which start counting
    // from the next frame.
    void update(double dt, uint64_t frame);
    void clear();

private:
    struct Entry {
        ActionPtr action;
        uint64_t startFrame;
        bool removed = false;
    };
    struct Element {
        Node* target;
        std::vector<Entry> actions;
    };
    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void compact();

    std::vector<Element> elements_;
    bool updating_ = false;
};

}  // namespace fw
