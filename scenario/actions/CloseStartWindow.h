/*
 * Declares a scene action with no settings; it works through the manager's panels and binds no
 * device.
 */
#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Closes the intro and loading panels.
class CloseStartWindow final : public SceneAction {
public:
    std::string_view className() const override { return "CloseStartWindow"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
