#pragma once
// Level 4: catching gifts. A plane with a spinning propeller hangs over an endlessly
// scrolling landscape; once a second it drops the next of seven gifts, which hops to one of
// six landing points and tumbles off the bottom. The player drags the cart along the
// bottom; a falling gift that touches it is caught, pops and is stacked in the cart. The
// seventh catch celebrates; gifts keep falling afterwards and still pop when caught.
//
// A falling gift is live exactly while its horizontal scale equals scaleX: a hidden gift
// has scale 0, and the catch check tells the two apart by nothing else.
//
// Arrays are used from index 1, as the level numbers its gifts, landing points and catches.
#include <array>
#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/activities/gifts/GiftCollectLayout.h"
#include "game/shell/ActivityView.h"

class GiftCollectView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<GiftCollectView>(); }
    static GiftCollectView* create() { return fw::createNode<GiftCollectView>(); }
    std::string className() const override { return "GiftCollectView"; }

    // One tick of the drop clock: drops the next gift (none on the tick after gift 7),
    // runs the catch check and re-arms itself a second later.
    void dropNextGift();
    // Counts at most one live gift touching the cart, the lowest-numbered; once the level
    // is complete further catches only pop.
    void checkCatch();

    int fallIndex = 0;    // gift dropped last: 1…7, then 0 for the empty tick
    int caughtCount = 0;  // never reset while the scene lives

    fw::Layer* scrollLayer = nullptr;
    std::array<fw::Sprite*, giftcollect::kBackgroundCount + 1> backgroundSprites{};
    fw::Sprite* planeSprite = nullptr;
    fw::Sprite* fanSprite = nullptr;
    fw::Sprite* cartSprite = nullptr;
    std::array<std::string, giftcollect::kGiftCount + 1> giftImageNames{};
    std::array<fw::Sprite*, giftcollect::kGiftCount + 1> cartGifts{};     // entry n: the n-th catch
    std::array<fw::Sprite*, giftcollect::kGiftCount + 1> fallingGifts{};  // entry n: gift number n
    std::array<fw::Vec2, giftcollect::kDropTargetCount + 1> dropTargets{};  // already scaled

protected:
    bool buildContent() override;
    void onTouchMoved(fw::Vec2 p) override;

private:
    void addLandscape();
    void addPlane();
    void addCartAndGifts();
    void dropGift(int gift);
    bool isLive(const fw::Sprite* gift) const { return gift->getScaleX() == scaleX; }
    void catchGift(int gift);
    void popGift(fw::Sprite* gift);
};
