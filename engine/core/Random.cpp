/*
 * Draws all values from one shared generator, seeded from the system until setSeed is called. Each
 * draw advances it, so a run repeats only with the same seed and the same order of calls.
 */
#include "engine/core/Random.h"

namespace Engine {

std::mt19937& Random::generator()
{
    static std::mt19937 engine { std::random_device {}() };
    return engine;
}

int Random::range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes its upper bound, hence the - 1: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(generator());
}

float Random::range(float minInclusive, float maxInclusive)
{
    if (maxInclusive <= minInclusive)
        return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value()
{
    // 24 random bits give every float in [0, 1) an equal step and never 1.0.
    return static_cast<float>(generator()() >> 8) * (1.0f / 16777216.0f);
}

void Random::setSeed(std::uint32_t seed) { generator().seed(seed); }

}
