#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The engine's random source: seedable so that tests and scripted runs repeat exactly.
class Random {
public:
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    // A float in [0, 1).
    static float value();
    static void setSeed(std::uint32_t seed);
    static std::mt19937& generator();
};

}
