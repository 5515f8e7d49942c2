#pragma once

#include "radio/reception/S9LevelValues.h"

namespace Simulation::VHF {

// The result of one propagation calculation.
struct RXSignalStrength {
    // dB.
    double pathLoss { 0 };
    // dBm; the only value the receivers act on.
    double rxSignalDbm { 0 };
    S9LevelEnum S9Level { S9LevelEnum::S1 };
    // Nautical miles.
    double distance { 0 };
};

}
