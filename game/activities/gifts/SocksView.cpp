/*
 * A touch is tested against the bounding boxes of the ball and the two sock patterns, and the
 * first one hit marks itself tapped, advances its own counter, sets off a burst and swaps its
 * texture. The counters start at 0 while the picture files count from 1, so the counter moves
 * before the file name is built. The touch then ends in the check for the finale, whether or not
 * it hit anything.
 */
#include "game/activities/gifts/SocksView.h"

#include "game/activities/gifts/SocksLayout.h"
#include "game/kit/Finale.h"
#include "game/kit/Place.h"
#include "game/kit/Snowfall.h"

using namespace socks;

namespace {

// The next place in a cycle 1 … last: past the last it wraps to 1.
int nextInCycle(int index, int last) { return index + 1 > last ? 1 : index + 1; }

}  // namespace

bool SocksView::buildContent() {
    kit::addBackground(this, "SocksView_Bg.png");
    kit::addSnowfall(this);

    ballSprite = kit::addPicture(this, kBallStart, kBallPosition);
    // Each pattern lies on its base, added after it.
    sock1Base = kit::addPicture(this, kSock1FirstBase, kSock1Position);
    sock1Pattern = kit::addPicture(this, kSock1FirstBase, kSock1Position);
    sock2Base = kit::addPicture(this, kSock2Base, kSock2Position);
    sock2Pattern = kit::addPicture(this, kSock2Base, kSock2Position);

    scheduleOnce([this] { playEntrySound(); }, kEntrySoundDelay, "playEntrySound");
    return true;
}

void SocksView::onTouchBegan(fw::Vec2 p) {
    // Where the ball overlaps a sock, the tap is the ball's.
    if (ballSprite->getBoundingBox().containsPoint(p))
        tapBall();
    else if (sock1Pattern->getBoundingBox().containsPoint(p))
        tapFirstSock();
    else if (sock2Pattern->getBoundingBox().containsPoint(p))
        tapSecondSock();
    celebrateOnceAllTapped();
}

void SocksView::tapBall() {
    ballTapped = true;
    ballIndex = nextInCycle(ballIndex, kBallPictures);
    burstAt(ballSprite);
    ballSprite->setTexture(kit::numbered(kBallPattern, ballIndex));
}

void SocksView::tapFirstSock() {
    sock1Tapped = true;
    sock1Index = nextInCycle(sock1Index, kSock1Pictures);
    burstAt(sock1Pattern);
    // The base changes when the counter reaches a group's first pattern: 11 brings in base 20, 12
    // to 20 keep it, and the wrap from 38 to 1 brings back base 10. This relies on the counter
    // moving by one, so that it cannot step over a first pattern.
    for (const PatternGroup& group : kSock1Groups)
        if (sock1Index == group.firstPattern) sock1Base->setTexture(group.base);
    sock1Pattern->setTexture(kit::numbered(kSock1Pattern, sock1Index));
}

void SocksView::tapSecondSock() {
    sock2Index = nextInCycle(sock2Index, kSock2Pictures);
    sock2Tapped = true;
    burstAt(sock2Pattern);
    sock2Pattern->setTexture(kit::numbered(kSock2Pattern, sock2Index));
}

void SocksView::burstAt(const fw::Sprite* sprite) { particleLayer->showParticle(sprite->getPosition(), false, 0); }

void SocksView::celebrateOnceAllTapped() {
    // The celebrated flag keeps later touches from starting the finale again.
    if (!ballTapped || !sock1Tapped || !sock2Tapped || celebrated) return;
    celebrated = true;
    kit::celebrate(*this);
}
