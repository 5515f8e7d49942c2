/*
 * Declares a scene action that has no settings and whose run changes nothing in the scene.
 */
#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Does nothing for one frame.
class EvaluateOption final : public SceneAction {
public:
    std::string_view className() const override { return "EvaluateOption"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;
};

}
