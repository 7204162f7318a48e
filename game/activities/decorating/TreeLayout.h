#pragma once
// Level 5, the Christmas tree: where things stand and how they move, in design units of the
// 1024 × 768 frame. First the cut scene (the car brings the tree), then the decorating.
// Index 0 of the numbered tables is unused: they count from 1 as the level numbers them.
#include "engine/core/Types.h"

namespace treefall {

inline constexpr fw::Vec2 kBackgroundAt{512, 384};
inline constexpr fw::Vec2 kSnowfallAt{512, 739};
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

inline constexpr int kCategoryCount = 9;
inline constexpr int kSlotCount = 27;
inline constexpr int kLightsCategory = 6;
inline constexpr int kCookiesCategory = 3;

// A category of decorations. Item k of it has the number offset + k across all categories:
// its thumbnail is "DV_AllThumbs%d.png", its decoration "DV_AllDecorUse%d.png".
struct Category {
    const char* buttonImage;
    int count;
    int offset;
    fw::Vec2 spot;  // where a new decoration of it lands on the tree (lights: none)
    fw::Vec2 buttonAt;
};
inline constexpr Category kCategories[kCategoryCount + 1] = {
    {},
    {"icon_balls.png", 24, 0, {410, 479}, {47, 646}},
    {"icon_candies.png", 9, 24, {385, 233}, {52, 543}},
    {"icon_cookie.png", 9, 33, {519, 358}, {53, 441}},
    {"icon_gift.png", 27, 42, {775, 164}, {55, 334}},
    {"icon_gingerbread.png", 11, 69, {514, 188}, {54, 223}},
    {"icon_lights.png", 7, 80, {}, {50, 651}},
    {"icon_socks.png", 14, 87, {627, 275}, {56, 544}},
    {"icon_candle.png", 6, 101, {208, 183}, {53, 441}},
    {"icon_star.png", 8, 107, {492, 660}, {55, 334}},
};
inline constexpr const char* kThumbPattern = "DV_AllThumbs%d.png";
inline constexpr const char* kDecorationPattern = "DV_AllDecorUse%d.png";
// The blank image of slot k is thumbnail 115 + k, past the last item.
inline constexpr int kBlankSlotBase = 115;
// Slot k is first made from thumbnail k + 42 and re-textured at once.
inline constexpr int kSlotFirstPictureShift = 42;

// The category column has two pages: buttons 1–5 and buttons 6–9.
inline constexpr int kFirstPageLast = 5;

inline constexpr fw::Vec2 kBackgroundAt{512, 384};
inline constexpr fw::Vec2 kSnowfallAt{512, 739};
inline constexpr fw::Vec2 kLeftPanelAt{71, 431};
inline constexpr fw::Vec2 kRightPanelAt{951, 431};
inline constexpr fw::Vec2 kTreeAt{487, 413};
inline constexpr fw::Vec2 kLightsAt{486, 411};
inline constexpr fw::Vec2 kMainNextAt{49, 135};
inline constexpr fw::Vec2 kMainPrevAt{49, 722};
inline constexpr fw::Vec2 kSubNextAt{979, 135};
inline constexpr fw::Vec2 kSubPrevAt{979, 722};
inline constexpr float kSlotRowX[4] = {971, 970, 967, 970};
inline constexpr float kSlotRowY[4] = {631, 499, 366, 244};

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
inline constexpr float kPageButtonBounceDelay = 0.2f;
inline constexpr float kSlotBounceDelay = 0.2f;

}  // namespace decor
