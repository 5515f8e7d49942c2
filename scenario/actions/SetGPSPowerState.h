#pragma once

#include "scenario/actions/GPSAction.h"

namespace Simulation::Scenario {

// Starts the plotter up or switches it off.
class SetGPSPowerState final : public GPSAction {
public:
    std::string_view className() const override { return "SetGPSPowerState"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // On.
    bool powerOn { false };
};

}
