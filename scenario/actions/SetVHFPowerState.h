#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Switches the radio on or off.
class SetVHFPowerState final : public VHFAction {
public:
    std::string_view className() const override { return "SetVHFPowerState"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // On.
    bool _powerOn { false };
};

}
