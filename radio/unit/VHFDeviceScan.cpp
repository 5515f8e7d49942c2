// Scan, priority scan and dual watch. The stepping routines read the tagged list afresh at every step,
// because a scenario may clear or shorten it while the radio scans.

#include "radio/unit/VHFDeviceScan.h"

#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"

namespace Simulation::VHF {

void VHFDeviceScan::startNormalScan()
{
    if (_normalScanCRRunning)
        return;
    _normalScanCRRunning = true;
    setScanLabel();
    m_radio.startRoutine("normalScanCR", normalScanCR());
}

void VHFDeviceScan::stopNormalScan()
{
    _normalScanCRRunning = false;
    setScanLabel();
    m_radio.stopRoutine("normalScanCR");
}

void VHFDeviceScan::checkAndSetNormalScan()
{
    if (!m_radio.reception().isReceivingSignal() && !_normalScanCRRunning)
        startNormalScan();
    else if (m_radio.reception().isReceivingSignal())
        stopNormalScan();
}

void VHFDeviceScan::startPriorityScan()
{
    _priorityScanCRRunning = true;
    setScanLabel();
    m_radio.startRoutine("priorityScanCR", priorityScanCR());
}

void VHFDeviceScan::stopPriorityScan()
{
    m_radio.stopRoutine("priorityScanCR");
    _priorityScanCRRunning = false;
    setScanLabel();
}

void VHFDeviceScan::checkAndSetPriorityScan()
{
    if (!m_radio.reception().isReceivingSignal() && !_priorityScanCRRunning)
        startPriorityScan();
    else if (m_radio.reception().isReceivingSignal())
        stopPriorityScan();
}

void VHFDeviceScan::startDW()
{
    if (_dwCRrunning)
        return;
    if (m_radio.channels().currentChannel() && m_radio.channels().currentChannel()->channelNumber() != "16")
        _watchChannel = m_radio.channels().currentChannel()->channelNumber();
    m_radio.startRoutine("DualWatchCR", DualWatchCR());
    _dwCRrunning = true;
    setDWLabel();
}

void VHFDeviceScan::stopDW()
{
    m_radio.stopRoutine("DualWatchCR");
    _dwCRrunning = false;
    setDWLabel();
}

void VHFDeviceScan::checkAndSetDW()
{
    if (!m_radio.reception().isReceivingSignal() && !_dwCRrunning)
        startDW();
    else if (m_radio.reception().isReceivingSignal())
        stopDW();
}

void VHFDeviceScan::setScanLabel()
{
    if (!m_radio.screens().displayMain)
        return;
    // The blink belongs to the main channel screen; with a DSC screen shown there is nothing to blink on.
    if (_normalScanCRRunning || _priorityScanCRRunning) {
        if (m_radio.display().isCurrentDisplay(m_radio.screens().displayMain.get())) {
            // A scan restarted while its blink runs would get a second blink out of step with it.
            m_radio.screens().displayMain->stopScanBlink();
            m_radio.screens().displayMain->startScanBlink();
        }
    } else {
        m_radio.screens().displayMain->stopScanBlink();
    }
}

void VHFDeviceScan::hideScanLabel()
{
    if (m_radio.screens().displayMain)
        m_radio.screens().displayMain->hideScanLabel();
}

void VHFDeviceScan::setDWLabel()
{
    if (!m_radio.screens().displayMain)
        return;
    if (_dwCRrunning) {
        if (m_radio.display().isCurrentDisplay(m_radio.screens().displayMain.get())) {
            m_radio.screens().displayMain->stopDWBlink();
            m_radio.screens().displayMain->startDWBlink();
        }
    } else {
        m_radio.screens().displayMain->stopDWBlink();
    }
}

void VHFDeviceScan::hideDWLabel()
{
    if (m_radio.screens().displayMain)
        m_radio.screens().displayMain->hideDWLabel();
}

Engine::Routine VHFDeviceScan::normalScanCR()
{
    while (true) {
        int count = m_radio.channels().taggedChannelListSize();
        if (_taggedChanneListlIndex >= 0 && _taggedChanneListlIndex < count) {
            auto channel = (*m_radio.channels()._currentTaggedList)[static_cast<std::size_t>(_taggedChanneListlIndex)];
            m_radio.channels().setChannel(channel->channelNumber());
            m_radio.channels().updateChannelInterface();
            ++_taggedChanneListlIndex;
            co_await Engine::seconds(0.3);
        } else {
            // Past the end (or an empty list): start over, and look again next frame.
            _taggedChanneListlIndex = 0;
            co_await Engine::nextFrame();
        }
    }
}

Engine::Routine VHFDeviceScan::priorityScanCR()
{
    while (true) {
        int count = m_radio.channels().taggedChannelListSize();
        // A negative index can only come from outside; it would read before the list.
        if (_taggedChanneListlIndex >= count || _taggedChanneListlIndex < 0) {
            _taggedChanneListlIndex = 0;
            co_await Engine::nextFrame();
            continue;
        }
        auto channel = (*m_radio.channels()._currentTaggedList)[static_cast<std::size_t>(_taggedChanneListlIndex)];
        m_radio.channels().setChannel(channel->channelNumber());
        m_radio.channels().updateChannelInterface();
        co_await Engine::seconds(0.3);
        m_radio.channels().setChannel16();
        ++_taggedChanneListlIndex;
        co_await Engine::seconds(0.3);
    }
}

Engine::Routine VHFDeviceScan::DualWatchCR()
{
    while (true) {
        if (m_radio.channels().currentChannel() && m_radio.channels().currentChannel()->channelNumber() == "16") {
            // A watch begun on 16 before any working channel was watched has nothing to alternate with.
            if (!_watchChannel.empty()) {
                m_radio.channels().setChannel(_watchChannel);
                m_radio.channels().updateChannelInterface();
            }
        } else {
            m_radio.channels().setChannel16();
        }
        co_await Engine::seconds(0.3);
    }
}

}
