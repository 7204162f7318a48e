/*
 * Collects touch and key events in a queue and hands them to listeners attached to nodes when
 * deliver() runs. For each event the scene tree is walked again, so listeners are called from the
 * front node to the back one, as the tree stands at that moment. Touches in progress are kept by
 * id between deliveries, which links moves and ends to their beginning. Handlers may add or remove
 * listeners while an event is being dispatched.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Trace.h"
#include "engine/nodes/Node.h"

namespace fw {

void EventDispatcher::addTouchListener(Node* node, TouchListener listener) {
    auto e = std::make_unique<Entry>();
    e->node = node;
    e->touch = std::make_shared<TouchListener>(std::move(listener));
    entries_.push_back(std::move(e));
}

void EventDispatcher::addKeyListener(Node* node, KeyListener listener) {
    auto e = std::make_unique<Entry>();
    e->node = node;
    e->key = std::make_shared<KeyListener>(std::move(listener));
    entries_.push_back(std::move(e));
}

void EventDispatcher::removeListeners(Node* node) {
    // Only marked: a dispatch under way may hold raw pointers to these entries. deliver() erases
    // them once its events are done.
    for (auto& e : entries_)
        if (e->node == node) e->removed = true;
}

void EventDispatcher::setEnabled(bool enabled) {
    enabled_ = enabled;
    traceRun("input", {{"enabled", enabled}});
}

void EventDispatcher::queueTouch(TouchPhase phase, int id, Vec2 location) {
    queue_.push_back({false, phase, id, location, 0});
}

void EventDispatcher::queueKey(int keyCode) { queue_.push_back({true, TouchPhase::Began, 0, {}, keyCode}); }

void EventDispatcher::deliver(Node* scene, bool accept) {
    std::vector<Queued> queued;
    // Taken out first, so events that handlers queue wait for the next deliver() and do not
    // disturb this loop.
    queued.swap(queue_);
    for (const auto& q : queued) {
        // Touches are tracked even when dropped, so a touch that began during a fade still
        // ends cleanly.
        if (!q.isKey && (!accept || !enabled_ || !scene)) {
            // Without this, an id whose end was dropped would stay in progress. A dropped
            // beginning is not recorded, so dispatchTouch() later ignores that touch's moves and
            // end.
            if (q.phase == TouchPhase::Ended || q.phase == TouchPhase::Cancelled)
                touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                              [&](const Touch& t) { return t.id == q.id; }),
                               touches_.end());
            continue;
        }
        // Only keys can still be refused here; they are dropped, not kept for later.
        if (!accept || !enabled_ || !scene) continue;
        if (q.isKey)
            dispatchKey(scene, q.keyCode);
        else
            dispatchTouch(scene, q);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->removed; }),
                   entries_.end());
}

namespace {
void collectInDrawOrder(Node* node, std::vector<Node*>& out) {
    out.push_back(node);
    for (Node* child : node->getChildren()) collectInDrawOrder(child, out);
}
}  // namespace

std::vector<EventDispatcher::Entry*> EventDispatcher::listenersFrontFirst(Node* scene, bool keys) {
    std::vector<Node*> order;
    collectInDrawOrder(scene, order);
    std::vector<Entry*> result;
    // Parents come before children and later siblings after earlier ones, so the reverse is front
    // first: a root with children A and B gives B, A, root. Listeners on the same node keep the
    // order they were added in.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (auto& e : entries_)
            if (e->node == *it && !e->removed && (keys ? e->key != nullptr : e->touch != nullptr)) result.push_back(e.get());
    return result;
}

void EventDispatcher::dispatchTouch(Node* scene, const Queued& q) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == q.id; });
    if (q.phase == TouchPhase::Began) {
        if (it == touches_.end()) {
            touches_.push_back({});
            it = touches_.end() - 1;
        }
        // A second beginning for an id already in progress restarts that touch at the new place.
        it->id = q.id;
        it->location = it->previousLocation = it->startLocation = q.location;
    } else {
        if (it == touches_.end()) return;  // never began: nothing to move or end
        it->previousLocation = it->location;
        it->location = q.location;
    }
    // Handlers get a pointer to this copy, which stays valid when the tracked touch is erased
    // below or a handler changes touches_. It lasts only for this dispatch, so handlers must not
    // keep it.
    Touch touch = *it;
    // Erased before the handlers run, so isTouchInProgress() already says false for this id inside
    // them.
    if (q.phase == TouchPhase::Ended || q.phase == TouchPhase::Cancelled) touches_.erase(it);
    Touches event{&touch};
    for (Entry* e : listenersFrontFirst(scene, false)) {
        // An earlier handler of this same event may have removed this listener after the list was
        // built.
        if (e->removed) continue;
        auto listener = e->touch;  // keeps the handler alive if it removes itself
        switch (q.phase) {
            case TouchPhase::Began:
                if (listener->onBegan) listener->onBegan(event);
                break;
            case TouchPhase::Moved:
                if (listener->onMoved) listener->onMoved(event);
                break;
            case TouchPhase::Ended:
                if (listener->onEnded) listener->onEnded(event);
                break;
            case TouchPhase::Cancelled:
                // A listener without a cancel handler gets the end handler instead, so it can
                // still let go of the touch.
                if (listener->onCancelled)
                    listener->onCancelled(event);
                else if (listener->onEnded)
                    listener->onEnded(event);
                break;
        }
    }
}

void EventDispatcher::dispatchKey(Node* scene, int keyCode) {
    for (Entry* e : listenersFrontFirst(scene, true)) {
        if (e->removed) continue;
        auto listener = e->key;
        if (listener->onReleased) listener->onReleased(keyCode);
    }
}

bool EventDispatcher::isTouchInProgress(int id) const {
    return std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == id; });
}

void EventDispatcher::cancelAllTouches(Node* scene) {
    // Queued touches are discarded, while queued keys stay for the next deliver().
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [](const Queued& q) { return !q.isKey; }), queue_.end());
    std::vector<Touch> inProgress;
    inProgress.swap(touches_);
    // With input disabled or no scene, the touches are forgotten without telling any listener.
    if (!enabled_ || !scene) return;
    for (const Touch& t : inProgress) {
        // Put back one at a time because dispatchTouch() looks the touch up by id and ignores
        // unknown ones; it then erases it again.
        touches_.push_back(t);
        dispatchTouch(scene, {false, TouchPhase::Cancelled, t.id, t.location, 0});
    }
}

void EventDispatcher::clear() {
    // Destroys the entries at once, unlike removeListeners(), so this must not be called from
    // inside a handler.
    entries_.clear();
    queue_.clear();
    touches_.clear();
}

}  // namespace fw
