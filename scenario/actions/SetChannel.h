#pragma once

#include "scenario/actions/VHFAction.h"

#include <string>

namespace Simulation::Scenario {

// Tunes the radio to `channelNumber`.
class SetChannel final : public VHFAction {
public:
    std::string_view className() const override { return "SetChannel"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Channel number as shown.
    std::string channelNumber;
};

}
