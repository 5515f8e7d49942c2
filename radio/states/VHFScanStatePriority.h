#pragma once

#include "radio/states/VHFScanState.h"

namespace Simulation::VHF {

// Priority scan: channel 16 between every two tagged channels. A SCAN press ends it at once.
class VHFScanStatePriority final : public VHFScanState {
public:
    using VHFScanState::VHFScanState;
    std::string_view className() const override { return "VHFScanStatePriority"; }

    void initState() override;
    void endState() override;
    void ScanClickDown() override;
    void ScanClickUp() override { }
    void receivingRX() override;
    void notReceivingRX() override;
    void checkRX() override;
};

}
