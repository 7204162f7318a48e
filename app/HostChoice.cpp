#include "app/HostChoice.h"

#include <cstdio>

#include "hosts/recording/RecordingHost.h"

#if __has_include("hosts/desktop/DesktopHost.h")
#include "hosts/desktop/BrowserLink.h"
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
        choice.desktop = desktop.get();
        choice.host = std::move(desktop);
        return choice;
#else
        std::fprintf(stderr, "frostwick: this build has no desktop host; using the recording host\n");
#endif
    }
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

bool HostChoice::takeTouch(TouchPhase phase, int id, Vec2 at) {
#ifdef FROSTWICK_HAVE_DESKTOP_HOST
    if (!desktop) return false;
    GrownUpGate& gate = desktop->gate();
    if (phase == TouchPhase::Began && gate.showing()) gateTouches_.insert(id);
    if (!gateTouches_.count(id)) return false;
    gate.touch(phase, id, at);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) gateTouches_.erase(id);
    return true;
#else
    (void)phase, (void)id, (void)at;
    return false;
#endif
}

bool HostChoice::takeBackKey() {
#ifdef FROSTWICK_HAVE_DESKTOP_HOST
    if (!desktop || !desktop->gate().showing()) return false;
    desktop->gate().cancel();
    return true;
#else
    return false;
#endif
}

void HostChoice::openLink(const std::string& url) {
#ifdef FROSTWICK_HAVE_DESKTOP_HOST
    if (desktop) desktop->gate().ask(url, [](const std::string& link) { openInBrowser(link); });
#else
    (void)url;
#endif
}

}  // namespace fw
