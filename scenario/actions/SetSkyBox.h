#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Changes the sky to night, or to the next day look: the sky changer beside the scenario controller,
// or else the sea scene's own.
class SetSkyBox final : public SceneAction {
public:
    std::string_view className() const override { return "SetSkyBox"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Night.
    bool isNight { false };
};

}
