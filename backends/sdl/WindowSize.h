#pragma once
// The size a window opens at on the screen it opens on. A fixed default as tall as a common
// laptop screen (1366 x 768) cannot fit once a title bar and a panel take their share, so the
// default follows the screen: 4:3, at most 85 % of the usable height.
namespace fw {

struct WindowSize {
    int width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const WindowSize&) const = default;
};

inline constexpr double kDefaultWindowShare = 0.85;
// Without a screen to go by: the game's design size.
inline constexpr WindowSize kFallbackWindowSize{1024, 768};

// The default window on a screen whose usable area (without panels) is `usable`.
WindowSize fittingWindowSize(WindowSize usable);
// A size the player left the window at (empty: none), shrunk to the usable area at its own
// shape when the screen is smaller now; none gives the default.
WindowSize windowSizeOnScreen(WindowSize remembered, WindowSize usable);

}  // namespace fw
