#pragma once

#include "scenario/actions/SceneAction.h"

namespace Simulation::Scenario {

// Makes the steering wheel ignore the trainee (or respond again).
class DisableWheel final : public SceneAction {
public:
    std::string_view className() const override { return "DisableWheel"; }
    Engine::Routine executeAction(ScenarioManager& manager) override;

    // Ignore the trainee.
    bool disable { false };
};

}
