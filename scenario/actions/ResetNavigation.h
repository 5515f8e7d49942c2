#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Stops the yacht and centres lever and wheel.
class ResetNavigation final : public SceneAction {
public:
    std::string_view className() const override { return "ResetNavigation"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
