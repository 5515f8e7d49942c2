#pragma once

#include "radio/states/VHFBaseState.h"

namespace Simulation::VHF {

// The radio switched off: everything dark and silent; only POWER does anything.
class VHFOffState final : public VHFBaseState {
public:
    using VHFBaseState::VHFBaseState;
    std::string_view className() const override { return "VHFOffState"; }

    void initState() override;
    // Leaving the off state starts the position display and the GPS status watcher.
    void endState() override;
    // The radio comes on at the press, before the key is released.
    void powerOnOffClickDown() override;
    void GPSState(bool state) override;
};

}
