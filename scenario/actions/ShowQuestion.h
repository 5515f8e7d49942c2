#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Opens the question panel with a question; does not wait for the answer.
class ShowQuestion final : public SceneAction {
public:
    std::string_view className() const override { return "ShowQuestion"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // The question's id.
    int idSimulationQuestion { 0 };
};

}
