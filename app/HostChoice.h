#pragma once
// The host stand-in of a run (--host): the desktop player's offline host ("sim") or the
// recording host ("record"), and what the chosen host draws over the frame.
#include <memory>
#include <string>

#include "engine/host/Host.h"

namespace fw {

class DrawList;
class DesktopHost;

struct HostChoice {
    std::unique_ptr<Host> host;
    DesktopHost* desktop = nullptr;  // set when the sim host was chosen

    // The sim host's ad overlay, when one shows.
    void appendOverlay(DrawList& list) const;
    // While an ad covers the game, the player cannot reach it.
    bool blocksTouches() const;
};

// `name` is "sim", "record" or empty (then `fallback`). A build without the desktop host
// says so once on standard error and records instead.
HostChoice chooseHost(const std::string& name, const std::string& fallback);

}  // namespace fw
