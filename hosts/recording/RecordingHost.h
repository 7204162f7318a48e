#pragma once
// The headless and test host: it answers every call (the trace records them) and sets the
// reward flag when the script says a rewarded video was watched.
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

namespace fw {

class RecordingHost : public Host {
public:
    struct Call {
        std::string className, method, signature;
        std::optional<bool> arg;
    };
    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        std::optional<bool> arg) override;
    // Sets "AllowApplovin" in the persistent settings and flushes them, as the phone app
    // does after a finished video.
    void reportRewardWatched() override;
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
};

}  // namespace fw
