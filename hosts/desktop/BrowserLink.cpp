/*
 * Opens https links on the desktop by starting xdg-open as a child process. A true result means
 * that the process started, not that a page appeared.
 */
#include "hosts/desktop/BrowserLink.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <thread>

extern char** environ;

namespace fw {

bool isOpenableLink(const std::string& url) {
    static const std::string kScheme = "https://";
    // The bare scheme of 8 characters is refused too; something must follow it.
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) return false;
    // Unsigned, so bytes from 0x80 up pass instead of comparing as negative and being refused as
    // control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool openInBrowser(const std::string& url) {
    if (!isOpenableLink(url)) {
        std::fprintf(stderr, "frostwick: not opening %s: only https links are opened\n", url.c_str());
        return false;
    }
    std::string program = "xdg-open";
    // The link is a single argument and no shell parses it.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "frostwick: cannot start xdg-open for %s\n", url.c_str());
        return false;
    }
    // Reap it in the background so the browser start never holds up a frame.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace fw
