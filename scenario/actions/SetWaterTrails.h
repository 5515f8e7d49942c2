#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Switches the yacht's wake on or off.
class SetWaterTrails final : public SceneAction {
public:
    std::string_view className() const override { return "SetWaterTrails"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Wake on.
    bool waterTrailsEnabled { false };
};

}
