#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Sets the squelch and turns its knob to match.
class SetSQLLevel final : public VHFAction {
public:
    std::string_view className() const override { return "SetSQLLevel"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Knob level.
    float _sqlLevel { 0 };
};

}
