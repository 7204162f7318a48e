#pragma once
// Where things are in the house-cleaning room and how each stage plays, in design units of
// the 1024 × 768 frame. Index 0 of the numbered tables is unused: targets count from 1.
#include "engine/base/Types.h"

namespace homeclean {

// How many spots and items each stage has.
inline constexpr int kDustCount = 3, kDirtCount = 2, kSnowCount = 6, kLaundryCount = 11, kTrashCount = 6;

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

// Stages 1–3: a tool is rubbed over spots. The tip offset is where the tool works, seen
// from the finger; the counter is pushed past the goal once the stage is over, so the
// stage cannot end twice.
struct RubbingRule {
    fw::Vec2 tipOffset;
    int goal;
    int pastGoal;
    const char* rubSound;
    bool sways;  // the wiping tools wobble while they rub; the broom does not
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

// What a stage brings in (its tool, or a container's back and front) and takes away (the
// container of the stage before).
enum class Prop { None, Broom, FloorCleaner, SnowRemover, Basket, TrashCan };

// One row per stage, in the order of play: what slides in when it begins and where it
// stands (a tool goes back there when let go), what fades away, when the arrows over what
// is left to do show and the stage's line is said, and how the stage is played. The first
// stage's line waits for the room's opening line.
struct Stage {
    Prop arrives;
    fw::Vec2 home;
    float arrivalDelay = 0.5f;
    Prop leaves = Prop::None;
    float hintAfter = 1.3f;
    float lineAfter = 1.3f;
    RubbingRule rubbing{};
    CarryingRule carrying{};
};
inline constexpr Stage kStages[] = {
    {.arrives = Prop::Broom,
     .home = kBroomHome,
     .lineAfter = 4.5f,
     .rubbing = {.tipOffset = {0, -150}, .goal = 3, .pastGoal = 5, .rubSound = "broom_stick.mp3", .sways = false}},
    {.arrives = Prop::FloorCleaner,
     .home = kFloorCleanerHome,
     .rubbing = {.tipOffset = {0, -100}, .goal = 2, .pastGoal = 3, .rubSound = "floor_cleaner.mp3", .sways = true}},
    {.arrives = Prop::SnowRemover,
     .home = kSnowRemoverHome,
     .rubbing = {.tipOffset = {30, 80}, .goal = 6, .pastGoal = 7, .rubSound = "window_towel_rub.mp3", .sways = true}},
    {.arrives = Prop::Basket,
     .home = kBasketHome,
     .carrying = {.dropOrigin = {669, 152},
                  .dropSize = {80, 40},
                  .fallFrom = {669, 189},
                  .fallTo = {669, 100},
                  .dropSound = "cloth_put.mp3",
                  .goal = 11,
                  .pastGoal = 12}},
    {.arrives = Prop::TrashCan,
     .home = kTrashCanHome,
     .arrivalDelay = 1.3f,
     .leaves = Prop::Basket,
     .hintAfter = 1.6f,
     .lineAfter = 1.6f,
     .carrying = {.dropOrigin = {309, 180},
                  .dropSize = {80, 50},
                  .fallFrom = {307, 265},
                  .fallTo = {309, 100},
                  .dropSound = "woosh-03.mp3",
                  .goal = 6,
                  .pastGoal = 7}},
};
inline constexpr int kRubbingStages = 3;
// A container fades away a second after the stage that used it is over.
inline constexpr float kContainerLeaveDelay = 1.0f;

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
