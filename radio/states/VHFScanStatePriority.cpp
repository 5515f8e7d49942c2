/*
 * Keeps the priority scan off while a signal is being received: receivingRX stops it and
 * notReceivingRX starts it again.
 */
#include "radio/states/VHFScanStatePriority.h"

#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

void VHFScanStatePriority::initState()
{
    // With a signal already present on entry, nothing starts here; the scan waits for
    // notReceivingRX or checkRX.
    if (!_device()->reception().isReceivingSignal())
        _device()->scan().checkAndSetPriorityScan();
}

void VHFScanStatePriority::endState()
{
    _device()->scan().stopPriorityScan();
    _device()->scan().hideScanLabel();
}

void VHFScanStatePriority::ScanClickDown()
{
    VHFDevice& vhf = *_device();
    vhf.scan().stopPriorityScan();
    vhf.scan().hideScanLabel();
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void VHFScanStatePriority::receivingRX() { _device()->scan().stopPriorityScan(); }

void VHFScanStatePriority::notReceivingRX() { _device()->scan().startPriorityScan(); }

void VHFScanStatePriority::checkRX() { _device()->scan().checkAndSetPriorityScan(); }

}
