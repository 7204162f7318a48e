#pragma once
// Touch and key dispatch. Input is queued by the backend and delivered at the start of the
// next frame to every listener of the running scene, front-most node first; nothing
// swallows an event. One global switch turns all dispatch off and on; it outlives scenes.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/RunHandle.h"
#include "engine/base/Types.h"

namespace fw {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;          // world (design) coordinates
    Vec2 previousLocation;  // location at the event before
    Vec2 startLocation;     // where the touch began
    Vec2 getLocation() const { return location; }
    Vec2 getDelta() const { return location - previousLocation; }
};

using Touches = std::vector<const Touch*>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchListener {
    std::function<void(const Touches&)> onBegan, onMoved, onEnded, onCancelled;
};

struct KeyListener {
    std::function<void(int keyCode)> onReleased;
};

inline constexpr int kKeyBack = 6;

class EventDispatcher {
public:
    // Listeners belong to a node and go away with its cleanup.
    void addTouchListener(Node* node, TouchListener listener);
    void addKeyListener(Node* node, KeyListener listener);
    void removeListeners(Node* node);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Backend side: queue input for the next frame.
    void queueTouch(TouchPhase phase, int id, Vec2 location);
    void queueKey(int keyCode);
    bool hasQueuedInput() const { return !queue_.empty(); }

    // Delivers queued input to the listeners under `scene`; when `accept` is false (for
    // instance during a fade) the queue is dropped instead.
    void deliver(Node* scene, bool accept);
    // Ends every touch in progress as cancelled (the app goes to the background: the
    // lift that follows is never seen). Listeners under `scene` hear it while dispatch is
    // on; queued touch input is dropped with the touches.
    void cancelAllTouches(Node* scene);
    size_t touchesInProgress() const { return touches_.size(); }
    // Whether touch `id` has begun and not yet ended (heard or not: ends are tracked while
    // dispatch is off or a fade lasts).
    bool isTouchInProgress(int id) const;
    void clear();

private:
    struct Queued {
        bool isKey;
        TouchPhase phase;
        int id;
        Vec2 location;
        int keyCode;
    };
    struct Entry {
        Node* node;
        std::shared_ptr<TouchListener> touch;
        std::shared_ptr<KeyListener> key;
        bool removed = false;
    };
    void dispatchTouch(Node* scene, const Queued& q);
    void dispatchKey(Node* scene, int keyCode);
    std::vector<Entry*> listenersFrontFirst(Node* scene, bool keys);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Queued> queue_;
    std::vector<Touch> touches_;
    bool enabled_ = true;
};

// The running game's input, for nodes that listen for themselves (see RunHandle).
inline EventDispatcher* runEventDispatcher() { return RunHandle<EventDispatcher>::get(); }
inline void setRunEventDispatcher(EventDispatcher* dispatcher) { RunHandle<EventDispatcher>::set(dispatcher); }

}  // namespace fw
