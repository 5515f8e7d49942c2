#pragma once

#include "scenario/actions/GPSAction.h"

namespace Simulation::Scenario {

// Sets the brightness of the plotter display and its data panel.
class SetGPSDimmerLevel final : public GPSAction {
public:
    std::string_view className() const override { return "SetGPSDimmerLevel"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // Emissive intensity.
    float dimmerLevel { 0 };
};

}
