#pragma once
// Window size over the 1024 × 768 design frame; every screen multiplies its positions and
// scales by these. With the exact-fit design resolution all three are 1.
#include "engine/core/Director.h"

namespace game {

struct ScreenScale {
    float x = 1, y = 1, mean = 1;
};

inline ScreenScale screenScale() {
    fw::Size win = fw::Director::getInstance()->getWinSize();
    ScreenScale s;
    s.x = win.width / 1024.f;
    s.y = win.height / 768.f;
    s.mean = (s.x + s.y) / 2.f;
    return s;
}

// Fills a screen's scaleX, scaleY and scaleMean members.
template <typename Screen>
void applyScreenScale(Screen& screen) {
    const ScreenScale s = screenScale();
    screen.scaleX = s.x;
    screen.scaleY = s.y;
    screen.scaleMean = s.mean;
}

}  // namespace game
