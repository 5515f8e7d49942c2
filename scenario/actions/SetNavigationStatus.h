#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Enables or disables the yacht's motion only.
class SetNavigationStatus final : public SceneAction {
public:
    std::string_view className() const override { return "SetNavigationStatus"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // Enabled.
    bool status { false };
};

}
