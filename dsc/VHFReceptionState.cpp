#include "dsc/VHFReceptionState.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

void VHFReceptionState::endState()
{
    VHFActiveState::endState();
    _device()->stopDSCCallAlarm();
}

}
