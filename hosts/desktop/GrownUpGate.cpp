/*
 * Holds back a link until a button has been held down long enough, then passes it to the stored
 * opener. ask stores the link, and its presence in url_ is the switch the input, clock and drawing
 * methods test first. takeTouch decides whose a touch is and hands the card's own to touch, which
 * records the finger on each button. tick adds up the held time and fires the opener, while
 * appendTo draws from the same state.
 */
#include "hosts/desktop/GrownUpGate.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/storage/LanguageTexts.h"
#include "engine/text/Font.h"
#include "engine/text/LabelFit.h"

namespace fw {

namespace {

// Compares held time against the hold's length without float drift from summed frame steps.
constexpr double kTimeTolerance = 1e-6;
constexpr const char* kFont = "crackregular.ttf";
// Rectangles are x, y, width, height: the hold button spans x 362 to 662 and shares its middle,
// 512, with the card and Back.
constexpr Rect kCard{212, 170, 600, 420};
constexpr Rect kHold{362, 290, 300, 80};
constexpr Rect kBack{437, 200, 150, 56};
constexpr Color4B kDim{10, 14, 30, 215};
constexpr Color4B kCardColour{250, 246, 236, 255};
constexpr Color4B kInk{60, 40, 40, 255};
constexpr Color4B kHoldColour{190, 50, 50, 255};
constexpr Color4B kHeldColour{60, 150, 70, 255};
constexpr Color4B kBackColour{120, 130, 150, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

DrawQuad solid(const Rect& r, Color4B color) {
    DrawQuad q;
    q.corners[0] = {r.minX(), r.minY()};
    q.corners[1] = {r.maxX(), r.minY()};
    q.corners[2] = {r.minX(), r.maxY()};
    q.corners[3] = {r.maxX(), r.maxY()};
    q.color = color;
    return q;
}

// A line of text centred on `c`; nothing when the font cannot draw.
void centred(DrawList& list, const Texture* line, Vec2 c, Color4B color) {
    if (!line) return;
    const float w = float(line->width), h = float(line->height);
    DrawQuad q = solid({c.x - w / 2, c.y - h / 2, w, h}, color);
    q.texture = line;
    list.add(q);
}

// The card's words, in the player's language; a longer translation is drawn smaller to stay
// within its room.
const GrownUpGate::Line kLines[] = {
    {"Ask a grown-up", 54, {kCard.midX(), 530}, kCard.size.width - 40},
    {"This button opens a web page.", 26, {kCard.midX(), 466}, kCard.size.width - 40},
    {"Grown-ups: press and hold for 3 seconds.", 26, {kCard.midX(), 430}, kCard.size.width - 40},
    {"Hold", 36, {kHold.midX(), kHold.midY()}, kHold.size.width - 24},
    {"Back", 28, {kBack.midX(), kBack.midY()}, kBack.size.width - 16},
};

}  // namespace

std::span<const GrownUpGate::Line> GrownUpGate::lines() { return kLines; }

Rect GrownUpGate::holdButton() { return kHold; }
Rect GrownUpGate::backButton() { return kBack; }

// While a link is pending the call changes nothing, so neither the link nor its opener can be
// swapped in the middle of a hold.
void GrownUpGate::ask(const std::string& url, Opener open) {
    if (showing()) return;
    url_ = url;
    open_ = std::move(open);
    letGo();
    onBack_.reset();
}

void GrownUpGate::letGo() {
    holding_.reset();
    held_ = 0;
}

// ownTouches_ is kept: fingers still down belong to the card until they lift.
void GrownUpGate::cancel() {
    url_.reset();
    open_ = nullptr;
    letGo();
    onBack_.reset();
}

void GrownUpGate::touch(TouchPhase phase, int id, Vec2 at) {
    if (!showing()) return;
    const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (phase == TouchPhase::Began) {
        if (!holding_ && kHold.containsPoint(at)) {
            holding_ = id;
            held_ = 0;
        }
        if (kBack.containsPoint(at)) onBack_ = id;
        return;
    }
    // Sliding off the button loses the whole hold, and sliding back does not resume it, since only
    // a new touch sets holding_. Back is judged by where its touch ends, so that finger may wander
    // and return.
    if (holding_ == id && (ends || !kHold.containsPoint(at))) letGo();
    if (onBack_ == id && ends) {
        onBack_.reset();
        if (phase == TouchPhase::Ended && kBack.containsPoint(at)) cancel();
    }
}

// Ownership outlasts the card. When a hold completes with the finger still down, its later moves
// and its end are still taken here, so the game never gets the end of a touch it did not see
// begin.
bool GrownUpGate::takeTouch(TouchPhase phase, int id, Vec2 at) {
    if (phase == TouchPhase::Began && showing()) ownTouches_.insert(id);
    if (!ownTouches_.count(id)) return false;
    touch(phase, id, at);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) ownTouches_.erase(id);
    return true;
}

bool GrownUpGate::takeBackKey() {
    if (!showing()) return false;
    cancel();
    return true;
}

void GrownUpGate::tick(double dt) {
    if (!showing() || !holding_) return;
    held_ += dt;
    if (held_ < kHoldSeconds - kTimeTolerance) return;
    // Link and opener are taken out before cancel clears them. The opener runs last, with the card
    // already closed, so it may call ask again.
    std::string url = *url_;
    Opener open = std::move(open_);
    cancel();
    if (open) open(url);
}

double GrownUpGate::progress() const { return std::clamp(held_ / kHoldSeconds, 0.0, 1.0); }

// Measured at full size, then scaled and rounded down: a factor of 0.8 turns 54 into 43.2, drawn
// at 43.
float GrownUpGate::fittingSize(const Line& line) {
    const float width = Font::get(kFont, line.size).width(translatedText(line.english));
    return std::floor(line.size * scaleToFitWidth(width, line.room));
}

const Texture* GrownUpGate::text(const Line& line) const {
    // Kept under the English words, so a line is rendered once. A failed rendering leaves the
    // entry null and is tried again at the next draw.
    TexturePtr& made = texts_[line.english];
    if (!made) {
        std::shared_ptr<Image> image = Font::get(kFont, fittingSize(line)).renderLine(translatedText(line.english));
        if (!image) return nullptr;
        made = std::make_shared<Texture>();
        made->name = "gate text";
        made->width = image->width;
        made->height = image->height;
        made->image = std::move(image);
        made->decodeTried = true;
    }
    return made.get();
}

void GrownUpGate::appendTo(DrawList& list, Size win) const {
    if (!showing()) return;
    list.add(solid({0, 0, win.width, win.height}, kDim));
    list.add(solid(kCard, kCardColour));
    // Drawing goes by position in kLines: the first three are the card's text, 3 is the hold label
    // and 4 is Back.
    for (const Line& line : std::span(kLines).first(3)) centred(list, text(line), line.centre, kInk);
    // The button fills from the left as it is held.
    list.add(solid(kHold, kHoldColour));
    if (holding_) {
        Rect done = kHold;
        // After 1.5 of the 3 seconds progress is 0.5, so 150 of the 300 units are filled. The
        // label is added afterwards to stay on top.
        done.size.width = float(kHold.size.width * progress());
        list.add(solid(done, kHeldColour));
    }
    centred(list, text(kLines[3]), kLines[3].centre, kWhite);
    list.add(solid(kBack, kBackColour));
    centred(list, text(kLines[4]), kLines[4].centre, kWhite);
}

}  // namespace fw
