#pragma once
// Reading what a play left in the trace and the recording host: sounds, scenes, the order
// they came in, and the calls the host took.
#include <cstdint>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"

namespace fwtest {

// Files of every `effect` event, in order.
std::vector<std::string> effectFiles(const fw::GameRunner& h);
// Files of the `effect` events from trace event `firstEvent` on.
std::vector<std::string> effectsFrom(const fw::GameRunner& h, size_t firstEvent);
// Files of the `effect` events in frame `firstFrame` and later.
std::vector<std::string> effectsFromFrame(const fw::GameRunner& h, uint64_t firstFrame);
size_t effectCount(const fw::GameRunner& h, const std::string& file);
std::vector<uint64_t> effectFrames(const fw::GameRunner& h, const std::string& file);
// Names of every `scene` event, in order.
std::vector<std::string> sceneNames(const fw::GameRunner& h);
// Index of the trace event at which scene `name` first entered (the trace's size: never).
size_t enteredAt(const fw::GameRunner& h, const std::string& name);
// Frame in which scene `name` first entered (0: never).
uint64_t frameOfScene(const fw::GameRunner& h, const std::string& name);
// Whether `wanted` appear in `all` in this order (not necessarily next to each other).
bool inOrder(const std::vector<std::string>& all, const std::vector<std::string>& wanted);
// How many times the game asked the runner's recording host for a rewarded video.
size_t videoRequests(fw::GameRunner& h);

}  // namespace fwtest
