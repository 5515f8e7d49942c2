#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Sets the radio display's dimmer level.
class SetVHFDimmerLevel final : public VHFAction {
public:
    std::string_view className() const override { return "SetVHFDimmerLevel"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Dimmer level, an index into the display colours.
    int dimmerLevel { 0 };
};

}
