/*
 * Filters each offered transmission through the wired inputs, then through the propagation model,
 * before a virtual handler sees it. DSC calls leave after the sensitivity test; voice must also
 * pass the squelch and checkChannel. Nothing is stored between transmissions, so a changed knob or
 * position counts from the next one.
 */
#include "radio/reception/VHFGenericReceiver.h"

#include "radio/reception/PathLoss.h"
#include "radio/reception/S9LevelValues.h"

namespace Simulation::VHF {

void VHFGenericReceiver::RXTransmission(RadioTransmission const& radioTX)
{
    // getCurrentChannel is not required here: without it DSC calls still get through, while
    // checkChannel refuses voice.
    if (!isDeviceActive || !currentPosition || !antennaHeight || !rxSensitivity || !SQLLevel)
        return;
    if (!isDeviceActive())
        return;

    double distance = Position::CalculateDistance(currentPosition(), radioTX.sourcePosition());
    // The model takes whole megahertz: 156 800 000 Hz counts as 156.
    double frequencyMHz = static_cast<double>(radioTX.frequency() / 1000000);
    float sensitivity = rxSensitivity();
    RXSignalStrength signal = calculateSignalStrength(distance, radioTX.txPower(), radioTX.antennaHeight(), antennaHeight(), sensitivity, frequencyMHz);
    float squelchThreshold = S9LevelValues::SQLLevelToDBM(SQLLevel());

    // Written so that a level that is not a number (a broken antenna height, say) is dropped too.
    if (!(signal.rxSignalDbm >= static_cast<double>(sensitivity)))
        return;

    if (!radioTX.isAudio) {
        processDSCMessage(radioTX, signal);
        return;
    }
    // With sensitivity −119 and squelch 4.5 (−114), a signal of −116 delivers a DSC call but no
    // voice.
    if (signal.rxSignalDbm >= static_cast<double>(squelchThreshold) && checkChannel(radioTX.frequency()))
        processRXAudio(radioTX, signal);
}

bool VHFGenericReceiver::checkChannel(std::int32_t rxFreq)
{
    if (!getCurrentChannel)
        return false;
    auto channel = getCurrentChannel();
    // Compared in exact hertz, unlike the whole megahertz of the model.
    return channel && channel->rxFreq() == rxFreq;
}

void VHFGenericReceiver::processRXAudio(RadioTransmission const&, RXSignalStrength const&) { }

void VHFGenericReceiver::processDSCMessage(RadioTransmission const&, RXSignalStrength const&) { }

}
