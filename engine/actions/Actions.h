#pragma once
// Every action and ease the game uses, and short factory functions for them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace fw {

using IntervalPtr = std::unique_ptr<ActionInterval>;

// ---- interval actions -------------------------------------------------------------

// What a tween drives: two numbers of the target (a rotation uses the first alone).
enum class Tweened { Position, Rotation, Scale, Skew };

// Takes one property of the target in a straight line from its value when the action starts
// to `to`, or by `to` when relative.
class Tween : public ActionInterval {
public:
    Tween(double d, Tweened what, Vec2 to, bool relative = false)
        : ActionInterval(d), what_(what), to_(to), relative_(relative) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<Tween>(duration_, what_, to_, relative_); }

private:
    Tweened what_;
    // from_ and delta_ have meaning only after startWithTarget(), which refills them on every
    // start, so one object can be run again from a new place.
    Vec2 to_, from_, delta_;
    bool relative_;
};

// Moves in a straight line while adding a series of equal parabolic hops on the y axis. The hops
// end at zero height, so they do not alter where the move finishes.
class JumpTo : public ActionInterval {
public:
    JumpTo(double d, Vec2 to, float height, int jumps, bool relative = false)
        : ActionInterval(d), to_(to), height_(height), jumps_(jumps), relative_(relative) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<JumpTo>(duration_, to_, height_, jumps_, relative_); }

private:
    Vec2 to_, from_, delta_;
    // Peak of each hop above the straight path, in the same units as the position; a negative
    // height makes the hops dip instead.
    float height_;
    int jumps_;
    bool relative_;
};

// Blends opacity in whole byte steps. An ease that overshoots is held at 0 or 255, so its swing is
// invisible when the target is already at that limit.
class FadeTo : public ActionInterval {
public:
    FadeTo(double d, uint8_t opacity) : ActionInterval(d), to_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<FadeTo>(duration_, to_); }

private:
    uint8_t to_, from_ = 255;
};

// Blends red, green and blue independently, each clamped to a byte; opacity is left alone.
class TintTo : public ActionInterval {
public:
    TintTo(double d, Color3B to) : ActionInterval(d), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<TintTo>(duration_, to_); }

private:
    Color3B to_, from_;
};

// Turns the picture about its vertical axis as a camera orbiting it would show it. It only
// changes how the node is drawn (its draw flip), never its scale or bounding box.
class OrbitCamera : public ActionInterval {
public:
    // The starting angle is given here and not read from the node, so the picture jumps to angleZ
    // on the first update. Only angleZ and deltaAngleZ affect drawing; the radius and angleX
    // values are carried along for clone() and reverse().
    OrbitCamera(double d, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                float deltaAngleX)
        : ActionInterval(d), radius_(radius), deltaRadius_(deltaRadius), angleZ_(angleZ), deltaAngleZ_(deltaAngleZ),
          angleX_(angleX), deltaAngleX_(deltaAngleX) {}
    void update(float t) override;
    ActionPtr clone() const override {
        return std::make_unique<OrbitCamera>(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_,
                                             deltaAngleX_);
    }
    // The same orbit run backwards, from its end back to its start.
    IntervalPtr reverse() const;

private:
    float radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_;
};

// Changes nothing and just uses up time; in a sequence it holds back whatever follows.
class DelayTime : public ActionInterval {
public:
    explicit DelayTime(double d) : ActionInterval(d) {}
    void update(float) override {}
    ActionPtr clone() const override { return std::make_unique<DelayTime>(duration_); }
};

// Shows picture frames one after another on a sprite; the last frame stays.
class Animate : public ActionInterval {
public:
    // The total duration is fixed here as frames times delay times loops. An empty list gives a
    // duration of zero and shows nothing, and a target that is not a Sprite is left unchanged
    // while the time still runs.
    Animate(std::vector<std::string> frames, double delayPerFrame, unsigned loops = 1);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return std::make_unique<Animate>(frames_, delayPerFrame_, loops_); }

private:
    std::vector<std::string> frames_;
    double delayPerFrame_;
    unsigned loops_;
    // Index of the frame last set, counted across all loops, so the texture is set only when the
    // index changes. It is -1 before the first one.
    long long shown_ = -1;
};

// ---- instant actions --------------------------------------------------------------

class ActionInstant : public Action {
public:
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        // Cleared on each start so that a repeated action performs again.
        done_ = false;
    }
    double step(double dt) override;
    bool isDone() const override { return done_; }
    // Zero tells Repeat that this takes no time, which limits it to one run per step.
    double duration() const override { return 0; }
    // Called from step() once per start, after target_ has been set.
    virtual void perform() = 0;

private:
    bool done_ = false;
};

class Place : public ActionInstant {
public:
    explicit Place(Vec2 p) : p_(p) {}
    void perform() override;
    ActionPtr clone() const override { return std::make_unique<Place>(p_); }

private:
    Vec2 p_;
};

// Changes visibility only, so an opacity left at 0 by an earlier fade still applies.
class Show : public ActionInstant {
public:
    void perform() override;
    ActionPtr clone() const override { return std::make_unique<Show>(); }
};

class Hide : public ActionInstant {
public:
    void perform() override;
    ActionPtr clone() const override { return std::make_unique<Hide>(); }
};

// Runs a callback at its place in a sequence. The callback gets no arguments, so whatever it needs
// must be captured and must outlive the action.
class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void perform() override {
        // An empty std::function throws when called, so it is skipped and the action simply
        // finishes.
        if (fn_) fn_();
    }
    // Copies the function with its captures: captured values are duplicated, while captured
    // pointers and references still lead to the same objects.
    ActionPtr clone() const override { return std::make_unique<CallFunc>(fn_); }

private:
    std::function<void()> fn_;
};

// ---- composites -------------------------------------------------------------------

// Actions run as one, in turn or all at once; null entries are left out.
class ActionGroup : public Action {
public:
    explicit ActionGroup(std::vector<ActionPtr> actions);
    bool isDone() const override { return done_; }

protected:
    std::vector<ActionPtr> actions_;
    bool done_ = false;
};

class Sequence : public ActionGroup {
public:
    using ActionGroup::ActionGroup;
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    double duration() const override;
    ActionPtr clone() const override;

private:
    size_t current_ = 0;
};

class Spawn : public ActionGroup {
public:
    using ActionGroup::ActionGroup;
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    double duration() const override;
    ActionPtr clone() const override;

private:
    double elapsed_ = 0;
};

// Runs an action `times` times (up to 4294967295); times 0 repeats for ever.
class Repeat : public Action {
public:
    // inner must not be null, as its duration is read here. That read goes through inner_, which
    // works because inner_ is declared, and so initialised, before innerTakesTime_.
    Repeat(ActionPtr inner, unsigned times)
        : inner_(std::move(inner)), times_(times), innerTakesTime_(inner_->duration() > kTimeEpsilon) {}
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override;
    ActionPtr clone() const override { return std::make_unique<Repeat>(inner_->clone(), times_); }
    // Full runs finished since the last start; a run in progress is not counted.
    unsigned completed() const { return count_; }

private:
    ActionPtr inner_;
    unsigned times_;
    // Fixed when built; asking a long sequence every frame would cost a walk over it.
    bool innerTakesTime_;
    unsigned count_ = 0;
    bool done_ = false;
};

// ---- eases ------------------------------------------------------------------------

enum class EaseKind { Out, BackIn, BackOut, BounceOut };

// Wraps an interval action and reshapes its progress. It keeps the time itself and calls only the
// inner update(), never the inner step(), so the inner action's own clock does not advance.
class Ease : public ActionInterval {
public:
    // The duration is taken from inner. Only the Out kind uses rate; the others ignore it.
    Ease(IntervalPtr inner, EaseKind kind, float rate = 1.f);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;
    // The eased progress for t in [0, 1]; exact at both ends.
    static float apply(EaseKind kind, float rate, float t);

private:
    IntervalPtr inner_;
    EaseKind kind_;
    float rate_;
};

// ---- factories --------------------------------------------------------------------

namespace act {

inline IntervalPtr moveTo(double d, Vec2 p) { return std::make_unique<Tween>(d, Tweened::Position, p); }
inline IntervalPtr moveBy(double d, Vec2 delta) { return std::make_unique<Tween>(d, Tweened::Position, delta, true); }
inline IntervalPtr jumpTo(double d, Vec2 p, float height, int jumps) {
    return std::make_unique<JumpTo>(d, p, height, jumps);
}
inline IntervalPtr jumpBy(double d, Vec2 delta, float height, int jumps) {
    return std::make_unique<JumpTo>(d, delta, height, jumps, true);
}
inline IntervalPtr scaleTo(double d, float sx, float sy) {
    return std::make_unique<Tween>(d, Tweened::Scale, Vec2{sx, sy});
}
inline IntervalPtr scaleTo(double d, float s) { return scaleTo(d, s, s); }
// A plain linear turn from the current angle to the target (no shortest way round).
inline IntervalPtr rotateTo(double d, float deg) { return std::make_unique<Tween>(d, Tweened::Rotation, Vec2{deg, 0}); }
inline IntervalPtr rotateBy(double d, float deg) {
    return std::make_unique<Tween>(d, Tweened::Rotation, Vec2{deg, 0}, true);
}
inline IntervalPtr skewTo(double d, float sx, float sy) {
    return std::make_unique<Tween>(d, Tweened::Skew, Vec2{sx, sy});
}
inline IntervalPtr fadeTo(double d, uint8_t o) { return std::make_unique<FadeTo>(d, o); }
inline IntervalPtr fadeIn(double d) { return std::make_unique<FadeTo>(d, 255); }
inline IntervalPtr fadeOut(double d) { return std::make_unique<FadeTo>(d, 0); }
inline IntervalPtr tintTo(double d, uint8_t r, uint8_t g, uint8_t b) {
    return std::make_unique<TintTo>(d, Color3B{r, g, b});
}
inline std::unique_ptr<OrbitCamera> orbitCamera(double d, float radius, float deltaRadius, float angleZ,
                                                float deltaAngleZ, float angleX, float deltaAngleX) {
    return std::make_unique<OrbitCamera>(d, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}
inline IntervalPtr delay(double d) { return std::make_unique<DelayTime>(d); }
// The most loops an animation or repeat can be asked for: endless for any play, yet with a
// duration, unlike repeatForever.
inline constexpr unsigned kEndlessLoops = 4294967295u;
inline IntervalPtr animate(std::vector<std::string> frames, double delayPerFrame, unsigned loops = 1) {
    return std::make_unique<Animate>(std::move(frames), delayPerFrame, loops);
}
inline ActionPtr place(Vec2 p) { return std::make_unique<Place>(p); }
inline ActionPtr show() { return std::make_unique<Show>(); }
inline ActionPtr hide() { return std::make_unique<Hide>(); }
inline ActionPtr callFunc(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }

// Gathers the arguments into a vector in the order written. They are pushed one by one because an
// initializer list cannot hold move-only pointers; named pointers must be passed with std::move.
template <typename... A>
std::vector<ActionPtr> list(A&&... actions) {
    std::vector<ActionPtr> v;
    v.reserve(sizeof...(A));
    (v.push_back(ActionPtr(std::forward<A>(actions))), ...);
    return v;
}
// Accepts a mix of interval and general action pointers, since list() converts each to ActionPtr.
template <typename... A>
ActionPtr sequence(A&&... actions) {
    return std::make_unique<Sequence>(list(std::forward<A>(actions)...));
}
template <typename... A>
ActionPtr spawn(A&&... actions) {
    return std::make_unique<Spawn>(list(std::forward<A>(actions)...));
}
inline ActionPtr repeat(ActionPtr a, unsigned times) { return std::make_unique<Repeat>(std::move(a), times); }
// The 0 means no limit, so the action's duration is -1, and anything placed after it in a sequence
// is never reached.
inline ActionPtr repeatForever(ActionPtr a) { return std::make_unique<Repeat>(std::move(a), 0u); }

// Eases can be nested, but apply() flattens progress outside [0, 1], so an inner ease removes an
// outer one's overshoot.
inline IntervalPtr easeOut(IntervalPtr a, float rate) { return std::make_unique<Ease>(std::move(a), EaseKind::Out, rate); }
inline IntervalPtr easeBackIn(IntervalPtr a) { return std::make_unique<Ease>(std::move(a), EaseKind::BackIn); }
inline IntervalPtr easeBackOut(IntervalPtr a) { return std::make_unique<Ease>(std::move(a), EaseKind::BackOut); }
inline IntervalPtr easeBounceOut(IntervalPtr a) { return std::make_unique<Ease>(std::move(a), EaseKind::BounceOut); }

}  // namespace act
}  // namespace fw
