/*
 * Maps raw 64-bit generator output to an integer range or a fraction.
 */
#include "engine/base/Random.h"

#include <utility>

namespace fw {

int Random::uniformInt(int a, int b) {
    if (a > b) std::swap(a, b);
    // Widened before subtracting, since b - a can overflow an int. From 1 to 6 the span is 6.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // Rejection sampling: no modulo bias, same numbers everywhere.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t r;
    do r = gen_(); while (r >= limit);
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

// Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
double Random::uniformReal() { return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0); }

}  // namespace fw
