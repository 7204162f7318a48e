#pragma once
// What a node asks of the run it plays in: to run its actions, to call it later or every
// frame, and to forget all of that, with its input listeners, when it is cleaned up. The
// director answers and hands itself out as this while it lives, so the node tree knows
// neither the director nor the actions, timers and input built on top of the tree. Outside
// a run (before the director, and after it) a stand-in answers that keeps nothing: a node's
// actions and calls go nowhere.
#include <functional>
#include <memory>
#include <string>

namespace fw {

class Action;
class Node;
using ActionPtr = std::unique_ptr<Action>;

class NodeServices {
public:
    // Actions: the node runs `action` from the next frame on (see ActionManager).
    virtual Action* runAction(Node* target, ActionPtr&& action) = 0;
    virtual void stopAction(Action* action) = 0;
    virtual void stopAllActions(Node* target) = 0;
    virtual int runningActionCount(const Node* target) const = 0;

    // Timed calls and the every-frame update (see Scheduler).
    virtual void scheduleOnce(Node* owner, const std::string& key, std::function<void()> fn, double delay) = 0;
    virtual void unschedule(Node* owner, const std::string& key) = 0;
    virtual bool isScheduled(const Node* owner, const std::string& key) const = 0;
    virtual void scheduleUpdate(Node* owner) = 0;
    virtual void unscheduleUpdate(Node* owner) = 0;
    virtual void unscheduleAll(Node* owner) = 0;

    // Drops the node's actions, timed calls, update and listeners.
    virtual void forget(Node* node) = 0;

protected:
    ~NodeServices() = default;
};

NodeServices& runNodeServices();
// Null: outside a run again.
void setRunNodeServices(NodeServices* services);

}  // namespace fw
