// Steps 13–16, out of the bowl and onto the table: the spoon portions the batter onto the
// baking plate by itself, the plate goes into the oven, the hot tray comes out, the plucker
// moves the cookies to the serving plate by itself, and the finale colours and creams them.
#include <functional>
#include <utility>

#include "engine/actions/Actions.h"
#include "game/activities/kitchen/CookieView.h"
#include "game/kit/Finale.h"
#include "game/kit/Place.h"

using namespace cookie;
namespace act = fw::act;

namespace {

fw::ActionPtr fadeAndPark(double seconds) {
    return act::sequence(act::fadeOut(seconds), act::place(fw::kParkingPoint));
}

}  // namespace

// ---- the trips of the spoon and the plucker ---------------------------------------

// To fetch: the tool moves to `from`, sounds as it arrives and shows itself full; then
// `next` runs. The picture's name keys its change.
void CookieView::fetch(fw::Sprite* tool, fw::Vec2 from, const char* fullPicture, std::function<void()> next) {
    tool->runAction(act::sequence(act::moveTo(0.8, kit::toLayer(from)), act::callFunc(std::move(next))));
    playEffectAfter(kPickUpSound, 0.7f);
    scheduleOnce([tool, fullPicture] { tool->setTexture(fullPicture); }, 0.75f, fullPicture);
}

// To deliver: the tool moves to `to` and rests while `cookie` grows in with a burst and
// the tool shows itself empty; then `next` runs.
void CookieView::deliver(fw::Sprite* tool, fw::Vec2 to, fw::Sprite* cookie, const char* emptyPicture,
                         std::function<void()> next) {
    tool->runAction(act::sequence(act::moveTo(0.6, kit::toLayer(to)), act::delay(0.5), act::callFunc(std::move(next))));
    cookie->runAction(act::sequence(act::delay(1), act::easeBackOut(act::scaleTo(0.5, 1))));
    particleLayer->showParticle(cookie->getPosition(), false, 1.5f);
    scheduleOnce([tool, emptyPicture] { tool->setTexture(emptyPicture); }, 1.1f, emptyPicture);
}

// ---- the spoon --------------------------------------------------------------------

void CookieView::startSpoon() {
    hideHint();
    cookieSpoon->setRotation(kSpoonTilt);
    fillSpoon();
}

// A trip to the bowl.
void CookieView::fillSpoon() {
    fetch(cookieSpoon, kScoopPoint, "Kitchen_CookieSpoonFill.png", [this] { spoonOutDough(); });
    ++scoopCount;
}

// A trip to the plate with cookie `scoopCount`; the last trip finds the plate full.
void CookieView::spoonOutDough() {
    if (scoopCount >= kLastTrip) {
        // The bowl goes away; the dough on the plate becomes one picture.
        cookieSpoon->runAction(act::fadeOut(0.5));
        bowlBack->runAction(fadeAndPark(0.5));
        bowlFront->runAction(fadeAndPark(0.5));
        bowlMixer->runAction(fadeAndPark(0.5));
        for (int n = 1; n <= kCookieCount; ++n) plateCookies[n]->setScale(0);
        rawCookies->setVisible(true);
        steps.begin(stepOf(Carried::Spoon) + 1);
        return;
    }
    if (scoopCount < 1) return;
    const int n = scoopCount;
    deliver(cookieSpoon, kCookies[n].scoop, plateCookies[n], "Kitchen_CookieSpoonEmpty.png", [this] { fillSpoon(); });
}

// ---- the oven ---------------------------------------------------------------------

void CookieView::bake() {
    hideHint();
    cookiePlate->setOpacity(250);
    // Into the oven; it waits hidden at its old place for the tray to bring the cookies back.
    cookiePlate->runAction(act::sequence(act::spawn(act::scaleTo(0.4, 0.6f), act::moveTo(0.4, ovenTray->getPosition())),
                                         act::hide(), act::scaleTo(0, scaleX, scaleY),
                                         act::place(kit::toLayer(kPlate))));
    rawCookies->setTexture("CookieBaked.png");

    // The tray turns grabbable (opacity 255) when the bake is done, then pulses.
    ovenTray->runAction(
        act::sequence(act::delay(0.4), act::scaleTo(0.2, scaleX, scaleY), act::delay(5), act::fadeTo(0, 255),
                      act::repeat(act::sequence(act::scaleTo(0.3, 0.9f), act::scaleTo(0.3, 1)), act::kEndlessLoops)));
    ovenDoor->runAction(act::sequence(act::delay(0.6), act::show(), act::delay(5), act::hide()));

    playEffectAfter(kOvenCloseSound, 0.6f);
    scheduleOnce([] { kit::playSound(kOvenDoneSound); }, 5.6f, "ovenDone");
    particleLayer->showParticle(ovenDoor->getPosition(), false, 5.6f);
    steps.begin(stepOf(Carried::Plate) + 1);
}

void CookieView::takeOutTray() {
    hideHint();
    // Done with: a touch on it in flight must not take it up and replay the drop.
    ovenTray->setOpacity(250);
    particleLayer->showParticle(cookiePlate->getPosition(), false, 0.8f);
    ovenTray->runAction(act::sequence(act::spawn(act::scaleTo(0.4, 1.2f), act::moveTo(0.4, cookiePlate->getPosition())),
                                      act::hide(), act::scaleTo(0, 0)));
    cookiePlate->runAction(act::sequence(act::delay(0.4), act::show()));
    cookiePlate->setOpacity(250);
    ovenSprite->runAction(act::sequence(act::delay(0.4), act::fadeTo(0.2, 0)));
    for (int n = 1; n <= kCookieCount; ++n)
        plateCookies[n]->runAction(act::sequence(act::delay(0.4), act::scaleTo(0, 1)));
    rawCookies->runAction(act::sequence(act::delay(0.4), act::hide()));
    steps.begin(stepOf(Carried::Tray) + 1);
}

// ---- the plucker ------------------------------------------------------------------

void CookieView::startPlucker() {
    pluckerSprite->setOpacity(250);
    hideHint();
    pickUpCookie();
}

// A trip to cookie `pickCount` on the baking plate; the last trip finds none and rests.
void CookieView::pickUpCookie() {
    ++pickCount;
    const int n = pickCount;
    if (n > kLastTrip) return;
    if (n == kLastTrip) {
        pluckerSprite->runAction(act::sequence(act::delay(0.8), act::callFunc([this] { putDownCookie(); })));
        return;
    }
    fetch(pluckerSprite, kCookies[n].pick, "PluckerChamchoFill.png", [this] { putDownCookie(); });
    plateCookies[n]->runAction(act::sequence(act::delay(0.8), act::scaleTo(0, 0)));
}

// A trip to the serving plate; after the last the finale follows.
void CookieView::putDownCookie() {
    if (pickCount == kLastTrip) {
        steps.begin(stepOf(Carried::Plucker) + 1);
        return;
    }
    if (pickCount < 1 || pickCount > kLastTrip) return;
    const int n = pickCount;
    deliver(pluckerSprite, kCookies[n].place, servedCookies[n], "PluckerChamcho1.png", [this] { pickUpCookie(); });
}

// ---- the finale -------------------------------------------------------------------

void CookieView::finale() {
    pluckerSprite->runAction(act::fadeOut(0.5));
    cookiePlate->runAction(fadeAndPark(0.5));
    for (int n = 1; n <= kCookieCount; ++n) servedCookies[n]->setScale(0);
    servedCookiesImage->setVisible(true);

    // The colour goes on under the spoon, the cream under the cone that follows it.
    colourSpoon->runAction(kit::path(act::list(act::delay(0.5)), kColourStrokes, 0.5, act::list(act::fadeOut(0.2))));
    creamCone->runAction(kit::path(act::list(act::delay(3.5)), kCreamStrokes, 0.8, act::list(act::fadeOut(0.2))));
    cookieColour->runAction(act::sequence(act::delay(0.5), act::fadeIn(2)));
    colourPaste->runAction(act::sequence(act::delay(3.5), act::fadeIn(2)));

    kit::celebrate(*this, kCelebrationDelay);
}
