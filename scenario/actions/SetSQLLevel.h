#pragma once

#include "scenario/actions/VHFAction.h"

namespace Simulation::Scenario {

// Sets the squelch and turns its knob to match.
class SetSQLLevel final : public VHFAction {
public:
    std::string_view className() const override { return "SetSQLLevel"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // Knob level.
    float _sqlLevel { 0 };
};

}
