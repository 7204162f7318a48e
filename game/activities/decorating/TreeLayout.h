#pragma once
// Level 5, the Christmas tree: where things stand and how they move, in design units of the
// 1024 × 768 frame. First the cut scene (the car brings the tree), then the decorating.
// Index 0 of the numbered tables is unused: they count from 1 as the level numbers them.
#include "engine/base/Types.h"

namespace treefall {

inline constexpr fw::Vec2 kTreeStart{-450, 615};  // both start off the left edge
inline constexpr fw::Vec2 kCarStart{-500, 357};

inline constexpr float kDriveInDelay = 0.5f;
inline constexpr float kDriveSeconds = 3.0f;
inline constexpr fw::Vec2 kCarStops{487, 304};
inline constexpr fw::Vec2 kCarLeaves{1522, 167};  // off the right edge
inline constexpr fw::Vec2 kTreeRides{337, 562};    // on the car's roof when it stops
inline constexpr float kTipSeconds = 0.5f;
inline constexpr float kTipDegrees = 270;
inline constexpr fw::Vec2 kTreeLies{443, 496};
inline constexpr float kHandOverAt = 5.0f;  // the car is still driving off

}  // namespace treefall

namespace decor {

// Where a new decoration of each category lands on the tree (the lights have no spot: they
// are shown over the whole tree). The picker's numbers are in DecorPickerLayout.h.
inline constexpr fw::Vec2 kSpots[] = {
    {}, {410, 479}, {385, 233}, {519, 358}, {775, 164}, {514, 188}, {}, {627, 275}, {208, 183}, {492, 660},
};

inline constexpr fw::Vec2 kTreeAt{487, 413};
inline constexpr fw::Vec2 kLightsAt{486, 411};

// The settings panel stands 100 further right, its camera below the edit bar at (869, 640).
inline constexpr float kSettingsPanelShiftX = 100;
inline constexpr fw::Vec2 kCameraShift{-200, -80};

inline constexpr fw::Vec2 kButtonsPanelAt{771, 720};
inline constexpr float kButtonsPanelWiden = 1.1f;
inline constexpr int kEditButtonCount = 5;
inline constexpr fw::Vec2 kEditButtonsAt[kEditButtonCount + 1] = {
    {}, {664, 721}, {724, 722}, {783, 722}, {838, 721}, {892, 722},
};
enum EditButton { kEnlarge = 1, kShrink = 2, kTurnRight = 3, kTurnLeft = 4, kRemove = 5 };
inline constexpr float kScaleStep = 0.1f;
inline constexpr float kSmallestShrinkable = 0.1f;
inline constexpr float kTurnStep = 1;  // degrees

// New decorations appear here, then jump to their category's spot.
inline constexpr fw::Vec2 kNewDecorationAt{519, 358};
inline constexpr int kDecorationZ = 10;

// The tree's lights blink all the time.
inline constexpr float kBlinkSeconds = 0.1f;
inline constexpr uint8_t kBlinkDim = 165;

// Snowflakes sway on the spot; the sleigh flies one loop every 6 s.
inline constexpr int kSnowflakeCount = 22;
inline constexpr fw::Vec2 kSnowflakesAt[kSnowflakeCount + 1] = {
    {},         {391, 738}, {271, 531}, {493, 577}, {419, 363}, {727, 487}, {715, 720}, {660, 272},
    {263, 212}, {152, 368}, {176, 148}, {463, 110}, {799, 126}, {836, 333}, {859, 623}, {656, 631},
    {64, 433},  {34, 584},  {30, 259},  {71, 99},   {992, 419}, {999, 735}, {997, 107},
};
struct Sway {
    float first, second;  // degrees, turned to in this order
    float seconds;        // per turn
};
// Even flakes sway fast and wide, odd ones divisible by 3 the other way round, the rest gently.
inline constexpr Sway kEvenSway{-20, 20, 0.8f};
inline constexpr Sway kThirdSway{20, -20, 1.0f};
inline constexpr Sway kGentleSway{-10, 10, 1.0f};
inline constexpr Sway swayOf(int flake) {
    if (flake % 2 == 0) return kEvenSway;
    return flake % 3 == 0 ? kThirdSway : kGentleSway;
}

struct FlightLeg {
    fw::Vec2 to;
    float seconds;
};
inline constexpr fw::Vec2 kSleighStart{1122, 280};
inline constexpr FlightLeg kSleighLoop[] = {
    {{750, 385}, 1.5f}, {{491, 456}, 1.0f}, {{326, 529}, 1.0f}, {{-200, 781}, 2.5f}, {kSleighStart, 0.f},
};

inline constexpr float kEntrySoundDelay = 0.5f;

}  // namespace decor
