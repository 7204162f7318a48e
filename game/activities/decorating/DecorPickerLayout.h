#pragma once
// What the tree-decorating picker offers, in design units of the 1024 × 768 frame: nine
// categories of decorations (balls, candies, cookies, gifts, gingerbread, lights, socks,
// candles, stars) on two pages of category buttons, 27 slots. Item k of category c is
// decoration number offset + k across all categories: its thumbnail "DV_AllThumbs%d.png" and
// its picture on the tree "DV_AllDecorUse%d.png" with that number.
#include "engine/base/Types.h"
#include "game/kit/picker/ItemPicker.h"

namespace decor {

inline constexpr int kCategoryCount = 9;
inline constexpr int kSlotCount = 27;
inline constexpr int kLights = 6;

// Decoration numbers of category c start after kItemOffsets[c].
inline constexpr int kItemOffsets[kCategoryCount + 1] = {0, 0, 24, 33, 42, 69, 80, 87, 101, 107};
inline constexpr const char* kDecorationPattern = "DV_AllDecorUse%d.png";

// Item 12 of balls, gifts and socks carries no lock: its page shows it free.
inline constexpr picker::PickerCategory kCategories[kCategoryCount] = {
    {24, {12}, "DV_AllThumbs%d.png", 0, "icon_balls.png", {47, 646}},
    {9, {}, "DV_AllThumbs%d.png", 24, "icon_candies.png", {52, 543}},
    {9, {}, "DV_AllThumbs%d.png", 33, "icon_cookie.png", {53, 441}},
    {27, {12}, "DV_AllThumbs%d.png", 42, "icon_gift.png", {55, 334}},
    {11, {}, "DV_AllThumbs%d.png", 69, "icon_gingerbread.png", {54, 223}},
    {7, {}, "DV_AllThumbs%d.png", 80, "icon_lights.png", {50, 651}},
    {14, {12}, "DV_AllThumbs%d.png", 87, "icon_socks.png", {56, 544}},
    {6, {}, "DV_AllThumbs%d.png", 101, "icon_candle.png", {53, 441}},
    {8, {}, "DV_AllThumbs%d.png", 107, "icon_star.png", {55, 334}},
};
inline constexpr int kCategoryPages[] = {5, 4};

inline constexpr picker::PickerLayout kPickerLayout{
    .categories = kCategories,
    .categoryPageSizes = kCategoryPages,
    .categoryPager = {"Next.png", {49, 135}, false, "Prev.png", {49, 722}, false},
    .categoryPagerSounds = false,
    .leftPanelImage = "DecorView_Lpanel.png",
    .leftPanel = {71, 431},
    .rightPanelImage = "DecorView_Rpanel.png",
    .rightPanel = {951, 431},
    .slotCount = kSlotCount,
    .slotRows = {{{971, 631}, {970, 499}, {967, 366}, {970, 244}}},
    .slotStartPattern = "DV_AllThumbs%d.png",
    .slotStartOffset = 42,
    .blankPattern = "DV_AllThumbs%d.png",
    .blankOffset = 115,
    .slotPager = {"Next.png", {979, 135}, false, "Prev.png", {979, 722}, false},
    .slotPressDelay = 0.2f,
    .slotsWaitForAnimation = false,
    .scanPastLockedSlot = true,
};

}  // namespace decor
