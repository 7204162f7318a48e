/*
 * Turns the running scene into a parsed JSON tree and searches it by texture name. The search
 * returns pointers into the caller's dump, so that dump must outlive them and stay unchanged.
 */
#include "tests/support/SceneDump.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/debug/NodeDump.h"

namespace fwtest {

namespace {

void collect(const fwtest::Json& node, const std::string& texture, std::vector<const fwtest::Json*>& found) {
    if (node.has("texture") && node["texture"].text == texture) found.push_back(&node);
    if (!node.has("children")) return;
    for (const fwtest::Json& child : node["children"].items) collect(child, texture, found);
}

// Exactly one node may show the texture: none or a duplicate fails. Positions compare exactly,
// with y fixed at 720, so a button still sliding towards x = 240 does not count yet.
bool standsAt(const fwtest::Json& dump, const std::string& texture, double x, bool pulsing) {
    std::vector<const fwtest::Json*> found = nodesWithTexture(dump, texture);
    if (found.size() != 1) return false;
    const fwtest::Json& button = *found.front();
    // With `pulsing` set, one running action of whatever kind is enough.
    return button["x"].number == x && button["y"].number == 720 && (!pulsing || button["actions"].number > 0);
}

}  // namespace

fwtest::Json dumpRunningScene(fw::GameRunner& h) {
    auto parsed = fwtest::parseJson(fw::dumpNodeTree(h.director().getRunningScene()));
    return parsed ? *parsed : fwtest::Json{};
}

std::vector<const fwtest::Json*> nodesWithTexture(const fwtest::Json& dump, const std::string& texture) {
    std::vector<const fwtest::Json*> found;
    collect(dump, texture, found);
    return found;
}

bool celebrationShown(const fwtest::Json& dump) {
    return standsAt(dump, "Setting_2.png", 150, false) && standsAt(dump, "Setting_3.png", 240, true) &&
           standsAt(dump, "Setting_4.png", 330, false);
}

}  // namespace fwtest
