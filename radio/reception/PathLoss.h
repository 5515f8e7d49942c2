#pragma once

#include "radio/reception/RXSignalStrength.h"

namespace Simulation::VHF {

// Fixed factors of the propagation model, in single precision as the radios have always used them.
inline constexpr float kFeetPerMetre = 3.3f;
inline constexpr float kStatuteMilesPerNauticalMile = 1.1507f;
// Stands in for a distance of exactly 0, where the model has no value.
inline constexpr float kMinimumDistanceNM = 0.0001f;

// The received signal over a distance by the Egli model in imperial units: path loss
// 117 + 20·log10(f) − 20·log10(hTx·3.3 · hRx·3.3) + 40·log10(d·1.1507), never below 0, with f in MHz,
// heights in metres and d in nautical miles; the received level is the transmit power (dBm) less the
// path loss, and the S-meter level the first table entry at or above it (S9 above −33 dBm).
// rxSensitivity is not used by the model.
RXSignalStrength calculateSignalStrength(double distanceNM, double txPower, double txAntennaHeight, double rxAntennaHeight, double rxSensitivity, double frequency);

}
