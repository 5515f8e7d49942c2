#pragma once

#include "scenario/actions/VHFAction.h"

#include <string>

namespace Simulation::Scenario {

// Sets the threshold at which the squelch opens on one channel.
class SetSQLNullLevel final : public VHFAction {
public:
    std::string_view className() const override { return "SetSQLNullLevel"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Squelch level.
    int nullLevel { 0 };
    // Channel number.
    std::string channelNumber;
};

}
