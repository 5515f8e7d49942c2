#pragma once

#include <array>
#include <optional>

namespace Simulation::VHF {

// The S-meter steps, from S1 to S9 + 60 dB.
enum class S9LevelEnum {
    S1 = 0,
    S2 = 1,
    S3 = 2,
    S4 = 3,
    S5 = 4,
    S6 = 5,
    S7 = 6,
    S8 = 7,
    S9 = 8,
    S910DB = 9,
    S920SB = 10,
    S940DB = 11,
    S960DB = 12,
};

struct S9LevelValue {
    S9LevelEnum level;
    // dBm.
    float value;
};

// The S-meter table, which is also the squelch table: squelch level n opens at the value of entry n.
struct S9LevelValues {
    static constexpr std::array<S9LevelValue, 13> values { {
        { S9LevelEnum::S1, -124.0f },
        { S9LevelEnum::S2, -120.0f },
        { S9LevelEnum::S3, -119.0f },
        { S9LevelEnum::S4, -118.0f },
        { S9LevelEnum::S5, -117.0f },
        { S9LevelEnum::S6, -111.0f },
        { S9LevelEnum::S7, -105.0f },
        { S9LevelEnum::S8, -99.0f },
        { S9LevelEnum::S9, -93.0f },
        { S9LevelEnum::S910DB, -83.0f },
        { S9LevelEnum::S920SB, -73.0f },
        { S9LevelEnum::S940DB, -53.0f },
        { S9LevelEnum::S960DB, -33.0f },
    } };

    // The table entry of that level, or nothing.
    static std::optional<S9LevelValue> findValue(S9LevelEnum level);

    // The squelch threshold in dBm of a squelch level: a straight line between the table entries of the
    // whole part and the next one (4.5 gives −114). The last entry, a level off the table and a level
    // that is not a number give −33, the squelch fully closed.
    static float SQLLevelToDBM(float level);
};

}
