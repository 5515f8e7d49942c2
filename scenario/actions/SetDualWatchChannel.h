#pragma once

#include "scenario/actions/VHFAction.h"

#include <string>

namespace Simulation::Scenario {

// Sets the channel that dual watch alternates with 16.
class SetDualWatchChannel final : public VHFAction {
public:
    std::string_view className() const override { return "SetDualWatchChannel"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Channel number.
    std::string watchChannel;
};

}
