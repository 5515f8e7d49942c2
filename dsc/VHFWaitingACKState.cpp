#include "dsc/VHFWaitingACKState.h"

#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

void VHFWaitingACKState::endState()
{
    VHFActiveState::endState();
    _device()->stopDistressCircuit();
}

}
