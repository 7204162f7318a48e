/*
 * Picks the host of a run and passes on the desktop host's ad overlay; with the recording host
 * nothing is drawn and no touch is blocked.
 */
#include "app/HostChoice.h"

#include <cstdio>

#include "hosts/recording/RecordingHost.h"

#if __has_include("hosts/desktop/DesktopHost.h")
#include "hosts/desktop/DesktopHost.h"
#define FROSTWICK_HAVE_DESKTOP_HOST 1
#endif

namespace fw {

HostChoice chooseHost(const std::string& name, const std::string& fallback) {
    HostChoice choice;
    const std::string wanted = name.empty() ? fallback : name;
    if (wanted == "sim") {
#ifdef FROSTWICK_HAVE_DESKTOP_HOST
        auto desktop = std::make_unique<DesktopHost>();
        // Taken before the move: ownership goes to host and later to the harness, and this plain
        // pointer is good only while that owner lives.
        choice.desktop = desktop.get();
        choice.host = std::move(desktop);
        return choice;
#else
        std::fprintf(stderr, "frostwick: this build has no desktop host; using the recording host\n");
#endif
    }
    // Also reached for "sim" when the build has no desktop host.
    choice.host = std::make_unique<RecordingHost>();
    return choice;
}

void HostChoice::appendOverlay(DrawList& list) const {
#ifdef FROSTWICK_HAVE_DESKTOP_HOST
    if (desktop) desktop->appendOverlay(list);
#else
    (void)list;
#endif
}

bool HostChoice::blocksTouches() const {
#ifdef FROSTWICK_HAVE_DESKTOP_HOST
    return desktop && desktop->overlayActive();
#else
    return false;
#endif
}

}  // namespace fw
