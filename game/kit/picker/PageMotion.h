#pragma once
// How a picker's thumbnails and buttons change pages: the old page shrinks away with a
// back-ease while the new one waits that long and then grows in.
//
//   std::vector<fw::Node*> oldPage, newPage;   // the thumbnails of the two pages
//   for (fw::Node* thumb : oldPage) kit::leavePage(thumb);
//   for (fw::Node* thumb : newPage) kit::enterPage(thumb);
#include "engine/nodes/Node.h"

namespace kit {

inline constexpr float kPageScaleSeconds = 0.3f;

// Stops whatever the node still runs (the page change before, its press bounce), which
// would end after this one and leave it at the wrong scale, and shrinks it to nothing.
void leavePage(fw::Node* node);
// Grows the node back to full size once a shrink started at the same moment has ended.
void enterPage(fw::Node* node);

}  // namespace kit
