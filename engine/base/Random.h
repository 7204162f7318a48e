#pragma once
// The game's one random generator, seeded by --seed (or the clock), so runs repeat.
#include <cstdint>
#include <random>

#include "engine/base/RunHandle.h"

namespace fw {

class Random {
public:
    void seed(uint64_t s) { gen_.seed(s); }
    // Uniform integer in [a, b] (a > b swaps them); the mapping is our own, so the same seed
    // gives the same numbers with every standard library.
    int uniformInt(int a, int b);
    // Uniform real in [0, 1).
    double uniformReal();

private:
    std::mt19937_64 gen_{5489u};
};

// The running game's generator, so every floor draws from the one seeded sequence (see
// RunHandle).
inline Random* runRandom() { return RunHandle<Random>::get(); }
inline void setRunRandom(Random* random) { RunHandle<Random>::set(random); }

}  // namespace fw
