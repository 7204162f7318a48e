#pragma once
// A fixture for the dress-up scenes: runs one scene on its own (with `whichLevel` set as the
// loading scene would), taps and waits as a child does between touches, and catches the
// photo the camera writes so it can be compared with the scene as drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "engine/core/Director.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "game/kit/picker/ItemPicker.h"
#include "game/shell/GameState.h"
#include "hosts/recording/RecordingHost.h"
#include "tests/game/activities/decorating/PhotoCodec.h"
#include "tests/support/TraceReading.h"

namespace fwtest {

// A tap, then the wait a child leaves before the next touch (longer than every bounce).
inline void tapAndSettle(fw::GameRunner& h, fw::Vec2 p) {
    h.tap(p);
    h.wait(1.1);
}

// Brings category c's button onto the category column's page and touches it.
inline void showCategory(fw::GameRunner& h, picker::ItemPicker& pick, int c) {
    const picker::PickerLayout& layout = pick.layout();
    if (pick.categoryPageCount() > 0) {
        int page = 0;
        while (pick.categoriesOfPage(page).second < c) ++page;
        while (pick.categoryPage < page) tapAndSettle(h, layout.categoryPager.next);
        while (pick.categoryPage > page) tapAndSettle(h, layout.categoryPager.prev);
    }
    tapAndSettle(h, layout.categories[c - 1].buttonPosition);
    ASSERT_EQ(pick.rules.currentCategory, c);
}

// Pixel (x, y) of an image with design y up, as RGBA packed in one number.
inline uint32_t pixelAt(const fw::Image& image, fw::Vec2 design) {
    const uint8_t* p = image.pixel(static_cast<int>(design.x), image.height - 1 - static_cast<int>(design.y));
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

template <typename View>
class DecoratingTest : public PhotoActivityTest<View> {
protected:
    using PhotoActivityTest<View>::h;
    using PhotoActivityTest<View>::view;
    using PhotoActivityTest<View>::codec;

    explicit DecoratingTest(float level) : PhotoActivityTest<View>(level) {}

    void start() {
        PhotoActivityTest<View>::start();
        ASSERT_NE(view, nullptr);
        h.step();
        h.wait(1);  // page 0 has popped in
    }

    picker::ItemPicker& pick() { return view->picker; }
    const picker::PickerLayout& layout() { return view->picker.layout(); }
    fw::Vec2 slotAt(int k) { return layout().slotRows[(k - 1) % 4]; }

    void tapAndSettle(fw::Vec2 p) { fwtest::tapAndSettle(h, p); }
    void showCategory(int c) { fwtest::showCategory(h, pick(), c); }
    void showPageOf(int slot) {
        while (pick().rules.slotPage < (slot - 1) / 4) tapAndSettle(layout().slotPager.next);
    }
    // Chooses item k of category c, watching its video first when it is locked.
    void choose(int c, int k) {
        showCategory(c);
        showPageOf(k);
        if (pick().slotLocks[k]->isVisible()) {
            tapAndSettle(slotAt(k));
            h.reward();
            h.step();
        }
        tapAndSettle(slotAt(k));
    }

    std::vector<std::string> effects() const {
        return fwtest::effectFiles(h);
    }
    size_t videoRequests() { return fwtest::videoRequests(h); }

    // The photo the camera takes, and the scene as drawn at that moment with everything on.
    struct Photos {
        fw::Image photo, scene;
    };
    Photos takePhoto() {
        Photos out;
        auto drawn = fw::RenderTexture::create(1024, 768);
        drawn->clear();
        drawn->draw(view);
        out.scene = drawn->image();
        view->capturePhotoToSave();
        h.step(2);
        fw::RenderTexture::waitForSaves();
        out.photo = codec.last;
        return out;
    }

};

}  // namespace fwtest
