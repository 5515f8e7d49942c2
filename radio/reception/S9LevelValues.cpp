#include "radio/reception/S9LevelValues.h"

#include <cmath>

namespace Simulation::VHF {

std::optional<S9LevelValue> S9LevelValues::findValue(S9LevelEnum level)
{
    for (auto const& entry : values) {
        if (entry.level == level)
            return entry;
    }
    return std::nullopt;
}

float S9LevelValues::SQLLevelToDBM(float level)
{
    constexpr float kClosed = -33.0f;
    // The range test comes before the cast, so a wild knob value cannot overflow the whole part.
    if (!(level > -1.0f && level < static_cast<float>(values.size())))
        return kClosed;
    int whole = static_cast<int>(level);
    float fraction = level - static_cast<float>(whole);
    if (whole + 1 >= static_cast<int>(values.size()))
        return kClosed;
    float low = values[static_cast<std::size_t>(whole)].value;
    float high = values[static_cast<std::size_t>(whole) + 1].value;
    return low + fraction * (high - low);
}

}
