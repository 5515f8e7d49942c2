#include "radio/states/VHFDualWatchState.h"

#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFDualWatchState::initState()
{
    if (!_device()->isReceivingSignal())
        _device()->startDW();
}

void VHFDualWatchState::endState()
{
    _device()->stopDW();
    _device()->hideDWLabel();
}

void VHFDualWatchState::leave()
{
    // The radio stays on whichever of the two channels the watch had tuned last.
    VHFDevice& vhf = *_device();
    vhf.stopDW();
    vhf.hideDWLabel();
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void VHFDualWatchState::DWClickDown() { leave(); }

void VHFDualWatchState::CH16ClickDown() { leave(); }

void VHFDualWatchState::receivingRX() { _device()->stopDW(); }

void VHFDualWatchState::notReceivingRX() { _device()->startDW(); }

void VHFDualWatchState::checkRX() { _device()->checkAndSetDW(); }

}
