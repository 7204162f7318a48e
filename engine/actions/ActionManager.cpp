/*
 * Keeps the running actions in one list per target node, owns them and steps them each frame.
 * While update walks the lists, the remove methods only mark entries, and compact erases the
 * marked ones after the walk, so the loop's indices stay good. An add during the walk only
 * appends.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace fw {

ActionManager::Element* ActionManager::find(const Node* target) {
    for (auto& e : elements_)
        if (e.target == target) return &e;
    return nullptr;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    for (const auto& e : elements_)
        if (e.target == target) return &e;
    return nullptr;
}

Action* ActionManager::add(ActionPtr action, Node* target, uint64_t frame) {
    Action* raw = action.get();
    // Starting comes before the lookup, so no Element pointer is held while the action's own start
    // code runs.
    action->startWithTarget(target);
    Element* e = find(target);
    if (!e) {
        elements_.push_back({target, {}});
        e = &elements_.back();
    }
    e->actions.push_back({std::move(action), frame});
    return raw;
}

void ActionManager::removeAllFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    if (updating_) {
        for (auto& a : e->actions) a.removed = true;
    } else {
        elements_.erase(elements_.begin() + (e - elements_.data()));
    }
}

void ActionManager::remove(Action* action) {
    for (auto& e : elements_)
        for (auto& a : e.actions)
            if (a.action.get() == action) a.removed = true;
    if (!updating_) compact();
}

int ActionManager::runningCount(const Node* target) const {
    const Element* e = find(target);
    if (!e) return 0;
    int n = 0;
    for (const auto& a : e->actions)
        if (!a.removed) ++n;
    return n;
}

void ActionManager::update(double dt, uint64_t frame) {
    updating_ = true;
    // Index loops: actions started by call-functions are appended while we walk.
    for (size_t ei = 0; ei < elements_.size(); ++ei) {
        for (size_t ai = 0; ai < elements_[ei].actions.size(); ++ai) {
            Entry& entry = elements_[ei].actions[ai];
            // An action added in frame 10 is first stepped by the update for frame 11, even if it
            // was added before frame 10's walk.
            if (entry.removed || entry.startFrame >= frame) continue;
            // The action is a heap object of its own, so this pointer holds when the vectors grow
            // during the step, while `entry` may not.
            Action* action = entry.action.get();
            // A call inside the action may remove its own node; it must live until the step
            // is over, as the rest of a sequence still runs on it.
            Node* target = elements_[ei].target;
            target->retain();
            action->step(dt);
            // The step may have added actions and moved the vectors.
            Entry& after = elements_[ei].actions[ai];
            if (!after.removed && action->isDone()) after.removed = true;
            target->release();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    for (auto& e : elements_)
        e.actions.erase(std::remove_if(e.actions.begin(), e.actions.end(), [](const Entry& a) { return a.removed; }),
                        e.actions.end());
    // Runs second, as a list may have just become empty. A node dropped here that runs an action
    // again joins at the end.
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(), [](const Element& e) { return e.actions.empty(); }),
                    elements_.end());
}

void ActionManager::clear() { elements_.clear(); }

}  // namespace fw
