/*
 * Passes on what the base receiver has judged audible to the radio's callbacks, and drops it while
 * the matching callback is not wired.
 */
#include "radio/reception/VHFDeviceReceiver.h"

namespace Simulation::VHF {

// The dereference relies on the table holding an S5 entry.
VHFDeviceReceiver::VHFDeviceReceiver()
    : S5Value(*S9LevelValues::findValue(S9LevelEnum::S5))
{
}

void VHFDeviceReceiver::processRXAudio(RadioTransmission const& radioTX, RXSignalStrength const&)
{
    if (rxAudio)
        rxAudio(radioTX);
}

void VHFDeviceReceiver::processDSCMessage(RadioTransmission const& radioTX, RXSignalStrength const&)
{
    auto message = radioTX.carriedMessage();
    if (message && onDSCMessageReception)
        onDSCMessageReception(std::move(message));
}

}
