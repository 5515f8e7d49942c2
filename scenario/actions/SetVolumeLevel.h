#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Sets the volume and turns its knob to match.
class SetVolumeLevel final : public VHFAction {
public:
    std::string_view className() const override { return "SetVolumeLevel"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // Knob level.
    float volumeLevel { 0 };
};

}
