#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Switches the yacht's wake on or off.
class SetWaterTrails final : public SceneAction {
public:
    std::string_view className() const override { return "SetWaterTrails"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // Wake on.
    bool waterTrailsEnabled { false };
};

}
