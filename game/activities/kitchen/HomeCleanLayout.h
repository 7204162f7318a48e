#pragma once
// Where things are in the house-cleaning room and how each stage plays, in design units of
// the 1024 × 768 frame. Index 0 of the numbered tables is unused: targets count from 1.
#include "engine/core/Types.h"

namespace homeclean {

inline constexpr fw::Vec2 kScreenCentre{512, 384};

inline constexpr fw::Vec2 kDustPositions[] = {{}, {280, 114}, {780, 269}, {418, 185}};
inline constexpr fw::Vec2 kDirtPositions[] = {{}, {405, 244}, {551, 103}};
inline constexpr fw::Vec2 kSnowPositions[] = {
    {}, {580, 545}, {870, 493}, {807, 314}, {729, 380}, {892, 697}, {484, 635},
};
inline constexpr fw::Vec2 kLaundryHomes[] = {
    {},         {382, 400}, {698, 244}, {663, 421}, {855, 218}, {630, 262},
    {885, 437}, {420, 313}, {976, 423}, {922, 324}, {781, 522}, {167, 173},
};
inline constexpr fw::Vec2 kTrashHomes[] = {
    {}, {202, 220}, {431, 110}, {56, 187}, {493, 211}, {928, 654}, {62, 122},
};

inline constexpr fw::Vec2 kBroomHome{827, 315};
inline constexpr fw::Vec2 kFloorCleanerWaits{540, 228};  // plus the off-screen shift
inline constexpr fw::Vec2 kFloorCleanerHome{735, 228};
inline constexpr fw::Vec2 kSnowRemoverHome{308, 449};
inline constexpr fw::Vec2 kBasketHome{667, 153};
inline constexpr fw::Vec2 kTrashCanHome{306, 165};

inline constexpr float kStageHintDelay = 1.3f;
inline constexpr float kTrashHintDelay = 1.6f;
inline constexpr float kContainerLeaveDelay = 1.0f;
inline constexpr float kTrashCanSlideDelay = 1.3f;
inline constexpr float kCelebrationDelay = 0.5f;

// Stages 1–3: a tool is rubbed over spots. The tip offset is where the tool works, seen
// from the finger; the counter is pushed past the goal once the stage is over, so the
// stage cannot end twice.
struct RubbingRule {
    fw::Vec2 tipOffset;
    int goal;
    int pastGoal;
    const char* rubSound;
    bool sways;  // the wiping tools wobble while they rub; the broom does not
    fw::Vec2 home;
};
inline constexpr RubbingRule kRubbingRules[] = {
    {},
    {{0, -150}, 3, 5, "broom_stick.mp3", false, kBroomHome},
    {{0, -100}, 2, 3, "floor_cleaner.mp3", true, kFloorCleanerHome},
    {{30, 80}, 6, 7, "window_towel_rub.mp3", true, kSnowRemoverHome},
};

// Stages 4–5: items are carried into a container. An item dropped on the rectangle (origin
// in design units, size in window pixels) falls from fallFrom to fallTo while it shrinks.
struct CarryingRule {
    fw::Vec2 dropOrigin;
    fw::Size dropSize;
    fw::Vec2 fallFrom, fallTo;
    const char* dropSound;
    int goal;
    int pastGoal;
};
inline constexpr CarryingRule kCarryingRules[] = {
    {}, {}, {}, {},
    {{669, 152}, {80, 40}, {669, 189}, {669, 100}, "cloth_put.mp3", 11, 12},
    {{309, 180}, {80, 50}, {307, 265}, {309, 100}, "woosh-03.mp3", 6, 7},
};

inline constexpr float kFallSeconds = 0.5f;
inline constexpr float kDropBurstDelay = 0.5f;
inline constexpr float kGoHomeSeconds = 0.5f;
inline constexpr float kHintAfterReturn = 0.5f;
inline constexpr float kSwaySeconds = 0.2f;
inline constexpr float kSwayDegrees = 10;
inline constexpr float kRubSoundGap = 0.5f;
inline constexpr int kRubStep = 2;
inline constexpr int kFinishedAtOrBelow = 5;

}  // namespace homeclean
