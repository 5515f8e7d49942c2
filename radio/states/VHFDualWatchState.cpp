/*
 * Lets the dual watch run only while no signal is being received: reception stops it, silence
 * starts it again, and DW or CH16 returns the radio to the normal channel state.
 */
#include "radio/states/VHFDualWatchState.h"

#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFDualWatchState::initState()
{
    // With a signal already present on entry, the watch waits for notReceivingRX to start it.
    if (!_device()->reception().isReceivingSignal())
        _device()->scan().startDW();
}

void VHFDualWatchState::endState()
{
    _device()->scan().stopDW();
    _device()->scan().hideDWLabel();
}

void VHFDualWatchState::leave()
{
    // The radio stays on whichever of the two channels the watch had tuned last.
    VHFDevice& vhf = *_device();
    vhf.scan().stopDW();
    vhf.scan().hideDWLabel();
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void VHFDualWatchState::DWClickDown() { leave(); }

void VHFDualWatchState::CH16ClickDown() { leave(); }

void VHFDualWatchState::receivingRX() { _device()->scan().stopDW(); }

void VHFDualWatchState::notReceivingRX() { _device()->scan().startDW(); }

void VHFDualWatchState::checkRX() { _device()->scan().checkAndSetDW(); }

}
