#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Switches the camera view through the camera views on the controller's `camera` object.
class SetCameraPosition final : public SceneAction {
public:
    std::string_view className() const override { return "SetCameraPosition"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // 0 bridge, 1 plotter, 2 radio, 3 chase.
    int _cameraPosition { 0 };
};

}
