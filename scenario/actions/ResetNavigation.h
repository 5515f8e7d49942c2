#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Stops the yacht and centres lever and wheel.
class ResetNavigation final : public SceneAction {
public:
    std::string_view className() const override { return "ResetNavigation"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }
};

}
