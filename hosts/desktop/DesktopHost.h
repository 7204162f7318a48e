#pragma once
// The offline stand-in for the phone app in a desktop player. A rewarded video is a short
// break (a card saying so, a countdown and a progress bar), after which the reward flag is
// set; an interstitial is a shorter break; a saved photo is copied into the user's
// pictures folder, and a short card says where.
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/host/Host.h"
#include "engine/render/TextureCache.h"
#include "hosts/desktop/GrownUpGate.h"

namespace fw {

class DrawList;

class DesktopHost : public Host {
public:
    static constexpr double kVideoSeconds = 3.0;
    static constexpr double kInterstitialSeconds = 1.5;
    // How long the card saying where a photo went stays.
    static constexpr double kSavedCardSeconds = 2.0;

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
    // Typed on a real keyboard: nothing covers the window.
    bool keyboardCoversScreenBottom() const override { return false; }

    // The window draws this over the frame (never into a photo) and ignores touches while
    // a break shows: a dimmed game, the break's card, the seconds left and, last, the bar
    // of the time gone. After a photo, a card at the foot of the window says where it went
    // ("Saved to Pictures/Frostwick"); it takes no touches.
    void appendOverlay(DrawList& list) const;
    // The words of the card about the last photo; empty when none shows.
    const std::string& savedCardText() const { return savedText_; }
    // The card's words for `folder` in the current language, and the size they fit at.
    static std::string savedCardWords(const std::string& folder);
    static float savedCardFontSize(const std::string& words);
    // Whole seconds left of the break, as its countdown shows them; 0 when none shows.
    int secondsLeft() const;
    bool overlayActive() const { return overlay_ != Overlay::None; }
    bool videoActive() const { return overlay_ == Overlay::Video; }
    // The card in front of every web page the game opens; drawn by appendOverlay.
    GrownUpGate& gate() { return gate_; }
    const GrownUpGate& gate() const { return gate_; }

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
    void savePhoto();
    void showSavedCard(const std::string& copiedPath);
    void appendSavedCard(DrawList& list) const;
    void appendBreak(DrawList& list, Size win) const;
    // A picture of the break, kept while the host lives; null when it is missing (the cache
    // has reported it), so that a break never shows a placeholder.
    const Texture* art(const std::string& name) const;
    // Asks for every picture of the breaks ahead of the first one.
    void prepareArt() const;

    Clock clock_;
    Overlay overlay_ = Overlay::None;
    double elapsed_ = 0;
    double duration_ = 0;
    double savedLeft_ = 0;  // seconds the saved card still shows
    std::string savedText_;
    TexturePtr savedWords_;  // the card's words, drawn when it appears
    mutable std::map<std::string, TexturePtr> art_;
    GrownUpGate gate_;
};

}  // namespace fw
