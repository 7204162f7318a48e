/*
 * Builds the host a run asks for and passes overlay drawing, touches, the back key and links on to
 * it. Everything after the choice goes through the raw desktop pointer, which stays null for a
 * recording host, so those calls then do nothing or answer false.
 */
#include "app/HostChoice.h"

#include "hosts/desktop/BrowserLink.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/recording/RecordingHost.h"

namespace fw {

HostChoice chooseHost(const std::string& name, const std::string& fallback) {
    HostChoice choice;
    const std::string wanted = name.empty() ? fallback : name;
    if (wanted == "sim") {
        auto desktop = std::make_unique<DesktopHost>();
        // Taken before the move empties the local pointer. It owns nothing and is valid only while
        // the owner of host keeps the object alive.
        choice.desktop = desktop.get();
        choice.host = std::move(desktop);
        return choice;
    }
    choice.host = std::make_unique<RecordingHost>();
    return choice;
}

void HostChoice::appendOverlay(DrawList& list) const {
    if (desktop) desktop->appendOverlay(list);
}

bool HostChoice::blocksTouches() const { return desktop && desktop->overlayActive(); }

bool HostChoice::takeTouch(TouchPhase phase, int id, Vec2 at) {
    return desktop && desktop->gate().takeTouch(phase, id, at);
}

bool HostChoice::takeBackKey() { return desktop && desktop->gate().takeBackKey(); }

void HostChoice::openLink(const std::string& url) {
    if (desktop) desktop->gate().ask(url, [](const std::string& link) { openInBrowser(link); });
}

}  // namespace fw
