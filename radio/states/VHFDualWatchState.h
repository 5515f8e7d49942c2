#pragma once

#include "radio/states/VHFActiveState.h"

namespace Simulation::VHF {

// Dual watch: the working channel and channel 16 in turn. DW or CH16 ends it.
class VHFDualWatchState final : public VHFActiveState {
public:
    using VHFActiveState::VHFActiveState;
    std::string_view className() const override { return "VHFDualWatchState"; }

    void initState() override;
    void endState() override;
    void DWClickDown() override;
    void CH16ClickDown() override;
    void receivingRX() override;
    void notReceivingRX() override;
    void checkRX() override;

private:
    void leave();
};

}
