#pragma once

#include "engine/routines/Routine.h"

namespace Simulation::VHF {

class VHFDevice;

// The radio's scan, priority scan and dual watch: their running marks, the routines that step the
// tuned channel (started and stopped by name on the radio: "normalScanCR", "priorityScanCR",
// "DualWatchCR") and the main screen's scan and DW indicators. The work behind VHFDevice's scan
// operations, which keep their names there.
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

private:
    Engine::Routine normalScanCR();
    Engine::Routine priorityScanCR();
    Engine::Routine DualWatchCR();

    VHFDevice& m_radio;
};

}
