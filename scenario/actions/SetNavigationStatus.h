#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Enables or disables the yacht's motion only.
class SetNavigationStatus final : public SceneAction {
public:
    std::string_view className() const override { return "SetNavigationStatus"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Enabled.
    bool status { false };
};

}
