#pragma once

#include "scenario/actions/VHFAction.h"

#include <string>

namespace Simulation::Scenario {

// Tunes the radio to `channelNumber`.
class SetChannel final : public VHFAction {
public:
    std::string_view className() const override { return "SetChannel"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // Channel number as shown.
    std::string channelNumber;
};

}
