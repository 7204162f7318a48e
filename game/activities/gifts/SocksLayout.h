#pragma once
// Where the socks and the ball hang and how their pattern cycles run, in design units of
// the 1024 × 768 frame.
#include "engine/base/Types.h"

namespace socks {

inline constexpr fw::Vec2 kBallPosition{506, 547};
inline constexpr fw::Vec2 kSock1Position{319, 500};
inline constexpr fw::Vec2 kSock2Position{738, 523};

inline constexpr float kEntrySoundDelay = 0.5f;

inline constexpr const char* kBallPattern = "SV_BallThumb%d.png";
inline constexpr const char* kSock1Pattern = "SV_Socks1Thumb%d.png";
inline constexpr const char* kSock2Pattern = "SV_Socks2Thumb%d.png";
inline constexpr int kBallPictures = 11;
inline constexpr int kSock1Pictures = 38;
inline constexpr int kSock2Pictures = 11;

// The first sock's patterns come in four groups, each over its own base picture: the
// pattern that opens a group, and the base that goes with it.
struct PatternGroup {
    int firstPattern;
    const char* base;
};
inline constexpr PatternGroup kSock1Groups[] = {
    {1, "SV_Socks1Thumb10.png"},
    {11, "SV_Socks1Thumb20.png"},
    {21, "SV_Socks1Thumb29.png"},
    {30, "SV_Socks1Thumb38.png"},
};
inline constexpr const char* kSock1FirstBase = "SV_Socks1Thumb10.png";
inline constexpr const char* kSock2Base = "SV_Socks2Thumb11.png";
inline constexpr const char* kBallStart = "SV_BallThumb1.png";

}  // namespace socks
