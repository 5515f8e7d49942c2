#pragma once

#include "scenario/actions/VHFAction.h"

#include <string>

namespace Simulation::Scenario {

// Sets the channel that dual watch alternates with 16.
class SetDualWatchChannel final : public VHFAction {
public:
    std::string_view className() const override { return "SetDualWatchChannel"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // Channel number.
    std::string watchChannel;
};

}
