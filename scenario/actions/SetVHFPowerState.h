#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Switches the radio on or off.
class SetVHFPowerState final : public VHFAction {
public:
    std::string_view className() const override { return "SetVHFPowerState"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // On.
    bool _powerOn { false };
};

}
