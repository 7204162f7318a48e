#pragma once
// Where things are in the snowman scene and what its picker offers, in design units of the
// 1024 × 768 frame. Categories count from 1: background, object, eyes, nose, mouth, scarf,
// hands, cloth, hat.
#include "engine/base/Types.h"
#include "game/activities/decorating/GlassPanels.h"
#include "game/kit/picker/ItemPicker.h"

namespace snowman {

inline constexpr int kCategoryCount = 9;
inline constexpr int kSlotCount = 19;
inline constexpr int kBackground = 1, kObject = 2, kEyes = 3, kNose = 4, kMouth = 5, kScarf = 6, kHands = 7,
                     kCloth = 8, kHat = 9;
inline constexpr int kObjectCount = 8;

inline constexpr fw::Vec2 kBackgroundPosition{511, 392};
inline constexpr fw::Vec2 kFrontPosition{513, 195};
inline constexpr fw::Vec2 kHandsPosition{493, 498};
inline constexpr fw::Vec2 kBodyPosition{496, 367};
inline constexpr fw::Vec2 kObjectStart{496, 367};

// The object jumps beside the snowman when it is chosen, left or right of it on the snow.
// Items 6–8 stand where their neighbours do (6 and 8 on the left, 7 on the right), clear
// of the snowman and of both panels.
inline constexpr fw::Vec2 kObjectPositions[kObjectCount + 1] = {
    {}, {286, 271}, {691, 244}, {679, 303}, {304, 273}, {619, 260}, {288, 268}, {688, 258}, {282, 270},
};

// A part the snowman wears: the sprite's start picture, where it sits, and the picture of
// item k (%d = k).
struct Part {
    const char* startImage;
    fw::Vec2 position;
    const char* itemPattern;
};
// Indexed by category. The snowman starts out wearing several items that are locked in the
// picker (eyes 2, mouth 18, scarf 12, background 6).
inline constexpr Part kParts[kCategoryCount + 1] = {
    {},
    {"SnowmanView_Bg6.png", kBackgroundPosition, "SnowmanView_Bg%d.png"},
    {"SnowmanView_ObjectUse1.png", kObjectStart, "SnowmanView_ObjectUse%d.png"},
    {"SnowmanView_EyeUse2.png", {485, 508}, "SnowmanView_EyeUse%d.png"},
    {"SnowmanView_NoseUse5.png", {516, 484}, "SnowmanView_NoseUse%d.png"},
    {"SnowmanView_MouthUse18.png", {491, 465}, "SnowmanView_MouthUse%d.png"},
    {"SnowmanView_ScarfUse12.png", {499, 337}, "SnowmanView_ScarfUse%d.png"},
    {"SnowmanView_HandUse15.png", kHandsPosition, "SnowmanView_HandUse%d.png"},
    {"SnowmanView_ClothUse7.png", {489, 357}, "SnowmanView_ClothUse%d.png"},
    {"SnowmanView_HatUse1.png", {492, 594}, "SnowmanView_HatUse%d.png"},
};
// The face and clothes, in the order they are added over the body.
inline constexpr int kWornOverBody[] = {kEyes, kMouth, kNose, kCloth, kHat, kScarf};

// Category buttons stand in four rows; buttons 5–9 repeat the rows on the later pages.
inline constexpr float kButtonX = 60;
inline constexpr float kButtonRows[] = {559, 437, 315, 196};
inline constexpr fw::Vec2 button(int c) { return {kButtonX, kButtonRows[(c - 1) % 4]}; }

inline constexpr picker::PickerCategory kCategories[kCategoryCount] = {
    {8, {8}, "SnowmanView_BGThumb%d.png", 0, "SnowmanView_MainThumb1.png", button(1)},
    {8, {6, 8}, "SnowmanView_ObjectThumb%d.png", 0, "SnowmanView_MainThumb2.png", button(2)},
    {19, {}, "SnowmanView_EyeThumb%d.png", 0, "SnowmanView_MainThumb3.png", button(3)},
    {16, {16}, "SnowmanView_NoseThumb%d.png", 0, "SnowmanView_MainThumb4.png", button(4)},
    {19, {}, "SnowmanView_MouthThumb%d.png", 0, "SnowmanView_MainThumb5.png", button(5)},
    {19, {}, "SnowmanView_ScarfThumb%d.png", 0, "SnowmanView_MainThumb6.png", button(6)},
    {16, {16}, "SnowmanView_HandThumb%d.png", 0, "SnowmanView_MainThumb7.png", button(7)},
    {16, {16}, "SnowmanView_ClothThumb%d.png", 0, "SnowmanView_MainThumb8.png", button(8)},
    {8, {}, "SnowmanView_HatThumb%d.png", 0, "SnowmanView_MainThumb9.png", button(9)},
};
inline constexpr int kCategoryPages[] = {4, 4, 1};

inline constexpr picker::PickerLayout kPickerLayout = decorating::onGlassPanels({
    .categories = kCategories,
    .categoryPageSizes = kCategoryPages,
    .categoryPager = {"CrystalBView_NxtPrev.png", {58, 115}, true, "CrystalBView_NxtPrev.png", {58, 650}, false},
    .slotCount = kSlotCount,
    .slotStartPattern = "SnowmanView_ScarfThumb%d.png",
    .thumbsOnEverySlot = true,
});

}  // namespace snowman
