/*
 * Collects actions in call order and hands them over as one Sequence; each adding call returns the
 * same Path, so calls chain until done() takes the steps.
 */
#include "game/kit/Path.h"

#include <memory>

#include "game/kit/Place.h"

namespace kit {

Path& Path::then(fw::ActionPtr action) {
    steps_.push_back(std::move(action));
    return *this;
}

Path& Path::then(std::vector<fw::ActionPtr> actions) {
    for (fw::ActionPtr& a : actions) steps_.push_back(std::move(a));
    return *this;
}

Path& Path::through(std::span<const fw::Vec2> points, double seconds) {
    for (fw::Vec2 p : points) moveTo(p, seconds);
    return *this;
}

Path& Path::moveTo(fw::Vec2 design, double seconds) { return then(fw::act::moveTo(seconds, toLayer(design))); }

// The exchange leaves steps_ empty, so the same Path can be filled again without repeating the old
// actions.
fw::ActionPtr Path::done() { return std::make_unique<fw::Sequence>(std::exchange(steps_, {})); }

fw::ActionPtr path(std::vector<fw::ActionPtr> before, std::span<const fw::Vec2> points, double seconds,
                   std::vector<fw::ActionPtr> after) {
    return Path().then(std::move(before)).through(points, seconds).then(std::move(after)).done();
}

}  // namespace kit
