#pragma once
// Opens a web link in the desktop's browser.
#include <string>

namespace fw {

// Only https links are opened: the link goes to `xdg-open` as its one argument, started
// without a shell, so nothing in it can become a command or an option. False when it was
// refused or xdg-open could not be started.
bool openInBrowser(const std::string& url);
// The rule above, on its own (for tests).
bool isOpenableLink(const std::string& url);

}  // namespace fw
