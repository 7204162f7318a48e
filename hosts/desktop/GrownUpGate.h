#pragma once
// The card a grown-up passes before the game leaves for a web page: the store link opens a
// browser, which a small child should not reach alone. "Ask a grown-up", and a button to
// press and hold for 3 s: a tap or a stray hand lets go long before. Escape or the Back
// button goes back to the game. The phone app keeps a gate of its own; this is the desktop's.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "engine/base/Types.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"

namespace fw {

class DrawList;

class GrownUpGate {
public:
    static constexpr double kHoldSeconds = 3.0;
    using Opener = std::function<void(const std::string& url)>;

    // Shows the card for `url`; `open` is called once the button has been held long enough.
    // A link asked for while the card shows waits behind it: the first one stays.
    void ask(const std::string& url, Opener open);
    bool showing() const { return url_.has_value(); }
    // Touches in design units, while the card shows.
    void touch(TouchPhase phase, int id, Vec2 at);
    // Back to the game, the link not opened.
    void cancel();
    // A window's touch (design units): the card takes every touch that began while it
    // showed, to its end, even once it has closed. False: the touch is the game's.
    bool takeTouch(TouchPhase phase, int id, Vec2 at);
    // The back key closes the card; false when none shows.
    bool takeBackKey();
    void tick(double dt);
    // How much of the hold is done, 0 to 1.
    double progress() const;

    // The card over a dimmed game.
    void appendTo(DrawList& list, Size win) const;
    // Where the two buttons are, in design units.
    static Rect holdButton();
    static Rect backButton();

    // A line of the card: its English words (translated when drawn), size, centre and the
    // width it may take.
    struct Line {
        const char* english;
        float size;
        Vec2 centre;
        float room;
    };
    static std::span<const Line> lines();
    // The size a line is drawn at in the current language: its own, or smaller to fit.
    static float fittingSize(const Line& line);

private:
    const Texture* text(const Line& line) const;
    void letGo();

    std::optional<std::string> url_;
    Opener open_;
    std::optional<int> holding_;  // the touch on the hold button
    std::optional<int> onBack_;   // the touch that began on Back
    double held_ = 0;
    std::set<int> ownTouches_;  // the window's touches that began while the card showed
    mutable std::map<std::string, TexturePtr> texts_;
};

}  // namespace fw
