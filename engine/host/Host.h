#pragma once
// The host app's side, reached only by calling a static method by class, name and signature.
#include <optional>
#include <string>

namespace fw {

class Host {
public:
    virtual ~Host() = default;
    // Looks the static method up and calls it if found; returns whether it was found.
    // A failed lookup must do nothing else (no exception, no message).
    virtual bool callStaticVoid(const std::string& className, const std::string& method,
                                const std::string& signature, std::optional<bool> arg) = 0;
    // Called once a frame on the main thread, for hosts that show overlays or time things.
    virtual void tick(double /*dt*/) {}
    // A rewarded video reported watched (the script's `reward`); hosts that cannot do
    // that ignore it.
    virtual void reportRewardWatched() {}
    // Whether an on-screen keyboard covers the bottom of the screen while text is typed, as
    // a phone's does; screens then lift the field being typed in above it. A desktop, typed
    // on a real keyboard, says no.
    virtual bool keyboardCoversScreenBottom() const { return true; }
};

// The engine's front for host calls: traces each call, then forwards it.
class HostBridge {
public:
    void setHost(Host* host) { host_ = host; }
    Host* host() const { return host_; }
    // Without a host the game behaves as on the phone it was made for.
    bool keyboardCoversScreenBottom() const { return !host_ || host_->keyboardCoversScreenBottom(); }
    void callStaticVoid(const std::string& className, const std::string& method,
                        const std::string& signature, std::optional<bool> arg = std::nullopt);

private:
    Host* host_ = nullptr;
};

}  // namespace fw
