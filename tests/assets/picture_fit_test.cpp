// Pictures against the game's own positions: what the player would see as a dot beside its
// sign, a number star on a picture, or a hint arrow on the camera button. Drawn with the
// bundled pictures, each node alone, and compared pixel by pixel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "game/activities/kitchen/HomeCleanView.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/shell/GameState.h"
#include "game/shell/SettingsPanel.h"

namespace {

// The nodes drawn alone, as the frame shows them.
fw::Image drawnAlone(const std::vector<const fw::Node*>& nodes) {
    auto target = fw::RenderTexture::create(1024, 768);
    target->clear();
    for (const fw::Node* node : nodes) target->draw(node);
    return target->image();
}

float alphaAt(const fw::Image& image, fw::Vec2 design) {
    return image.pixel(static_cast<int>(design.x), 767 - static_cast<int>(design.y))[3];
}

// Pixels that both pictures cover.
int shared(const fw::Image& a, const fw::Image& b) {
    int n = 0;
    for (size_t i = 3; i < a.rgba.size(); i += 4) n += a.rgba[i] > 40 && b.rgba[i] > 40;
    return n;
}

template <typename T>
T* running(fw::GameRunner& h) {
    for (fw::Node* child : h.director().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
}

class PictureFit : public ::testing::Test {
protected:
    PictureFit() {
        game::resetGameState();
        h.director().textureCache().setCodec(&codec);
    }
    fw::SdlImageCodec codec;  // the real pictures, not placeholders
    fw::GameRunner h;
};

}  // namespace

TEST_F(PictureFit, TheLoadingSignHoldsItsThreeDotsOnItsMiddleLine) {
    h.director().runWithScene(LoadingScreen::createScene());
    h.wait(3.2);  // all three dots are out
    auto* screen = running<LoadingScreen>(h);
    ASSERT_NE(screen, nullptr);
    fw::Image sign = drawnAlone({screen->loadingText});
    fw::Image dots = drawnAlone({screen->loadingDots[0], screen->loadingDots[1], screen->loadingDots[2]});
    for (const fw::Sprite* dot : screen->loadingDots) {
        fw::Vec2 at = dot->getPosition();
        EXPECT_GT(alphaAt(dots, at), 200);
        EXPECT_GT(alphaAt(sign, at), 200) << "a dot off the sign at x " << at.x;
        // The sign reaches as far above the dot as below it.
        int up = 0, down = 0;
        while (alphaAt(sign, {at.x, at.y + static_cast<float>(up + 1)}) > 100) ++up;
        while (alphaAt(sign, {at.x, at.y - static_cast<float>(down + 1)}) > 100) ++down;
        EXPECT_NEAR(up, down, 4) << "the dots sit off the sign's middle at x " << at.x << " y " << at.y;
        EXPECT_GT(std::min(up, down), 14);
    }
}

TEST_F(PictureFit, NumberStarsOnTheMapKeepClearOfTheirNeighboursPictures) {
    h.director().runWithScene(LevelScreen::createScene());
    h.step();
    auto* map = running<LevelScreen>(h);
    ASSERT_NE(map, nullptr);
    map->mapLayer->stopAllActions();
    struct Case {
        int star;
        int group;   // the picture group beside it
        float mapX;  // brings both into the frame
    };
    // Star 10 beside the mailbox (group 12, rocking to -20 degrees), star 6 beside Santa
    // (group 8); each with the dark copies and their video icons, as a locked map shows them.
    for (Case c : {Case{10, 12, -800}, Case{6, 8, -1024}}) {
        SCOPED_TRACE(c.star);
        map->mapLayer->setPositionX(c.mapX);
        for (float rotation : {0.f, -20.f}) {
            std::vector<const fw::Node*> pictures;
            for (fw::Sprite* s : map->levelPictures[c.group]) {
                s->stopAllActions();
                if (c.group == 12) s->setRotation(rotation);
                pictures.push_back(s);
            }
            for (fw::Sprite* s : map->darkPictures[c.group]) {
                s->stopAllActions();
                if (c.group == 12) s->setRotation(rotation);
                pictures.push_back(s);
            }
            fw::Sprite* star = map->levelNumbers[c.star];
            star->stopAllActions();
            EXPECT_EQ(shared(drawnAlone({star}), drawnAlone(pictures)), 0) << "rotation " << rotation;
        }
    }
}

TEST_F(PictureFit, HouseHintArrowsNeverTouchTheCameraButton) {
    HomeCleanView* view = nullptr;
    whichLevel = 2;
    h.director().runWithScene(HomeCleanView::createScene());
    view = running<HomeCleanView>(h);
    ASSERT_NE(view, nullptr);
    h.step();
    // Every stage's arrows are made with the room, hidden until their stage comes.
    std::vector<fw::Sprite*> arrows;
    for (fw::Node* node : h.findAllByTexture("commonHint_arrow.png"))
        if (auto* arrow = dynamic_cast<fw::Sprite*>(node)) arrows.push_back(arrow);
    ASSERT_EQ(arrows.size(), 28u);
    const fw::Image camera = drawnAlone({view->settingsPanel->cameraButton});
    // A whole bob, frame by frame: every arrow as if its stage had come.
    for (int frame = 0; frame < 60; ++frame) {
        h.step();
        std::vector<const fw::Node*> shown;
        for (fw::Sprite* arrow : arrows) {
            arrow->setVisible(true);
            shown.push_back(arrow);
        }
        ASSERT_EQ(shared(drawnAlone(shown), camera), 0) << "frame " << frame;
    }
}
