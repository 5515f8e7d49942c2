#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Approves the scenario 4 seconds after it starts.
class ApprovalAction final : public SceneAction {
public:
    std::string_view className() const override { return "ApprovalAction"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
