#include "radio/states/VHFScanStatePriority.h"

#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFScanStatePriority::initState()
{
    if (!_device()->isReceivingSignal())
        _device()->checkAndSetPriorityScan();
}

void VHFScanStatePriority::endState()
{
    _device()->stopPriorityScan();
    _device()->hideScanLabel();
}

void VHFScanStatePriority::ScanClickDown()
{
    VHFDevice& vhf = *_device();
    vhf.stopPriorityScan();
    vhf.hideScanLabel();
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void VHFScanStatePriority::receivingRX() { _device()->stopPriorityScan(); }

void VHFScanStatePriority::notReceivingRX() { _device()->startPriorityScan(); }

void VHFScanStatePriority::checkRX() { _device()->checkAndSetPriorityScan(); }

}
