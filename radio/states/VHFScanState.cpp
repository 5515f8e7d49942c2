#include "radio/states/VHFScanState.h"

#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

namespace Simulation::VHF {

VHFScanState::VHFScanState(BaseDevice& aDevice)
    : VHFActiveState(aDevice)
{
    buttonsDelegates[VHFButtonIDEnum::SCAN] = [this](float t) { ButtonScanPressed(t); };
}

void VHFScanState::initState()
{
    VHFDevice& vhf = *_device();
    // Cleared on every visit: a long press left over from an earlier one would make this visit's
    // SCAN release do nothing, and a 2 s hold report still running would go to priority scan.
    _isPriorityScan = false;
    // A busy channel holds the scan; it starts when the signal ends (notReceivingRX).
    if (vhf.reception().isReceivingSignal())
        return;
    vhf.scan()._taggedChanneListlIndex = 0;
    vhf.scan().startNormalScan();
}

void VHFScanState::endState()
{
    _device()->scan().stopNormalScan();
    _device()->scan().hideScanLabel();
}

void VHFScanState::ScanClickDown() { _device()->startButtonPressed(VHFButtonIDEnum::SCAN); }

void VHFScanState::ButtonScanPressed(float elapsedTime)
{
    if (elapsedTime < BUTTONPRESSEDSCAN)
        return;
    VHFDevice& vhf = *_device();
    _isPriorityScan = true;
    vhf.stopButtonPressed();
    vhf.scan().stopNormalScan();
    vhf.changeState(VHFStateEvents::VHFSCANEVENTPRIORITY);
}

void VHFScanState::ScanClickUp()
{
    if (_isPriorityScan)
        return;
    VHFDevice& vhf = *_device();
    vhf.stopButtonPressed();
    vhf.scan().stopNormalScan();
    vhf.scan().hideScanLabel();
    vhf.changeState(VHFStateEvents::VHFONEVENT);
}

void VHFScanState::receivingRX() { _device()->scan().stopNormalScan(); }

void VHFScanState::notReceivingRX() { _device()->scan().startNormalScan(); }

void VHFScanState::checkRX() { _device()->scan().checkAndSetNormalScan(); }

}
