#pragma once
// Small things the three CookieView files share.
#include "engine/core/Types.h"

namespace cookie {

inline constexpr int kToolCount = 8;
inline constexpr int kCookieCount = 8;

// Where objects wait to the right of the kitchen before they slide in.
inline constexpr fw::Vec2 kOffRight{1000, 0};

// Design place of cookie n (1–8) on the baking plate.
fw::Vec2 plateCookiePosition(int n);

}  // namespace cookie
