#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Closes the intro and loading panels.
class CloseStartWindow final : public SceneAction {
public:
    std::string_view className() const override { return "CloseStartWindow"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }
};

}
