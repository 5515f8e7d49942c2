/*
 * Resolves the device to a VHFDevice once, by exact class name, else null.
 */
#include "radio/states/VHFBaseState.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

VHFBaseState::VHFBaseState(BaseDevice& aDevice)
    : BaseDeviceState(aDevice)
    , m_vhf(aDevice.className() == "VHFDevice" ? static_cast<VHFDevice*>(&aDevice) : nullptr)
{
}

}
