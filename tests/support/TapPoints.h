#pragma once
// Where a player taps the buttons that more than one test presses, in design pixels.
//
//   h.tap(fwtest::panel::kLevelMap);  // leaves a finished level for the map
#include "engine/base/Types.h"

namespace fwtest {

// The settings panel over every activity. Home, level map and more apps stand here once the
// menu has folded out (a finished level folds it out by itself).
namespace panel {
inline constexpr fw::Vec2 kToggle{60, 720};
inline constexpr fw::Vec2 kCamera{969, 720};
inline constexpr fw::Vec2 kHome{150, 720};
inline constexpr fw::Vec2 kLevelMap{240, 720};
inline constexpr fw::Vec2 kMoreApps{330, 720};
}  // namespace panel

// The story book: the pair of titles with their arrows, and the page arrows.
namespace storybook {
inline constexpr fw::Vec2 kLeftTitle{289, 676}, kRightTitle{720, 676};
inline constexpr fw::Vec2 kTitleNext{950, 654}, kTitlePrev{58, 650};
inline constexpr fw::Vec2 kPageNext{383, 142}, kPagePrev{286, 142};
}  // namespace storybook

}  // namespace fwtest
