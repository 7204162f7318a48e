/*
 * Notes down each host call without running anything and answers true, while a reported reward
 * goes straight into the Director's settings and is flushed.
 */
#include "hosts/recording/RecordingHost.h"

#include "engine/core/Director.h"

namespace fw {

bool RecordingHost::callStaticVoid(const std::string& className, const std::string& method,
                                   const std::string& signature, std::optional<bool> arg) {
    calls_.push_back({className, method, signature, arg});
    return true;
}

void RecordingHost::reportRewardWatched() {
    Settings& s = Director::getInstance()->settings();
    s.setBoolForKey("AllowApplovin", true);
    s.flush();
}

}  // namespace fw
