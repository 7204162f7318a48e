#pragma once
// Timed actions. An action runs on one target node; the node's action manager steps it
// once a frame with the frame's time until it is done.
//
// Time model: step(dt) consumes time and, once the action has finished, returns the part
// of dt it did not need. Sequences and repeats hand that rest to the next action, so a
// sequence of 0.5 s + 0.5 s ends at 1.0 s, not a frame later.
#include <memory>

namespace fw {

class Node;
class Action;
using ActionPtr = std::unique_ptr<Action>;

class Action {
public:
    virtual ~Action() = default;
    // Binds the action to its target and resets it to its beginning.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds; returns the time left over once done (0 while running).
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    // Total duration in seconds; infinite actions report a negative value.
    virtual double duration() const = 0;
    virtual ActionPtr clone() const = 0;
    Node* getTarget() const { return target_; }

protected:
    Node* target_ = nullptr;
};

// An action that lasts a fixed time and maps its progress t in [0, 1] to the target.
class ActionInterval : public Action {
public:
    explicit ActionInterval(double duration) : duration_(duration < 0 ? 0 : duration) {}
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return duration_; }
    // Applies progress t (0 at the start, 1 at the end; eases may go beyond).
    virtual void update(float t) = 0;

protected:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

// Tolerance for "has this much time passed", so that frame sums such as 30 × (1/60)
// reach 0.5 s exactly.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace fw
