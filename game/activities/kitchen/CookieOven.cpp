// Out of the bowl and onto the table: the spoon portions the batter onto the baking plate by
// itself, the plate goes into the oven, the hot tray comes out, the plucker moves the cookies
// to the serving plate by itself, and the finale colours and creams them.
//
// The spoon and the plucker each run as a pair of methods calling each other at the end of
// their moves, one trip a call, counted by scoopCount and pickCount; the ninth trip ends it.
#include <vector>

#include "engine/actions/Actions.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/activities/kitchen/CookieViewSupport.h"
#include "game/kit/Finale.h"
#include "game/kit/Place.h"

namespace act = fw::act;

namespace {

// The burst waits until the colouring and the cream are on the cookies.
constexpr float kCelebrationDelay = 5.5f;

// Per cookie n: where the spoon drops its dough, where the cookie lies on the baking plate,
// where the plucker picks it up, where it puts it down and where it lies on the serving plate.
// The tools' targets are off the cookies' own places because each picture holds its cookie
// away from its centre.
struct CookieData {
    fw::Vec2 scoop, onBakingPlate, pick, place, served;
};

constexpr CookieData kCookies[cookie::kCookieCount + 1] = {
    {{231, 318}, {}, {}, {}, {}},  // 0: the spoon's scoop point in the bowl
    {{673, 411}, {601, 356}, {652, 330}, {176, 289}, {122, 311}},
    {{768, 413}, {685, 356}, {743, 331}, {264, 280}, {206, 311}},
    {{865, 421}, {788, 359}, {841, 334}, {365, 288}, {309, 314}},
    {{972, 413}, {889, 358}, {948, 337}, {471, 296}, {410, 313}},
    {{686, 299}, {602, 248}, {659, 212}, {183, 175}, {123, 203}},
    {{764, 292}, {691, 233}, {745, 217}, {259, 166}, {212, 188}},
    {{867, 303}, {786, 242}, {841, 230}, {350, 183}, {307, 197}},
    {{961, 297}, {882, 241}, {931, 220}, {457, 176}, {403, 196}},
};

constexpr int kLastTrip = cookie::kCookieCount + 1;

constexpr fw::Vec2 kColourStrokes[] = {{502, 329}, {340, 242}, {196, 333}, {334, 384}, {502, 329}};
constexpr fw::Vec2 kCreamStrokes[] = {{428, 240}, {126, 228}, {139, 344}, {416, 355}};

fw::ActionPtr fadeAndPark(double seconds) {
    return act::sequence(act::fadeOut(seconds), act::place(fw::kParkingPoint));
}

}  // namespace

fw::Vec2 cookie::plateCookiePosition(int n) { return kCookies[n].onBakingPlate; }

void CookieView::loadDoughAndServingData() {
    scoopPositions[0] = kit::toLayer(kCookies[0].scoop);
    for (int n = 1; n <= cookie::kCookieCount; ++n) {
        scoopPositions[n] = kit::toLayer(kCookies[n].scoop);
        pickPositions[n] = kit::toLayer(kCookies[n].pick);
        placePositions[n] = kit::toLayer(kCookies[n].place);
        servedCookiePositions[n] = kit::toLayer(kCookies[n].served);
    }
}

// ---- the spoon --------------------------------------------------------------------

void CookieView::dropSpoon() {
    hideToolHint();
    cookieSpoon->setRotation(-40);
    pourFromBowl();
}

void CookieView::pourFromBowl() {
    effectStep = 10;
    scheduleOnce([this] { sfxSound(); }, 0.7f, "sfxSound");
    cookieSpoon->runAction(act::sequence(act::moveTo(0.8, scoopPositions[0]), act::callFunc([this] { pourCookies(); })));
    ++scoopCount;
    scheduleOnce([this] { showFillSpoon(); }, 0.75f, "showFillSpoon");
}

void CookieView::pourCookies() {
    if (scoopCount >= kLastTrip) {
        // The plate is full: the bowl goes away and the oven comes in.
        cookieSpoon->runAction(act::fadeOut(0.5));
        bowlBack->runAction(fadeAndPark(0.5));
        bowlFront->runAction(fadeAndPark(0.5));
        bowlMixer->runAction(fadeAndPark(0.5));
        ovenSprite->runAction(act::sequence(act::delay(3), slideIn(kit::toLayer({246, 292}))));
        voiceStep = 5;
        scheduleOnce([this] { AudioSound(); }, 3.8f, "AudioSound");
        hintStep = 8;
        scheduleOnce([this] { showToolHint(); }, 3.8f, "showToolHint");
        for (int n = 1; n <= cookie::kCookieCount; ++n) plateCookies[n]->setScale(0);
        rawCookies->setVisible(true);
        cookiePlate->setOpacity(255);
        return;
    }
    if (scoopCount < 1) return;
    const int n = scoopCount;
    cookieSpoon->runAction(act::sequence(act::moveTo(0.6, scoopPositions[n]), act::delay(0.5),
                                         act::callFunc([this] { pourFromBowl(); })));
    plateCookies[n]->runAction(act::sequence(act::delay(1), act::easeBackOut(act::scaleTo(0.5, 1))));
    particleLayer->showParticle(plateCookies[n]->getPosition(), false, 1.5f);
    scheduleOnce([this] { showEmptySpoon(); }, 1.1f, "showEmptySpoon");
}

void CookieView::showFillSpoon() { cookieSpoon->setTexture("Kitchen_CookieSpoonFill.png"); }

void CookieView::showEmptySpoon() { cookieSpoon->setTexture("Kitchen_CookieSpoonEmpty.png"); }

// ---- the oven ---------------------------------------------------------------------

void CookieView::dropPlate() {
    hideToolHint();
    cookiePlate->setOpacity(250);
    // Into the oven; it waits hidden at its old place for the tray to bring the cookies back.
    cookiePlate->runAction(act::sequence(act::spawn(act::scaleTo(0.4, 0.6f), act::moveTo(0.4, ovenTray->getPosition())),
                                         act::hide(), act::scaleTo(0, scaleX, scaleY),
                                         act::place(kit::toLayer({742, 297}))));
    rawCookies->setTexture("CookieBaked.png");

    // The tray turns grabbable (opacity 255) when the bake is done, then pulses.
    ovenTray->runAction(act::sequence(
        act::delay(0.4), act::scaleTo(0.2, scaleX, scaleY), act::delay(5), act::fadeTo(0, 255),
        act::repeat(act::sequence(act::scaleTo(0.3, 0.9f), act::scaleTo(0.3, 1)), 4294967295u)));
    ovenDoor->runAction(act::sequence(act::delay(0.6), act::show(), act::delay(5), act::hide()));

    effectStep = 12;
    scheduleOnce([this] { sfxSound(); }, 0.6f, "sfxSound");
    scheduleOnce([this] { sndOvenDone(); }, 5.6f, "sndOvenDone");
    particleLayer->showParticle(ovenDoor->getPosition(), false, 5.6f);
}

void CookieView::dropTray() {
    hideToolHint();
    // Done with: a touch on it in flight must not take it up and replay the drop.
    ovenTray->setOpacity(250);
    particleLayer->showParticle(cookiePlate->getPosition(), false, 0.8f);
    ovenTray->runAction(act::sequence(act::spawn(act::scaleTo(0.4, 1.2f), act::moveTo(0.4, cookiePlate->getPosition())),
                                      act::hide(), act::scaleTo(0, 0)));
    cookiePlate->runAction(act::sequence(act::delay(0.4), act::show()));
    cookiePlate->setOpacity(250);
    ovenSprite->runAction(act::sequence(act::delay(0.4), act::fadeTo(0.2, 0)));
    for (int n = 1; n <= cookie::kCookieCount; ++n)
        plateCookies[n]->runAction(act::sequence(act::delay(0.4), act::scaleTo(0, 1)));
    rawCookies->runAction(act::sequence(act::delay(0.4), act::hide()));

    servingPlate->runAction(act::sequence(act::delay(0.6), slideIn(kit::toLayer({258, 250}))));
    pluckerSprite->runAction(act::sequence(act::delay(0.6), slideIn(kit::toLayer({910, 149}))));
    hintStep = 10;
    scheduleOnce([this] { showToolHint(); }, 1.4f, "showToolHint");
}

// ---- the plucker ------------------------------------------------------------------

void CookieView::dropPlucker() {
    pluckerSprite->setOpacity(250);
    hideToolHint();
    pickCookie();
}

void CookieView::pickCookie() {
    ++pickCount;
    const int n = pickCount;
    if (n > kLastTrip) return;
    if (n == kLastTrip) {
        // No ninth cookie: a short rest before the finale.
        pluckerSprite->runAction(act::sequence(act::delay(0.8), act::callFunc([this] { putCookie(); })));
        return;
    }
    pluckerSprite->runAction(act::sequence(act::moveTo(0.8, pickPositions[n]), act::callFunc([this] { putCookie(); })));
    effectStep = 10;
    scheduleOnce([this] { sfxSound(); }, 0.7f, "sfxSound");
    plateCookies[n]->runAction(act::sequence(act::delay(0.8), act::scaleTo(0, 0)));
    scheduleOnce([this] { showFillPlucker(); }, 0.75f, "showFillPlucker");
}

void CookieView::putCookie() {
    if (pickCount == kLastTrip) {
        finale();
        return;
    }
    if (pickCount < 1 || pickCount > kLastTrip) return;
    const int n = pickCount;
    pluckerSprite->runAction(act::sequence(act::moveTo(0.6, placePositions[n]), act::delay(0.5),
                                           act::callFunc([this] { pickCookie(); })));
    servedCookies[n]->runAction(act::sequence(act::delay(1), act::easeBackOut(act::scaleTo(0.5, 1))));
    particleLayer->showParticle(servedCookies[n]->getPosition(), false, 1.5f);
    scheduleOnce([this] { showEmptyPlucker(); }, 1.1f, "showEmptyPlucker");
}

void CookieView::showFillPlucker() { pluckerSprite->setTexture("PluckerChamchoFill.png"); }

void CookieView::showEmptyPlucker() { pluckerSprite->setTexture("PluckerChamcho1.png"); }

// ---- the finale -------------------------------------------------------------------

void CookieView::finale() {
    pluckerSprite->runAction(act::fadeOut(0.5));
    cookiePlate->runAction(fadeAndPark(0.5));
    for (int n = 1; n <= cookie::kCookieCount; ++n) servedCookies[n]->setScale(0);
    servedCookiesImage->setVisible(true);

    // The colour goes on under the spoon, the cream under the cone that follows it.
    std::vector<fw::ActionPtr> colour;
    colour.push_back(act::delay(0.5));
    for (fw::Vec2 p : kColourStrokes) colour.push_back(act::moveTo(0.5, kit::toLayer(p)));
    colour.push_back(act::fadeOut(0.2));
    colourSpoon->runAction(std::make_unique<fw::Sequence>(std::move(colour)));

    std::vector<fw::ActionPtr> cream;
    cream.push_back(act::delay(3.5));
    for (fw::Vec2 p : kCreamStrokes) cream.push_back(act::moveTo(0.8, kit::toLayer(p)));
    cream.push_back(act::fadeOut(0.2));
    creamCone->runAction(std::make_unique<fw::Sequence>(std::move(cream)));

    cookieColour->runAction(act::sequence(act::delay(0.5), act::fadeIn(2)));
    colourPaste->runAction(act::sequence(act::delay(3.5), act::fadeIn(2)));

    kit::celebrate(*this, kCelebrationDelay);
}
