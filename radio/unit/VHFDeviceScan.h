#pragma once

#include "engine/routines/Routine.h"

#include <string>

namespace Simulation::VHF {

class VHFDevice;

// The radio's scan, priority scan and dual watch: their running marks, the scan's place in the tagged
// list, the watched channel, the routines that step the tuned channel (started and stopped by name on
// the radio: "normalScanCR", "priorityScanCR", "DualWatchCR") and the main screen's scan and DW
// indicators. Reached as VHFDevice::scan().
class VHFDeviceScan final {
public:
    explicit VHFDeviceScan(VHFDevice& radio)
        : m_radio(radio)
    {
    }
    VHFDeviceScan(VHFDeviceScan const&) = delete;
    VHFDeviceScan& operator=(VHFDeviceScan const&) = delete;

    void startNormalScan();
    void stopNormalScan();
    // Scans while no signal is received, halts while one is.
    void checkAndSetNormalScan();
    void startPriorityScan();
    void stopPriorityScan();
    void checkAndSetPriorityScan();
    // Watches the tuned channel (unless it is 16) against 16.
    void startDW();
    void stopDW();
    void checkAndSetDW();
    // The indicators blink only on the main channel screen.
    void setScanLabel();
    void hideScanLabel();
    void setDWLabel();
    void hideDWLabel();

    bool _normalScanCRRunning { false };
    bool _priorityScanCRRunning { false };
    bool _dwCRrunning { false };
    // The next place in the current tagged list; a scan state starts it at 0.
    int _taggedChanneListlIndex { 0 };
    // The working channel dual watch alternates with 16.
    std::string _watchChannel;

private:
    Engine::Routine normalScanCR();
    Engine::Routine priorityScanCR();
    Engine::Routine DualWatchCR();

    VHFDevice& m_radio;
};

}
