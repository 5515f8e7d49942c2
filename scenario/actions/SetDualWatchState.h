#pragma once

#include "scenario/actions/VHFAction.h"

#include <string>

namespace Simulation::Scenario {

// Starts dual watch (or returns the radio to plain operation).
class SetDualWatchState final : public VHFAction {
public:
    std::string_view className() const override { return "SetDualWatchState"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Dual watch on.
    bool dwOn { false };
    // Not used.
    std::string watchChannel;
};

}
