#pragma once
// The host stand-in of the browser page: the desktop player's break cards for rewarded
// videos and interstitials, and the saved photo offered to the player by the page (a
// download, or the share sheet where the browser has one) instead of a copy into a folder.
#include <optional>
#include <string>

#include "hosts/desktop/DesktopHost.h"

namespace fw {

class WebHost : public DesktopHost {
public:
    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        std::optional<bool> arg) override;
};

}  // namespace fw
