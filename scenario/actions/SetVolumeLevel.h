#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Sets the volume and turns its knob to match.
class SetVolumeLevel final : public VHFAction {
public:
    std::string_view className() const override { return "SetVolumeLevel"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Knob level.
    float volumeLevel { 0 };
};

}
