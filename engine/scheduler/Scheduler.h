#pragma once
// One-shot calls keyed by (node, key) and every-frame updates.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fw {

class Node;

class Scheduler {
public:
    // Scheduling a key that is still waiting does nothing: the call keeps its first time.
    void scheduleOnce(Node* owner, const std::string& key, std::function<void()> fn, double delay);
    void unschedule(Node* owner, const std::string& key);
    bool isScheduled(const Node* owner, const std::string& key) const;
    void scheduleUpdate(Node* owner);
    void unscheduleUpdate(Node* owner);
    bool isUpdateScheduled(const Node* owner) const;
    void unscheduleAll(Node* owner);

    // Starts a frame: calls scheduled from now on (input handlers included) count from this
    // frame's time.
    void beginFrame(double now, uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }
    // Runs the every-frame updates registered before this frame, then the calls that are due
    // at game time `now` (in order of due time, then of scheduling).
    void update(double dt, double now, uint64_t frame);
    // Game time the scheduler has reached; calls scheduled now count from here.
    double now() const { return now_; }
    void clear();

private:
    struct Timer {
        Node* owner;
        std::string key;
        std::function<void()> fn;
        double due;
        uint64_t sequence;
        uint64_t frameScheduled;
        bool cancelled = false;
    };
    struct Updater {
        Node* owner;
        uint64_t frameScheduled;
        bool cancelled = false;
    };
    std::vector<Timer> timers_;
    std::vector<Updater> updaters_;
    uint64_t nextSequence_ = 0;
    uint64_t frame_ = 0;
    double now_ = 0;
};

}  // namespace fw
