#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Removes the container from the scene, if there is one.
class ClearScene final : public SceneAction {
public:
    std::string_view className() const override { return "ClearScene"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
