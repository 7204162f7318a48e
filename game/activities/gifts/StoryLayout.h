#pragma once
// Where things are in the story book, in design units of the 1024 × 768 frame. Index 0 of
// the numbered tables is unused: stories and pages count from 1.
#include "engine/base/Types.h"

namespace story {

inline constexpr int kShownStories = 5;
inline constexpr int kPagesPerStory = 5;
// The story arrays hold this many entries counted from 1; stories past it are not read.
inline constexpr int kStoryCapacity = 100;

// Centre of the page text, by story and page.
inline constexpr fw::Vec2 kPagePositions[kShownStories + 1][kPagesPerStory + 1] = {
    {},
    {{}, {483, 417}, {491, 415}, {499, 414}, {490, 415}, {484, 509}},
    {{}, {484, 411}, {474, 417}, {479, 445}, {}, {}},
    {{}, {472, 418}, {414, 407}, {475, 412}, {}, {}},
    {{}, {515, 436}, {512, 415}, {511, 455}, {}, {}},
    {{}, {470, 410}, {482, 411}, {474, 420}, {512, 414}, {476, 489}},
};
// Stories with this many pages; the others have three.
inline constexpr int kLongStoryPages = 5;
inline constexpr int kShortStoryPages = 3;
inline constexpr bool isLongStory(int story) { return story == 1 || story == 5; }

// The title bar. The buttons are placed by window-scaled position plus an unscaled shift.
inline constexpr float kTitleButtonScale = 0.75f;
inline constexpr fw::Vec2 kLeftTitleButton{314, 676};
inline constexpr float kLeftTitleButtonShift = -25;
inline constexpr fw::Vec2 kRightTitleButton{750, 676};
inline constexpr float kRightTitleButtonShift = -30;
inline constexpr fw::Vec2 kLeftTitleLabel{277, 675};
inline constexpr fw::Vec2 kRightTitleLabel{722, 674};
inline constexpr float kTitleFontSize = 40;
// The inside of a title button: a longer title is shown smaller to stay in it.
inline constexpr float kTitleTextWidth = 330;
inline constexpr fw::Vec2 kTitleNextButton{950, 674};
inline constexpr fw::Vec2 kTitlePrevButton{58, 676};
inline constexpr float kTitleArrowShift = -20;  // unscaled, down

inline constexpr float kPageFontSize = 65;
// The texts bring their own line breaks; a line longer than the page is wide wraps at a
// space instead of running off the paper.
inline constexpr float kPageTextWidth = 820;
inline constexpr fw::Vec2 kPageNextButton{383, 142};
inline constexpr fw::Vec2 kPagePrevButton{286, 142};

// The title pairs by whichStory (2…4).
struct TitlePair {
    int left, right;
};
inline constexpr int kFirstPair = 2;
inline constexpr int kLastPair = 4;
inline constexpr TitlePair kTitlePairs[kLastPair + 1] = {{}, {}, {1, 2}, {3, 4}, {4, 5}};

// An arrow's press keeps it busy this much longer.
inline constexpr float kPressRest = 0.2f;

}  // namespace story
