/*
 * Builds the thumbnail and hangs the lock icon on it as a child, visible or not as asked.
 */
#include "game/kit/picker/LockedThumbnail.h"

#include "game/kit/Place.h"

namespace kit {

namespace {
constexpr fw::Vec2 kLockOffset{5, -5};  // from the thumbnail's centre, in its own coordinates
}  // namespace

LockedThumbnail addLockedThumbnail(fw::Node* parent, const std::string& file, fw::Vec2 design, bool locked) {
    fw::Sprite* thumb = addPicture(parent, file, design);
    fw::Sprite* lock = fw::Sprite::create(kLockIconFile);
    fw::Size size = thumb->getContentSize();
    // Half the content size is the centre: a 100 by 80 thumbnail puts the lock at (55, 35).
    lock->setPosition(fw::Vec2{size.width / 2, size.height / 2} + kLockOffset);
    lock->setVisible(locked);
    thumb->addChild(lock);
    return {thumb, lock};
}

}  // namespace kit
