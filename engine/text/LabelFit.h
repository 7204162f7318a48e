#pragma once
// Keeping a label within the room its screen has for it: a text in a longer language is
// shown smaller rather than running over the picture around it.
namespace fw {

// `scale` when a text `textWidth` wide fits `room` at it, else the smaller scale at which it
// does.
float scaleToFitWidth(float textWidth, float room, float scale = 1.f);

}  // namespace fw
