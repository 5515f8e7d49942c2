#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Puts a copy of the scene's container into the scene.
class AddContainer final : public SceneAction {
public:
    std::string_view className() const override { return "AddContainer"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
