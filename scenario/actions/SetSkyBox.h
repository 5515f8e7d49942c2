#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Changes the sky to night (or to the next day look).
class SetSkyBox final : public SceneAction {
public:
    std::string_view className() const override { return "SetSkyBox"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // Night.
    bool isNight { false };
};

}
