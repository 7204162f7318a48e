#pragma once
// Scenario helpers: play from launch to a level the way a child does, by taps alone.
//
//   fw::GameRunner h;  h.launch(std::make_unique<GameApplication>());
//   fwtest::playToLevel(h, 7);   // title → map → video for level 7 → into CrystalBallView
#include <functional>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"

namespace fwtest {

// Launch (already done) → loading → title → Play → loading → level map; returns when the map
// stands still. Expects a fresh launch.
void playToMap(fw::GameRunner& h);
// From the standing level map: scrolls the map so the level's badge is on screen, unlocks
// a dark level by its rewarded video (the recording host's reward), taps the badge and waits
// through the loading scene until the level's first scene has entered.
void enterLevelFromMap(fw::GameRunner& h, int level);
// Both of the above.
void playToLevel(fw::GameRunner& h, int level);
// Where level n's badge is on the map (map coordinates, 1-based).
fw::Vec2 mapBadge(int level);
// The scenes such a play enters, launch to the loading scene after the map, then `after`.
std::vector<std::string> roadFromLaunch(const std::vector<std::string>& after);
// playToLevel, checking that the play came there as a child does: the level's code chosen
// and the scenes of the road from launch entered, `scene` last. Returns whether `scene` runs.
bool playIntoLevel(fw::GameRunner& h, int level, const std::string& scene);
// The whole trace, a JSON line an event, of a fresh launch played to `level` and then by
// `play`: the same seed and touches must give the same lines. Empty if the game does not
// launch.
std::vector<std::string> traceOfPlay(int level, const std::function<void(fw::GameRunner&)>& play);

}  // namespace fwtest
