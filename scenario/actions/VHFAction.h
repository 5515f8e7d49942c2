#pragma once

#include "scenario/actions/DeviceAction.h"

namespace Simulation::Scenario {

// The base of the actions on the radio. Documents may name it: it then does nothing visible.
class VHFAction : public DeviceAction {
public:
    VHFAction() = default;

    std::string_view className() const override { return "VHFAction"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }
};

}
