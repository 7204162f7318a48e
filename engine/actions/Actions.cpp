/*
 * Changes the properties of a node over time and combines such changes into longer actions.
 * Interval actions turn elapsed time into a progress t and pass it to update; eases bend t on its
 * way to an inner action. Instant actions act in one step and hand back all their time. Groups and
 * repeats start their inner actions themselves and step them. startWithTarget has to run before
 * step, as it sets the target and resets progress.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace fw {

namespace {
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    // Eases can push t past 0 or 1, so the value is clamped before the cast, which drops the
    // fraction: 0 to 255 at t 0.5 gives 127.
    return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
}
}  // namespace

// ---- ActionInterval ---------------------------------------------------------------

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

double ActionInterval::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // With 0.5 s, 0.49 elapsed and dt 0.02, the rest is 0.01; ending early within the tolerance
    // gives 0, not a negative rest. With dt of 0 or more, a zero duration ends here, so the
    // division below never meets it.
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        update(1.f);
        done_ = true;
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

// ---- interval actions -------------------------------------------------------------

namespace {
Vec2 valueOf(const Node& n, Tweened what) {
    switch (what) {
        case Tweened::Position: return n.getPosition();
        case Tweened::Rotation: return {n.getRotation(), 0};
        case Tweened::Scale: return {n.getScaleX(), n.getScaleY()};
        case Tweened::Skew: return {n.getSkewX(), n.getSkewY()};
    }
    return {};
}

void setValue(Node& n, Tweened what, Vec2 v) {
    switch (what) {
        case Tweened::Position: n.setPosition(v); break;
        case Tweened::Rotation: n.setRotation(v.x); break;
        case Tweened::Scale: n.setScale(v.x, v.y); break;
        case Tweened::Skew:
            n.setSkewX(v.x);
            n.setSkewY(v.y);
            break;
    }
}
}  // namespace

void Tween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, not when built, so a tween inside a sequence or repeat goes on from
    // wherever the node is by then.
    from_ = valueOf(*target, what_);
    delta_ = relative_ ? to_ : to_ - from_;
}

// The goal is set exactly at t == 1 only: eases such as back-out pass t > 1 on the way to
// overshoot it.
void Tween::update(float t) { setValue(*target_, what_, t == 1.f && !relative_ ? to_ : from_ + delta_ * t); }

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getPosition();
    delta_ = relative_ ? to_ : to_ - from_;
}

void JumpTo::update(float t) {
    if (t == 1.f) {
        target_->setPosition(from_ + delta_);
        if (!relative_) target_->setPosition(to_);
        return;
    }
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.f);
    // Each jump is a parabola over frac, with height_ at its middle, laid on the straight line to
    // the goal. With 2 jumps and t 0.25, frac is 0.5 and the node stands height_ above the line.
    float y = height_ * 4.f * frac * (1.f - frac) + delta_.y * t;
    target_->setPosition(from_.x + delta_.x * t, from_.y + y);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) { target_->setOpacity(t == 1.f ? to_ : lerpByte(from_, to_, t)); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (t == 1.f) {
        target_->setColor(to_);
        return;
    }
    target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

void OrbitCamera::update(float t) {
    // Seen from a camera turned by angle z about the picture's vertical axis, the picture
    // is squeezed horizontally by cos(z) and mirrored past 90°.
    constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
    float z = angleZ_ + deltaAngleZ_ * t;
    float fx = std::cos(z * kDegToRad);
    // The cosine of 90° in floats is a tiny nonzero number; this makes edge-on exactly 0.
    if (std::fabs(fx) < 1e-6f) fx = 0.f;
    target_->setDrawFlip(fx, target_->getDrawFlipY());
}

IntervalPtr OrbitCamera::reverse() const {
    return std::make_unique<OrbitCamera>(duration_, radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_,
                                         -deltaAngleZ_, angleX_ + deltaAngleX_, -deltaAngleX_);
}

// The base is built before frames_ takes the vector, so size() still counts the frames. Four
// frames of 0.1 s with 2 loops last 0.8 s; 0 loops count as 1.
Animate::Animate(std::vector<std::string> frames, double delayPerFrame, unsigned loops)
    : ActionInterval(static_cast<double>(frames.size()) * delayPerFrame * (loops ? loops : 1)),
      frames_(std::move(frames)),
      delayPerFrame_(delayPerFrame),
      loops_(loops ? loops : 1) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shown_ = -1;
}

void Animate::update(float t) {
    if (frames_.empty()) return;
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    long long total = static_cast<long long>(frames_.size()) * loops_;
    // A frame starts when its time has come; exact at frame boundaries despite float time.
    long long idx = static_cast<long long>(std::floor(static_cast<double>(t) * total + 1e-4));
    // At t 1 the index would be total, one past the end, so it is held on the last frame; a t
    // below 0 stays on the first. With 4 frames, 2 loops and t 0.7, the index is 5, which picks
    // entry 1 of frames_.
    idx = std::clamp<long long>(idx, 0, total - 1);
    if (idx == shown_) return;
    shown_ = idx;
    sprite->setTexture(frames_[static_cast<size_t>(idx % static_cast<long long>(frames_.size()))]);
}

// ---- instant actions --------------------------------------------------------------

double ActionInstant::step(double dt) {
    if (!done_) {
        done_ = true;
        perform();
    }
    return dt;
}

void Place::perform() { target_->setPosition(p_); }
void Show::perform() { target_->setVisible(true); }
void Hide::perform() { target_->setVisible(false); }

// ---- composites -------------------------------------------------------------------

namespace {
std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& v) {
    std::vector<ActionPtr> out;
    out.reserve(v.size());
    for (const auto& a : v) out.push_back(a->clone());
    return out;
}
}  // namespace

ActionGroup::ActionGroup(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {
    actions_.erase(std::remove(actions_.begin(), actions_.end(), nullptr), actions_.end());
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    done_ = actions_.empty();
    // Only the first action starts now; each later one starts when its turn comes and so reads the
    // node as the earlier ones left it.
    if (!done_) actions_[0]->startWithTarget(target);
}

double Sequence::step(double dt) {
    if (done_) return dt;
    // With actions of 0.2 s and 0.5 s and dt 0.3, the first returns 0.1 and the second is stepped
    // by it. A rest of 0 still goes to the next action, so an instant one performs in the same
    // frame.
    while (current_ < actions_.size()) {
        double left = actions_[current_]->step(dt);
        if (!actions_[current_]->isDone()) return 0;
        ++current_;
        if (current_ < actions_.size()) actions_[current_]->startWithTarget(target_);
        dt = left;
    }
    done_ = true;
    return dt;
}

double Sequence::duration() const {
    double d = 0;
    for (const auto& a : actions_) {
        if (a->duration() < 0) return -1;
        d += a->duration();
    }
    return d;
}

ActionPtr Sequence::clone() const { return std::make_unique<Sequence>(cloneAll(actions_)); }

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = actions_.empty();
    for (auto& a : actions_) a->startWithTarget(target);
}

double Spawn::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    bool all = true;
    for (auto& a : actions_) {
        if (!a->isDone()) a->step(dt);
        all = all && a->isDone();
    }
    if (!all) return 0;
    done_ = true;
    double d = duration();
    // The rest counts from the end of the longest action, which is why the spawn keeps its own
    // time: 0.3 s and 0.5 s with 0.55 elapsed leave 0.05.
    return d < 0 ? 0 : std::max(0.0, elapsed_ - d);
}

double Spawn::duration() const {
    double d = 0;
    for (const auto& a : actions_) {
        if (a->duration() < 0) return -1;
        d = std::max(d, a->duration());
    }
    return d;
}

ActionPtr Spawn::clone() const { return std::make_unique<Spawn>(cloneAll(actions_)); }

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    count_ = 0;
    done_ = false;
    inner_->startWithTarget(target);
}

double Repeat::step(double dt) {
    if (done_) return dt;
    // An inner action that takes no time runs once a frame, not in an endless loop.
    for (;;) {
        double left = inner_->step(dt);
        if (!inner_->isDone()) return 0;
        ++count_;
        if (times_ != 0 && count_ >= times_) {
            done_ = true;
            return left;
        }
        // Restarted before the return, so the next frame finds it ready. An inner action of 0.2 s
        // with dt 0.5 runs twice and takes 0.1 into a third run.
        inner_->startWithTarget(target_);
        if (!innerTakesTime_ || left <= 0) return 0;
        dt = left;
    }
}

double Repeat::duration() const {
    if (times_ == 0) return -1;
    double d = inner_->duration();
    return d < 0 ? -1 : d * times_;
}

// ---- eases ------------------------------------------------------------------------

Ease::Ease(IntervalPtr inner, EaseKind kind, float rate)
    : ActionInterval(inner ? inner->duration() : 0), inner_(std::move(inner)), kind_(kind), rate_(rate) {}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

// The inner action's step is not called; this ease keeps the time and drives the inner action
// through update alone.
void Ease::update(float t) { inner_->update(apply(kind_, rate_, t)); }

ActionPtr Ease::clone() const {
    ActionPtr c = inner_->clone();
    // The cast needs inner_ to clone to an interval action, as the interval actions here do;
    // release hands ownership to the new pointer.
    IntervalPtr inner(static_cast<ActionInterval*>(c.release()));
    return std::make_unique<Ease>(std::move(inner), kind_, rate_);
}

float Ease::apply(EaseKind kind, float rate, float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    constexpr float s = 1.70158f;
    switch (kind) {
        case EaseKind::Out:
            // Rate 2 takes t 0.25 to 0.5, a fast start that slows down. A rate of 0 counts as 1,
            // which avoids dividing by it.
            return std::pow(t, 1.f / (rate == 0.f ? 1.f : rate));
        case EaseKind::BackIn:
            // Dips below 0 first: t 0.2 gives about -0.046.
            return t * t * ((s + 1.f) * t - s);
        case EaseKind::BackOut: {
            float u = t - 1.f;
            // The same curve turned around, so it passes 1 before settling: t 0.8 gives about
            // 1.046.
            return u * u * ((s + 1.f) * u + s) + 1.f;
        }
        case EaseKind::BounceOut: {
            // Four parabolas that meet at 1. The first rises from 0, and the others dip to 0.75,
            // 0.9375 and 0.984375 where their u is 0, so each bounce is smaller than the last.
            if (t < 1.f / 2.75f) return 7.5625f * t * t;
            if (t < 2.f / 2.75f) {
                float u = t - 1.5f / 2.75f;
                return 7.5625f * u * u + 0.75f;
            }
            if (t < 2.5f / 2.75f) {
                float u = t - 2.25f / 2.75f;
                return 7.5625f * u * u + 0.9375f;
            }
            float u = t - 2.625f / 2.75f;
            return 7.5625f * u * u + 0.984375f;
        }
    }
    return t;
}

}  // namespace fw
