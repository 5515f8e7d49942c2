#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Switches the camera view.
class SetCameraPosition final : public SceneAction {
public:
    std::string_view className() const override { return "SetCameraPosition"; }
    // Not yet acted out: no routine, so the step waits one frame.
    Engine::Routine executeAction(ScenarioManager&) override { return {}; }

    // 0 bridge, 1 plotter, 2 radio, 3 chase.
    int _cameraPosition { 0 };
};

}
