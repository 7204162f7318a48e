/*
 * Keeps two lists, delayed one-shot calls and per-frame node updates, and runs both from update().
 * Cancelling only flags an entry. Flagged entries are skipped everywhere and erased at the end of
 * update(), so node code may schedule or cancel while the lists are being walked.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace fw {

void Scheduler::scheduleOnce(Node* owner, const std::string& key, std::function<void()> fn, double delay) {
    if (isScheduled(owner, key)) return;
    // A negative delay counts as zero: at now_ 2.0, a delay of -1 is due at 2.0. The sequence
    // number identifies this timer even after the vector shifts.
    timers_.push_back({owner, key, std::move(fn), now_ + std::max(0.0, delay), nextSequence_++, frame_});
}

void Scheduler::unschedule(Node* owner, const std::string& key) {
    for (auto& t : timers_)
        if (t.owner == owner && t.key == key) t.cancelled = true;
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
    for (const auto& t : timers_)
        if (!t.cancelled && t.owner == owner && t.key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(Node* owner) {
    if (isUpdateScheduled(owner)) return;
    updaters_.push_back({owner, frame_});
}

void Scheduler::unscheduleUpdate(Node* owner) {
    for (auto& u : updaters_)
        if (u.owner == owner) u.cancelled = true;
}

bool Scheduler::isUpdateScheduled(const Node* owner) const {
    for (const auto& u : updaters_)
        if (!u.cancelled && u.owner == owner) return true;
    return false;
}

void Scheduler::unscheduleAll(Node* owner) {
    for (auto& t : timers_)
        if (t.owner == owner) t.cancelled = true;
    unscheduleUpdate(owner);
}

void Scheduler::update(double dt, double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
    // Every-frame updates registered before this frame.
    size_t count = updaters_.size();
    // Indexing survives a reallocation when an update registers another node; the second bound
    // covers a clear() made from inside an update.
    for (size_t i = 0; i < count && i < updaters_.size(); ++i) {
        if (updaters_[i].cancelled || updaters_[i].frameScheduled >= frame) continue;
        updaters_[i].owner->update(static_cast<float>(dt));
    }
    // Due calls, earliest due first; a call never fires in the frame it was scheduled.
    std::vector<size_t> due;
    for (size_t i = 0; i < timers_.size(); ++i) {
        const Timer& t = timers_[i];
        if (!t.cancelled && t.frameScheduled < frame && now >= t.due - kTimeEpsilon) due.push_back(i);
    }
    // Dues 1.0, 0.5 and 1.0 with sequences 3, 4 and 5 run as 4, 3, 5.
    std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        if (timers_[a].due != timers_[b].due) return timers_[a].due < timers_[b].due;
        return timers_[a].sequence < timers_[b].sequence;
    });
    std::vector<uint64_t> dueSequences;
    for (size_t i : due) dueSequences.push_back(timers_[i].sequence);
    for (uint64_t seq : dueSequences) {
        // Find it again: earlier calls may have scheduled more (the vector may move).
        auto it = std::find_if(timers_.begin(), timers_.end(), [seq](const Timer& t) { return t.sequence == seq; });
        if (it == timers_.end() || it->cancelled) continue;
        it->cancelled = true;  // it is no longer waiting, so it may be scheduled again
        // Moved out first, because fn may schedule or clear timers, which would move or destroy
        // the function while it runs.
        auto fn = std::move(it->fn);
        fn();
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
                  timers_.end());
    updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(), [](const Updater& u) { return u.cancelled; }),
                    updaters_.end());
}

// nextSequence_ is not reset, so a clear() during update() cannot let a new timer match a sequence
// still waiting in that pass.
void Scheduler::clear() {
    timers_.clear();
    updaters_.clear();
}

}  // namespace fw
