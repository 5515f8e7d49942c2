/*
 * Narrows the base receiver to DSC calls: voice ends in an empty handler, and calls go to the
 * station's callback if one is wired.
 */
#include "radio/reception/VHFNPCRX.h"

namespace Simulation::VHF::NPC {

// isVHFActive is static, so the stored callback does not depend on this object.
VHFNPCRX::VHFNPCRX() { isDeviceActive = &VHFNPCRX::isVHFActive; }

bool VHFNPCRX::checkChannel(std::int32_t) { return true; }

void VHFNPCRX::processRXAudio(RadioTransmission const&, RXSignalStrength const&) { }

void VHFNPCRX::processDSCMessage(RadioTransmission const& radioTX, RXSignalStrength const&)
{
    auto message = radioTX.carriedMessage();
    if (message && onDSCMessageReception)
        onDSCMessageReception(std::move(message));
}

}
