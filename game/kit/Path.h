#pragma once
// A node's way through design points, with whatever it does between them, as one action
// sequence built in reading order.
//
//   #include "game/kit/Place.h"
//   const fw::Vec2 waypoints[] = {{300, 200}, {420, 260}};
//   fw::Node* skater = kit::addPicture(this, "LS_Skater.png", {250, 180});
//   skater->runAction(kit::Path()
//                         .then(fw::act::scaleTo(0, 1.f))
//                         .through(waypoints, 0.5)        // half a second to each point
//                         .moveTo({600, 300}, 1.0)
//                         .then(fw::act::callFunc([] {}))
//                         .done());
#include <span>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Types.h"

namespace kit {

class Path {
public:
    Path& then(fw::ActionPtr action);
    Path& then(std::vector<fw::ActionPtr> actions);
    // A move to each design point in turn, `seconds` each.
    Path& through(std::span<const fw::Vec2> points, double seconds);
    Path& moveTo(fw::Vec2 design, double seconds);
    // The steps as one sequence; the path is empty afterwards.
    fw::ActionPtr done();

private:
    std::vector<fw::ActionPtr> steps_;
};

// One sequence: `before`, then a move through each design point of `points` in `seconds`
// each, then `after`.
fw::ActionPtr path(std::vector<fw::ActionPtr> before, std::span<const fw::Vec2> points, double seconds,
                   std::vector<fw::ActionPtr> after = {});

}  // namespace kit
