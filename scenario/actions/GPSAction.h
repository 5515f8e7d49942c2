#pragma once

#include "scenario/actions/DeviceAction.h"

namespace Simulation::Scenario {

// The base of the actions on the plotter. Documents may name it: it then does nothing visible.
class GPSAction : public DeviceAction {
public:
    GPSAction() = default;

    std::string_view className() const override { return "GPSAction"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }
};

}
