/*
 * Computes a received level and its S-meter step from distance, power, antenna heights and
 * frequency in one pass that keeps no state.
 */
#include "radio/reception/PathLoss.h"

#include <cmath>

namespace Simulation::VHF {

RXSignalStrength calculateSignalStrength(double distanceNM, double txPower, double txAntennaHeight, double rxAntennaHeight, double, double frequency)
{
    double distance = distanceNM == 0.0 ? static_cast<double>(kMinimumDistanceNM) : distanceNM;
    double feet = static_cast<double>(kFeetPerMetre);
    double pathLoss = 117.0 + 20.0 * std::log10(frequency)
        - 20.0 * std::log10(txAntennaHeight * feet * rxAntennaHeight * feet)
        + 40.0 * std::log10(distance * static_cast<double>(kStatuteMilesPerNauticalMile));
    // Close in, the model gives a gain; a receiver never hears more than was sent.
    if (pathLoss < 0.0)
        pathLoss = 0.0;

    RXSignalStrength signal;
    signal.pathLoss = pathLoss;
    signal.rxSignalDbm = txPower - pathLoss;
    signal.distance = distanceNM;
    signal.S9Level = S9LevelEnum::S9;
    // The table rises, so the first match is the nearest step above: −100 dBm passes S7 (−105) and
    // stops at S8 (−99).
    for (auto const& entry : S9LevelValues::values) {
        if (static_cast<double>(entry.value) >= signal.rxSignalDbm) {
            signal.S9Level = entry.level;
            break;
        }
    }
    return signal;
}

}
