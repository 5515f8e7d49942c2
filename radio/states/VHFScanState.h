#pragma once

#include "radio/states/VHFActiveState.h"

namespace Simulation::VHF {

// Normal scan through the current plan's tagged channels. Only POWER, DIMM, DISTRESS, PTT and SCAN
// mean anything while scanning.
class VHFScanState : public VHFActiveState {
public:
    explicit VHFScanState(BaseDevice& aDevice);
    std::string_view className() const override { return "VHFScanState"; }

    void initState() override;
    void endState() override;
    void ScanClickDown() override;
    void ScanClickUp() override;
    void receivingRX() override;
    void notReceivingRX() override;
    void checkRX() override;

    // SCAN held 2 s: priority scan.
    void ButtonScanPressed(float elapsedTime);

    bool _isPriorityScan { false };
};

}
