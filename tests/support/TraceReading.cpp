/*
 * Answers questions about a finished or running play by scanning the runner's recorded events
 * afresh on each call. Positions come in two kinds, an index into the whole trace or a frame
 * number, and the two must not be mixed.
 */
#include "tests/support/TraceReading.h"

#include <algorithm>

#include "hosts/recording/RecordingHost.h"

namespace fwtest {

std::vector<std::string> effectFiles(const fw::GameRunner& h) { return effectsFrom(h, 0); }

// `firstEvent` counts events of all kinds, so a result of enteredAt fits here; if that scene never
// entered, the list is empty.
std::vector<std::string> effectsFrom(const fw::GameRunner& h, size_t firstEvent) {
    std::vector<std::string> files;
    const auto& ev = h.events();
    for (size_t i = firstEvent; i < ev.size(); ++i)
        if (ev[i].ev == "effect") files.push_back(ev[i].get("file"));
    return files;
}

std::vector<std::string> effectsFromFrame(const fw::GameRunner& h, uint64_t firstFrame) {
    std::vector<std::string> files;
    for (const auto& e : h.eventsOf("effect"))
        if (e.f >= firstFrame) files.push_back(e.get("file"));
    return files;
}

size_t effectCount(const fw::GameRunner& h, const std::string& file) {
    return h.eventsWith("effect", "file", file).size();
}

std::vector<uint64_t> effectFrames(const fw::GameRunner& h, const std::string& file) {
    std::vector<uint64_t> frames;
    for (const auto& e : h.eventsWith("effect", "file", file)) frames.push_back(e.f);
    return frames;
}

std::vector<std::string> sceneNames(const fw::GameRunner& h) {
    std::vector<std::string> names;
    for (const auto& e : h.eventsOf("scene")) names.push_back(e.get("name"));
    return names;
}

size_t enteredAt(const fw::GameRunner& h, const std::string& name) {
    const auto& ev = h.events();
    for (size_t i = 0; i < ev.size(); ++i)
        if (ev[i].ev == "scene" && ev[i].get("name") == name) return i;
    return ev.size();
}

uint64_t frameOfScene(const fw::GameRunner& h, const std::string& name) {
    auto ev = h.eventsWith("scene", "name", name);
    return ev.empty() ? 0 : ev.front().f;
}

// Greedy scan: each match is used up before the next search. With `all` = a, b, a, the wanted b, a
// passes, while a, a, a fails at the third. An empty `wanted` passes.
bool inOrder(const std::vector<std::string>& all, const std::vector<std::string>& wanted) {
    auto it = all.begin();
    for (const auto& w : wanted) {
        it = std::find(it, all.end(), w);
        if (it == all.end()) return false;
        ++it;
    }
    return true;
}

size_t videoRequests(fw::GameRunner& h) {
    size_t n = 0;
    // The cast is unchecked, so the runner's host must be a RecordingHost. Each comparison adds 0
    // or 1.
    for (const auto& call : static_cast<fw::RecordingHost&>(h.host()).calls()) n += call.method == "ApplovinInterstitial";
    return n;
}

}  // namespace fwtest
