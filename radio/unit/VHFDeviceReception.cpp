// The radio unit's scan and dual-watch operations as the operating states call them: the running
// marks and the indicators. The routines that step the channels are started from here (their bodies
// are in VHFDeviceScanRoutines.cpp); the squelch, the noise and received voice are in
// VHFDeviceSquelch.cpp.

#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFDevice.h"

#include "engine/audio/AudioSource.h"

namespace Simulation::VHF {

void VHFDevice::startNormalScan()
{
    if (_normalScanCRRunning)
        return;
    _normalScanCRRunning = true;
    setScanLabel();
    startRoutine("normalScanCR", normalScanCR());
}

void VHFDevice::stopNormalScan()
{
    _normalScanCRRunning = false;
    setScanLabel();
    stopRoutine("normalScanCR");
}

void VHFDevice::checkAndSetNormalScan()
{
    if (!_isReceivingSignal && !_normalScanCRRunning)
        startNormalScan();
    else if (_isReceivingSignal)
        stopNormalScan();
}

void VHFDevice::startPriorityScan()
{
    _priorityScanCRRunning = true;
    setScanLabel();
    startRoutine("priorityScanCR", priorityScanCR());
}

void VHFDevice::stopPriorityScan()
{
    stopRoutine("priorityScanCR");
    _priorityScanCRRunning = false;
    setScanLabel();
}

void VHFDevice::checkAndSetPriorityScan()
{
    if (!_isReceivingSignal && !_priorityScanCRRunning)
        startPriorityScan();
    else if (_isReceivingSignal)
        stopPriorityScan();
}

void VHFDevice::startDW()
{
    if (_dwCRrunning)
        return;
    if (_currentChannel && _currentChannel->channelNumber() != "16")
        _watchChannel = _currentChannel->channelNumber();
    startRoutine("DualWatchCR", DualWatchCR());
    _dwCRrunning = true;
    setDWLabel();
}

void VHFDevice::stopDW()
{
    stopRoutine("DualWatchCR");
    _dwCRrunning = false;
    setDWLabel();
}

void VHFDevice::checkAndSetDW()
{
    if (!_isReceivingSignal && !_dwCRrunning)
        startDW();
    else if (_isReceivingSignal)
        stopDW();
}

void VHFDevice::setScanLabel()
{
    if (!displayMain)
        return;
    // The blink belongs to the main channel screen; with a DSC screen shown there is nothing to blink on.
    if (_normalScanCRRunning || _priorityScanCRRunning) {
        if (isCurrentDisplay(displayMain.get())) {
            // A scan restarted while its blink runs would get a second blink out of step with it.
            displayMain->stopScanBlink();
            displayMain->startScanBlink();
        }
    } else {
        displayMain->stopScanBlink();
    }
}

void VHFDevice::hideScanLabel()
{
    if (displayMain)
        displayMain->hideScanLabel();
}

void VHFDevice::setDWLabel()
{
    if (!displayMain)
        return;
    if (_dwCRrunning) {
        if (isCurrentDisplay(displayMain.get())) {
            displayMain->stopDWBlink();
            displayMain->startDWBlink();
        }
    } else {
        displayMain->stopDWBlink();
    }
}

void VHFDevice::hideDWLabel()
{
    if (displayMain)
        displayMain->hideDWLabel();
}

void VHFDevice::stopDistressACKReceivedSound()
{
    if (audioSourceDSCACKDistressReceived)
        audioSourceDSCACKDistressReceived->stop();
}

}
