#include "backends/sdl/WindowSize.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
// Smaller than this the pictures cannot be made out.
constexpr WindowSize kSmallest{320, 240};
// Whole multiples of 4 x 3, so that the picture is not stretched by a pixel of rounding.
WindowSize fourByThree(double widthAtMost, double heightAtMost) {
    int units = static_cast<int>(std::floor(std::min(widthAtMost / 4, heightAtMost / 3)));
    units = std::max(units, kSmallest.height / 3);
    return {4 * units, 3 * units};
}
}  // namespace

WindowSize fittingWindowSize(WindowSize usable) {
    if (usable.empty()) return kFallbackWindowSize;
    return fourByThree(usable.width * kDefaultWindowShare, usable.height * kDefaultWindowShare);
}

WindowSize windowSizeOnScreen(WindowSize remembered, WindowSize usable) {
    if (remembered.empty()) return fittingWindowSize(usable);
    if (usable.empty() || (remembered.width <= usable.width && remembered.height <= usable.height)) return remembered;
    const double scale = std::min(double(usable.width) / remembered.width, double(usable.height) / remembered.height);
    return {std::max(static_cast<int>(remembered.width * scale), kSmallest.width),
            std::max(static_cast<int>(remembered.height * scale), kSmallest.height)};
}

}  // namespace fw
