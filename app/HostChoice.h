#pragma once
// The host stand-in of a run (--host): the desktop player's offline host ("sim") or the
// recording host ("record"), and what the chosen host draws over the frame.
#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/input/EventDispatcher.h"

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
    // A window's touch (design units) that the host's card in front of a web page takes: every
    // touch that began while it showed, to its end. False: the touch is the game's.
    bool takeTouch(TouchPhase phase, int id, Vec2 at);
    // The back key closes that card; false when none shows.
    bool takeBackKey();
    // A web page the game opens: the sim host's browser, behind its grown-up card; the
    // recording host only records it (the trace has it either way).
    void openLink(const std::string& url);
};

// `name` is "sim", "record" or empty (then `fallback`).
HostChoice chooseHost(const std::string& name, const std::string& fallback);

}  // namespace fw
