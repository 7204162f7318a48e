#pragma once
// Where things are in the snow-globe scene and what its picker offers, in design units of
// the 1024 × 768 frame. Categories: 1 the glass ball, 2 the stand (bottoms), 3 the figure
// inside.
#include "engine/base/Types.h"
#include "game/activities/decorating/GlassPanels.h"
#include "game/kit/picker/ItemPicker.h"

namespace crystalball {

inline constexpr int kCategoryCount = 3;
inline constexpr int kSlotCount = 26;
inline constexpr int kBall = 1, kBottoms = 2, kInsideObject = 3;

// A part of the globe: its start picture, where it stands, and the picture of item k.
struct Part {
    const char* startImage;
    fw::Vec2 position;
    const char* itemPattern;
};
inline constexpr Part kParts[kCategoryCount + 1] = {
    {},
    {"CBV_BallUse3.png", {521, 405}, "CBV_BallUse%d.png"},
    {"CBV_BottomsUse1.png", {517, 184}, "CBV_BottomsUse%d.png"},
    {"CBV_InsideObjectUse24.png", {524, 440}, "CBV_InsideObjectUse%d.png"},
};
// Stand first, then ball, then figure: the figure draws over the ball, the ball over the stand.
inline constexpr int kAddOrder[] = {kBottoms, kBall, kInsideObject};

// The ball's last page holds two blank slots (11 and 12): the picker shows them without a
// lock and a touch on them does nothing.
inline constexpr picker::PickerCategory kCategories[kCategoryCount] = {
    {10, {}, "CBV_BallThumb%d.png", 0, "CrystalBView_MainThumb1.png", {58, 519}},
    {8, {}, "CBV_BottomsThumb%d.png", 0, "CrystalBView_MainThumb2.png", {54, 412}},
    {26, {}, "CBV_InsideObjectThumb%d.png", 0, "CrystalBView_MainThumb3.png", {53, 301}},
};

inline constexpr picker::PickerLayout kPickerLayout = decorating::onGlassPanels({
    .categories = kCategories,
    .slotCount = kSlotCount,
    .slotStartPattern = "CBV_InsideObjectThumb%d.png",
    .blankPattern = "DV_AllThumbs%d.png",
    .blankOffset = 115,
    .slotPressDelay = 0.8f,
});

}  // namespace crystalball
