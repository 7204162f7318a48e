#pragma once
// Small things the three CookieView files share.
#include <string>

#include "engine/core/Types.h"

namespace cookie {

inline constexpr int kToolCount = 8;
inline constexpr int kCookieCount = 8;

// A picture name with its number filled in ("Kitchen_SingleCookie%d.png", 3).
std::string numbered(const char* pattern, int n);

// Design place of cookie n (1–8) on the baking plate.
fw::Vec2 plateCookiePosition(int n);

}  // namespace cookie
