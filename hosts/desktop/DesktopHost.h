#pragma once
// The offline stand-in for the phone app in a desktop player. A rewarded video is a short
// break (a card saying so, a countdown and a progress bar), after which the reward flag is
// set; an interstitial is a shorter break; a saved photo is copied into the user's
// pictures folder.
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/TextureCache.h"
#include "engine/host/Host.h"

namespace fw {

class DrawList;

class DesktopHost : public Host {
public:
    static constexpr double kVideoSeconds = 3.0;
    static constexpr double kInterstitialSeconds = 1.5;

    // Local time now; tests pass a fixed clock.
    using Clock = std::function<std::tm()>;
    // Also removes the temporary files a killed copy left in the pictures folder.
    DesktopHost();
    explicit DesktopHost(Clock clock);

    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        std::optional<bool> arg) override;
    // Runs the overlay clock; a finished video sets "AllowApplovin" and flushes.
    void tick(double dt) override;
    // The script's `reward`: the video counts as watched now.
    void reportRewardWatched() override;

    // The window draws this over the frame and ignores touches while it shows: a dimmed
    // game, the break's card, the seconds left and, last, the bar of the time gone.
    void appendOverlay(DrawList& list) const;
    // Whole seconds left of the break, as its countdown shows them; 0 when none shows.
    int secondsLeft() const;
    bool overlayActive() const { return overlay_ != Overlay::None; }
    bool videoActive() const { return overlay_ == Overlay::Video; }

    // $XDG_PICTURES_DIR when set to an absolute path, else XDG_PICTURES_DIR of the
    // desktop's user-dirs.dirs (in $XDG_CONFIG_HOME or ~/.config), else ~/Pictures; empty
    // when none can be found.
    static std::string picturesFolder();
    // Copies `photo` into <pictures>/Frostwick/ as Frostwick-YYYYMMDD-HHMMSS.png, with -2, -3 …
    // when that name is taken; never overwrites. The new file's path, or empty on failure
    // (said in one warning, with the reason: "No space left on device"). A failed copy stops
    // at once and leaves no partial file.
    static std::string copyPhoto(const std::string& photo, const std::string& pictures, const std::tm& when);

private:
    enum class Overlay { None, Video, Interstitial };
    void startOverlay(Overlay kind, double seconds);
    void finishVideo();
    void savePhoto() const;
    // A picture of the break, kept while the host lives; null when it is missing (the cache
    // has reported it), so that a break never shows a placeholder.
    const Texture* art(const std::string& name) const;
    // Asks for every picture of the breaks ahead of the first one.
    void prepareArt() const;

    Clock clock_;
    Overlay overlay_ = Overlay::None;
    double elapsed_ = 0;
    double duration_ = 0;
    mutable std::map<std::string, TexturePtr> art_;
};

}  // namespace fw
