#pragma once
// A thumbnail with the video lock over it: the lock icon is a child of the thumbnail, so it
// pages in and out with it, and shows while the item is locked.
//
//   kit::LockedThumbnail slot = kit::addLockedThumbnail(this, "thumbtext_2.png", {70, 457}, true);
//   slot.lock->setVisible(false);  // a finished video unlocked it
#include <string>

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace kit {

inline constexpr const char* kLockIconFile = "toolVideo.png";

struct LockedThumbnail {
    fw::Sprite* thumb = nullptr;
    fw::Sprite* lock = nullptr;
};

// The thumbnail of `file` at the design point, added to `parent`, its lock shown when `locked`.
LockedThumbnail addLockedThumbnail(fw::Node* parent, const std::string& file, fw::Vec2 design, bool locked);

}  // namespace kit
