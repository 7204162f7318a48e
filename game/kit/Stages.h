#pragma once
// A level told as a table of stages played one after the other, and the chaining of a
// stage's moves through action sequences, so each starts when the one before has ended
// instead of at delays that must add up.
//
//   #include "game/kit/Sound.h"
//   struct Stage { const char* line; };   // a level's row: what its stage needs
//   static constexpr Stage kStages[] = {{"Pick up the toys.mp3"}, {"Put the trash into the trash can.mp3"}};
//   kit::VoiceOver voice;                 // members of the activity, as the runner is
//   kit::StageRunner<Stage> stages{kStages, [&](const Stage& s) { voice.say(s.line); }, [&] { voice.stop(); }};
//   stages.begin(1);  // in buildContent
//   stages.next();    // the stage on is over: the next one begins, or the finale after the last
//   fw::Sprite* basket = kit::addPicture(this, "HomeClean_Basket.png", {1200, 153});
//   kit::then(basket, kit::slideIn(kit::toLayer({667, 153})), [&] { stages.next(); });
//   kit::after(this, 1.3f, [&] { voice.say("Put the trash into the trash can.mp3"); });
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"
#include "game/kit/Path.h"
#include "game/kit/Place.h"

namespace kit {

inline constexpr float kSlideSeconds = 0.8f;

// Which stage of a level is on. A stage begins through the level's `begin`, which sets up
// what the stage needs (what comes in, where the arrows point, which line is said); after
// the last stage the level's `finish` runs. Stages count from 1, as the levels number them.
template <typename Stage>
class StageRunner {
public:
    StageRunner(std::span<const Stage> stages, std::function<void(const Stage&)> begin,
                std::function<void()> finish = {})
        : stages_(stages), begin_(std::move(begin)), finish_(std::move(finish)) {}

    // The stage on (1 to count(); 0 before the first has begun); the last one stays on once
    // the level has finished.
    int number() const { return number_; }
    int count() const { return static_cast<int>(stages_.size()); }
    bool isOn(int number) const { return number_ == number; }
    bool isFinished() const { return finished_; }
    const Stage& current() const { return at(number_); }
    const Stage& at(int number) const { return stages_[static_cast<size_t>(number - 1)]; }

    // Stage `number` begins, whichever was on (a step played again out of turn begins the
    // one after it again); past the last one the level finishes.
    void begin(int number) {
        if (number > count()) {
            finished_ = true;
            if (finish_) finish_();
            return;
        }
        number_ = number;
        finished_ = false;
        begin_(current());
    }
    // The stage on is over: the next one begins.
    void next() { begin(number_ + 1); }

private:
    std::span<const Stage> stages_;
    std::function<void(const Stage&)> begin_;
    std::function<void()> finish_;
    int number_ = 0;
    bool finished_ = false;
};

// Runs `action` on `node`, then `next` in the frame where the action ends.
inline void then(fw::Node* node, fw::ActionPtr action, std::function<void()> next) {
    node->runAction(fw::act::sequence(std::move(action), fw::act::callFunc(std::move(next))));
}

// Calls `next` after `seconds`, as an action of `node` (stopped with the node's actions).
inline void after(fw::Node* node, float seconds, std::function<void()> next) {
    then(node, fw::act::delay(seconds), std::move(next));
}

// The game's slide of an object into view: a move with a slight overshoot on arrival.
inline fw::IntervalPtr slideIn(fw::Vec2 to, float seconds = kSlideSeconds) {
    return fw::act::easeBackOut(fw::act::moveTo(seconds, to));
}

// A slide that waits `delay` first.
inline fw::ActionPtr slideInAfter(float delay, fw::Vec2 to, float seconds = kSlideSeconds) {
    return fw::act::sequence(fw::act::delay(delay), slideIn(to, seconds));
}

}  // namespace kit
