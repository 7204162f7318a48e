#pragma once
// Where things are in the gift-catching sky and how the gifts fly, in design units of the
// 1024 × 768 frame unless marked unscaled. Index 0 of the numbered tables is unused: gifts,
// landing points and catches count from 1.
#include "engine/base/Types.h"

namespace giftcollect {

inline constexpr int kGiftCount = 7;
inline constexpr int kDropTargetCount = 6;
inline constexpr int kBackgroundCount = 7;

// The strip: seven copies of the landscape 2048 apart in a layer that slides right from
// −13312 to 0 (unscaled) in 20 s, then jumps back.
inline constexpr float kStripStart = -13312;
inline constexpr float kStripSpacing = 2048;
inline constexpr float kStripFirstCentre = 1024;
inline constexpr float kStripSeconds = 20;
inline constexpr float kStripDelay = 0.5f;

inline constexpr fw::Vec2 kPlanePosition{553, 618};
inline constexpr fw::Vec2 kFanInPlane{78, 50};  // unscaled, inside the plane
inline constexpr int kFanFrames = 8;
inline constexpr float kFanFrameSeconds = 0.05f;
inline constexpr fw::Vec2 kCartPosition{494, 200};
inline constexpr fw::Vec2 kHatch{519, 590};

// The cart follows the finger only between these x (unscaled).
inline constexpr float kCartMinX = 183;
inline constexpr float kCartMaxX = 838;

inline constexpr const char* kGiftImages[kGiftCount + 1] = {
    nullptr,
    "GiftCollect_Gift4.png",
    "GiftCollect_Gift3.png",
    "GiftCollect_Gift1.png",
    "GiftCollect_Gift2.png",
    "GiftCollect_Gift3.png",
    "GiftCollect_Gift4.png",
    "GiftCollect_Gift2.png",
};

// A gift's first hop lands here; the tumble that follows drifts sideways by `drift` (unscaled).
struct DropTarget {
    fw::Vec2 landing;
    float drift;
};
inline constexpr DropTarget kDropTargets[kDropTargetCount + 1] = {
    {},
    {{817, 474}, +100},
    {{275, 528}, -100},
    {{120, 512}, -100},
    {{449, 450}, 0},
    {{596, 433}, 0},
    {{796, 437}, +100},
};

// Where the n-th caught gift sits in the cart (unscaled, the cart's own coordinates).
inline constexpr fw::Vec2 kCartSlots[kGiftCount + 1] = {
    {}, {212, 137}, {153, 122}, {171, 173}, {123, 137}, {113, 193}, {152, 211}, {114, 246},
};

inline constexpr float kFirstDropDelay = 0.5f;
inline constexpr float kDropInterval = 1.0f;
inline constexpr float kHopSeconds = 0.5f;
inline constexpr float kHopHeight = 80;     // unscaled
inline constexpr float kFallSeconds = 2.0f;
inline constexpr float kFallToY = -200;     // unscaled
inline constexpr float kWobbleSeconds = 0.2f;
inline constexpr float kWobbleDegrees = 15;

}  // namespace giftcollect
